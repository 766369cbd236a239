/*
 * Implements one rule of a weaning destination list: four stored values held in undo objects, and
 * a plain list of wean days that lives only in memory. The owning list reads the rule, adds a day
 * for each lot of calves it allots here, and sums those days again to see how much room a number
 * rule has left. The streams carry the four values in a fixed order, with a shorter form for older
 * files.
 */
#include "model/stock/dest_mob_item.h"

#include "common/month_code.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_string.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_object.h"

TDestMobItem::TDestMobItem(TUndoObject* AParent)
    : TUndoObject(AParent),
      FName(std::make_unique<TUndoString>(this)),
      FRule(std::make_unique<TUndoByte>(this)),
      FUntilDate(std::make_unique<TUndoDate>(this)),
      FNumber(std::make_unique<TUndoInteger>(this)) {}

TDestMobItem::~TDestMobItem() = default;

std::string TDestMobItem::GetName() const { return FName->GetValue(); }
void TDestMobItem::SetName(std::string_view AValue) { FName->SetValue(AValue); }
TDestMobRule TDestMobItem::GetRule() const { return static_cast<TDestMobRule>(FRule->GetValue()); }
void TDestMobItem::SetRule(TDestMobRule AValue) { FRule->SetValue(AValue); }
double TDestMobItem::GetUntilDate() const { return FUntilDate->GetValue(); }
void TDestMobItem::SetUntilDate(double AValue) { FUntilDate->SetValue(AValue); }
int32_t TDestMobItem::GetNumber() const { return FNumber->GetValue(); }
void TDestMobItem::SetNumber(int32_t AValue) { FNumber->SetValue(AValue); }

// Sums the recorded days, so it is 0 before calves are allotted and again after ClearDays.
int32_t TDestMobItem::GetWeaned() const {
  int32_t total = 0;
  for (const TWeanDay& day : FList) total += day.Weaned;
  return total;
}

int32_t TDestMobItem::GetWeanedInRange(double AFrom, double ATo) const {
  int32_t total = 0;
  for (const TWeanDay& day : FList) {
    // Days 10, 12 and 20 with a range of 11 to 15 give the calves of day 12 alone: day 10 is
    // skipped and day 20 ends the scan.
    if (day.Date > ATo) break;
    if (day.Date >= AFrom) total += day.Weaned;
  }
  return total;
}

void TDestMobItem::Assign(const TUndoObject& ASource) {
  const auto* item = dynamic_cast<const TDestMobItem*>(&ASource);
  if (!item) {
    TUndoObject::Assign(ASource);
    return;
  }
  // Goes through the setters, so each value changes as an edit of this item would; the days and
  // the newly-created mark keep what this item had.
  SetName(item->GetName());
  SetUntilDate(item->GetUntilDate());
  SetRule(item->GetRule());
  SetNumber(item->GetNumber());
}

std::string TDestMobItem::GetUntilDateAsString() const { return FormatDateTime("dd mmm yy", GetUntilDate()); }

int TDestMobItem::GetMonthCode() const {
  // Date 0 stands for no date. A date rule without one counts as lying in the run's first month,
  // so DropBefore and DropAfter still have a month code to compare.
  if (GetUntilDate() != 0) return DateToMonthCode(GetUntilDate());
  const TFarmObject* farm = TFarmObject::FindFarm(this);
  const TCalendar* cal = farm ? farm->GetCal() : nullptr;
  return cal ? cal->GetRun().GetStart1Code() : 0;
}

std::string TDestMobItem::GetRuleAsString() const {
  const auto* list = dynamic_cast<const TUndoList*>(GetParent());
  // An item outside a list counts as the first, and so does one the list does not find.
  const bool first = !list || list->IndexOf(this) <= 0;
  switch (GetRule()) {
    case dmrAll:
      return first ? "All" : "Remainder";
    case dmrNumber:
      return first ? "First" : "Next";
    case dmrDate:
      return "Born by";
  }
  // GetRule casts the stored byte without a range test, so a value other than 0, 1 or 2 ends here
  // with an empty text.
  return std::string();
}

TUndoObject* TDestMobItem::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FName.get();
    case 1:
      return FUntilDate.get();
    case 2:
      return FRule.get();
    case 3:
      return FNumber.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TDestMobItem::GetChildName(int AIndex) const {
  // The order must match the cases of GetChild and the count of 4 in the header, or a value is
  // reached under another's name.
  static const char* const kNames[] = {"Name", "UntilDate", "Rule", "Number"};
  if (AIndex >= 0 && AIndex < 4) return kNames[AIndex];
  return TUndoObject::GetChildName(AIndex);
}

void TDestMobItem::ReadStream(TMemoryStream& AStream) {
  FName->ReadStream(AStream);
  FUntilDate->ReadStream(AStream);
  // An older record ends here; reading on would take bytes that belong to whatever follows it.
  // Rule and number keep their present values, and the list's ConvertScheme sets the rules
  // afterwards.
  if (GetStreamVersion() < 6341) return;
  FRule->ReadStream(AStream);
  FNumber->ReadStream(AStream);
}

void TDestMobItem::WriteStream(TMemoryStream& AStream) const {
  FName->WriteStream(AStream);
  FUntilDate->WriteStream(AStream);
  FRule->WriteStream(AStream);
  FNumber->WriteStream(AStream);
}
