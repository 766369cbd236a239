#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TMilkContract;
class TUndoBoolean;
class TUndoInteger;
class TUndoSingle;

// How a milk contract prices its seasons; stored as one byte. No other value has a season class.
enum TMilkPriceType : uint8_t { mpFull = 0, mpSimple = 1 };

// The levy of every season a list adds.
inline constexpr float kDefaultDairyNZLevy = 0.034f;

// One dairy season (June to May) of a milk contract's prices: its levy and the calendar year it starts in. The full
// and simple seasons add their prices. The season is named after its contract and year; the stored name (OldName)
// is what older files named it. InUse and Year1 are set by the season list's GetPrimarySeason and are not stored.
//
// Children after "Name": "DairyNZLevy", "Year", then the kind's own.
class TMilkPriceYear : public TFarmObject {
  UNDO_CLASS(TMilkPriceYear, TFarmObject)
public:
  explicit TMilkPriceYear(TUndoObject* AParent);
  ~TMilkPriceYear() override;

  virtual TMilkPriceType GetPriceType() const = 0;
  // Levy 0, Year the current calendar year.
  virtual void Clear();

  float GetDairyNZLevy() const;
  void SetDairyNZLevy(float AValue);
  // The stored year; a stored 0 is replaced (undoably) by YearFromOldName first.
  int GetYear() const;
  void SetYear(int AValue);
  int GetYear1() const { return FYear1; }
  void SetYear1(int AValue) { FYear1 = AValue; }
  bool GetInUse() const { return FInUse; }
  void SetInUse(bool AValue) { FInUse = AValue; }
  // The contract that owns the season's list; nullptr outside one.
  TMilkContract* GetContract() const;
  // The stored name itself.
  std::string GetOldName() const { return TFarmObject::GetName(); }
  // The first four of the stored name's digits as a number; the current calendar year when that gives 0 or there
  // are none.
  int YearFromOldName() const;
  // "(using Fonterra 2008-09)", with " prices" after a name of fewer than 10 characters.
  std::string GetUsingLabel() const;

  // The contract's name (the stored name outside a contract), then for a year above 1000 a blank, the year, "-" and
  // the last two digits of the next year: "Fonterra 2008-09".
  std::string GetName() const override;
  char GetCode() const override { return '~'; }
  bool GetIsInUse() const override { return FInUse; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

protected:
  TUndoSingle& DairyNZLevy() const { return *FDairyNZLevy; }
  TUndoBoolean& EnabledNotUsed() const { return *FEnabledNotUsed; }
  TUndoInteger& Year() const { return *FYear; }

private:
  std::unique_ptr<TUndoSingle> FDairyNZLevy;
  std::unique_ptr<TUndoBoolean> FEnabledNotUsed;  // spare, written as false
  std::unique_ptr<TUndoInteger> FYear;
  bool FInUse = false;
  int FYear1 = 0;
};

// The current calendar year by the clock seam.
int CurrentCalendarYear();
