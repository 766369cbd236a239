#pragma once

#include "frames/base/frame_list.h"

class QCheckBox;
class QLabel;
class TCustomPanel;
class TExpensePlan;
class TStringPanel;

// The expense years of one expense plan (the selected object), sorted by start year, beside the selected year's
// editor (TFrameExpenseYear); the plan's name on the tool bar. A benchmark plan of Beef + Lamb NZ shows the body's
// two panels, neither tool bar nor list menu, and its years read-only. The "Beef and Lamb" box (with the Diagnostic
// feature) switches whether the plan is a benchmark plan.
class TFrameExpenseYears : public TFrameList {
public:
  explicit TFrameExpenseYears(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameExpenseYearsClass();

  // The plan's years; none when the selected object is no expense plan.
  TStoreList* GetList() override;
  // A new year (named "Season" in the list, shown by its year range) numbered with the first start year from the
  // current season's on that the plan lacks, the model categories on the model; selected; then a refresh.
  void AddItem(QObject* ASender) override;
  void DeleteItem(QObject* ASender) override;
  void DuplicateItem(QObject* ASender) override;
  void LoadList() override;
  void Refresh() override;
  void TidyUp() override;
  // The base layout, then the mark kept at the panel's right edge.
  void FrameResize() override;

  void edtbeefandlambClick();
  void edtExpensePlanNameValidate();

  TExpensePlan* GetPlan() const { return FExp; }
  // The plan is gone (an undo took it away): neither it nor its years are read or stored any more.
  void ForgetPlan();

  QCheckBox* edtbeefandlamb;
  TCustomPanel* pnlBeefAndLamb;
  TCustomPanel* pnlBeefAndLambHeader;
  TCustomPanel* pnlLogo;
  QLabel* imgLogo;
  TCustomPanel* pnlBeefAndLambBack2;
  TCustomPanel* pnlBeefAndLamb2;
  TCustomPanel* pnlName;
  TStringPanel* edtExpensePlanName;

private:
  TExpensePlan* FExp = nullptr;  // the model's
  bool FLoading = false;         // the check box is being set, not clicked
};
