#pragma once

#include "frames/base/frame_report.h"

class TExpensePlan;
class TFrameExpenseYears;

// One expense plan (the selected object), the detail of the expense plans page: it holds the plan's years list
// (TFrameExpenseYears, owned for the frame's life), to which it passes the plan and its lock. Its own grid and tool
// bar are hidden.
class TFrameExpensePlan : public TFrameReport {
public:
  explicit TFrameExpensePlan(QWidget* AOwner = nullptr);
  ~TFrameExpensePlan() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameExpensePlanClass();

  void Refresh() override;
  void RefreshColor() override;
  void TidyUp() override;

  TExpensePlan* GetPlan() const { return FExp; }
  TFrameExpenseYears& GetYearsFrame() const { return *FFrame; }
  // The plan is gone (an undo took it away): nothing of it is read or stored any more.
  void ForgetPlan();

private:
  TExpensePlan* FExp = nullptr;  // the model's
  bool FCanEdit = false;
  TFrameExpenseYears* FFrame;    // owned, a child of the frame
};
