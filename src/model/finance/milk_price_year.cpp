/*
 * Derives what a milk season shows and stores: its label and name come from the owning contract
 * and the year. The year is filled in lazily, so GetName and GetUsingLabel reach GetYear and can
 * write to the season although they are const. Current-year fallbacks go through the shared clock.
 */
#include "model/finance/milk_price_year.h"

#include <charconv>

#include "common/day_number.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "model/finance/milk_contract.h"
#include "platform/clock/clock.h"

int CurrentCalendarYear() {
  int year = 0, month = 0, day = 0;
  DecodeDate(GetClock().Now(), year, month, day);
  return year;
}

TMilkPriceYear::TMilkPriceYear(TUndoObject* AParent)
    : TFarmObject(AParent),
      FDairyNZLevy(std::make_unique<TUndoSingle>(this)),
      FEnabledNotUsed(std::make_unique<TUndoBoolean>(this)),
      FYear(std::make_unique<TUndoInteger>(this)) {}

TMilkPriceYear::~TMilkPriceYear() = default;

void TMilkPriceYear::Clear() {
  SetDairyNZLevy(0);
  SetYear(CurrentCalendarYear());
}

float TMilkPriceYear::GetDairyNZLevy() const { return FDairyNZLevy->GetValue(); }

void TMilkPriceYear::SetDairyNZLevy(float AValue) { FDairyNZLevy->SetValue(AValue); }

int TMilkPriceYear::GetYear() const {
  // The parsed year is stored, so the name is not parsed again while the stored year stays
  // nonzero.
  if (FYear->GetValue() == 0) FYear->SetValue(YearFromOldName());
  return FYear->GetValue();
}

void TMilkPriceYear::SetYear(int AValue) { FYear->SetValue(AValue); }

TMilkContract* TMilkPriceYear::GetContract() const {
  // The season's parent is the list, and the list's parent is the contract.
  const TUndoObject* list = GetParent();
  return list ? dynamic_cast<TMilkContract*>(list->GetParent()) : nullptr;
}

int TMilkPriceYear::YearFromOldName() const {
  std::string digits;
  for (const char c : GetOldName())
    if (c >= '0' && c <= '9') digits += c;
  // "Fonterra 2007-08" gives the digits "200708", cut to "2007". A name without digits leaves an
  // empty range, which from_chars reports as an error, so the current year is used.
  digits = digits.substr(0, 4);
  int year = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
  if (error != std::errc() || year == 0) return CurrentCalendarYear();
  return year;
}

std::string TMilkPriceYear::GetUsingLabel() const {
  std::string name = GetName();
  if (name.size() < 10) name += " prices";
  return "(using " + name + ")";
}

std::string TMilkPriceYear::GetName() const {
  const TMilkContract* contract = GetContract();
  std::string name = contract ? contract->GetName() : GetOldName();
  const int year = GetYear();
  if (year > 1000) {
    // Widened to 64 bits so that adding 1 to the largest int cannot overflow. 2008 gives 9, padded
    // to "09"; 2099 gives "00".
    const std::string next = std::to_string((int64_t{year} + 1) % 100);
    name += ' ' + std::to_string(year) + "-" + (next.size() < 2 ? "0" + next : next);
  }
  return name;
}

TUndoObject* TMilkPriceYear::GetChild(int AIndex) const {
  // Indexes below the base count become negative here and fall to the base class. FEnabledNotUsed
  // is not offered as a child.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FDairyNZLevy.get();
    case 1:
      return FYear.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TMilkPriceYear::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "DairyNZLevy";
    case 1:
      return "Year";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}
