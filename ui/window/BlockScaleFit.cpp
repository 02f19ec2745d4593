#include "ui/window/BlockScaleFit.h"

#include <QScreen>
#include <cmath>

#include "settings/Options.h"
#include "ui/window/MainLayout.h"

namespace kelmaro {

QSize OuterDeviceSize(int scale, qreal scaleFactor, const WindowChrome& chrome) {
    const QSize client = LayoutForScale(scale).Client;
    const QSize logical(client.width(), client.height() + chrome.MenuBarHeight);
    const QMargins& frame = chrome.Frame;
    return logical * scaleFactor + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

bool BlockScaleFits(int scale, const ScreenRoom& room, const WindowChrome& chrome) {
    const QSize outer = OuterDeviceSize(scale, room.ScaleFactor, chrome);
    return outer.width() <= room.Available.width() && outer.height() <= room.Available.height();
}

bool BlockScaleChoice::Allows(int scale) const {
    switch (scale) {
    case SmallBlockScale: return Small;
    case MediumBlockScale: return Medium;
    case LargeBlockScale: return Large;
    default: return false;
    }
}

BlockScaleChoice AllowedBlockScales(const ScreenRoom& room, const WindowChrome& chrome) {
    return {true, BlockScaleFits(MediumBlockScale, room, chrome), BlockScaleFits(LargeBlockScale, room, chrome)};
}

int BlockScaleToShow(int chosen, const ScreenRoom& room, const WindowChrome& chrome) {
    if (chosen == SmallBlockScale || BlockScaleFits(chosen, room, chrome)) return chosen;
    // A larger window is larger both ways: what does not fit at the chosen
    // scale does not fit above it.
    for (const int scale : {LargeBlockScale, MediumBlockScale})
        if (scale < chosen && BlockScaleFits(scale, room, chrome)) return scale;
    return SmallBlockScale;
}

ScreenRoom RoomOnScreen(const QScreen& screen) {
    const qreal factor = screen.devicePixelRatio();
    // Qt's logical area is the device area divided by the factor and rounded;
    // times the factor it is the device area again, exactly where the factor
    // divides it (a whole factor on any usual screen), else within a pixel.
    const QSize logical = screen.availableGeometry().size();
    return {QSize(qRound(logical.width() * factor), qRound(logical.height() * factor)), factor};
}

}  // namespace kelmaro
