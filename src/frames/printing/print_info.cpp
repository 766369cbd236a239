#include "frames/printing/print_info.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/printer/printer.h"

namespace printing {

namespace {

// Halves to even, as the layout rules round.
int RoundEven(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

}  // namespace

TPrintInfo::TPrintInfo() : FItems(this), FFrames(this), FPages(this) {}

TPrintInfo::~TPrintInfo() { ClearEMFFiles(); }

int PrinterPixelsPerInch() {
  const int ppi = GetPrinter().Resolution();
  return ppi == 0 ? 600 : ppi;
}

void TPrintInfo::Repaginate() {
  FFrames.Clear();
  FPages.Clear();
  const TPrinter& printer = GetPrinter();
  const int pageWidth = printer.PageWidth();
  const int pageHeight = printer.PageHeight();
  const int ppi = PrinterPixelsPerInch();
  const int colCount = ColCount();
  // A strip 10 points high stays free at the bottom for the footer. A page with no room left places nothing: the
  // piece loop below would never end.
  const int usable = pageHeight - RoundEven(ppi * 10.0 / 72.0);
  if (usable <= 0 || colCount <= 0) return;
  const int blockWidth = static_cast<int>(static_cast<double>(pageWidth) * Percent / 100.0);

  int page = 1;
  int column = 1;
  int height = 0;  // the next free y in the current column
  const auto nextColumn = [&] {
    ++column;
    height = 0;
    if (column > colCount) {
      ++page;
      column = 1;
    }
  };

  for (int i = 0; i < FItems.Count(); ++i) {
    const TPrintItem& item = FItems.GetItem(i);
    // Single precision, as the ratios are kept.
    const int itemHeight = static_cast<int>(static_cast<float>(blockWidth) * item.AspectRatio());
    for (int b = 0; b < item.Count(); ++b) {
      const TPrintBlock& block = item.GetBlock(b);
      const int blockHeight = static_cast<int>(static_cast<float>(blockWidth) * block.AspectRatio);
      if (b == 0) {
        if (item.Position == ppNewColumn && height > 0) nextColumn();
        if (item.Position == ppNewPage && (height > 0 || column > 1)) {
          ++page;
          column = 1;
          height = 0;
        }
      }
      int placed = 0;  // the part of the block already placed
      while (true) {
        const bool holdsItem = b == 0 && itemHeight <= usable && height + itemHeight - placed >= usable &&
                               item.Position != ppCompact;
        if (height + blockHeight - placed < usable && !holdsItem) {
          const int x = RoundEven(static_cast<double>(pageWidth) * (2 * column - 1) / (2.0 * colCount) -
                                  blockWidth / 2.0);
          TPrintFrame& frame = FFrames.Add();
          frame.Block = &block;
          frame.PageNum = page;
          frame.DestRect = {x, height - placed, x + blockWidth, height + blockHeight - placed};
          frame.ClipRect = {x - 2, height - placed - 2, x + blockWidth, height + blockHeight - placed};
          frame.IsSplit = placed > 0 || (height == 0 && b > 0);
          // The whole height, not the rest: a column that took the last piece of a broken block counts as full.
          height += blockHeight;
          break;
        }
        if (height > 0) {
          nextColumn();
          continue;
        }
        const int x = RoundEven(static_cast<double>(pageWidth) * (column - 1) / colCount);
        TPrintFrame& frame = FFrames.Add();
        frame.Block = &block;
        frame.PageNum = page;
        frame.DestRect = {x, -placed, x + blockWidth, blockHeight - placed};
        frame.ClipRect = {x - 2, -placed - 2, x + blockWidth, usable};
        frame.IsSplit = true;
        height = usable;
        placed += usable;
        // A piece that used up the block places it: no piece of height 0 (and no empty page) follows.
        if (placed >= blockHeight) break;
      }
    }
  }
  PlacePages(pageWidth, usable);
}

// Centres each page's content across the page; its top margin is the smaller of the side margin and the margin that
// would centre it vertically. Pages holding a split frame move across only.
void TPrintInfo::PlacePages(int AWidth, int AUsableHeight) {
  const int pageCount = FFrames.MaxPageNum();
  for (int p = 1; p <= pageCount; ++p) {
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (int i = 0; i < FFrames.Count(); ++i) {
      const TPrintFrame& frame = FFrames.GetFrame(i);
      if (frame.PageNum != p) continue;
      left = std::min(left, frame.DestRect.Left);
      right = std::max(right, frame.DestRect.Right);
      top = std::min(top, frame.DestRect.Top);
      bottom = std::max(bottom, frame.DestRect.Bottom);
    }
    if (left > right) continue;
    const int newLeft = (AWidth - right + left) / 2;
    const int newTop = std::min(newLeft, (AUsableHeight - bottom + top) / 2);
    const int dx = newLeft - left;
    const int dy = FFrames.GetAnySplitOnPage(p) ? 0 : newTop - top;
    for (int i = 0; i < FFrames.Count(); ++i) {
      TPrintFrame& frame = FFrames.GetFrame(i);
      if (frame.PageNum != p) continue;
      frame.DestRect = {frame.DestRect.Left + dx, frame.DestRect.Top + dy, frame.DestRect.Right + dx,
                        frame.DestRect.Bottom + dy};
      frame.ClipRect = {frame.ClipRect.Left + dx, frame.ClipRect.Top + dy, frame.ClipRect.Right + dx,
                        frame.ClipRect.Bottom + dy};
    }
  }
}

int TPrintInfo::EstablishOnePageScale() {
  const int saved = Percent;
  int result = 0;
  try {
    for (int k = 2; k <= 20; ++k) {
      Percent = 5 * k;
      Repaginate();
      if (FFrames.MaxPageNum() > 1) break;
      result = Percent;
    }
  } catch (...) {
    Percent = saved;
    Repaginate();
    BuildPages();
    throw;
  }
  Percent = saved;
  Repaginate();
  BuildPages();
  return result;
}

TPrintInfo& GetPrintInfo() {
  static TPrintInfo queue;
  return queue;
}

}  // namespace printing
