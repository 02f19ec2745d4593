#include "ui/app/EmbeddedResources.h"

#include <QtGlobal>

#include "platform/Fonts.h"

// The resources are compiled into kelmaro_app, a static library: naming them
// here makes sure the linker keeps them.
static void RegisterAssets() {
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(icons);
}

namespace kelmaro {

void LoadEmbeddedResources() {
    static const bool loaded = [] {
        RegisterAssets();
        platform::LoadEmbeddedFonts();
        return true;
    }();
    (void)loaded;
}

}  // namespace kelmaro
