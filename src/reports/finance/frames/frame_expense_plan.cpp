/*
 * Wraps the years list of one expense plan in a report frame whose own header, grid and tool bar
 * stay hidden. Refresh hands the help handler, lock and plan to the inner frame and then refreshes
 * it; colour changes, tidying up and forgetting the plan are passed on in the same way.
 */
#include "reports/finance/frames/frame_expense_plan.h"

#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "frames/title/frame_title.h"
#include "model/finance/expense_plan.h"
#include "reports/finance/frames/frame_expense_years.h"

TFrameExpensePlan::TFrameExpensePlan(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Expense Years");
  QuorReport->hide();
  pnlToolBar1->hide();
  FFrame = new TFrameExpenseYears(this);
  FFrame->setParent(PanelFrame);
  TAlignLayout::SetAlign(*FFrame, alClient);
  PanelFrame->AlignLayout().addWidget(FFrame);
  FFrame->show();
  Loaded();
}

TFrameExpensePlan::~TFrameExpensePlan() {
  // Deleting a child by hand is allowed in Qt: it leaves its parent's child list, so it is not
  // deleted twice.
  delete FFrame;
  FFrame = nullptr;
}

const TViewFrameClass& TFrameExpensePlan::FrameExpensePlanClass() {
  static const TViewFrameClass kClass{"TFrameExpensePlan", [](QWidget* AOwner) { return new TFrameExpensePlan(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameExpensePlan::GetFrameClass() const { return FrameExpensePlanClass(); }

void TFrameExpensePlan::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  FExp = dynamic_cast<TExpensePlan*>(GetSelObject());
  Title().SetPageName("");
  FCanEdit = true;
  pnlHeader->hide();
  QuorReport->hide();
  pnlToolBar1->hide();
  FFrame->OnHelp = OnHelp;
  // The lock and the plan have to be set before the inner refresh, which works from them.
  FFrame->SetLocked(GetLocked());
  FFrame->SetSelObject(FExp);
  FFrame->Refresh();
}

void TFrameExpensePlan::ForgetPlan() {
  FExp = nullptr;
  FFrame->ForgetPlan();
}

void TFrameExpensePlan::RefreshColor() {
  TFrameReport::RefreshColor();
  FFrame->RefreshColor();
}

void TFrameExpensePlan::TidyUp() {
  TFrameReport::TidyUp();
  FFrame->TidyUp();
}
