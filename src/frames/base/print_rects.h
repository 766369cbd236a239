#pragma once

#include "platform/canvas/canvas.h"

// The rectangles of one print block, in device pixels of the block: the whole block with its margins, the framed
// area (header box and content), the header box, the two logos at the ends of the header box, the version stamp
// under the first logo, and the content. A logo or stamp that is not printed is an empty rectangle.
struct TPrintRects {
  TRect Bound;
  TRect Frame;
  TRect Header;
  TRect Logo1;
  TRect Logo2;
  TRect Client;
  TRect Version;

  int BoundWidth() const { return Bound.Width(); }
  int BoundHeight() const { return Bound.Height(); }
};

// Which parts a print block has.
struct TPrintBlockParts {
  bool Header = true;
  bool TopMargin = true;
  bool BottomMargin = true;
  bool Logos = true;    // logos allowed at all
  bool Logo1 = true;    // the frame prints its first logo
  bool Logo2 = false;   // the frame prints its second logo (only beside a first one)
  bool Version = false; // the version stamp under the first logo
};

// Lays out a block for content of AWidth × AHeight pixels at ADpi dots per inch. The header is 5/18 inch high and
// the margins 1/9 inch wide; the pads and logo sizes come from the header height even when the header is switched
// off (the header box then has no height, but the logo and stamp rectangles keep their places).
TPrintRects LayoutPrintRects(int AWidth, int AHeight, int ADpi, const TPrintBlockParts& AParts);
