#pragma once

#include <cstdint>

#include "model/core/farm_list.h"

class TExpensePlan;
class TExpensePlanQuery;
class TExpensePlanUseQuery;
class TLocalPrices;

// The farm's expense plans (TExpensePlan), which it owns; a plan of the farm names one of them. New farms get the
// default plans: "Expenses" and the eight Beef + Lamb NZ benchmark plans of 2012 and 2013, or "UK Expenses" alone on
// a United Kingdom farm.
//
// Legacy record: the list form from version 6409 on. Older files held one expense-year list, read into a plan
// "Expenses" (on the model) after the benchmark plans; files before 6413 then gain the default plans they lack. In the
// 6.3.71 layout only the first plan's year list is written.
class TExpensePlanList : public TFarmList {
  UNDO_CLASS(TExpensePlanList, TFarmList)
public:
  explicit TExpensePlanList(TUndoObject* AParent);

  const TExpensePlanUseQuery* GetUseQuery() const { return FUseQuery; }
  void SetUseQuery(const TExpensePlanUseQuery* AQuery) { FUseQuery = AQuery; }

  // The plan at AIndex: std::out_of_range outside the list.
  TExpensePlan* GetPlan(int AIndex) const;
  // Whether some plan's SystemBL equals AFlag.
  bool GetAnyBLNZ(bool AFlag) const;
  static float GetArea(TExpensePlanQuery* APlan);
  static float GetSU(int AMonthCode, TExpensePlanQuery* APlan);

  // "Expenses" with one blank year.
  TExpensePlan* AddBlankPlan();
  // "UK Expenses" on a UK farm, else "Expenses" and the benchmark plans. With AOnlyMissing a plan is added only when
  // no plan of the same name and SystemBL flag is there.
  void AddDefaultPlans(bool AOnlyMissing = false);
  // "Expenses" (SystemBL off), the years 2012 and 2013 with the values of benchmark plan "NI Hill Country".
  TExpensePlan* AddDefaultPlan();
  // "UK Expenses" (SystemBL off) with its year 2016.
  TExpensePlan* AddDefaultUKPlan();
  // The eight benchmark plans, SystemBL on, each with the years 2012 and 2013.
  void AddBLNZPlans();
  // Every year model of the plans with neither System nor SystemBL overwritten from the local prices' older costs.
  void UpdateModelPrices(const TLocalPrices& APrices);
  // The benchmark plans refreshed from another farm's list (see the .cpp); nothing on a reference farm.
  void UpdateFrom(const TExpensePlanList& ASource);

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  bool GetUK() const;
  TExpensePlan* AddPlan(const char* AName, bool ASystemBL);
  bool HasPlan(const char* AName, bool ASystemBL) const;
  // The default plans, each only when AOnlyMissing is off or the list lacks it.
  void AddBLNZPlans(bool AOnlyMissing);

  const TExpensePlanUseQuery* FUseQuery = nullptr;  // not owned
};
