/*
 * Turns the mobs of a plan into stock reconciliation rows for each species and writes them as
 * properties of the project file object. UpdateFromTovrel clears the species records, fills up to
 * 30 rows in each and then sets the breeding figures. WriteToFields copies the records as they
 * stand into the New() side of named fields, so a later change to a record reaches the text only
 * after another call. Species codes 0 to 3 stand for sheep, beef, deer and dairy, and a row's
 * class code is a zero-based position in the class table of its species.
 */
#include "export/overseer/overseer_stock_rec.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/text/month_names.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/dressing_out.h"
#include "model/finance/dressing_out_item.h"
#include "model/stock/breed_object.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_object.h"
#include "platform/prompt/message_prompt.h"

namespace {

// An entry's position in its table is the class code held in a row's StockClass, so inserting or
// reordering entries changes what existing codes mean. "Lambs (weaned)", for example, is sheep
// class 5 and is written to the file as 6. MixedAge also decides where UpdateFromTovrel takes a
// row's mature weight from.
struct TRecClassInfo {
  const char* Name;
  const char* LongName;
  bool MixedAge;
  bool Weaned;
};

const std::vector<TRecClassInfo> kSheepClasses = {
    {"Breeding Ewes (MA)", "Breeding Ewes (mixed age)", true, false},
    {"Breeding Ewes", "Breeding Ewes", false, false},
    {"Hoggets", "Hoggets", false, false},
    {"Hoggets (lambing)", "Hoggets (lambing)", false, false},
    {"Ewes (non-breeding)", "Ewes (non breeding)", false, false},
    {"Lambs (weaned)", "Lambs (weaned)", false, true},
    {"Lambs (ewe/wether)", "Lambs (female and castrated)", false, false},
    {"Lambs (male)", "Lambs (male)", false, false},
    {"Wethers", "Wethers", false, false},
    {"Rams (MA)", "Rams (mixed age)", true, false}};
const std::vector<TRecClassInfo> kBeefClasses = {
    {"Breeding Cows (MA)", "Breeding Cows (mixed age)", true, false},
    {"Breeding Cows", "Breeding Cows", false, false},
    {"Breeding Heifers", "Breeding Heifers", false, false},
    {"Cows (non-breeding)", "Cows (non breeding)", false, false},
    {"Calves (weaned)", "Calves (weaned)", false, true},
    {"Calves (female)", "Calves (female)", false, false},
    {"Calves (male)", "Calves (male)", false, false},
    {"Heifers", "Heifers", false, false},
    {"Steers", "Steers", false, false},
    {"Bulls", "Bulls", false, false},
    {"High Gr. Heifers", "High growth Heifers", false, false},
    {"High Gr. Steers", "High growth Steers", false, false},
    {"High Gr. Bulls", "High growth Bulls", false, false},
    {"Dairy MA Cows (preg.)", "Dairy (MA cows pregnant)", true, false},
    {"Dairy (pregnant)", "Dairy (pregnant)", false, false},
    {"Dairy (heifers)", "Dairy (heifers)", false, false}};
const std::vector<TRecClassInfo> kDeerClasses = {
    {"Breeding Hinds (MA)", "Breeding Hinds (mixed age)", true, false},
    {"Breeding Hinds", "Breeding Hinds", false, false},
    {"Breeding Replacemt.", "Breeding Replacements", false, false},
    {"Hinds (non-breeding)", "Hinds (non breeding)", false, false},
    {"Fawns (weaned)", "Fawns (weaned)", false, true},
    {"Fawns (female)", "Fawns (female)", false, false},
    {"Fawns (male)", "Fawns (male)", false, false},
    {"Stags (mature)", "Stags (mature)", false, false},
    {"Stags", "Stags", false, false}};
// "Bulls" counts as mixed age here but not in the beef table, so the flag has to be looked up by
// species and class together, not by name.
const std::vector<TRecClassInfo> kDairyClasses = {
    {"Milking Herd 1", "", true, false},   {"Milking Herd 2", "", true, false},
    {"Milking Herd 3", "", true, false},   {"R2 Heifers (pre calv.)", "", false, false},
    {"Heifers", "", false, false},         {"Calves (weaned)", "", false, true},
    {"Calves (female)", "", false, false}, {"Calves (male)", "", false, false},
    {"Bulls", "", true, false}};

// BreedName looks entries up by zero-based position, so the order of these lists gives an index
// its meaning: for sheep, 11 is Romney.
const std::vector<const char*> kSheepBreeds = {"Border L.", "Cheviot",  "Coopworth",   "Corriedale", "Dorest Down",
                                               "East Fr.",  "Finn",     "Merino",      "Oxford",     "Perendale",
                                               "Poll Dorset", "Romney", "Southdown",   "Suffolk",    "Texel"};
const std::vector<const char*> kBeefBreeds = {"Angus",    "Beef Type", "Blonde",   "Charolais",   "Chianina",
                                              "Dairy Cross", "Friesian", "Hereford", "Jersey",    "Limousin",
                                              "Maine Anjou", "Simmental", "South Devon"};
const std::vector<const char*> kDeerBreeds = {"Fallow", "Red", "Hybrid", "Elk"};
const std::vector<const char*> kDairyBreeds = {"Friesian", "F x J Cross", "Jersey", "Ayrshire"};

// Gives null for a code outside 0 to 3, which the callers turn into a count of 0, an empty name or
// a false flag.
const std::vector<TRecClassInfo>* ClassesOf(int ASpecies) {
  switch (ASpecies) {
    case 0: return &kSheepClasses;
    case 1: return &kBeefClasses;
    case 2: return &kDeerClasses;
    case 3: return &kDairyClasses;
    default: return nullptr;
  }
}

const std::vector<const char*>* BreedsOf(int ASpecies) {
  switch (ASpecies) {
    case 0: return &kSheepBreeds;
    case 1: return &kBeefBreeds;
    case 2: return &kDeerBreeds;
    case 3: return &kDairyBreeds;
    default: return nullptr;
  }
}

// A bad species and a bad index both give null, so the static lookups built on this accept any
// number. The range test is done on the signed index, before the cast that would turn -1 into a
// huge position.
const TRecClassInfo* ClassInfo(int ASpecies, int AIndex) {
  const auto* classes = ClassesOf(ASpecies);
  if (!classes || AIndex < 0 || AIndex >= static_cast<int>(classes->size())) return nullptr;
  return &(*classes)[static_cast<size_t>(AIndex)];
}

// The written list: the rows' values padded with "0" to 30, joined by commas.
template <class F>
std::string RecList(const TOverseerStockRecSpecies& ASpecies, F AValue) {
  // The result has kMaxRows entries however many rows there are: two rows with the values 5 and 7
  // give "5,7" followed by 28 zeros. AValue is called only for rows that exist.
  std::string text;
  for (int i = 0; i < TOverseerStockRec::kMaxRows; ++i) {
    if (i > 0) text += ',';
    text += i < ASpecies.Count() ? AValue(ASpecies.GetClass(i)) : std::string("0");
  }
  return text;
}

// Sets only the new value; the old one that GetIntByName reads stays as it was. The quoting of an
// existing field is also left alone, unlike in RecSetList.
void RecSetInt(TOverseerObject& AObject, const std::string& AName, int32_t AValue) {
  AObject.FindOrCreateByName(AName).New().SetAsInteger(AValue);
}

// Marks the field as quoted even when it was found rather than made, because the comma-joined list
// has to be written as one text value.
void RecSetList(TOverseerObject& AObject, const std::string& AName, std::string AValue) {
  TOverseerField& field = AObject.FindOrCreateByName(AName);
  field.SetQuoted(true);
  field.New().SetAsString(std::move(AValue));
}

std::string RecWhole(float AValue) { return FormatPattern(AValue, "0"); }

}  // namespace

// The caption is the class text written after "object " when this block is saved.
TOverseerStockRec::TOverseerStockRec(TOverseerObject* AParent) : TOverseerObject(AParent, "TStockReconV5") {}

// This order must agree with ClassesOf, BreedsOf and the species code of a mob. The records are
// members of this object, so the pointers stay valid as long as it lives, and ClearStock can use
// codes 0 to 3 without a null check.
TOverseerStockRecSpecies* TOverseerStockRec::GetByIndex(int AIndex) {
  switch (AIndex) {
    case 0: return &FSheep;
    case 1: return &FBeef;
    case 2: return &FDeer;
    case 3: return &FDairy;
    default: return nullptr;
  }
}

void TOverseerStockRec::ClearStock() {
  for (int s = 0; s < 4; ++s) GetByIndex(s)->Clear();
}

int TOverseerStockRec::BreedCount(int ASpecies) {
  const auto* breeds = BreedsOf(ASpecies);
  return breeds ? static_cast<int>(breeds->size()) : 0;
}

std::string TOverseerStockRec::BreedName(int ASpecies, int AIndex) {
  const auto* breeds = BreedsOf(ASpecies);
  if (!breeds || AIndex < 0 || AIndex >= static_cast<int>(breeds->size())) return "";
  return (*breeds)[static_cast<size_t>(AIndex)];
}

int TOverseerStockRec::ClassCount(int ASpecies) {
  const auto* classes = ClassesOf(ASpecies);
  return classes ? static_cast<int>(classes->size()) : 0;
}

std::string TOverseerStockRec::ClassName(int ASpecies, int AIndex) {
  const TRecClassInfo* info = ClassInfo(ASpecies, AIndex);
  return info ? info->Name : "";
}

std::string TOverseerStockRec::LongClassName(int ASpecies, int AIndex) {
  const TRecClassInfo* info = ClassInfo(ASpecies, AIndex);
  return info ? info->LongName : "";
}

// Also false for an unknown species or class, so a mob whose class code is out of range is handled
// as not mixed age.
bool TOverseerStockRec::ClassIsMixedAge(int ASpecies, int AIndex) {
  const TRecClassInfo* info = ClassInfo(ASpecies, AIndex);
  return info && info->MixedAge;
}

bool TOverseerStockRec::ClassIsWeaned(int ASpecies, int AIndex) {
  const TRecClassInfo* info = ClassInfo(ASpecies, AIndex);
  return info && info->Weaned;
}

// Visits the mobs in enterprise order, so when a species has more than 30 that qualify, the later
// ones are left out. The records are rebuilt from the plan, so edits made to the rows or to the
// sheep, beef and deer breeding figures since the last update are replaced.
void TOverseerStockRec::UpdateFromTovrel(TPlan& APlan) {
  ClearStock();
  // Counts the qualifying mobs of each species, including those past the limit, so that the
  // message below can tell how many were dropped.
  std::array<int, 4> counters{};
  const TMonthList& months = APlan.GetCal()->GetDisplay().GetMonths();
  const TFarm* farm = APlan.GetOwnerFarm();
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& mob = *mobs.GetMob(m);
      // Skipped before any counting, so these mobs neither take up a row nor appear in the
      // message.
      if (mob.GetOwnership() == osGrazedOff) continue;
      TMobPeriodList& periods = *mob.GetMobPeriods().GetAllUnits();
      // Holds the figures by position in the display months, because the row is not added until
      // the mob is known to have stock.
      std::vector<int32_t> numbers(static_cast<size_t>(months.GetCount()));
      // The sum has 64 bits so that adding the 32-bit month figures cannot overflow.
      int64_t sum = 0;
      for (int i = 0; i < months.GetCount(); ++i) {
        const TMobPeriodSet* month = periods.GetMonthByCode(months.GetMonth(i)->GetCode(), 0);
        // Each month is rounded before it is added, and a month without a period set counts as 0.
        // A mob averaging 0.4 head in every month therefore sums to 0 and gets no row.
        numbers[static_cast<size_t>(i)] = month ? RoundToInt32(month->AvgNumber()) : 0;
        sum += numbers[static_cast<size_t>(i)];
      }
      if (sum <= 0) continue;
      const int species = static_cast<int>(mob.GetSpecies());
      // The order of these tests matters: the range check protects the array index, and the
      // increment must run even when no row will follow. The 30th mob brings the counter to 30 and
      // gets a row; the 31st brings it to 31 and is skipped but still counted.
      if (species < 0 || species > 3 || ++counters[static_cast<size_t>(species)] > kMaxRows) continue;
      TOverseerStockRecClass& row = GetByIndex(species)->AddClass();
      // A range longer than a year: the later occurrence of a calendar month is the one kept.
      for (int i = 0; i < months.GetCount(); ++i)
        row.SetNumber(months.GetMonth(i)->GetMonth(), numbers[static_cast<size_t>(i)]);
      row.MobName = mob.GetName();
      row.StockClass = mob.GetOverseerClass();
      // StockClass must be set before this, as both flags are derived from it and from the
      // species.
      row.MixedAge = ClassIsMixedAge(species, row.StockClass);
      row.Weaned = ClassIsWeaned(species, row.StockClass);
      row.Breed = mob.GetMobClass().GetDamBreed().OverseerBreed();
      const TMobPeriodSet& display = periods.GetDisplay();
      // A mixed-age row takes its mature weight from the display period, any other row from the
      // mob itself.
      row.MatureWt = row.MixedAge ? display.MaxLiveWt() : mob.GetMatureLwt();
      row.LwtStart = display.FirstLwt();
      row.LwtEnd = display.LastLwt();
      row.StartAge = display.FirstAge();
      // The item is chosen by the sex of the mob class and the age at the end of the display
      // period, to go with the end live weight used below. Without a farm or a matching item the
      // carcass weight is 0.
      const TDressingOutItem* dressing =
          farm ? farm->GetDressingOut().GetItem(mob.GetMobClass().GetSex().GetSex(), display.LastAge()) : nullptr;
      row.CarcassWt = dressing ? dressing->GetCarcassWt(row.LwtEnd, display.LastFwt(), false) : 0;
    }
  }

  std::string list;
  // In the order of the counters. Each word ends in a comma and a blank, which the trim below
  // relies on.
  const std::array<const char*, 4> kSpeciesWords = {" Sheep, ", " Beef, ", " Deer, ", " Dairy, "};
  for (size_t s = 0; s < 4; ++s)
    if (counters[s] > kMaxRows) list += std::to_string(counters[s] - kMaxRows) + kSpeciesWords[s];
  if (!list.empty()) {
    // Removes the last separator: 32 sheep mobs and 31 deer mobs give "2 Sheep, 1 Deer, ", which
    // becomes "2 Sheep, 1 Deer".
    list.resize(list.size() - 2);
    MessageOK("Overseer only supports 30 mobs per species.\rSome mobs (" + list + ") have not been included.");
  }

  // Dairy has rows but no entry here, so its breeding figures are not set by the update, and
  // WriteToFields writes none for it.
  const std::array<std::pair<TOverseerStockRecSpecies*, TSpecies>, 3> kBreeding = {
      {{&FSheep, spSheep}, {&FBeef, spBeef}, {&FDeer, spDeer}}};
  for (const auto& [record, species] : kBreeding) {
    record->BirthPct = APlan.GetBirthPct(species);
    record->ReplacementPct = APlan.GetReplacementPct(species);
    // Day and month are set to 0 first because the code below sets them only when the plan has a
    // date above 0. Without this, a species that lost its date would keep the one from the
    // previous update.
    record->SetBirthMonth(0);
    record->SetBirthDay(0);
    record->SetWeanMonth(0);
    record->SetWeanDay(0);
    int year = 0, month = 0, day = 0;
    if (const double birth = APlan.GetBirthDate(species); birth > 0) {
      // Only the day and month are kept; the year is decoded and dropped.
      DecodeDate(birth, year, month, day);
      record->SetBirthDay(day);
      record->SetBirthMonth(month);
    }
    if (const double wean = APlan.GetWeanDate(species); wean > 0) {
      DecodeDate(wean, year, month, day);
      record->SetWeanDay(day);
      record->SetWeanMonth(month);
    }
    record->WeanWt = APlan.GetWeanWt(species);
  }
}

// A field that already exists is found by name and changed in place, so it keeps its position in
// the file; a missing one is appended, in the order of the calls here. The old values are not
// touched.
void TOverseerStockRec::WriteToFields() {
  // This order differs from the species codes, so each record is paired with its suffix directly
  // instead of through GetByIndex. It also sets the order in which missing fields are appended.
  const std::array<std::pair<TOverseerStockRecSpecies*, const char*>, 4> kSpecies = {
      {{&FDairy, "dairy"}, {&FSheep, "sheep"}, {&FBeef, "beef"}, {&FDeer, "deer"}}};
  // July to June, as the file orders the months.
  const std::array<std::pair<int, const char*>, 12> kMonths = {{{7, "July"},
                                                                {8, "Aug"},
                                                                {9, "Sept"},
                                                                {10, "Oct"},
                                                                {11, "Nov"},
                                                                {12, "Dec"},
                                                                {1, "Jan"},
                                                                {2, "Feb"},
                                                                {3, "March"},
                                                                {4, "April"},
                                                                {5, "May"},
                                                                {6, "June"}}};
  for (const auto& [record, suffix] : kSpecies) {
    const std::string tail = std::string("_") + suffix;
    const TOverseerStockRecSpecies& rows = *record;
    // The count tells a reader how many of the 30 list entries are rows; the rest are padding.
    RecSetInt(*this, "count" + tail, rows.Count());
    // Class and breed codes go out one higher than they are held, which keeps 0 for the padding:
    // class 0 is written as 1, and a code of -1 would look the same as an unused entry.
    RecSetList(*this, "stClass" + tail,
               RecList(rows, [](const TOverseerStockRecClass& A) { return std::to_string(A.StockClass + 1); }));
    RecSetList(*this, "stBreed" + tail,
               RecList(rows, [](const TOverseerStockRecClass& A) { return std::to_string(A.Breed + 1); }));
    for (const auto& entry : kMonths) {
      // The number picks the row's figure and the word builds the field name, so 9 with "Sept"
      // fills "stNumberSept_beef" for beef. The words are part of the property names and must keep
      // their uneven spelling.
      const int month = entry.first;
      RecSetList(*this, std::string("stNumber") + entry.second + tail,
                 RecList(rows, [month](const TOverseerStockRecClass& A) { return std::to_string(A.GetNumber(month)); }));
    }
    // Weights and ages are formatted as whole numbers in the text only; the rows keep their
    // decimals.
    RecSetList(*this, "stMatureWeight" + tail,
               RecList(rows, [](const TOverseerStockRecClass& A) { return RecWhole(A.MatureWt); }));
    RecSetList(*this, "stLiveWeightStart" + tail,
               RecList(rows, [](const TOverseerStockRecClass& A) { return RecWhole(A.LwtStart); }));
    RecSetList(*this, "stLiveWeightEnd" + tail,
               RecList(rows, [](const TOverseerStockRecClass& A) { return RecWhole(A.LwtEnd); }));
    RecSetList(*this, "stCarcassWeight" + tail,
               RecList(rows, [](const TOverseerStockRecClass& A) { return RecWhole(A.CarcassWt); }));
    RecSetList(*this, "stAgeStart" + tail,
               RecList(rows, [](const TOverseerStockRecClass& A) { return RecWhole(A.StartAge); }));
  }
  // Set on every write, even when no species has a row.
  FindOrCreateByName("UseStockReconcil").New().SetAsBoolean(true);
  FindOrCreateByName("CalvesMilkPowder").New().SetAsBoolean(false);
  // The position of a name decides which figure it receives: birth percentage, replacement
  // percentage, birth day, birth month, weaning day, weaning month, weaning weight. Every row must
  // keep this order to match the seven calls below.
  const struct {
    TOverseerStockRecSpecies* Record;
    const char* Names[7];
  } kFigures[] = {
      {&FSheep,
       {"LambingPercent", "SheepReplacements", "LambingDay", "LambingMonth", "SheepWeaningDay", "SheepWeaningMonth",
        "SheepWeanWt"}},
      {&FBeef,
       {"CalvingPercent", "BeefReplacements", "CalvingDay", "CalvingMonth", "BeefWeaningDay", "BeefWeaningMonth",
        "BeefWeanWt"}},
      {&FDeer,
       {"FawningPercent", "DeerReplacements", "FawningDay", "FawningMonth", "DeerWeaningDay", "DeerWeaningMonth",
        "DeerWeanWt"}}};
  for (const auto& f : kFigures) {
    RecSetInt(*this, f.Names[0], RoundToInt32(f.Record->BirthPct));
    RecSetInt(*this, f.Names[1], RoundToInt32(f.Record->ReplacementPct));
    // A species without a birth or weaning date has 0 for both day and month, and the zeros are
    // written like any other value.
    RecSetInt(*this, f.Names[2], f.Record->GetBirthDay());
    RecSetInt(*this, f.Names[3], f.Record->GetBirthMonth());
    RecSetInt(*this, f.Names[4], f.Record->GetWeanDay());
    RecSetInt(*this, f.Names[5], f.Record->GetWeanMonth());
    // The only figure here written as a float; a field made by this call has the default pattern
    // "0.0", while an existing one keeps its own.
    FindOrCreateByName(f.Names[6]).New().SetAsFloat(f.Record->WeanWt);
  }
}
