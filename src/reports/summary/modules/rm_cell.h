#pragma once

#include <string>

class TReportCell;

// One cell of a report module: its text, look and how many grid columns it covers from its own. A module cell always
// covers one grid row. The defaults are an empty, plain white cell one column wide with all four sides shown.
class TRMCell {
public:
  bool Shaded = false;  // the grey of report headers instead of white
  bool Bold = false;
  int ColSpan = 1;
  bool FrameLeft = true;
  bool FrameRight = true;
  bool FrameBottom = true;
  bool FrameTop = true;
  std::string Text;

  // Writes the text, span, bold flag, fill colour and the visibility of the four sides onto the grid cell; the rest of
  // the grid cell (font, alignment, frame colour and width) stays as the view's basic look left it.
  void Apply(TReportCell& ACell) const;
};
