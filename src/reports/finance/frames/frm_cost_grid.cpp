/*
 * Builds the shell that the cost grid dialogs share and runs it. The constructor makes the bottom
 * panel, the buttons and the grid; a derived constructor then calls SetUpGrid to shape the bands
 * and hangs its cell callbacks on them. Execute has the derived Load fill the cells before the
 * form is shown, and each edit comes back through GridAfterEdit. How the dialog closed travels as
 * the modal result and is kept in FOK.
 */
#include "reports/finance/frames/frm_cost_grid.h"

#include <QPushButton>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell_edit.h"

namespace {

constexpr int kCostBottomHeight = 49;  // pixels
constexpr int kCostButtonWidth = 78;   // pixels

}  // namespace

TfrmCostGrid::TfrmCostGrid(const std::string& AClassName, QWidget* AOwner) : TModalForm(AClassName, AOwner) {
  setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
  auto* layout = new TAlignLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pnlBottom = new TCustomPanel(this);
  pnlBottom->SetAlign(alBottom);
  pnlBottom->SetBevelOuter(bvNone);
  pnlBottom->SetHeight(kCostBottomHeight);
  layout->addWidget(pnlBottom);
  btnOK = new QPushButton(QStringLiteral("OK"), pnlBottom);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), pnlBottom);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  QuorReport1 = new TQuorReport(this);
  TAlignLayout::SetAlign(*QuorReport1, alClient);
  layout->addWidget(QuorReport1);
}

// Has to run before a derived constructor fetches group 0, because the group count and the band
// sizes are set here.
void TfrmCostGrid::SetUpGrid(int AColCount, int ARowCount) {
  TQuorReport& grid = *QuorReport1;
  grid.SetBorder(false);
  grid.SetGroupCount(1);
  grid.SetMaxColWidth(200);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(AColCount);
  group.Data().SetRowCount(ARowCount);
  group.Data().SetColCount(AColCount);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  // The derived rule runs before the repaint is asked for, so that the grid is redrawn with what
  // the edit changed.
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    GridAfterEdit(ACell);
    QuorReport1->setFocus();
    QuorReport1->Invalidate();
    QuorReport1->update();
  };
}

bool TfrmCostGrid::Execute() {
  Load();
  // The buttons at the bottom panel's right.
  btnCancel->setGeometry(width() - kCostButtonWidth - 8, 10, kCostButtonWidth, 28);
  // The buttons are placed at opening because derived constructors resize the form after the base
  // has built it. At a width of 620 Cancel starts at 534 and OK at 450, which leaves 6 pixels
  // between them.
  btnOK->setGeometry(width() - 2 * kCostButtonWidth - 14, 10, kCostButtonWidth, 28);
  QuorReport1->Invalidate();
  // Taken from the modal result, so FOK is also right when the window is closed without either
  // button handler running.
  FOK = ShowModal() == TModalResult::mrOK;
  return FOK;
}

void TfrmCostGrid::btnOKClick() {
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmCostGrid::btnCancelClick() {
  FOK = false;
  done(static_cast<int>(TModalResult::mrCancel));
}
