#pragma once
#include <QIcon>

namespace kelmaro {

// The game's icon in every size that tools/icongen draws, for the window's
// title bar and the taskbar.
QIcon ApplicationIcon();

}  // namespace kelmaro
