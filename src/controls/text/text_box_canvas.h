#pragma once

#include <string>

// What a text box needs of a drawing surface: the size of its current font, text measured in that font, and text
// written in it. The font's name, style and colour are the surface's own; a text box changes only the size.
class TTextBoxCanvas {
public:
  virtual ~TTextBoxCanvas() = default;
  virtual int GetFontSize() const = 0;  // points
  virtual void SetFontSize(int ASize) = 0;
  // Width and height of the UTF-8 text in pixels at the current size.
  virtual int TextWidth(const std::string& AText) const = 0;
  virtual int TextHeight(const std::string& AText) const = 0;
  // The text with its top-left corner at (AX, AY).
  virtual void TextOut(int AX, int AY, const std::string& AText) = 0;
};
