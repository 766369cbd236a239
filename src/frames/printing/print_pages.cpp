/*
 * Draws the pages of the print queue into vector pictures, one for each page number the frames
 * use. BuildPages discards the old pages and records each new one through DrawPage, which
 * stretches the block pictures into their frames and then writes the footer. It works from the
 * frames as they stand, so pagination has to come first. ClearEMFFiles drops the pages and the
 * block pictures they were drawn from.
 */
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cctype>

#include "common/app/version_info.h"
#include "common/text/date_time_format.h"
#include "frames/printing/print_info.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/picture_replay.h"
#include "platform/clock/clock.h"
#include "platform/printer/printer.h"

namespace printing {

namespace {

// The list without its farm-file extensions (any case) and with no blank after its commas.
std::string ShortFarmList(const std::string& AList) {
  std::string result;
  for (size_t i = 0; i < AList.size();) {
    // Four characters must remain, dot included. "North.TVX, South.pvl" leaves this loop as
    // "North, South" and the next one as "North,South".
    if (i + 4 <= AList.size() && AList[i] == '.') {
      std::string ext = AList.substr(i, 4);
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      if (ext == ".tvx" || ext == ".pvl") {
        i += 4;
        continue;
      }
    }
    result += AList[i++];
  }
  std::string joined;
  for (size_t i = 0; i < result.size(); ++i) {
    joined += result[i];
    if (result[i] == ',' && i + 1 < result.size() && result[i + 1] == ' ') ++i;
  }
  return joined;
}

// A block without a picture or with an empty size draws nothing, which also keeps the divisions
// below from a zero.
void DrawStretched(QPainter& APainter, const TPrintBlock& ABlock, const TRect& ADest) {
  if (!ABlock.GetPicture() || ABlock.GetPictureWidth() <= 0 || ABlock.GetPictureHeight() <= 0) return;
  APainter.save();
  // Moving before scaling keeps the offset in page pixels: with Left 100 and a scale of 2, picture
  // x 10 lands at 120.
  APainter.translate(ADest.Left, ADest.Top);
  APainter.scale(static_cast<double>(ADest.Width()) / ABlock.GetPictureWidth(),
                 static_cast<double>(ADest.Height()) / ABlock.GetPictureHeight());
  DrawPictureOneToOne(APainter, *ABlock.GetPicture());
  APainter.restore();
}

}  // namespace

TPrintPage::TPrintPage() : FMetafile(std::make_unique<QPicture>()) {}

TPrintPage::~TPrintPage() = default;

TPrintPage& TPrintPageList::Add() {
  FPages.push_back(std::make_unique<TPrintPage>());
  return *FPages.back();
}

// Compares addresses, not contents; -1 means the page is not in this list.
int TPrintPageList::IndexOf(const TPrintPage* APage) const {
  for (size_t i = 0; i < FPages.size(); ++i)
    if (FPages[i].get() == APage) return static_cast<int>(i);
  return -1;
}

void TPrintInfo::BuildPages() {
  FPages.Clear();
  // Read once, so that every page carries the same print time.
  const double now = GetClock().Now();
  const TPrinter& printer = GetPrinter();
  const QRect bounds(0, 0, printer.PageWidth(), printer.PageHeight());
  const int pageCount = FFrames.MaxPageNum();
  // Frames number their pages from 1, while the list counts from 0: page p is stored at index p -
  // 1.
  for (int p = 1; p <= pageCount; ++p) {
    TPrintPage& page = FPages.Add();
    QPainter painter;
    painter.begin(&page.Metafile());
    {
      TQtCanvas canvas(painter);
      DrawPage(canvas, p, pageCount, now);
    }
    painter.end();
    // The explicit rectangle replaces the extent of what was drawn. Printing scales by it, so a
    // page with little on it would otherwise be blown up.
    page.Metafile().setBoundingRect(bounds);
  }
}

void TPrintInfo::DrawPage(TQtCanvas& ACanvas, int APageNum, int APageCount, double ANow) const {
  const TPrinter& printer = GetPrinter();
  const int pageWidth = printer.PageWidth();
  const int pageHeight = printer.PageHeight();
  ACanvas.SetPixelsPerInch(PrinterPixelsPerInch());

  std::string farms;
  for (int i = 0; i < FFrames.Count(); ++i) {
    const TPrintFrame& frame = FFrames.GetFrame(i);
    if (frame.PageNum != APageNum) continue;
    const std::string& file = frame.Block->TovrelFile;
    if (file.empty() || farms.find(file) == std::string::npos) {
      if (!farms.empty()) farms += ", ";
      farms += file;
    }
    ACanvas.SetClipRect(frame.ClipRect);
    DrawStretched(ACanvas.Painter(), *frame.Block, frame.DestRect);
    ACanvas.ClearClipRect();
  }

  TFont font;
  font.Name = "Arial";
  font.Size = 8;
  ACanvas.SetFont(font);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  const std::string left = "Printed by " + GetNameAndVersion() + " on " + FormatDateTime("dd mmm yy ", ANow) +
                           FormatDateTime("hh:nn", ANow);
  const int y = pageHeight - ACanvas.TextHeight(left);
  ACanvas.TextOut(0, y, left);
  const std::string right = "Page " + std::to_string(APageNum) + " of " + std::to_string(APageCount);
  const int leftWidth = ACanvas.TextWidth(left);
  ACanvas.TextOut(pageWidth - ACanvas.TextWidth(right + "  "), y, right);

  // The farm list goes in the gap between the two, shortened and then made smaller when it does not fit.
  const int gap = pageWidth - leftWidth - ACanvas.TextWidth(right);
  // With a page 4800 wide, 1500 for the left text and 300 for the right, the gap is 3000; a list
  // of 2000 leaves 1000 free and starts at 1500 + 500 = 2000.
  int free = gap - ACanvas.TextWidth(farms);
  if (free < 0) {
    farms = ShortFarmList(farms);
    free = gap - ACanvas.TextWidth(farms);
    if (free < 0) {
      font.Size = 6;
      ACanvas.SetFont(font);
      free = gap - ACanvas.TextWidth(farms);
      // At zero the list starts right where the left text ends.
      if (free < 0) free = 0;
    }
  }
  ACanvas.TextOut(leftWidth + free / 2, y, farms);
}

void TPrintInfo::ClearEMFFiles() {
  FPages.Clear();
  for (int i = 0; i < FItems.Count(); ++i) {
    TPrintItem& item = FItems.GetItem(i);
    // The zero size goes with the null picture; DrawStretched skips such a block.
    for (int b = 0; b < item.Count(); ++b) item.GetBlock(b).SetPicture(nullptr, 0, 0);
  }
}

}  // namespace printing
