#pragma once

#include "platform/canvas/canvas.h"

namespace printing {

class TPrintBlock;

// The placement of one block, or of one piece of a block broken between columns or pages, in printer device
// pixels: the whole picture is stretched to DestRect (for a continuation piece it starts above the page) and nothing
// is drawn outside ClipRect.
struct TPrintFrame {
  const TPrintBlock* Block = nullptr;  // not owned
  TRect DestRect;
  TRect ClipRect;
  int PageNum = 0;  // from 1
  // A piece of a broken block, or a later block of an item placed at the top of a column.
  bool IsSplit = false;
};

}  // namespace printing
