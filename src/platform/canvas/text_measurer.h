#pragma once

#include <string>

// Text widths in the font of a drawing surface, for lining up columns of text.
class TTextMeasurer {
public:
  virtual ~TTextMeasurer() = default;
  // The width of the UTF-8 text in pixels; 0 for an empty text.
  virtual int TextWidth(const std::string& AText) const = 0;
};
