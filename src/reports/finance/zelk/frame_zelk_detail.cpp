/*
 * Lays one KPI card out as a six-column grid without headers or totals: the card and logos in the
 * top eight rows, then four headed sections below. Refresh turns the lengths of the card's lists
 * into the section rows, and DataCell, IsLinkCell and DataClick all compare against those numbers,
 * so a change to the layout has to be made in all of them together. The card must be set and
 * Refresh run before the rows mean anything. Drawing of the card and logos happens in DataDraw,
 * for the cells DataCell marks as owner-drawn. A click either opens a web link or stores a report
 * index and calls OnClose.
 */
#include "reports/finance/zelk/frame_zelk_detail.h"

#include <QCursor>

#include "analysis/calc_equation.h"
#include "analysis/calc_field.h"
#include "analysis/calc_row.h"
#include "analysis/link_list.h"
#include "analysis/link_row.h"
#include "analysis/zelk_kpi.h"
#include "analysis/zk_report.h"
#include "analysis/zk_report_list.h"
#include "common/draw/color_utils.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "frames/base/print_drawing.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/finance/selected_plan.h"
#include "reports/finance/web_link.h"
#include "reports/finance/zelk/zelk_card_drawing.h"

namespace {

// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue.
constexpr TColour kDetailGrey = 0x808080;
constexpr TColour kDetailFrameGrey = 0xE0E0E0;
constexpr TColour kDetailBlue = 0xFF0000;
constexpr TColour kDetailWhite = 0xFFFFFF;
constexpr TColour kDetailBlack = 0x000000;

}  // namespace

TFrameZELKDetail::TFrameZELKDetail(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = false;
  Title().SetPageName("ZELK KPIs");
  Title().SetHelpPage("zelk");
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(0);
  group.Data().SetColCount(6);
  // Holds only until Refresh counts the rows the card needs.
  group.Data().SetRowCount(25);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { DataCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DataDraw(ACell); };
  group.Data().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { DataClick(ACell.Col(), ACell.Row()); };
  group.Total().SetRowCount(0);
  grid.OnMouseMove = [this](TQuorReport& ASender, TShiftState, int AX, int AY) {
    int col = -1, row = -1;
    // IsLinkCell is asked only once CellAtPos has found a cell, so the starting -1 values never
    // reach it.
    const bool hand = ASender.CellAtPos(AX, AY, col, row) && IsLinkCell(col, row);
    ASender.PaintPanel().setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  };
  Loaded();
  // The base's construction painted its own colours: this frame's are set once it exists.
  RefreshColor();
}

TFrameZELKDetail::~TFrameZELKDetail() = default;

const TViewFrameClass& TFrameZELKDetail::FrameZELKDetailClass() {
  // Built at the first call and shared by every frame of this class; callers get a reference to
  // the same object each time.
  static const TViewFrameClass kClass{"TFrameZELKDetail",
                                      [](QWidget* AOwner) { return new TFrameZELKDetail(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameZELKDetail::GetFrameClass() const { return FrameZELKDetailClass(); }

void TFrameZELKDetail::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FPlan = SelectedPlan(GetSelObject());
  // The calendar and context follow the plan, so a selection without a plan clears all three
  // rather than leaving pointers from the previous one.
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  FContext = FPlan ? FPlan->GetContext() : nullptr;
  // Hidden after the inherited step, so that both end up hidden whatever it did with them.
  pnlHeader->hide();
  pnlToolBar1->hide();
  // The base refresh paints the report's ground in the palette: this window's is its row shading.
  QuorReport->SetBackColor1(GetRowShadingColor(true));
  QuorReport->SetBackColor2(GetRowShadingColor(true));
  if (FKpi) {
    // Each section is a heading, its rows and one blank row. With 4 description lines, 5
    // calculation rows and 2 links, the headings fall on rows 8, 14, 21 and 24, the links on 25
    // and 26, and the grid has 27 rows. Without a card the old numbers stay, which does no harm to
    // DataCell as it returns before using them.
    FDescRow = 8;
    FCalcRow = static_cast<int>(FKpi->Desc.size()) + 10;
    FReportRow = FCalcRow + FKpi->Equation.Count() + 2;
    FLinkRow = FReportRow + 3;
    QuorReport->GetGroups(0).Data().SetRowCount(FLinkRow + FKpi->Links.Count() + 1);
  }
  // Spans belong to row numbers, and the sections may just have moved to other rows.
  QuorReport->GetGroups(0).Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

// The inherited step goes first because the shading set here has to replace the colours it
// applies.
void TFrameZELKDetail::RefreshColor() {
  TFrameReport::RefreshColor();
  const TColour shading = GetRowShadingColor(true);
  pnlGapBelowToolBar->SetColor(shading);
  pnlDisplayBack->SetColor(shading);
  PanelFrame->SetColor(shading);
  // The grid's own ground too, so that the window reads as one sheet below the last row.
  QuorReport->SetBackColor1(shading);
  QuorReport->SetBackColor2(shading);
  for (TPanelButton* button : {btnTable, btnPlot}) {
    button->SetColor(Palette().Button().Face());
    button->SetDownColor(Palette().ButtonDown().Face());
  }
  QuorReport->Invalidate();
  QuorReport->update();
}

// The refresh has to come first: the height depends on the row count, which is the constructor's
// 25 until the card's lists have been counted.
int TFrameZELKDetail::RequiredHeight() {
  Refresh();
  return QuorReport->MinHeightWithoutScrolling();
}

// Works down the rows section by section, each block returning when its rows are done. The later
// tests rely on that: "r < FCalcRow", for instance, means a description row only because the rows
// up to the heading have already left.
void TFrameZELKDetail::DataCell(TReportCell& ACell) {
  InitDataCell(ACell, rfParchment);
  ACell.Frame().Hide();
  ACell.SetColor(GetRowShadingColor(true));
  if (!FKpi) return;
  const int c = ACell.Col();
  const int r = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  ACell.SetAlignment(caLeft);
  const auto heading = [&](const char* AText) {
    ACell.SetText(AText);
    ACell.SetBold(true);
    ACell.SetColSpan(6);
  };

  if (r < FDescRow) {
    if (r == 0) {
      // The widths add up to 7, of which columns 1 to 4 take 4 and the outer two 1.5 each, so the
      // card stands in the middle. They are set on row 0 alone.
      ACell.SetColWidth(c == 0 || c == 5 ? 1.5 : c <= 2 ? 0.9 : 1.1);
      // The bottom line of row 0 is the card's upper edge.
      if (c >= 1 && c <= 4) frame.Bottom().Show();
    } else if (r == 1) {
      if (c == 0) {
        ACell.SetRowSpan(6);
        frame.Right().Show();
      } else if (c == 1) {
        // The card takes columns 1 to 4 of rows 1 to 6 as one cell. DataDraw looks for it at row
        // 1, column 1, so moving it means changing both places.
        ACell.SetColSpan(4);
        ACell.SetRowSpan(6);
        ACell.SetColor(kDetailWhite);
        frame.Show();
        frame.Right().Shadow();
        frame.Bottom().Shadow();
        ACell.SetOwnerDraw(true);
      } else if (c == 5) {
        // The first logo has rows 1 to 3 and the second rows 4 to 6, together as high as the card;
        // their left shadows run along its right edge.
        ACell.SetRowSpan(3);
        frame.Left().Shadow();
        ACell.SetOwnerDraw(true);
      }
    } else if (r == 4 && c == 5) {
      ACell.SetRowSpan(3);
      frame.Left().Shadow();
      ACell.SetOwnerDraw(true);
    } else if (r == 7 && c == 1) {
      // Row 7 lies directly under the card and carries the shadow of its lower edge.
      ACell.SetColSpan(4);
      frame.Top().Shadow();
    }
    return;
  }
  if (r == FDescRow) {
    if (c == 0) heading("What is it?");
    return;
  }
  if (r < FCalcRow) {
    // The row after the last line gives an index equal to the list's size, fails the test below
    // and stays blank. With 4 lines, rows 9 to 12 hold text and row 13 is the gap before the next
    // heading.
    const size_t line = static_cast<size_t>(r - FDescRow - 1);
    if (c == 0 && line < FKpi->Desc.size()) {
      ACell.SetText(FKpi->Desc[line]);
      ACell.SetTextColor(kDetailGrey);
      ACell.SetColSpan(6);
    }
    return;
  }
  if (r == FCalcRow) {
    if (c == 0) heading("How is it calculated?");
    return;
  }
  const int calcCount = FKpi->Equation.Count();
  if (r <= FCalcRow + calcCount) {
    const int index = r - FCalcRow - 1;
    // Columns 0 and 5 stay in the row shading as margins, so the white box lines up with the card
    // above.
    if (c < 1 || c > 4) return;
    const TCalcRow& row = FKpi->Equation.GetRow(index);
    ACell.SetColor(kDetailWhite);
    frame.SetColor(kDetailFrameGrey);
    if (c == 1) frame.Left().Show();
    if (c == 4) frame.Right().Show();
    // A box opens where the group differs from the row before and closes where it differs from the
    // row after. Groups 1, 1, 2 give top lines on indexes 0 and 2 and bottom lines on 1 and 2. The
    // end tests come first in each condition and keep GetRow inside the list.
    if (index == 0 || FKpi->Equation.GetRow(index - 1).Group != row.Group) frame.Top().Show();
    if (index == calcCount - 1 || FKpi->Equation.GetRow(index + 1).Group != row.Group) frame.Bottom().Show();
    frame.Top().SetColor(kDetailFrameGrey);
    frame.Bottom().SetColor(kDetailFrameGrey);
    // Column 2 has no case of its own because the span of column 1 covers it.
    switch (c) {
      case 1:
        ACell.SetColSpan(2);
        ACell.SetText(row.AsString1());
        ACell.SetTextColor(kDetailGrey);
        ACell.SetAlignment(caRight);
        break;
      case 3:
        ACell.SetText(row.AsString2());
        ACell.SetBold(true);
        ACell.SetAlignment(caRight);
        break;
      case 4:
        ACell.SetText(row.AsString3());
        ACell.SetBold(true);
        ACell.SetTextColor(row.Solution.GetColor());
        break;
      default:
        break;
    }
    return;
  }
  if (r == FReportRow) {
    if (c == 0) heading("Which Tovrel reports give more insight?");
    return;
  }
  if (r == FReportRow + 1) {
    // Titles are two columns wide, so columns 0, 2 and 4 stand for reports 0, 1 and 2; a fourth
    // report would have no place.
    const int index = c / 2;
    if (c % 2 == 0 && index < FKpi->Reports.Count()) {
      ACell.SetColSpan(2);
      ACell.SetText(FKpi->Reports.GetReport(index).Title);
      ACell.SetUnderline(true);
      ACell.SetTextColor(kDetailBlue);
    }
    return;
  }
  if (r == FLinkRow) {
    if (c == 0) heading("Learn More");
    return;
  }
  // The blank row above the "Learn More" heading also gets this far and gives -2, which the test
  // for a negative index turns away.
  const int link = r - FLinkRow - 1;
  if (c == 0 && link >= 0 && link < FKpi->Links.Count()) {
    ACell.SetText(FKpi->Links.GetRow(link).GetCaption());
    ACell.SetUnderline(true);
    ACell.SetTextColor(kDetailBlue);
    ACell.SetColSpan(6);
  }
}

// The picture goes between Draw and DrawFrame so that the frame lines are painted last and stay on
// top of it.
void TFrameZELKDetail::DataDraw(TReportCellDraw& ACell) {
  ACell.Draw();
  TQtCanvas& canvas = *ACell.Canvas();
  const TRect rect = ACell.AsRect();
  if (ACell.Row() == 1 && ACell.Col() == 1 && FKpi) {
    DrawCard(*FKpi, canvas, rect, true);
  } else if (ACell.Row() == 1 && ACell.Col() == 5) {
    if (!ZELKLogo.isNull()) DrawPictureFitted(canvas, rect, 0.05, true, false, ZELKLogo);
  } else if (ACell.Row() == 4 && ACell.Col() == 5) {
    if (!TovrelLogo.isNull()) DrawPictureFitted(canvas, rect, 0.05, true, true, TovrelLogo);
  }
  ACell.DrawFrame();
}

// Repeats the positions DataCell uses for titles and links. A title counts only in the even column
// where it starts, a link in any column, as its text spans the whole row.
bool TFrameZELKDetail::IsLinkCell(int ACol, int ARow) const {
  if (!FKpi) return false;
  if (ARow == FReportRow + 1) return ACol % 2 == 0 && ACol / 2 < FKpi->Reports.Count();
  const int link = ARow - FLinkRow - 1;
  return link >= 0 && link < FKpi->Links.Count() && !FKpi->Links.GetRow(link).URL.empty();
}

void TFrameZELKDetail::DataClick(int ACol, int ARow) {
  if (!FKpi) return;
  const int link = ARow - FLinkRow - 1;
  // Links are handled first and return, so opening a web page leaves the report index alone and
  // the window open.
  if (link >= 0 && link < FKpi->Links.Count()) {
    OpenWebLink(FKpi->Links.GetRow(link).URL);
    return;
  }
  if (ARow == FReportRow + 1 && ACol % 2 == 0 && ACol / 2 < FKpi->Reports.Count() && ACol <= 4)
    FReportIndex = ACol / 2;
  // The index is stored before OnClose runs, so whoever opened the window can read ReportIndex
  // once it has closed.
  if (FReportIndex >= 0 && OnClose) OnClose();
}
