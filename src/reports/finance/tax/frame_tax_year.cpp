/*
 * Shows and edits one tax year on a report page. The constructor wires grid callbacks that read
 * FYear, FContext and FMaxRow at the time a cell is asked for, and Refresh sets those three from
 * the selected object, so a new selection needs no rewiring. Edits run the other way: the grid's
 * after-edit reaches StoreEdit through DataAfterEdit, and the name goes through edtNameValidate.
 * Both stop when there is no year or the page is locked. What a cell holds and where its value is
 * stored is decided in tax_year_table.
 */
#include "reports/finance/tax/frame_tax_year.h"

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/stock/tax_year.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/finance/tax/tax_year_table.h"
#include "reports/finance/web_link.h"

namespace {

constexpr int kTaxYearPanelWidth = 116;   // pixels
constexpr int kTaxYearPanelHeight = 28;   // pixels
constexpr int kTaxNameFieldWidth = 70;    // pixels
constexpr TColour kTaxFootNoteGrey = 0x606060;  // red, green and blue 96
constexpr TColour kTaxLinkBlue = 0xFF0000;

// A plain function because tax_year_table::DataCell takes a function pointer, which a capturing
// lambda cannot become.
void TaxHeader2Look(TReportCell& ACell) { TFrameReport::InitHeader2Cell(ACell, rfEdit); }

}  // namespace

TFrameTaxYear::TFrameTaxYear(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("");
  pnlDisplayBack->SetBorderWidth(7);
  pnlDisplayBack->SetColor(Palette().Properties().Face());

  pnlButtons11->resize(218, pnlButtons11->height());
  pnlYear = new TCustomPanel(pnlButtons11);
  pnlYear->SetAlign(alLeft);
  pnlYear->SetBevelOuter(bvNone);
  pnlYear->setGeometry(btnPrint11->geometry().right() + 1, 0, kTaxYearPanelWidth, kTaxYearPanelHeight);
  edtName = new TStringPanel(pnlYear);
  edtName->SetCaption("Year");
  // The caption gets what the field leaves: 116 - 70 - 16 = 30 pixels.
  edtName->SetCaptionWidth(kTaxYearPanelWidth - kTaxNameFieldWidth - 16);
  edtName->SetFieldWidth(kTaxNameFieldWidth);
  edtName->SetEllipsis(true);
  edtName->setGeometry(2, 3, kTaxYearPanelWidth - 4, kTaxYearPanelHeight - 6);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetMaxColWidth(100);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(0);
  TQuorReportBand& data = group.Data();
  data.SetColCount(tax_year_table::kColCount);
  data.SetRowCount(tax_year_table::kRowCount);
  // Not the grid's fast drawing: it takes no spans, and the group titles reach over two columns.
  data.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The standard look goes on first; DataCell then changes colour, state and rules on top of it,
    // and in the other order those changes could be overwritten.
    InitDataCell(ACell, rfEdit);
    tax_year_table::DataCell(ACell, FYear, FMaxRow, GetLocked(), FContext ? FContext->GetDollarSign() : "$",
                             TaxHeader2Look);
  };
  data.Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    DataAfterEdit(ACell.Col(), ACell.Row(), ACell.StoredText());
  };
  group.Total().SetRowCount(0);
  TQuorReportBand& foot = group.FootNote();
  foot.SetColCount(1);
  foot.SetRowCount(1);
  foot.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader2Cell(ACell, rfEdit);
    ACell.Frame().SetVisible(false);
    ACell.SetColor(Palette().Background().Face());
    ACell.SetOwnerDraw(true);
  };
  foot.Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { FootNoteDraw(ACell); };
  foot.Events().OnClick = [this](TQuorReport&, TReportCellID&) { FootNoteClick(); };
  Loaded();
}

TFrameTaxYear::~TFrameTaxYear() = default;

const TViewFrameClass& TFrameTaxYear::FrameTaxYearClass() {
  // Built on the first call and kept for the rest of the program, so its address stays valid for
  // the list frame, which stores it as its sub-frame class.
  static const TViewFrameClass kClass{"TFrameTaxYear", [](QWidget* AOwner) { return new TFrameTaxYear(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameTaxYear::GetFrameClass() const { return FrameTaxYearClass(); }

std::string TFrameTaxYear::FootNoteText() { return " National Market Average Values.   Source: "; }

std::string TFrameTaxYear::SourceAddress() { return GetPersist().GetAsString("HelpTAXVALURL"); }

void TFrameTaxYear::Refresh() {
  TFrameReport::Refresh();
  // A frame a list holds is shown when the list parents it, never as a window of its own.
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  // Null when nothing is selected or the object is of another type; the farm, the context and the
  // name below then fall back to null or empty.
  FYear = dynamic_cast<TTaxYear*>(GetSelObject());
  TFarm* farm = FYear ? FYear->GetAncestor<TFarm>() : nullptr;
  FContext = farm ? &farm->GetContext() : nullptr;
  edtName->SetText(FYear ? FYear->GetName() : std::string());
  edtName->SetReadOnly(GetLocked());
  // The index of the last row, not a count: 14 gives 15 rows with the deer block, 7 gives the 8
  // sheep and beef rows. Without a context the deer rows are shown.
  FMaxRow = !FContext || FContext->GetIncludeDeer() ? 14 : 7;
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FMaxRow + 1);
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameTaxYear::RefreshScale() {
  TFrameReport::RefreshScale();
  pnlButtons11->resize(btnPrint11->width() + pnlYear->width() + 2, pnlButtons11->height());
}

void TFrameTaxYear::TidyUp() {
  TFrameReport::TidyUp();
  if (GetSelObject()) edtNameValidate();
}

void TFrameTaxYear::edtNameValidate() {
  // The lock is tested here as well as on the field, since TidyUp calls this whatever state the
  // field is in.
  if (FYear && !GetLocked()) FYear->SetName(edtName->GetText());
}

// The result of StoreEdit is not used: a text it refuses leaves the year as it was.
void TFrameTaxYear::DataAfterEdit(int ACol, int ARow, const std::string& AText) {
  if (!FYear || GetLocked()) return;
  MakeActive(QuorReport);
  tax_year_table::StoreEdit(*FYear, ACol, ARow, AText);
}

void TFrameTaxYear::FootNoteDraw(TReportCellDraw& ACell) {
  // The cell's own text is emptied so that Draw paints only the cell itself; the two pieces of
  // text are then put on the canvas by hand.
  ACell.SetText("");
  if (!ACell.Preview()) ACell.Frame().Top().Show();
  ACell.Draw();
  TQtCanvas& canvas = *ACell.Canvas();
  TFont font = canvas.GetFont();
  font.Bold = false;
  font.Italic = false;
  font.Underline = false;
  font.Color = kTaxFootNoteGrey;
  canvas.SetFont(font);
  canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  const std::string text = FootNoteText();
  canvas.TextOut(ACell.Left(), ACell.Top(), text);
  // The address starts where the first text ends, so the width has to be measured while the font
  // that text was drawn in is still set. A left edge of 10 and a width of 200 put it at 210.
  const int x = ACell.Left() + canvas.TextWidth(text);
  if (ACell.Preview()) {
    font.Color = kTaxLinkBlue;
    font.Underline = true;
  }
  canvas.SetFont(font);
  canvas.TextOut(x, ACell.Top(), SourceAddress());
  // The frame comes last, so the text cannot cover its rules.
  ACell.DrawFrame();
}

void TFrameTaxYear::FootNoteClick() { OpenWebLink(SourceAddress()); }
