/*
 * Splits a text into words, joins them into lines and looks for the largest font size at which the
 * lines fit the rectangle. SetText fills the words that WrapToLines starts from; DrawText tries
 * sizes and line counts through WrapToLines and writes the first fit. Canvas must be set before
 * either of the two runs, since both measure with it.
 */
#include "controls/text/text_box.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "controls/text/text_box_canvas.h"

namespace {

// Without the cast, bytes of UTF-8 characters above 127 would be negative where char is signed,
// and would count as blanks.
bool TextBoxIsBlank(char AChar) { return static_cast<unsigned char>(AChar) <= ' '; }

int TextBoxLimit(int APixels) { return static_cast<int>(std::nearbyint(0.95 * APixels)); }

}  // namespace

void TTextBox::SetText(const std::string& AText) {
  FText = AText;
  FWords.clear();
  size_t i = 0;
  const size_t n = AText.size();
  while (i < n) {
    while (i < n && TextBoxIsBlank(AText[i])) ++i;
    if (i >= n) break;
    if (AText[i] == '"') {
      const size_t start = i + 1;
      const size_t close = AText.find('"', start);
      const size_t end = close == std::string::npos ? n : close;
      // An empty pair of quotes gives an empty word, which still counts as a word when lines are
      // made.
      FWords.push_back(AText.substr(start, end - start));
      i = close == std::string::npos ? n : close + 1;
    } else {
      const size_t start = i;
      while (i < n && !TextBoxIsBlank(AText[i])) ++i;
      FWords.push_back(AText.substr(start, i - start));
    }
  }
}

void TTextBox::WrapToLines(int ALines) {
  FLines.clear();
  if (ALines <= 0 || ALines > static_cast<int>(FWords.size())) return;
  FLines = FWords;
  while (static_cast<int>(FLines.size()) > ALines) {
    size_t best = 0;
    int bestWidth = 0;
    for (size_t i = 0; i + 1 < FLines.size(); ++i) {
      const int width = Canvas->TextWidth(FLines[i] + FLines[i + 1]);
      if (i == 0 || width < bestWidth) {
        best = i;
        bestWidth = width;
      }
    }
    FLines[best] += " " + FLines[best + 1];
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
}

bool TTextBox::DrawText() {
  int limitW = TextBoxLimit(Rect.Width());
  int limitH = TextBoxLimit(Rect.Height());
  Canvas->SetFontSize(MaxSize);
  const int words = static_cast<int>(FWords.size());
  while (Canvas->GetFontSize() >= MinSize) {
    if (Canvas->GetFontSize() == MinSize) {
      limitW = Rect.Width() + 2;
      limitH = Rect.Height() + 2;
    }
    const int h = Canvas->TextHeight("lg");
    // A text without words never enters this loop, so DrawText steps down through the sizes and
    // returns false.
    for (int lines = 1; lines <= words; ++lines) {
      if (lines * h >= limitH) break;
      WrapToLines(lines);
      int w = 0;
      for (const std::string& line : FLines) w = std::max(w, Canvas->TextWidth(line));
      if (w < limitW) {
        // In a rectangle from 0 to 40, two lines of 15 px start at (40 - 30) / 2 = 5.
        const int top = (Rect.Top + Rect.Bottom - lines * h) / 2;
        for (size_t j = 0; j < FLines.size(); ++j)
          Canvas->TextOut((Rect.Left + Rect.Right - Canvas->TextWidth(FLines[j])) / 2, top + static_cast<int>(j) * h,
                          FLines[j]);
        return true;
      }
    }
    Canvas->SetFontSize(Canvas->GetFontSize() - 1);
  }
  FLines.clear();
  return false;
}
