#pragma once

#include "frames/base/frame_report.h"

class QAction;
class QMenu;
class TPlan;
class TQAIssue;
class TReportCellEdit;

// The quality-assurance page ("Quality Assurance Report"): the quality issues of a plan, or of a farm's current plan,
// one row each with the object's name, the issue's message and a tick that marks it as ignored. The issues are found
// again at every refresh. The user shows all rows (ignored ones in grey text) or only the active ones, through the
// pop-up menu of btnShow; a tick writes the plan's exception list at once. A selection of another kind keeps the
// plan shown before, and a new page shows no rows until a farm or plan is selected.
class TFrameQA : public TFrameReport {
public:
  explicit TFrameQA(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameQA() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameQAClass();

  void Refresh() override;

  // The pop-up menu's handler: ASender is itmHideIgnored or itmShowAll.
  void itmShowClick(QAction* ASender);
  void btnHideClick() { Refresh(); }

  TPlan* GetPlan() const { return FPlan; }
  bool GetHiding() const { return FHiding; }
  int GetRowCount() const { return FRowCount; }

  TPanelButton* btnShow;
  QMenu* mnuShow;
  QAction* itmHideIgnored;
  QAction* itmShowAll;

private:
  // The issue shown in a data row: of the active ones while hiding, else of all; null past the end.
  TQAIssue* IssueOfRow(int ARow) const;
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);

  TPlan* FPlan = nullptr;  // borrowed from the model tree
  int FRowCount = 0;
  bool FHiding = false;
};
