/*
 * Creates, finds, orders and streams the seasons of a milk contract. New seasons pass through
 * Added, which sets the default levy and announces the change; the callers then fill in or read
 * the rest. Lookups go through GetSeason and compare GetYear, which may itself fill in a stored
 * year of 0. GetPrimarySeason leaves its result on the chosen season as flags, which
 * ClearInUseFlags resets.
 */
#include "model/finance/milk_price_year_list.h"

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/finance/full_milk_price_year.h"
#include "model/finance/milk_price_month.h"
#include "model/finance/milk_price_month_list.h"
#include "model/finance/simple_milk_price_year.h"

namespace {

// Starting values for one full season. Solids and ValueAdd hold one price per month entry, while
// CCR and SolidsPct are single values spread over all entries by AddDefault.
struct TDefaultFullSeason {
  const char* Name;
  int Year;
  float Solids[TFullMilkPriceYear::kMonths];
  float ValueAdd[TFullMilkPriceYear::kValueAdds];
  float CCR;
  float SolidsPct;
  float LitreCharge;
  float VCR;
};

const TDefaultFullSeason kDefaultFullSeasons[] = {
    {"Fonterra 2007-08",
     2007,
     {3.5f, 3.5f, 3.6f, 4.2f, 4.35f, 4.35f, 5.05f, 5.55f, 5.7f, 5.9f, 5.95f, 6.05f, 6.15f, 6.3f, 6.45f, 6.7f},
     {0.1f, 0.2f},
     0.7517f,
     8.5f,
     2.7f,
     0.36f},
    {"Fonterra 2008-09",
     2008,
     {4.3f, 4.3f, 4.3f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.3f, 4.4f, 4.5f, 4.75f},
     {0, 0.45f},
     0.7548f,
     8.63f,
     2.76f,
     0.35f}};

// Files before this version hold full seasons only, without a type byte.
constexpr int kFirstTypedSeasonVersion = 6345;

}  // namespace

TMilkPriceYearList::TMilkPriceYearList(TUndoObject* AParent, TUndoObjectClass AItemClass)
    : TFarmList(AParent, AItemClass) {}

TMilkPriceYear* TMilkPriceYearList::GetSeason(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  // The class is checked first because the static_cast below does no checking of its own.
  if (!item || !item->InheritsFrom(TMilkPriceYear::ClassInfo())) throw std::bad_cast();
  return static_cast<TMilkPriceYear*>(item);
}

TMilkPriceYear* TMilkPriceYearList::Added(TMilkPriceYear* ASeason) {
  ASeason->SetDairyNZLevy(kDefaultDairyNZLevy);
  Change();
  return ASeason;
}

TMilkPriceYear* TMilkPriceYearList::AddYear() {
  int year = CurrentCalendarYear();
  // Each time the year moves on, the scan restarts, since a season already passed may hold the new
  // year. With seasons 2025 and 2024 and the current year 2024, the second season moves it to
  // 2025, the restart finds the first and moves it to 2026, and a last pass finds that free.
  for (bool taken = true; taken;) {
    taken = false;
    for (int i = 0; i < GetCount() && !taken; ++i)
      if (GetSeason(i)->GetYear() == year) {
        taken = true;
        ++year;
      }
  }
  // Added after the search, so that the new season's own year cannot take part in it.
  auto* season = static_cast<TMilkPriceYear*>(TFarmList::AddItem());
  season->SetYear(year);
  return Added(season);
}

// The kind comes from AType and not from the list's item class, which lets ReadStream bring in
// seasons of either kind.
TMilkPriceYear* TMilkPriceYearList::AddYearOfType(int AType) {
  TUndoObject* season = nullptr;
  if (AType == mpFull)
    season = Add(std::make_unique<TFullMilkPriceYear>(this));
  else if (AType == mpSimple)
    season = Add(std::make_unique<TSimpleMilkPriceYear>(this));
  return season ? Added(static_cast<TMilkPriceYear*>(season)) : nullptr;
}

void TMilkPriceYearList::AddDefault(int AType) {
  if (AType == mpFull) {
    for (const TDefaultFullSeason& d : kDefaultFullSeasons) {
      // AddYear builds the list's own kind, so the cast yields nullptr when the list does not hold
      // full seasons, and no prices are filled in.
      auto* season = dynamic_cast<TFullMilkPriceYear*>(AddYear());
      if (!season) return;
      season->SetName(d.Name);
      for (int i = 0; i < TFullMilkPriceYear::kMonths; ++i) season->GetMonths().GetMonth(i)->SetSolids(d.Solids[i]);
      for (int i = 0; i < TFullMilkPriceYear::kValueAdds; ++i)
        season->GetValueAdd().GetMonth(i)->SetSolids(d.ValueAdd[i]);
      for (TMilkPriceMonthList* months : {&season->GetMonths(), &season->GetValueAdd()}) {
        // Updating from index 0 carries the value through the following months for as long as they
        // share the first month's old value, so one call stands in for a loop over the months.
        months->UpdateCCR(0, d.CCR);
        months->UpdateSolidsPct(0, d.SolidsPct);
      }
      season->SetLitreCharge(d.LitreCharge);
      season->SetVCR(d.VCR);
      season->SetDairyNZLevy(kDefaultDairyNZLevy);
      // Replaces the calendar year that AddYear picked with the season's real starting year.
      season->SetYear(d.Year);
    }
  } else if (AType == mpSimple) {
    auto* season = dynamic_cast<TSimpleMilkPriceYear*>(AddYear());
    if (!season) return;
    season->SetName("Simple Milk Prices 2008-09");
    season->SetStandard(4.75f);
    season->SetValueAdd(0.45f);
    season->SetDairyNZLevy(kDefaultDairyNZLevy);
    season->SetYear(2008);
  }
}

TMilkPriceYear* TMilkPriceYearList::MostRecent1() const {
  TMilkPriceYear* latest = nullptr;
  // The strict comparison keeps the earlier season when two share a year.
  for (int i = 0; i < GetCount(); ++i)
    if (!latest || GetSeason(i)->GetYear() > latest->GetYear()) latest = GetSeason(i);
  return latest;
}

void TMilkPriceYearList::SortByYear() {
  // Compares instead of subtracting, so that far-apart years cannot overflow. The casts rely on
  // the list holding seasons only.
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const int a = static_cast<const TMilkPriceYear*>(A)->GetYear();
    const int b = static_cast<const TMilkPriceYear*>(B)->GetYear();
    return a < b ? -1 : (a > b ? 1 : 0);
  });
}

void TMilkPriceYearList::ClearInUseFlags() {
  for (int i = 0; i < GetCount(); ++i) GetSeason(i)->SetInUse(false);
}

TMilkPriceYear* TMilkPriceYearList::GetPrimarySeason(int ACode) {
  // The code is year * 100 + month, and months before June belong to the season that began the
  // year before: 200905 gives 2008, 200906 gives 2009.
  const int dairyYear = ACode / 100 - (ACode % 100 < 6 ? 1 : 0);
  TMilkPriceYear* nearest = nullptr;
  int64_t distance = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TMilkPriceYear* season = GetSeason(i);
    // The difference is taken in 64 bits because a stored year may be any int. For dairy year
    // 2008, seasons 2007 and 2009 are both 1 away, and the one earlier in the list wins.
    const int64_t d = std::llabs(int64_t{season->GetYear()} - dairyYear);
    if (!nearest || d < distance) {
      nearest = season;
      distance = d;
    }
  }
  if (nearest) {
    // Year1 receives the year asked for, which differs from the season's own Year when only a
    // neighbour was found. Flags on other seasons are left as they are, so call ClearInUseFlags
    // first when a single marked season is wanted.
    nearest->SetYear1(dairyYear);
    nearest->SetInUse(true);
  }
  return nearest;
}

void TMilkPriceYearList::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  Clear();
  const int32_t count = AStream.ReadInt32();
  // The count is checked before the loop, ahead of any season being created from it.
  CheckStoredCount(count, AStream);
  for (int32_t k = 0; k < count; ++k) {
    const int type = v >= kFirstTypedSeasonVersion ? AStream.ReadByte() : int{mpFull};
    // The season must exist before its record is read, because the type decides which class's
    // ReadStream takes the bytes that follow.
    TMilkPriceYear* season = AddYearOfType(type);
    if (!season) throw TReadError("A milk price season has the unknown price type " + std::to_string(type) + ".");
    season->ReadStream(AStream);
  }
}

void TMilkPriceYearList::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(GetCount());
  for (int i = 0; i < GetCount(); ++i) {
    const TMilkPriceYear* season = GetSeason(i);
    // The type byte is written whatever the season's kind, giving the layout that ReadStream
    // expects from version 6345 on.
    AStream.WriteByte(season->GetPriceType());
    season->WriteStream(AStream);
  }
}
