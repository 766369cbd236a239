// The report as pages: a counting pass and a drawing pass over the same pagination, on the printer or on any canvas.
#include <algorithm>
#include <exception>

#include "controls/grid/quor_report.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/printer/qt/qt_printer.h"

namespace {

// Busy for the length of a job, also when it fails; the screen repaints afterwards.
class TPrintBusyGuard {
public:
  // FBusy is the report's own flag, held by reference. While it is set, PaintPanelPaint and
  // DrawDataArea return without drawing, so the screen does not touch bands that are being
  // measured for paper.
  TPrintBusyGuard(bool& ABusy, TQuorReport& AReport) : FBusy(ABusy), FReport(AReport) { FBusy = true; }
  ~TPrintBusyGuard() {
    // Cleared before the repaint is asked for, since painting does nothing while the flag is set.
    FBusy = false;
    FReport.Invalidate();
  }
  TPrintBusyGuard(const TPrintBusyGuard&) = delete;
  TPrintBusyGuard& operator=(const TPrintBusyGuard&) = delete;

private:
  bool& FBusy;
  TQuorReport& FReport;
};

// The printer's page as a destination: its size, its resolution and, while a Qt job runs, its canvas.
void PrintSetUpPrinterDest(TPrintInfo& ADest, TPrinter& APrinter) {
  ADest.SetDestType(dtPrinter);
  ADest.SetPrinter(&APrinter);
  ADest.SetPageRect(TRect{0, 0, APrinter.PageWidth(), APrinter.PageHeight()});
  // A point is 1/72 inch: a 600 dpi printer has 8.33 pixels per point.
  ADest.SetPixelsPerPoint(APrinter.Resolution() / 72.0);
}

void PrintStartPass(TPrintInfo& ADest, bool ADryRun, int APageCount) {
  // Both passes share one destination, so page number and position go back to the start; otherwise
  // the second pass would carry on where the first one ended.
  ADest.SetPageNum(1);
  ADest.SetYPos(ADest.Top());
  ADest.SetDryRun(ADryRun);
  ADest.SetPageCount(APageCount);
}

}  // namespace

// The first DoPrint runs dry and leaves the last page's number in dest; the second gets that
// number as its page count and draws. The count is right only while both passes break pages at the
// same places, so nothing in the pagination may depend on DryRun.
void TQuorReport::Print(TPrinter& APrinter) {
  if (GroupCount() == 0) return;
  const TPrintBusyGuard busy(FBusy, *this);
  TPrintInfo dest;
  PrintSetUpPrinterDest(dest, APrinter);
  APrinter.SetTitle(FJobName);
  // Thrown outside the try block, because a job that never started must not be ended.
  if (!APrinter.BeginDoc()) throw TPrinterError("The printer did not start the job \"" + FJobName + "\".");
  try {
    if (auto* qtPrinter = dynamic_cast<TQtPrinter*>(&APrinter)) dest.SetCanvas(&qtPrinter->Canvas());
    PrintStartPass(dest, true, 1);
    DoPrint(dest);
    PrintStartPass(dest, false, dest.PageNum());
    DoPrint(dest);
  } catch (...) {
    // Closes a job that is still open before the exception goes on to the caller.
    if (APrinter.Printing()) APrinter.EndDoc();
    throw;
  }
  APrinter.EndDoc();
}

// Draws each page into the same rectangle. NewPage leaves the printer alone for this destination
// type, so OnNewPage is where a caller can act between pages.
void TQuorReport::PrintToCanvas(TQtCanvas& ACanvas, const TRect& ARect) {
  if (GroupCount() == 0) return;
  const TPrintBusyGuard busy(FBusy, *this);
  TPrintInfo dest;
  dest.SetCanvas(&ACanvas);
  dest.SetDestType(dtExternal);
  dest.SetPageRect(ARect);
  PrintStartPass(dest, true, 1);
  DoPrint(dest);
  PrintStartPass(dest, false, dest.PageNum());
  DoPrint(dest);
}

void TQuorReport::PrintGroupToCanvas(int AGroup, TQtCanvas& ACanvas, const TRect& ARect) {
  if (GroupCount() == 0) return;
  const TPrintBusyGuard busy(FBusy, *this);
  TPrintInfo dest;
  dest.SetCanvas(&ACanvas);
  dest.SetDestType(dtExternal);
  dest.SetPageRect(ARect);
  // One drawing pass without a count, so the page count stays 1. Titles and report end are left
  // out, and because the group is not passed as the first, it gets its whole gap.
  PrintStartPass(dest, false, 1);
  PrintGroup(dest, false, AGroup);
}

// Runs just the dry pass and never starts a job. A TPrinterError, for instance from asking the
// printer for its page, gives 0; other exceptions pass through.
int TQuorReport::PageCount(TPrinter& APrinter) {
  if (GroupCount() == 0) return 0;
  const TBusyCursorGuard hourglass;
  const TPrintBusyGuard busy(FBusy, *this);
  try {
    TPrintInfo dest;
    PrintSetUpPrinterDest(dest, APrinter);
    PrintStartPass(dest, true, 1);
    DoPrint(dest);
    return dest.PageNum();
  } catch (const TPrinterError&) {
    return 0;
  }
}

// Sub-reports print into the same destination, so they continue below their parent's groups and
// before its footnote. The page header here and the page footer in DrawReportEnd are left to the
// top report, or they would appear once for each sub-report.
void TQuorReport::DoPrint(TPrintInfo& ADest) {
  if (!FParentReport) PageHeader().Draw(ADest, 0);
  DrawTitles(ADest);
  // Only group 0 is the first: when it is not printed, the next printed group gets its whole gap.
  for (int g = 0; g < GroupCount(); ++g)
    if (GetGroups(g).IncludeWhenPrinting()) PrintGroup(ADest, g == 0, g);
  for (TQuorReport* sub : FSubReports) sub->DoPrint(ADest);
  DrawReportEnd(ADest);
}

// Footer and header come from the top report, also when a sub-report breaks the page. The footer
// is drawn before the page number rises, so it still belongs to the old page. A dry run skips the
// printer and the event but counts the page.
void TQuorReport::NewPage(TPrintInfo& ADest) {
  TQuorReport& root = *RootReport();
  root.PageFooter().Draw(ADest, 0);
  if (!ADest.DryRun() && ADest.DestType() == dtPrinter && ADest.Printer()) ADest.Printer()->NewPage();
  if (!ADest.DryRun() && OnNewPage) OnNewPage(*this, ADest);
  ADest.SetPageNum(ADest.PageNum() + 1);
  ADest.SetYPos(ADest.Top());
  root.PageHeader().Draw(ADest, 0);
}

void TQuorReport::DrawTitles(TPrintInfo& ADest) {
  TQuorReport& root = *RootReport();
  const int a = Title().PixelsPerBand(ADest);
  const int c = SubTitle().PixelsPerBand(ADest);
  const int h = root.PageHeader().PixelsPerBand(ADest);
  const int f = root.PageFooter().PixelsPerBand(ADest);
  // Something printed below the page header already (a sub-report follows its parent): keep a gap.
  if (ADest.YPos() > ADest.Top() + h) ADest.SetYPos(ADest.YPos() + GetGroups(0).PixelsPerPreGroupGap(ADest));
  // Title and subtitle move to a new page together unless both fit above the page footer.
  if (ADest.YPos() + a + c + f > ADest.Bottom()) NewPage(ADest);
  Title().Draw(ADest, 0);
  SubTitle().Draw(ADest, 0);
}

void TQuorReport::PrintGroup(TPrintInfo& ADest, bool AFirst, int AGroup) {
  if (AGroup < 0 || AGroup >= GroupCount()) return;
  TQuorReportGroup& group = GetGroups(AGroup);
  const TBandType kGroupTypes[] = {btGroupHeader, btColHeader, btData, btTotal, btFootNote};
  // Widths and spans are found again for paper, and again for the screen afterwards.
  for (TBandType type : kGroupTypes) group.Band(type)->ResetSpanInfo();
  for (TBandType type : {btContinued, btFootNote, btPageHeader, btPageFooter, btTitle, btSubTitle})
    GlobalBand(type).SetGroupID(AGroup);
  int gap = group.PixelsPerPreGroupGap(ADest);
  // The first group and the groups of a sub-report get half the gap, rounded down: 41 pixels
  // become 20.
  if (AFirst || FParentReport) gap /= 2;
  ADest.SetYPos(ADest.YPos() + gap);
  // A forced page comes after the gap was added, and NewPage resets the position, so the gap does
  // not carry over.
  if (group.NewPage()) NewPage(ADest);

  TQuorReportBand& data = group.Data();
  const int bottom = ADest.Bottom();
  const int e = group.ColHeader().PixelsPerBand(ADest);
  const int gh = group.GroupHeader().PixelsPerBand(ADest);
  const int r = data.PixelsPerRow(ADest);
  const int t = group.Total().PixelsPerBand(ADest);
  const int f = RootReport()->PageFooter().PixelsPerBand(ADest);
  // The headers stay with the first data row and the rows it spans, counting at most 10.
  const int s = data.GetRowSpanOfRow(0);
  if (ADest.YPos() + gh + e + f + r * std::min(s, 10) > bottom && !FIsTovrel) NewPage(ADest);
  group.GroupHeader().Draw(ADest, 0);
  group.ColHeader().Draw(ADest, 0);

  // A page begun in mid-table repeats the column header below the continuation band, but not the
  // group header.
  auto breakPage = [&] {
    NewPage(ADest);
    Continued().Draw(ADest, 0);
    group.ColHeader().Draw(ADest, 0);
  };
  const int rows = data.RowCount();
  bool firstRow = true;
  for (int i = 0; i < rows; ++i) {
    const int si = data.GetRowSpanOfRow(i);
    // A row moves on together with the rows it spans, counted up to 10: a span of 12 rows at 20
    // pixels reserves 200, not 240. The page footer's height is kept free throughout.
    if (ADest.YPos() + r * std::min(si, 10) + f > bottom) {
      breakPage();
      firstRow = true;
    }
    // Looks one row ahead: true when, after this row, the next one and the rows it spans would
    // pass the bottom. For the table's final row it stays false.
    const bool lastRow = i != rows - 1 && ADest.YPos() + r + r * data.GetRowSpanOfRow(i + 1) + f > bottom;
    data.DrawRow(ADest, i, firstRow, lastRow);
    firstRow = false;
  }
  if (ADest.YPos() + t + f > bottom) breakPage();
  group.Total().Draw(ADest, 0);
  group.FootNote().Draw(ADest, 0);
  for (TBandType type : kGroupTypes) group.Band(type)->ResetSpanInfo();
}

void TQuorReport::DrawReportEnd(TPrintInfo& ADest) {
  const int a = FootNote().PixelsPerBand(ADest);
  const int f = RootReport()->PageFooter().PixelsPerBand(ADest);
  int d = PixelsPerGroupGap(ADest);
  // The gap is given up before the page is: at 900 of 1000, with a gap of 40, a footnote of 50 and
  // a footer of 30, the sum is 1020, so the gap becomes 0 and the footnote still fits at 980.
  if (ADest.YPos() + d + a + f > ADest.Bottom()) d = 0;
  if (ADest.YPos() + a + f > ADest.Bottom()) NewPage(ADest);
  ADest.SetYPos(ADest.YPos() + d);
  FootNote().Draw(ADest, 0);
  if (!FParentReport) PageFooter().Draw(ADest, 0);
}
