#pragma once
#include <QImage>
#include <QRect>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

// The info label over the playfield ("Paused", the countdown's digits) read
// off the screen at the block scale of a first start.
namespace e2e {

// The label lies over playfield rows 6 and 7 (client y 6s + 8, 32 pixels
// high). Columns 2 to 4 are left of every new block: white there is the word
// "Paused". A countdown digit is a narrow glyph in the middle. The outer
// columns are left out: with a window frame the grab may be a pixel off and
// catch the bevel's white edge.
constexpr int InfoLabelScale = 15;
constexpr int InfoLabelRow = 6;
inline const QRect InfoLabelBand(8 + InfoLabelScale, InfoLabelRow* InfoLabelScale + 8, 9 * InfoLabelScale, 32);
inline const QRect InfoLabelLeft(8 + InfoLabelScale, InfoLabelRow* InfoLabelScale + 8, 3 * InfoLabelScale, 32);

enum class InfoLabel { Hidden, Word, Digit };

// Read while the falling block is still above the label's rows. One grab,
// so that a short caption is not missed on a busy machine.
inline InfoLabel ReadInfoLabel(GameSession& game) {
    const QImage band = game.GrabClient(InfoLabelBand);
    if (CountWhitePixels(band, InfoLabelLeft.translated(-InfoLabelBand.topLeft())) > 20) return InfoLabel::Word;
    return CountWhitePixels(band, band.rect()) > 20 ? InfoLabel::Digit : InfoLabel::Hidden;
}

}  // namespace e2e
