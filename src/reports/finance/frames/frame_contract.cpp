/*
 * Shows one contract as an editable grid with its name in a field on the tool bar, and writes each
 * accepted change straight back to it. Refresh takes the selected object as the contract, loads
 * the cells object with it and sizes the grid from the result; the grid then draws its cells
 * through the callbacks set in the constructor. Changes come back through DataAfterEdit and
 * edtNameValidate, which do nothing on a locked page. Once the contract has been removed from the
 * model, ForgetContract has to run before TidyUp, which could otherwise write to it.
 */
#include "reports/finance/frames/frame_contract.h"

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/finance/contract.h"
#include "reports/finance/frames/frame_contracts.h"

namespace {

constexpr int kNameCaptionWidth = 40;   // pixels
constexpr int kNameFieldWidth = 220;    // pixels
constexpr int kNameFieldHeight = 22;    // pixels
constexpr int kNameMargin = 6;      // pixels either side of the name field

}  // namespace

TFrameContract::TFrameContract(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("");
  PanelFrame->SetColor(Palette().Properties().Face());

  pnlName = new TCustomPanel(pnlButtons11);
  pnlName->SetAlign(alLeft);
  pnlName->SetBevelOuter(bvNone);
  // The panel is 40 + 220 + 2 * 6 = 272 pixels wide; the field starts at 6 and is 260 wide, so 6
  // pixels stay free on its right too.
  pnlName->resize(kNameCaptionWidth + kNameFieldWidth + 2 * kNameMargin, pnlButtons11->height());
  edtName = new TStringPanel(pnlName);
  edtName->SetCaption("Name");
  edtName->SetCaptionWidth(kNameCaptionWidth);
  edtName->SetFieldWidth(kNameFieldWidth);
  edtName->setGeometry(kNameMargin, 4, kNameCaptionWidth + kNameFieldWidth, kNameFieldHeight);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetMaxColWidth(90);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(TContractEditorCells::HeaderRowCount());
  group.ColHeader().SetColCount(FCells.ColCount());
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The general look goes on first, so that whatever the cells object then sets for this cell
    // stands.
    InitHeader1Cell(ACell, rfEdit);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(FCells.RowCount());
  group.Data().SetColCount(FCells.ColCount());
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    switch (FCells.DataLook(ACell.Col())) {
      case TContractEditorCells::lkHeader1: InitHeader1Cell(ACell, rfEdit); break;
      case TContractEditorCells::lkHeader2: InitHeader2Cell(ACell, rfEdit); break;
      default: InitDataCell(ACell, rfEdit); break;
    }
    FCells.DataCell(ACell, GetLocked(), Palette().Properties().Face());
  };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { DataAfterEdit(ACell); };
  group.Total().SetRowCount(0);
  Loaded();
}

const TViewFrameClass& TFrameContract::FrameContractClass() {
  static const TViewFrameClass kClass{"TFrameContract", [](QWidget* AOwner) { return new TFrameContract(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameContract::GetFrameClass() const { return FrameContractClass(); }

void TFrameContract::Refresh() {
  TFrameReport::Refresh();
  // A widget without a parent would open as a window of its own.
  if (parentWidget()) setVisible(true);
  edtName->SetReadOnly(GetLocked());
  FContract = dynamic_cast<TContract*>(GetSelObject());
  TFarm* farm = FContract ? FContract->GetAncestor<TFarm>() : nullptr;
  FContext = farm ? &farm->GetContext() : nullptr;
  EnableOutputs(true, true);

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Header spans are dropped only when Load returns true, whereas the counts are set on every
  // refresh because they come from the contract just loaded.
  if (FCells.Load(FContract, FContext)) group.ColHeader().ResetSpanInfo();
  group.ColHeader().SetColCount(FCells.ColCount());
  group.Data().SetColCount(FCells.ColCount());
  group.Data().SetRowCount(FCells.RowCount());
  edtName->SetText(FContract ? FContract->GetName() : std::string());
  QuorReport->Invalidate();
  QuorReport->update();
  pnlButtons11->resize(btnPrint11->width() + pnlName->width() + 2, pnlButtons11->height());
}

void TFrameContract::ForgetContract() {
  // With no contract held, edtNameValidate returns at its first test, so a late TidyUp cannot
  // store the name.
  FContract = nullptr;
  FCells.Load(nullptr, nullptr);
}

void TFrameContract::TidyUp() {
  TFrameReport::TidyUp();
  if (!GetSelObject()) return;
  QuorReport->FinishEditing();
  edtNameValidate();
}

void TFrameContract::edtNameValidate() {
  // Comparing the texts first makes repeated calls harmless: TidyUp may call this for a name that
  // the field has already stored.
  if (!FContract || GetLocked() || edtName->GetText() == FContract->GetName()) return;
  FContract->SetName(edtName->GetText());
  // The list page may sit several parents up. Without one, the name is still stored and nobody is
  // told.
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* list = dynamic_cast<TFrameContracts*>(up)) {
      list->NameChanged();
      break;
    }
}

void TFrameContract::DataAfterEdit(TReportCellEdit& ACell) {
  if (GetLocked()) return;
  MakeActive(QuorReport);
  if (FCells.AfterEdit(ACell, GetLocked())) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
}
