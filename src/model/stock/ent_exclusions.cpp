/*
 * Holds one flag byte per year slot and finds the slot of a year through the farm calendar's run.
 * Reading and setting an exclusion both refill the year list first, so a slot means whatever year
 * the run gives it at that moment. Extend and Drop therefore have to adjust the flags when the run
 * changes by a year, or they would apply to the wrong years.
 */
#include "model/stock/ent_exclusions.h"

#include <string>

#include "common/persist/undo_byte.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"

TEntExclusions::TEntExclusions(TUndoObject* AParent) : TFarmObject(AParent) {
  for (auto& year : FYears) year = std::make_unique<TUndoByte>(this);
}

TEntExclusions::~TEntExclusions() = default;

void TEntExclusions::RebuildYears() const {
  // Cleared before the calendar is looked up, so outside a farm no years of an earlier run can
  // still be found.
  FYearList.Clear();
  if (const TCalendar* cal = GetCal()) cal->GetRun().FillYears(FYearList);
}

int TEntExclusions::SlotOf(int AYear) const {
  RebuildYears();
  const int slot = FYearList.IndexOf(AYear);
  // A fifth or later year is turned into -1 here; a year that is not found is already negative and
  // passes through.
  return slot < kSlots ? slot : -1;
}

uint8_t TEntExclusions::GetYears(int ASlot) const {
  return ASlot >= 0 && ASlot < kSlots ? FYears[static_cast<size_t>(ASlot)]->GetValue() : 0;
}

bool TEntExclusions::GetExclusion(TExclusionType AType, int AYear) const {
  const int slot = SlotOf(AYear);
  if (slot < 0) return false;
  const uint8_t flags = FYears[static_cast<size_t>(slot)]->GetValue();
  // Flags of 1 read true for every type; flags of 2 read true for extFinancial and false for
  // extScan.
  return (flags & (extAll | AType)) != 0;
}

void TEntExclusions::SetExclusion(TExclusionType AType, int AYear, bool AValue) {
  const int slot = SlotOf(AYear);
  if (slot < 0) return;
  TUndoByte& flags = *FYears[static_cast<size_t>(slot)];
  // Changes this type's bit alone: clearing extScan from 6 leaves 2. While extAll is set,
  // GetExclusion reads true even after another bit is cleared.
  flags.SetValue(AValue ? flags.GetValue() | AType : flags.GetValue() & ~AType);
}

void TEntExclusions::Extend(int AMonths) {
  if (AMonths != 12) return;
  RebuildYears();
  const int count = FYearList.GetCount();
  if (count < 2 || count > kSlots) return;
  // The run must already include the new year: with three years, slot 1 is copied to slot 2.
  FYears[static_cast<size_t>(count - 1)]->SetValue(FYears[static_cast<size_t>(count - 2)]->GetValue());
}

void TEntExclusions::Drop(int AMonths) {
  if (AMonths != 12) return;
  // Going upwards reads each slot before it is overwritten: flags 1, 2, 4, 8 become 2, 4, 8, 8.
  for (size_t i = 0; i + 1 < kSlots; ++i) FYears[i]->SetValue(FYears[i + 1]->GetValue());
}

TUndoObject* TEntExclusions::GetChild(int AIndex) const {
  // The base class's children come first, so a slot is the index less their count.
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kSlots) return FYears[static_cast<size_t>(i)].get();
  return TFarmObject::GetChild(AIndex);
}

std::string TEntExclusions::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kSlots) return "Year" + std::to_string(i);
  return TFarmObject::GetChildName(AIndex);
}

void TEntExclusions::ReadStream(TMemoryStream& AStream) {
  for (auto& year : FYears) year->ReadStream(AStream);
}

void TEntExclusions::WriteStream(TMemoryStream& AStream) const {
  for (const auto& year : FYears) year->WriteStream(AStream);
}
