#pragma once
#include <QPalette>

// The colours of every window of the game: light faces with black text, as
// the window design has them. They are the game's own, not the desktop's:
// since Qt 6.5 Qt follows a desktop's dark colour scheme, which would put the
// design's fixed colours (the About dialog's blue links) on dark faces and
// make the game look different on every desktop. The values are those of
// Qt's own light palette, which Qt 6.4 and 6.8 show on a desktop without a
// colour scheme.
namespace kelmaro::platform {

QPalette GamePalette();

}  // namespace kelmaro::platform
