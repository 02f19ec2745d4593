#pragma once

class QAbstractButton;
class QGroupBox;
class QLabel;

// The window design's widths were measured for another font and another
// check-box drawing. These helpers keep the design's places and grow a
// control only as far as its caption needs, so that no text is cut off and
// none touches a frame.
namespace kelmaro {

// A check box or radio button whose caption would be cut off grows to the
// right just enough to show it; its place stays.
void WidenToShowCaption(QAbstractButton* button);

// A right-aligned label grows to the left, so that its text ends where designed.
void WidenToShowCaption(QLabel* label);

// A group box whose contents reach nearer to its frame than the design's
// tightest margin grows by as much on both sides, keeping its centre.
void WidenToHoldContents(QGroupBox* box);

}  // namespace kelmaro
