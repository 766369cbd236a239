#pragma once

#include "controls/small/modal_form.h"

class QPushButton;
class TCustomPanel;
class TFarmContext;
class TQuorReport;
class TReportCellEdit;

// The base of the two cost grid dialogs: a report grid over the client area and a bottom panel with OK and Cancel.
// Every edit goes into the model at once; the caller suspends the edited object's undo recording while the dialog is
// open and undoes back to its opening on Cancel.
class TfrmCostGrid : public TModalForm {
public:
  TfrmCostGrid(const std::string& AClassName, QWidget* AOwner);

  bool GetOK() const { return FOK; }
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool ALocked) { FLocked = ALocked; }
  const TFarmContext* GetContext() const { return FContext; }
  void SetContext(const TFarmContext* AContext) { FContext = AContext; }
  // Shows the dialog modally (through the dialog runner); OK afterwards tells how it closed.
  bool Execute();
  void btnOKClick();
  void btnCancelClick();
  // The grid's after-edit rule, as the grid calls it.
  virtual void GridAfterEdit(TReportCellEdit& ACell) = 0;

  TQuorReport* QuorReport1;
  TCustomPanel* pnlBottom;
  QPushButton* btnOK;
  QPushButton* btnCancel;

protected:
  // The grid's single group with AColCount columns of a column header of one row and ARowCount data rows.
  void SetUpGrid(int AColCount, int ARowCount);
  virtual void Load() = 0;

  bool FOK = false;
  bool FLocked = false;
  const TFarmContext* FContext = nullptr;  // the model's
};
