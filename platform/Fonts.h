#pragma once
#include <QFont>

// The window design names "MS Sans Serif" 11 px and Arial. The program
// embeds metric-compatible free fonts so every machine shows the same text.
namespace kelmaro::platform {

void LoadEmbeddedFonts();
QFont DialogFont(int pixelSize = 11);  // stands in for "MS Sans Serif"
QFont ArialFont(int pixelSize);        // stands in for Arial

}  // namespace kelmaro::platform
