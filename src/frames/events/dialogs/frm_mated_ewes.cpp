/*
 * Shows a mating's dam counts in a two-column grid and writes typed counts back to the mating. The
 * grid keeps no counts of its own: it asks GetCell for each cell, which reads the rows afresh from
 * MatedDamsRows, and AfterEdit sends a typed number to SetMatedDamsCount. Table rows with a
 * two-line label take two grid rows, so a grid row has to go through kMatedRowOf before it is used
 * on the table. ShowFor runs the whole sequence: set the mating, FormShow, place the form, show it
 * modally, then finish any open edit.
 */
#include "frames/events/dialogs/frm_mated_ewes.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/base/frame_display.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/acquire_rules.h"
#include "frames/events/rules/mating_stage_rules.h"
#include "model/events/mating.h"
#include "model/events/mating_numbers.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

// Seven table rows fill the eleven grid rows: rows 0, 3 and 6 take one line each and rows 1, 2, 4
// and 5 take two, so 3 + 4 * 2 = 11. Both arrays below and TwoLines must change together with this
// layout.
constexpr int kMatedDataRows = 11;
constexpr int kMatedButtonPanelHeight = 36;  // pixels
// The table row each grid row shows, and whether the grid row is the first line of it.
constexpr std::array<int, kMatedDataRows> kMatedRowOf = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6};
// Grid rows 1 and 2 both show table row 1; the first has true here and carries Label and the
// count, the second has false and carries Label2.
constexpr std::array<bool, kMatedDataRows> kMatedFirstLine = {true, true, false, true, false, true,
                                                              true, false, true, false, true};

// True for both lines of a two-line row: grid row 2 maps to table row 1 and gives true, grid row 5
// maps to row 3 and gives false. The index is not checked here, so the caller must have checked
// the range.
bool TwoLines(int AGridRow) {
  const int row = kMatedRowOf[static_cast<size_t>(AGridRow)];
  return row != 0 && row != 3 && row != 6;
}

}  // namespace

TfrmMatedEwes::TfrmMatedEwes(QWidget* AParent) : TModalForm("TfrmMatedEwes", AParent) {
  setWindowTitle(QStringLiteral("Mated Ewes"));
  setWindowFlag(Qt::Tool);
  QuorReport1 = new TQuorReport(this);
  Panel1 = new TCustomPanel(this);
  Panel1->SetBevelOuter(bvNone);
  Panel1->setFixedHeight(kMatedButtonPanelHeight);
  btnDefault = new QPushButton(QStringLiteral("Set to Default"), Panel1);
  btnDefault->setGeometry(8, 6, 100, 24);
  btnClose = new QPushButton(QStringLiteral("Close"), Panel1);
  // 250 - 83 = 167, which leaves 8 pixels to the right of the 75-pixel button.
  btnClose->setGeometry(kWidth - 83, 6, 75, 24);
  connect(btnDefault, &QPushButton::clicked, this, [this] { btnDefaultClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The stretch of 1 gives the grid the height that the fixed-height button panel does not take.
  layout->addWidget(QuorReport1, 1);
  layout->addWidget(Panel1);
  resize(kWidth, Panel1->height() + kGridHeight);
  QuorReport1->SetGroupCount(1);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  // With these three bands at zero rows, the group shows just its column header and data, the two
  // bands GetCell handles.
  group.GroupHeader().SetRowCount(0);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  QuorReport1->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
}

void TfrmMatedEwes::SetMating(TMating* AMating) { FMating = AMating; }

void TfrmMatedEwes::FormShow() {
  TMating* mating = GetMating();
  if (!mating) return;
  setWindowTitle(QString::fromStdString(MatedDamsCaption(*mating)));
  QuorReport1->SetBorder(true);
  QuorReport1->SetBorderColor(clBlack);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.ColHeader().SetColCount(2);
  group.ColHeader().SetRowCount(2);
  group.Data().SetColCount(2);
  group.Data().SetRowCount(kMatedDataRows);
  const TMatingNumbers& numbers = mating->GetNumbers();
  FEditPreg = !numbers.GetMate().GetCountKnown() || !numbers.GetTail().GetCountKnown();
  FEditLact = !numbers.GetTail().GetCountKnown() || !numbers.GetWean().GetCountKnown();
  QuorReport1->Refresh(true);
  EnableButton();
  btnClose->setFocus();
}

TModalResult TfrmMatedEwes::ShowFor(TMating& AMating, int AX, int AY) {
  TfrmMatedEwes form;
  form.SetMating(&AMating);
  // Runs before the position is worked out, so that the form is fully set up when it is placed and
  // shown.
  form.FormShow();
  const TScreen& screen = GetScreen();
  const TDialogPos pos = ReproDialogPos(AX, AY, form.width(), form.height(), screen.PrimaryWidth(),
                                        screen.PrimaryHeight());
  form.move(pos.Left, pos.Top);
  const TModalResult result = form.ShowModal();
  // The window can also end without btnCloseClick, so a cell still being edited is committed here,
  // while the form and its mating link still exist.
  form.QuorReport1->FinishEditing();
  return result;
}

void TfrmMatedEwes::EnableButton() {
  const TMating* mating = GetMating();
  btnDefault->setEnabled(mating && !mating->GetNumbers().IsDefault());
}

void TfrmMatedEwes::btnDefaultClick() {
  if (TMating* mating = GetMating()) mating->GetNumbers().SetToDefault();
  QuorReport1->Invalidate();
  EnableButton();
}

void TfrmMatedEwes::btnCloseClick() {
  // Commits the open cell before the dialog ends, so that its count reaches the mating.
  QuorReport1->FinishEditing();
  accept();
}

// Gives an empty string without a mating and for a row or column out of range. On the second line
// of a two-line row the count column is empty too: grid row 2 gives Label2 in column 0 and nothing
// in column 1.
std::string TfrmMatedEwes::CellText(int ARow, int ACol) {
  const TMating* mating = GetMating();
  if (!mating || ACol < 0 || ACol > 1) return {};
  if (ARow == -2) return ACol == 1 ? "Mated" : "";
  if (ARow == -1) return ACol == 1 ? mating->DamLabel() + "s" : "";
  if (ARow < 0 || ARow >= kMatedDataRows) return {};
  const size_t index = static_cast<size_t>(ARow);
  const TMatedDamsRow row = MatedDamsRows(*mating)[static_cast<size_t>(kMatedRowOf[index])];
  if (ACol == 0) return kMatedFirstLine[index] ? row.Label : row.Label2;
  return kMatedFirstLine[index] ? std::to_string(row.Count) : "";
}

// Both lines of a two-line row give the same answer, since they map to the same table row.
bool TfrmMatedEwes::CellEditable(int ARow) {
  const TMating* mating = GetMating();
  if (!mating || ARow < 0 || ARow >= kMatedDataRows) return false;
  const TMatedDamsRow row = MatedDamsRows(*mating)[static_cast<size_t>(kMatedRowOf[static_cast<size_t>(ARow)])];
  return row.Editable;
}

bool TfrmMatedEwes::CellRed(int ARow) {
  const TMating* mating = GetMating();
  if (!mating || ARow < 0 || ARow >= kMatedDataRows) return false;
  return MatedDamsRows(*mating)[static_cast<size_t>(kMatedRowOf[static_cast<size_t>(ARow)])].Red;
}

void TfrmMatedEwes::GetCell(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.Frame().SetColor(clBlack);
  ACell.SetSize(TFrameDisplay::ScreenTextSize());
  const TMating* mating = GetMating();
  if (!mating) return;
  const int col = ACell.Col(), row = ACell.Row();
  if (ACell.BandType() == btColHeader) {
    ACell.SetBevel(false);
    if (col == 0) {
      if (row == 0) {
        ACell.SetColWidth(2);
        // The empty corner cell covers both header lines, so row 1 of this column needs no
        // settings.
        ACell.SetRowSpan(2);
      }
      return;
    }
    // The grid counts header rows from 0 while CellText has them at -2 and -1, so header row 0
    // becomes -2 and row 1 becomes -1.
    ACell.SetText(CellText(row - 2, col));
    // The line between the two header rows is hidden on both sides, which makes them look like one
    // cell.
    ACell.Frame().Hide(row == 0 ? "B" : "T");
    return;
  }
  if (ACell.BandType() != btData || row < 0 || row >= kMatedDataRows) return;
  const size_t index = static_cast<size_t>(row);
  const TMatedDamsRow data = MatedDamsRows(*mating)[static_cast<size_t>(kMatedRowOf[index])];
  const bool twoLines = TwoLines(row);
  if (col == 0) {
    ACell.SetShaded(true);
    ACell.SetText(CellText(row, 0));
    // Bold marks the one-line rows, table rows 0, 3 and 6.
    ACell.SetBold(!twoLines);
    if (row == 0) ACell.SetColWidth(2);
    if (twoLines) ACell.Frame().Hide(kMatedFirstLine[index] ? "B" : "T");
    return;
  }
  // The count cell of the line above spans this one, so there is nothing to set.
  if (!kMatedFirstLine[index]) return;
  if (twoLines) ACell.SetRowSpan(2);
  ACell.SetAsInteger(data.Count);
  ACell.SetAlignment(caCenterRight);
  ACell.SetBold(data.Bold);
  if (data.Editable) {
    ACell.SetState(csEditable);
  } else {
    ACell.SetColor(kEditorReadOnlyColor);
  }
  if (data.Red) ACell.SetTextColor(clRed);
}

void TfrmMatedEwes::AfterEdit(TReportCellEdit& ACell) {
  TMating* mating = GetMating();
  if (!mating || ACell.Col() != 1 || ACell.Row() < 0 || ACell.Row() >= kMatedDataRows) return;
  if (!CellEditable(ACell.Row())) return;
  // The rules take a table row, not a grid row: an edit in grid row 6 sets the count of table row
  // 4.
  SetMatedDamsCount(*mating, kMatedRowOf[static_cast<size_t>(ACell.Row())], ACell.AsInteger());
  EnableButton();
  // The whole grid is redrawn, since the colours and the other counts are read again from the
  // mating.
  QuorReport1->Invalidate();
}
