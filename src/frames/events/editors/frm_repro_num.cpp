/*
 * Lays out a modal grid of one header row and six data rows and supplies its text on demand. The
 * report calls GetCell for a cell, which styles it and takes the text from CellText. SetRepro
 * stores the borrowed figure and refreshes the report, and ShowFigure runs the whole sequence:
 * build, set, place, show.
 */
#include "frames/events/editors/frm_repro_num.h"

#include <QVBoxLayout>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/events/rules/acquire_rules.h"
#include "model/events/acquire_repro.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

// Five headed rows, Empty to Total (0 to 4), plus row 5 for the percentage; kRowHeads must keep
// kDataRows - 1 entries because CellText indexes it by row.
constexpr int kDataRows = 6;
constexpr int kCols = 3;
constexpr const char* kRowHeads[] = {"Empty", "Single", "Twin", "Triple", "Total"};
constexpr const char* kColHeads[] = {"", "Ewes", "Lambs"};

}  // namespace

TfrmReproNum::TfrmReproNum(QWidget* AParent) : TModalForm("TfrmReproNum", AParent) {
  setWindowTitle("Repro Numbers");
  setWindowFlag(Qt::Tool);
  resize(kClientWidth, kClientHeight);
  QuorReport1 = new TQuorReport(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(QuorReport1);
  QuorReport1->SetBorder(false);
  QuorReport1->SetReadOnly(true);
  QuorReport1->SetGroupCount(1);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(kCols);
  group.Data().SetRowCount(kDataRows);
  group.Data().SetColCount(kCols);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  QuorReport1->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
}

void TfrmReproNum::SetRepro(TAcquireRepro* ARepro) {
  FRepro = ARepro;
  QuorReport1->Refresh(true);
}

std::string TfrmReproNum::CellText(int ARow, int ACol) const {
  if (ACol < 0 || ACol >= kCols) return {};
  // The header is asked for as row -1, so this test must stay ahead of the row comparison below,
  // which would otherwise index kRowHeads with -1.
  if (ARow < 0) return kColHeads[ACol];
  if (ARow < kDataRows - 1) return ACol == 0 ? kRowHeads[ARow] : "";
  if (ARow == kDataRows - 1 && ACol == 0) return FRepro ? FRepro->GetPctAsString() : "";
  return {};
}

void TfrmReproNum::GetCell(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.Frame().SetColor(clBlack);
  if (ACell.BandType() == btColHeader) {
    ACell.SetBevel(false);
    ACell.SetText(CellText(-1, ACell.Col()));
    return;
  }
  if (ACell.BandType() != btData) return;
  ACell.SetText(CellText(ACell.Row(), ACell.Col()));
  // The percentage sits in column 0 of the last row and spans all three columns.
  if (ACell.Row() == kDataRows - 1 && ACell.Col() == 0) ACell.SetColSpan(kCols);
}

TModalResult TfrmReproNum::ShowFigure(const std::string& ACaption, TAcquireRepro& ARepro, int AX, int AY) {
  TfrmReproNum form;
  form.setWindowTitle(QString::fromStdString(ACaption));
  // The form is local, so the borrowed figure need only live until ShowModal returns.
  form.SetRepro(&ARepro);
  const TScreen& screen = GetScreen();
  const TDialogPos pos =
      ReproDialogPos(AX, AY, form.width(), form.height(), screen.PrimaryWidth(), screen.PrimaryHeight());
  form.move(pos.Left, pos.Top);
  return form.ShowModal();
}
