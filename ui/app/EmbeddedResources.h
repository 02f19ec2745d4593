#pragma once

namespace kelmaro {

// Registers the art and fonts built into the program and loads the fonts.
// Called once at program start (tests call it before they build a window);
// further calls do nothing.
void LoadEmbeddedResources();

}  // namespace kelmaro
