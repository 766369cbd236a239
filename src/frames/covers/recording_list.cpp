/*
 * Prints a paper form of paddocks through a report grid that calls back for its cells. Prepare
 * measures the printer, derives the rows per page, splits the paddocks into pages and sizes one
 * report group for each page. GetCell then passes a cell to the handler of its band, and the
 * column title and data handlers find their page by the cell's group number, so FPages and the
 * groups must stay in step. A changed paddock list or printer therefore needs Prepare again, which
 * Print runs itself.
 */
#include "frames/covers/recording_list.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>

#include <cmath>
#include <string>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "frames/base/frame_display.h"
#include "frames/printing/print_logo.h"
#include "frames/printing/print_windows.h"
#include "model/land/cover_log.h"
#include "model/land/sortable_cover_log_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/printer/printer.h"
#include "platform/printer/qt/qt_printer.h"

namespace {

constexpr int kListFields = 5;         // grid columns per column group: walk order, paddock, area, cover, gap
constexpr int kListCols = 3;           // column groups per page
constexpr int kListGridCols = 14;      // the last group has no gap column
constexpr int kListRowHeight = 13;     // points
constexpr int kListLogoWidth = 1216;       // pixels of the print logo
constexpr int kListLogoHeight = 324;
const double kListFieldWidths[kListFields] = {0.5, 2.2, 0.8, 1.5, 0.1};

// Column 7 gives 2, the area in the second column group; columns 4 and 9 are the gaps.
int ListField(int ACol) { return ACol % kListFields; }
bool ListGapColumn(int ACol) { return ListField(ACol) == 4; }

// A gap between column groups: white, no lines above or below.
void ListGapCell(TReportCell& ACell) {
  ACell.SetColor(clWhite);
  ACell.SetShaded(false);
  ACell.Frame().Top().Hide();
  ACell.Frame().Bottom().Hide();
}

}  // namespace

TRecordingList::TRecordingList() : FReport(std::make_unique<TQuorReport>()) {
  // The handler keeps this object's address, so it must not outlive or be shared beyond this
  // object; the class cannot be copied.
  FReport->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
}

TRecordingList::~TRecordingList() = default;

// Measuring at 100 points and dividing keeps the effect of rounding small. height() is ascent plus
// descent, so the result is the line height for each point of type, not the resolution over 72.
double TRecordingList::MeasurePrinter(const TPrinter& APrinter) {
  QFont arial("Arial");
  arial.setPointSize(100);
  if (auto* qtPrinter = dynamic_cast<const TQtPrinter*>(&APrinter)) {
    QPaintDevice* device = &const_cast<TQtPrinter*>(qtPrinter)->Device();
    return QFontMetricsF(arial, device).height() / 100;
  }
  // Any other printer is measured at its resolution.
  QImage device(1, 1, QImage::Format_RGB32);
  // Dots per inch become dots per metre, as QImage wants them: 600 / 0.0254 rounds to 23622.
  const int dotsPerMetre = static_cast<int>(std::lround(APrinter.Resolution() / 0.0254));
  device.setDotsPerMeterX(dotsPerMetre);
  device.setDotsPerMeterY(dotsPerMetre);
  return QFontMetricsF(arial, &device).height() / 100;
}

int TRecordingList::RowsFor(const TPrinter& APrinter) {
  return RecordingListRows(APrinter.PageHeight(), MeasurePrinter(APrinter));
}

TRect TRecordingList::LogoRect(const TRect& ACell) {
  // A cell 1000 wide and 300 high gives a width of 950, a height of 950 * 324 / 1216 = 253 and a
  // top 23 below the cell's.
  const int width = static_cast<int>(std::nearbyint(0.95 * ACell.Width()));
  const int height = static_cast<int>(std::nearbyint(static_cast<double>(width) * kListLogoHeight / kListLogoWidth));
  const int top = ACell.Top + (ACell.Height() - height) / 2;
  return TRect{ACell.Left, top, ACell.Left + width, top + height};
}

void TRecordingList::Prepare(TPrinter& APrinter) {
  TQuorReport& report = *FReport;
  report.SetJobName(kRecordingListJob);
  report.SetBorder(true);
  report.SetBorderColor(clBlack);
  report.SetPreGroupGap(0);
  report.SetRowHeight(kListRowHeight);
  FPixelsPerPoint = MeasurePrinter(APrinter);
  const int rows = RecordingListRows(APrinter.PageHeight(), FPixelsPerPoint);
  // The pages come before the groups, whose number is taken from them. Without a list there are 0
  // paddocks, which still makes one page.
  FPages = RecordingListPages(FPaddocks ? FPaddocks->GetCount() : 0, rows);
  report.SetGroupCount(GetCount());
  for (int g = 0; g < GetCount(); ++g) {
    TQuorReportGroup& group = report.GetGroups(g);
    group.SetPreGroupGap(0);
    group.SetNewPage(g > 0);
    group.GroupHeader().SetRowCount(3);
    group.GroupHeader().SetRowHeight(kListRowHeight);
    group.GroupHeader().SetColCount(3);
    group.GroupHeader().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawLogoCell(ACell); };
    group.ColHeader().SetRowCount(3);
    group.ColHeader().SetColCount(kListGridCols);
    // Even a short last page gets all its rows; GetDataCell leaves the surplus cells without text.
    group.Data().SetRowCount(rows);
    group.Data().SetColCount(kListGridCols);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
  }
  report.Invalidate();
}

void TRecordingList::Print(TPrinter& APrinter) {
  Prepare(APrinter);
  FReport->Print(APrinter);
}

float TRecordingList::TotalArea() const {
  float area = 0;
  if (!FPaddocks) return area;
  // Areas are taken on the list's date, as in the data rows, so the total adds up the same
  // figures.
  for (int i = 0; i < FPaddocks->GetCount(); ++i) area += FPaddocks->GetLog(i)->GetAreaOn(FPaddocks->GetDate());
  return area;
}

void TRecordingList::GetCell(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  // Defaults come first, as the handlers below hide frame lines and change text sizes again.
  ACell.Frame().Show();
  ACell.Frame().SetColor(clBlack);
  ACell.SetSize(TFrameDisplay::ScreenTextSize());
  if (ACell.BandType() == btGroupHeader) {
    GetHeaderCell(ACell);
    return;
  }
  if (ACell.BandType() != btColHeader && ACell.BandType() != btData) return;
  // The column groups' fields, with a gap between groups.
  ACell.SetColWidth(kListFieldWidths[ListField(ACell.Col())]);
  if (ListGapColumn(ACell.Col()))
    ListGapCell(ACell);
  else if (ACell.BandType() == btColHeader)
    GetColHeaderCell(ACell);
  else
    GetDataCell(ACell);
}

// Lays out three rows by three columns: the logo fills column 0, the title spans columns 1 and 2
// over two rows, and row 2 holds the date and page number. The frame lines between title, date and
// page number are hidden so that they read as one box.
void TRecordingList::GetHeaderCell(TReportCell& ACell) {
  ACell.SetColor(clWhite);
  ACell.SetShaded(false);
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColWidth(col == 0 ? 3.0 : 5.0);
  if (col == 0) {
    if (row == 0) {
      ACell.SetRowSpan(3);
      ACell.SetOwnerDraw(true);
    }
  } else if (col == 1 && row == 0) {
    ACell.SetText("Pasture Cover Recording List");
    ACell.SetSize(16);
    ACell.SetColSpan(2);
    ACell.SetRowSpan(2);
    ACell.Frame().Bottom().Hide();
  } else if (col == 1 && row == 2) {
    ACell.SetText("Date:");
    ACell.SetAlignment(caLeft);
    ACell.SetSize(12);
    ACell.SetBold(false);
    ACell.Frame().Top().Hide();
    ACell.Frame().Right().Hide();
  } else if (col == 2 && row == 2) {
    ACell.SetText("Page " + std::to_string(ACell.PageNum()) + " of " + std::to_string(ACell.PageTot()));
    ACell.SetAlignment(caRight);
    ACell.SetSize(10);
    ACell.SetItalic(false);
    ACell.SetBold(false);
    ACell.Frame().Top().Hide();
    ACell.Frame().Left().Hide();
  }
}

void TRecordingList::DrawLogoCell(TReportCellDraw& ACell) {
  if (ACell.Col() != 0 || !ACell.Canvas()) return;
  ACell.Draw();
  const QImage logo = GetLogoWindow().Logo().convertToFormat(QImage::Format_RGB888);
  ACell.Canvas()->StretchDraw(LogoRect(ACell.AsRect()), logo);
  // The frame is drawn last because the logo starts at the cell's left edge and could cover that
  // line.
  ACell.DrawFrame();
}

void TRecordingList::GetColHeaderCell(TReportCell& ACell) {
  const int col = ACell.Col();
  const int row = ACell.Row();
  const int field = ListField(col);
  const int page = ACell.Group();
  if (page >= GetCount() || !GetPage(page).GetNeedsColHeader(col) || row == 0) {
    ACell.SetColor(clWhite);
    ACell.SetShaded(false);
    ACell.Frame().Hide();
    // Row 0 is an empty strip whose bottom line serves as the top edge of the titles, so it shows
    // only over column groups in use.
    if (row == 0 && page < GetCount() && GetPage(page).GetNeedsColHeader(col)) ACell.Frame().Bottom().Show();
    return;
  }
  ACell.SetShaded(true);
  static const char* const kTitles[2][4] = {{"Walk", "Paddock", "Area", "Cover"}, {"Order", "", "ha", "kgDM/ha"}};
  if (field == 1) {
    if (row == 1) {
      ACell.SetText(kTitles[0][1]);
      ACell.SetRowSpan(2);
    }
    return;
  }
  // The row is 1 or 2 here, as row 0 has returned, and GetCell has kept gap columns away, so both
  // indexes stay inside the table.
  ACell.SetText(kTitles[row - 1][field]);
  if (row == 1)
    ACell.Frame().Bottom().Hide();
  else
    ACell.Frame().Top().Hide();
}

void TRecordingList::GetDataCell(TReportCell& ACell) {
  const int col = ACell.Col();
  const int row = ACell.Row();
  const int field = ListField(col);
  const int pageIndex = ACell.Group();
  if (pageIndex >= GetCount()) return;
  const TRecordingListPage& page = GetPage(pageIndex);
  ACell.SetColor(page.GetCellColor(col, row));
  // An empty list prints its headers alone.
  if (page.GetIsTotalRow(col, row) && FPaddocks && FPaddocks->GetCount() > 0) {
    ACell.SetShaded(true);
    ACell.SetBold(true);
    if (field == 0) {
      ACell.SetText("Total");
      ACell.SetColSpan(2);
    } else if (field == 2) {
      ACell.SetDecimals(1);
      ACell.SetAsFloat(TotalArea());
    }
    return;
  }
  const int paddock = page.GetPaddockID(col, row);
  // A negative number marks a cell past the page's paddocks. The upper check covers a list that
  // has shrunk since Prepare.
  if (paddock < 0 || !FPaddocks || paddock >= FPaddocks->GetCount()) return;
  const TCoverLog& log = *FPaddocks->GetLog(paddock);
  switch (field) {
    case 0: ACell.SetAsInteger(log.GetWalkOrder()); break;
    case 1:
      ACell.SetText(log.GetName());
      ACell.SetAlignment(caLeft);
      break;
    case 2:
      ACell.SetDecimals(1);
      ACell.SetAsFloat(log.GetAreaOn(FPaddocks->GetDate()));
      break;
    // Field 3, the cover, stays blank to be filled in by hand.
    default: break;
  }
}
