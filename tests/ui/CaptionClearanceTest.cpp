// Texts stand clear of every border: each caption, check box, radio button
// and value keeps some background between its drawing and the frame around
// it and between a caption and its value, and the captions of one
// right-aligned column end on one line, in every language of the game. Read from the pixels the widgets draw, so the
// real font and style count; CTest runs these cases again with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <string>
#include <utility>

#include "settings/Options.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/GameLanguage.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/ui/dialogs/IdleOptionsHost.h"
#include "tests/ui/window/MainFormFixture.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/dialogs/OptionsForm.h"
#include "ui/window/MainForm.h"

namespace kelmaro {
namespace {

using testing_support::Find;
using testing_support::ScratchGameFolder;

// Background pixels at least between a drawing and a frame line beside it.
constexpr int Clearance = 3;
// A group box's frame: two lines (shadow and highlight) along each side.
constexpr int GroupBoxFrame = 2;

// Where a widget draws anything but its background, in device pixels of its
// own picture; an empty rectangle when it draws nothing.
QRect InkOf(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    const QRgb background = widget.palette().color(widget.backgroundRole()).rgb();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

qreal Ratio(const QWidget& widget) { return widget.devicePixelRatioF(); }

// The ink of child in the device pixels of its parent.
QRect InkInParent(QWidget& child) {
    const qreal ratio = Ratio(child);
    return InkOf(child).translated((QPointF(child.pos()) * ratio).toPoint());
}

// Checks that every visible child of container draws at least Clearance
// pixels inside the container's frame (frame pixels wide on each side; the
// top is left out for group boxes, whose caption sits on the top line).
// Children that draw nothing are passed over; returns how many were checked.
int ExpectClearOfFrame(QWidget& container, int frame) {
    const qreal ratio = Ratio(container);
    const QRect inside = QRectF(QPointF(frame, frame), QSizeF(container.size()) - QSizeF(2 * frame, 2 * frame))
                             .adjusted(Clearance, Clearance, -Clearance, -Clearance)
                             .toRect();
    const QRect allowed(inside.topLeft() * ratio, inside.size() * ratio);
    int checked = 0;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&container)) continue;
        const QRect ink = InkInParent(*child);
        if (ink.isEmpty()) continue;
        ++checked;
        const std::string where = container.objectName().toStdString() + " / " + child->objectName().toStdString();
        EXPECT_GE(ink.left(), allowed.left()) << where << " reaches the left frame";
        EXPECT_LE(ink.right(), allowed.right()) << where << " reaches the right frame";
        EXPECT_LE(ink.bottom(), allowed.bottom()) << where << " reaches the bottom frame";
        if (frame == 0) {
            EXPECT_GE(ink.top(), allowed.top()) << where << " reaches the top edge";
        }
    }
    return checked;
}

using testing_support::InLanguage;

using MainWindowCaptions = MainFormInLanguage;

TEST_P(MainWindowCaptions, StandClearOfTheGroupBoxFramesAndEndOnOneLineAtEveryScale) {
    // Values as wide as a long game makes them: the points at level 10.
    form->ShowScore(9999999, 9999);
    const std::int32_t rowPoints[4] = {250, 750, 1500, 2500};
    form->ShowLevel(10, 50, rowPoints);
    using testing_support::Component;
    using testing_support::Label;
    for (const char* scale :
         {"MainMenuOptionsBlockScaleSmall", "MainMenuOptionsBlockScaleMedium", "MainMenuOptionsBlockScaleLarge"}) {
        testing_support::Item(*form, scale)->trigger();
        SCOPED_TRACE(context.Options.BlockScale);
        ASSERT_TRUE(testing_support::Item(*form, scale)->isChecked()) << "the screen has no room for the scale";
        // Three captions and their values; five captions and their values.
        EXPECT_GE(ExpectClearOfFrame(*Component(*form, "GBoxGame"), GroupBoxFrame), 6);
        EXPECT_GE(ExpectClearOfFrame(*Component(*form, "GBoxScoring"), GroupBoxFrame), 10);

        // "Score:", "Lines:" and "Level:" end on one line.
        const int captionsEnd = InkInParent(*Label(*form, "LabelScore")).right();
        EXPECT_EQ(InkInParent(*Label(*form, "LabelLines")).right(), captionsEnd);
        EXPECT_EQ(InkInParent(*Label(*form, "LabelLevel")).right(), captionsEnd);
        // Each caption ends before its value begins, with room between.
        const std::pair<const char*, const char*> rows[] = {
            {"LabelScore", "LabelScoreVal"},       {"LabelLines", "LabelLinesVal"},
            {"LabelLevel", "LabelLevelVal"},       {"LabelScoring1", "LabelScoring1Val"},
            {"LabelScoring2", "LabelScoring2Val"}, {"LabelScoring3", "LabelScoring3Val"},
            {"LabelScoring4", "LabelScoring4Val"}, {"LabelScoring5", "LabelScoring5Val"}};
        for (const auto& [caption, value] : rows)
            EXPECT_LE(InkInParent(*Label(*form, caption)).right() + Clearance * Ratio(*form),
                      InkInParent(*Label(*form, value)).left())
                << caption << " runs into its value";
        // Nothing is cut off at a label's edge: each caption fits its label.
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label == Label(*form, "LabelInfo")) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString();
        }
    }
}

class SettingsDialogCaptions : public ::testing::TestWithParam<std::string> {};

TEST_P(SettingsDialogCaptions, StandClearOfTheGroupBoxFramesAndThePageEdges) {
    LoadEmbeddedResources();
    const InLanguage language(GetParam());
    ScratchGameFolder folder{KELMARO_GAME_FOLDER};
    testing_support::IdleOptionsHost host;
    TOptionsRec options;
    TOptionsForm form(host, options, testing_support::FilesInFolder(folder.AppDir()), nullptr, FileSystemCheck());
    form.show();
    int checked = 0;
    for (const char* name : {"TabSheetControls", "TabSheetGeneral", "TabSheetSound", "TabSheetExtras"}) {
        QWidget* page = Find<QWidget>(form, name);
        Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(page);
        SCOPED_TRACE(page->objectName().toStdString());
        checked += ExpectClearOfFrame(*page, 0);
        for (QGroupBox* box : page->findChildren<QGroupBox*>()) checked += ExpectClearOfFrame(*box, GroupBoxFrame);
    }
    // The design's three pages alone hold 37: their group boxes, check boxes,
    // radio buttons, captions and key displays, the sound scheme's list
    // among them.
    EXPECT_GE(checked, 37) << "drawings checked on the pages";
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowCaptions, ::testing::ValuesIn(testing_support::EveryLanguage()),
                         testing_support::LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, SettingsDialogCaptions, ::testing::ValuesIn(testing_support::EveryLanguage()),
                         testing_support::LanguageName);

}  // namespace
}  // namespace kelmaro
