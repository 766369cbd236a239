#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TUndoBoolean;
class TUndoDate;
class TUndoSingleList;

// A calving spread: the percentage of a herd's calvings in each week from StartDate (week 0 first; a new spread has
// one week of 100 %). AutoValidate (not stored, on at creation): switching it on scales the weeks to a sum of 100;
// single writes of a week are never scaled.
//
// Children (tagged id = index): Name 0, System 1, PctByWeek 2, StartDate 3. Legacy record: the name, the weeks (count
// and 4-byte floats) and StartDate (above version 6313; older files hold 24 floats, trailing weeks of 0 or less
// dropped), System.
class TBirthSpread : public TFarmObject {
  UNDO_CLASS(TBirthSpread, TFarmObject)
public:
  explicit TBirthSpread(TUndoObject* AParent);
  ~TBirthSpread() override;

  int GetWeeks() const;
  float GetPctByWeek(int AWeek) const;
  // A negative value is stored as 0; weeks of 0 are appended until AWeek exists.
  void SetPctByWeek(int AWeek, float AValue);
  float GetPctByDay(int ADay) const { return GetPctByWeek(ADay / 7) / 7; }
  // Adds the value to the day's week.
  void SetPctByDay(int ADay, float AValue);
  double GetStartDate() const;
  void SetStartDate(double AValue);
  std::string GetStartDateAsString() const;
  int GetStartMonth() const;
  double GetEndDate() const { return GetStartDate() + 7.0 * GetWeeks(); }
  bool GetSystem() const;
  void SetSystem(bool AValue);
  bool GetAutoValidate() const { return FAutoValidate; }
  void SetAutoValidate(bool AValue);

  float GetMaxPct() const;
  float GetEmptyPct() const;
  float GetCumPctByWeek(int AWeek) const;
  double GetMeanWeek() const;
  std::string GetMeanWeekAsString() const;
  double GetMeanDate() const { return GetStartDate() + 7 * GetMeanWeek(); }
  std::string GetMeanDateAsString() const;
  int GetMonthAxisDays() const;
  float GetPctBefore(double ADate) const;
  float GetPctAfter(double ADate) const;

  void Clear();
  void ClearWithoutUndo();
  void ConvertToNumbers(float ATotal);
  void ConvertToPercentages(float ATotal);
  // Drops whole weeks from the start while StartDate is before the date, scaling the rest to the remaining share;
  // stops when the weeks run out.
  void DropBefore(double ADate);
  void DropEarliestPct(float APct);
  void DropLatestPct(float APct);
  // Folds another spread, its percentages times ARatio, into this one by day.
  void Merge(const TBirthSpread& AOther, float ARatio);
  // The first week whose cumulative percentage is above AIndex / ACount × 100; the last week when none is (week 0
  // without weeks); 0 when ACount is 0.
  int NonRandomWeek(int ACount, int AIndex) const;
  // The date serial of the first day whose cumulative percentage reaches AIndex / ACount × 100 (0.01 tolerance),
  // counted from StartDate rounded to whole weeks; the last day when none does.
  double NonRandomDay(int ACount, int AIndex) const;

  TUndoSingleList& GetPctByWeekList() const { return *FPctByWeek; }

  char GetCode() const override { return 'J'; }
  bool GetCanDelete() const override { return true; }
  bool GetIsInUse() const override { return false; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void Normalise();
  void DropPct(float APct, bool AFromStart);

  std::unique_ptr<TUndoBoolean> FSystem;
  std::unique_ptr<TUndoSingleList> FPctByWeek;  // %
  std::unique_ptr<TUndoDate> FStartDate;
  bool FAutoValidate = true;
};
