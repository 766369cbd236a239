#pragma once

#include <cstdint>
#include <memory>

#include "model/core/farm_list.h"

class TDairyMating;
class TUndoBoolean;

// The dairy matings of the cows a stock-in event brings (TDairyMating items, owned), with the history's once-a-day
// flag (undoable, not a child) and its number of cows: the event's adult number when the parent is a stock-in event,
// else a plain value. Legacy form: a 4-byte count and each mating, OnceADay (1 byte), two 4-byte integers (written 0,
// ignored). Tagged form: the list's, then OnceADay.
class TMatingHistory : public TFarmList {
  UNDO_CLASS(TMatingHistory, TFarmList)
public:
  explicit TMatingHistory(TUndoObject* AParent);
  ~TMatingHistory() override;

  TDairyMating* AddMating();
  // std::out_of_range outside the list.
  TDairyMating* GetMating(int AIndex) const;
  void DeleteMating(TDairyMating* AMating);
  // Empties the list; OnceADay false, Number 0.
  void Clear() override;
  void SortByDate();
  void ExtendBy(int AMonths);
  void MoveYear(int AYears);
  void ConvertToPercentages();
  // Every NumMated × ANew / AOld, rounded halves to even; nothing when AOld is 0.
  void Scale(int32_t ANew, int32_t AOld);
  // The mating 0 to 139 days before the date nearest it (the first of equals); else a new mating on the date with an
  // empty spread.
  TDairyMating* FindOrCreateByNearestDate(double ADate);
  // Copies the other history's matings from a year before the run's first month on, moved back AYears years (the
  // history is emptied first when AYears is 1), and its flag and number.
  void AssignWithWrap(const TMatingHistory& AOther, int AYears);
  bool GetOnceADay() const;
  void SetOnceADay(bool AValue);
  int32_t GetNumber() const;
  void SetNumber(int32_t AValue) { FNumber = AValue; }

  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  std::unique_ptr<TUndoBoolean> FOnceADay;
  int32_t FNumber = 0;
};
