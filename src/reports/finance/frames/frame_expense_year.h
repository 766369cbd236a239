#pragma once

#include "frames/base/frame_report.h"
#include "reports/finance/expenses/expense_year_cells.h"

class QLabel;
class TCustomPanel;
class TExpensePlan;
class TExpenseYear;
class TFarm;
class TFarmContext;
class TNumPanel;
class TPlan;

// The editor of one expense year (the selected object), the detail of the expense years list: its start year and
// date range on the tool bar and the 42-row grid of its categories (TExpenseYearCells), costed for the farm's current
// plan. Cell buttons open the animal health, shearing, nitrogen, interest and timing dialogs and the velveting and
// regrassing boxes; the health, shearing and timing dialogs edit in place and are undone to their opening when
// cancelled, the others store on OK. A locked page edits nothing and opens the dialogs read-only.
class TFrameExpenseYear : public TFrameReport {
public:
  explicit TFrameExpenseYear(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameExpenseYearClass();

  void Refresh() override;
  // Stores a start year typed but not yet confirmed.
  void TidyUp() override;

  void edtYearValidate();
  // The grid's after-edit and button rules, as the grid calls them; AAt is the cell's top right on the screen.
  void DataAfterEdit(TReportCellEdit& ACell);
  void DataButton(int ACol, int ARow, QPoint AAt);

  TExpenseYear* GetYear() const { return FYear; }
  // The year is gone (an undo took it away): nothing of it is read or stored any more.
  void ForgetYear();
  const TExpenseYearCells& GetCells() const { return FCells; }

  TCustomPanel* pnlDateBack;
  TNumPanel* edtYear;
  QLabel* lblDateRange;

private:
  // Runs a dialog that edits AObject in place: the time noted and the object snapshotted, its undo recording
  // suspended while the dialog is open; undone back to the noted time unless it closed with OK.
  template <class TRun>
  void EditInPlace(TUndoObject& AObject, TRun ARun);
  void EditCost(bool ANitrogen);
  void AskCost(bool AVelvet);

  TExpenseYear* FYear = nullptr;          // the model's
  TExpensePlan* FExp = nullptr;           // the model's
  TPlan* FPlan = nullptr;                 // the model's
  TFarm* FFarm = nullptr;                 // the model's
  const TFarmContext* FContext = nullptr; // the model's
  bool FCanEdit = false;
  TExpenseYearCells FCells;
};
