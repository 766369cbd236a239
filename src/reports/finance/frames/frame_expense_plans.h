#pragma once

#include "frames/base/frame_list.h"

// The farm's page "expenses": its expense plans (outside the United Kingdom the Beef + Lamb NZ benchmark plans under
// their header first, then the farm's own; TExpensePlanItems) beside the selected plan with its years
// (TFrameExpensePlan). New adds "Expense Plan 1" ... with one year of the current season; Duplicate makes an own plan
// of any plan, a benchmark plan included; Delete is offered for an own plan no farm plan uses.
class TFrameExpensePlans : public TFrameList {
public:
  explicit TFrameExpensePlans(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameExpensePlansClass();

  TStoreList* GetList() override;
  void AddItem(QObject* ASender) override;
  void DeleteItem(QObject* ASender) override;
  void DuplicateItem(QObject* ASender) override;
  void LoadList() override;
  void Refresh() override;
};
