#pragma once

#include <string>

#include "frames/printing/print_frame_list.h"
#include "frames/printing/print_item_list.h"
#include "frames/printing/print_page_list.h"

class TQtCanvas;

namespace printing {

// The program's print queue: the views queued for printing (Items), their placement on the installed printer's
// pages at a scale (Repaginate gives Frames) and the pages rendered with their footers (BuildPages gives Pages).
// Positions and sizes are printer device pixels. A caller that changes the items, an item's position or Percent
// calls Repaginate and then BuildPages; StartsOnPage and MaxPageNum are valid after Repaginate, the pages after
// BuildPages. Reading the printer may throw its TPrinterError; the queue is then left without frames and pages.
class TPrintInfo {
public:
  TPrintInfo();
  ~TPrintInfo();
  TPrintInfo(const TPrintInfo&) = delete;
  TPrintInfo& operator=(const TPrintInfo&) = delete;

  TPrintItemList& Items() { return FItems; }
  const TPrintItemList& Items() const { return FItems; }
  TPrintFrameList& Frames() { return FFrames; }
  const TPrintFrameList& Frames() const { return FFrames; }
  TPrintPageList& Pages() { return FPages; }
  const TPrintPageList& Pages() const { return FPages; }

  // The width of every block as a percentage of the page width.
  int Percent = 75;
  // A frame's print button queues its view only while this is set (or while the frame is hosted); a frame that
  // suppresses double printing clears it after queueing, and deleting, clearing and printing set it again.
  bool Ready = true;
  // Columns on a page: Trunc(100 / Percent).
  int ColCount() const { return Percent > 0 ? 100 / Percent : 0; }

  // Lays the items' blocks out on the printer's pages in columns: Frames from Items and Percent; Pages cleared.
  void Repaginate();
  // Renders each page of Frames as a picture with its footer.
  void BuildPages();
  // The largest scale in steps of 5 (10 to 100) at which the whole queue fits on one page; 100 when it fits at
  // every scale, 0 when even 10 needs two pages. Percent, Frames and Pages are as before afterwards, also when it
  // throws.
  int EstablishOnePageScale();
  // Releases the queue's own pictures: the rendered pages and the blocks' pictures.
  void ClearEMFFiles();

  // Draws page APageNum of APageCount onto ACanvas as BuildPages records it: the frames of the page, each clipped to
  // its ClipRect, and the footer dated ANow (a day number). The canvas's pixels per inch are set to the printer's.
  void DrawPage(TQtCanvas& ACanvas, int APageNum, int APageCount, double ANow) const;

private:
  void PlacePages(int AWidth, int AUsableHeight);

  TPrintItemList FItems;
  TPrintFrameList FFrames;
  TPrintPageList FPages;
};

// Pixels per inch of the installed printer, 600 when it reports none.
int PrinterPixelsPerInch();

// The program's one print queue, created on the first request (the windowed start asks for it before it creates any
// window) and freed when the program ends.
TPrintInfo& GetPrintInfo();

}  // namespace printing
