#pragma once

#include <cstdint>

#include "model/core/farm_list.h"

class TExpensePlanQuery;
class TExpenseYear;

// The expense years of an expense plan (TExpenseYear), which it owns, in list order. The list form of the streams.
class TExpenseYearList : public TFarmList {
  UNDO_CLASS(TExpenseYearList, TFarmList)
public:
  explicit TExpenseYearList(TUndoObject* AParent);

  // A new year numbered NextAvailableYear with the ten model categories on the model.
  TExpenseYear* AddBlankYear();
  // A new year numbered NextAvailableYear with the starting figures of a new plan (see the .cpp).
  TExpenseYear* AddDefaultYear1();
  // The first year number, from the calendar year of the date six months before today (clock seam) on, that no year
  // of the list holds.
  int32_t GetNextAvailableYear() const;
  bool GetYearExists(int32_t AYear) const;
  // The year at AIndex: std::out_of_range outside the list.
  TExpenseYear* GetYear(int AIndex) const;
  // The first year numbered AYear, or a new plain year with that number.
  TExpenseYear* FindOrCreateByYear(int32_t AYear);
  void ClearInUseFlags();
  void SortByYear();
  // The year nearest the financial year of a month code (the calendar year on a UK farm); the first in list order on
  // equal distance. An empty list first gains a blank year (a change).
  TExpenseYear* GetNearestByCode(int AMonthCode);
  // The plan's pastoral area over all units (ha) and its stock units for a month code; 0 without a plan.
  static float GetArea(TExpensePlanQuery* APlan);
  static float GetSU(int AMonthCode, TExpensePlanQuery* APlan);
  // Keeps the years of the farm's run range, copied from ASource where it holds them (see the .cpp); nothing on a
  // reference farm or without a calendar.
  void UpdateFrom(const TExpenseYearList& ASource);
  // Each stored year is made without the irrigation timing's custom percentages when its form holds that timing,
  // which replaces them; it ends as a new year read.
  void ReadStream2(TMemoryStream& AStream) override;

private:
  bool GetUK() const;
  // The first year of the run-range end at ADate, as both lists give it; 0 when neither does.
  int32_t UpdateYear(double ADate, const TExpenseYearList& ASource) const;
};
