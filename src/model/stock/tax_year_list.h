#pragma once

#include "model/core/farm_list.h"

class TTaxYear;

// A farm's tax years (TTaxYear), in the order added. The year in use (CurrentYear) is worked out from the farm
// calendar's run and kept until TouchCurrentYear or any change at or below the list (a value, a name, an addition or
// deletion, an undo).
class TTaxYearList : public TFarmList {
  UNDO_CLASS(TTaxYearList, TFarmList)
public:
  explicit TTaxYearList(TUndoObject* AParent);

  // Appends a new, unnamed year and announces the change.
  TUndoObject* AddItem() override;
  // The year at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TTaxYear* GetYear(int AIndex) const;
  // The first year whose Year is AYear; nullptr when none.
  TTaxYear* FindByYear(int AYear) const;
  // A new year named after MostRecent's Year + 1, or after the clock's calendar year when the list is empty.
  TTaxYear* AddYear();
  // A new year named "2017" holding the built-in values.
  TTaxYear* Add2017Year();
  // The years of a new farm and of a file that holds none: the 2017 year.
  void AddDefaultYears() { Add2017Year(); }
  // The first year whose Year is AYear, else a new one named AYear.
  TTaxYear* FindOrAddYear(int AYear);
  // The year with the highest Year, the first of equals; nullptr when empty.
  TTaxYear* MostRecent() const;
  // The year whose Year is nearest the calendar year of the run's last month, the first of equals; nullptr when
  // empty or outside a farm.
  TTaxYear* CurrentYear() const;
  void TouchCurrentYear() const { FCurrentYear = nullptr; }
  // The year in force at ADate over this list and AOther: the larger of each list's last year (in list order) at or
  // before ADate's calendar year; when neither has one, the smaller of their first years (an empty list counting as
  // 9999).
  int YearInForce(const TTaxYearList& AOther, double ADate) const;
  // Takes the reference list AOther's year in force at the end of the run (see YearInForce) and drops every other
  // year. Nothing on a farm that is itself a reference farm.
  void UpdateFrom(const TTaxYearList& AOther);

  void Change() override;
  void Undo(double ABackTo) override;

private:
  mutable TTaxYear* FCurrentYear = nullptr;  // not owned; a year of this list
};
