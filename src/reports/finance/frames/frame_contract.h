#pragma once

#include "frames/base/frame_report.h"
#include "reports/finance/contracts/contract_editor_cells.h"

class TContract;
class TCustomPanel;
class TFarmContext;
class TStringPanel;

// The editor of one grazing contract (the selected object), the detail of the contracts page: its name on the tool
// bar and a grid of its fees laid out by its kind (TContractEditorCells). Each edit goes straight into the model; the
// page's snapshot on opening backs Undo. A locked page shows everything read-only.
class TFrameContract : public TFrameReport {
public:
  explicit TFrameContract(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameContractClass();

  void Refresh() override;
  // Stores a cell edit and a name typed but not yet confirmed.
  void TidyUp() override;

  void edtNameValidate();
  // The grid's after-edit rule, as the grid calls it.
  void DataAfterEdit(TReportCellEdit& ACell);

  TContract* GetContract() const { return FContract; }
  // The contract is gone (an undo took it away): nothing of it is read or stored any more.
  void ForgetContract();
  const TContractEditorCells& GetCells() const { return FCells; }

  TCustomPanel* pnlName;
  TStringPanel* edtName;

private:
  TContract* FContract = nullptr;          // the model's
  const TFarmContext* FContext = nullptr;  // the model's
  TContractEditorCells FCells;
};
