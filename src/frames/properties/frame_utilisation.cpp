/*
 * Edits one utilisation pattern: its name in a strip at the top and a percentage for each month in
 * a grid below. The grid holds no copy of the figures; it asks GetDataCell for each cell it needs,
 * and AfterEdit writes a changed one into the pattern. Refresh picks up the selected pattern and
 * makes the grid ask again. The name is stored both on validation and when the page is tidied up.
 */
#include "frames/properties/frame_utilisation.h"

#include <QLabel>

#include "common/text/date_time_format.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/title/frame_title.h"
#include "model/land/utilisation.h"

namespace {

constexpr int kNameStripHeight = 30;  // pixels
constexpr int kNameWidth = 220;
constexpr int kNameCaptionWidth = 50;
constexpr int kMonths = 12;

}  // namespace

TFrameUtilisation::TFrameUtilisation(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Utilisation");

  pnlName = AddAlignedPanel(*PanelFrame, alTop, PanelFrame->width(), kNameStripHeight);
  edtName = new TStringPanel(pnlName);
  edtName->SetCaption("Name");
  edtName->SetCaptionWidth(kNameCaptionWidth);
  edtName->setGeometry(8, 4, kNameWidth, 21);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  lblInUse = new QLabel(QStringLiteral("(in use)"), pnlName);
  lblInUse->setGeometry(8 + kNameWidth + 6, 4, 60, 21);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  TQuorReportGroup& group = grid.GetGroups(0);
  // Without rows in these bands the group consists of the column header and the twelve data rows.
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.Total(), &group.FootNote()}) band->SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(2);
  group.Data().SetRowCount(kMonths);
  group.Data().SetColCount(2);
  group.Data().SetFastDraw(true);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  Loaded();
}

TFrameUtilisation::~TFrameUtilisation() = default;

const TViewFrameClass& TFrameUtilisation::FrameUtilisationClass() {
  static const TViewFrameClass kClass{"TFrameUtilisation",
                                      [](QWidget* AOwner) { return new TFrameUtilisation(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

void TFrameUtilisation::Refresh() {
  TFrameReport::Refresh();
  show();
  EnableOutputs(true, true);
  FUtilisation = dynamic_cast<TUtilisation*>(GetSelObject());
  // Replaces the "Utilisation" set in the constructor from the first Refresh on.
  Title().SetPageName("Properties");
  lblInUse->setVisible(FUtilisation && FUtilisation->GetIsInUse());
  edtName->SetText(FUtilisation ? FUtilisation->GetName() : std::string());
  edtName->SetReadOnly(GetLocked());
  // No values are pushed into the grid, so after a change of pattern it has to be told to fetch
  // its cells again.
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameUtilisation::TidyUp() {
  TFrameReport::TidyUp();
  edtNameValidate();
}

// Runs from the field and again from TidyUp. Comparing with the stored name keeps an unchanged
// name from being written, and the read-only test keeps a locked pattern as it is.
void TFrameUtilisation::edtNameValidate() {
  if (FUtilisation && !edtName->GetReadOnly() && edtName->GetText() != FUtilisation->GetName())
    FUtilisation->SetName(edtName->GetText());
}

void TFrameUtilisation::GetHeaderCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfEdit);
  ACell.SetText(ACell.Col() == 0 ? "Month" : "Utilisation %");
}

void TFrameUtilisation::GetDataCell(TReportCell& ACell) {
  InitDataCell(ACell, rfEdit);
  ACell.SetBlankZero(true);
  // A locked cell can still be selected but not edited; AfterEdit tests the lock again before it
  // stores anything.
  if (GetLocked()) {
    ACell.SetColor(kLockedCellColour);
    ACell.SetState(csSelectable);
  } else {
    ACell.SetColor(0xFFFFFF);
    ACell.SetState(csEditable);
  }
  const int row = ACell.Row();
  // Beyond the twelve months the cell keeps its basic look and gets no text or value.
  if (row < 0 || row >= kMonths) return;
  if (ACell.Col() == 0) {
    ACell.SetAlignment(caCenter);
    ACell.SetShaded(true);
    // The month name is never editable, locked or not, so this overrides the state chosen above.
    ACell.SetState(GetLocked() ? csSelectable : csDisplay);
    ACell.SetText(ShortMonthName(row + 1));
    return;
  }
  ACell.SetAlignment(caCenterRight);
  ACell.SetDecimals(0);
  ACell.SetWideStr("00");
  // Rows count from 0 and months from 1: row 0 reads month 1, January, and row 11 reads month 12.
  if (FUtilisation) ACell.SetAsFloat(FUtilisation->GetByMonth(row + 1));
}

void TFrameUtilisation::AfterEdit(TReportCellEdit& ACell) {
  QuorReport->SetFocus();
  // Accepts the percentage column alone and the same row range as GetDataCell. The row is shifted
  // by one in the same way, so an edit in row 2 goes to month 3, March.
  if (!FUtilisation || GetLocked() || ACell.Col() != 1 || ACell.Row() < 0 || ACell.Row() >= kMonths) return;
  FUtilisation->SetByMonth(ACell.Row() + 1, static_cast<float>(ACell.AsFloat()));
}
