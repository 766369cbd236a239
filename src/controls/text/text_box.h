#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

class TTextBoxCanvas;

// Writes a short text into a rectangle, centred both ways, wrapped into as few balanced lines as fit, in the largest
// font size from MaxSize down to MinSize that fits. At sizes above MinSize the text must stay within 95 % of the
// rectangle; at MinSize it may use the whole rectangle plus 2 px each way. When no size fits nothing is written and
// the canvas's font is left one point below MinSize. The caller sets the canvas, text, sizes and rectangle first and
// does any clipping. The canvas is not owned.
class TTextBox {
public:
  TRect Rect;
  TTextBoxCanvas* Canvas = nullptr;
  int MaxSize = 12;  // points
  int MinSize = 7;   // points

  const std::string& GetText() const { return FText; }
  // Splits the text into words at runs of blanks and control characters; a word opening with a double quote runs to
  // its closing quote (or the end) and is kept without the quotes.
  void SetText(const std::string& AText);
  const std::vector<std::string>& GetWords() const { return FWords; }
  const std::vector<std::string>& GetLines() const { return FLines; }

  // Joins the words into ALines lines, merging each time the adjacent pair whose joined text is narrowest (the first
  // on ties). Leaves no lines when ALines is not between 1 and the number of words.
  void WrapToLines(int ALines);
  // True when the text was written.
  bool DrawText();

private:
  std::string FText;
  std::vector<std::string> FWords;
  std::vector<std::string> FLines;
};
