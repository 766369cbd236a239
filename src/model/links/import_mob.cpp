/*
 * Holds one animal group's attributes as received texts and derives from them what a mob needs: a
 * name, sex, breed and age, and tests of whether the group fits a given mob. The text setters
 * share one filter that turns "null" into empty text, so the derived getters can take empty as
 * missing. Those getters compute from the stored texts at each call, and ApplyPropertiesTo
 * combines them to fill a mob. Child ids 0 to 8 also give the order of the legacy stream; the
 * group identifier, id 9, is a child but has no place in that stream.
 */
#include "model/links/import_mob.h"

#include <cmath>

#include "common/day_number.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/value_text.h"
#include "platform/clock/clock.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "common/text/text_utils.h"
#include "model/links/import_event_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "common/series/monthly_string.h"
#include "model/stock/breed_object.h"
#include "model/stock/breed_type.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"

namespace {

constexpr int kBalanceAfter = 7003;  // legacy streams above it hold the balance

// Indexed by own child id, so the order must match the cases of GetChild. "GroupID" stands last
// here although its member is declared right after the group name.
const char* const kImportMobChildNames[TImportMob::kChildren] = {"Breed",   "Fertility", "GroupName", "SeasonBorn", "Sex",
                                                        "Species", "Use",       "Balance",   "Events",     "GroupID"};

// The service sends "null" for a missing attribute.
void SetReceived(TUndoString& AValue, std::string_view AText) { AValue.SetValue(AText == "null" ? "" : AText); }

// Removes AWhat from AText, every occurrence or only the first; an empty AWhat removes nothing.
void RemoveText(std::string& AText, std::string_view AWhat, bool AEvery) {
  // An empty search text is found at once and erasing it changes nothing, so the loop below would
  // not end when every occurrence is asked for.
  if (AWhat.empty()) return;
  // The search goes on from the place of the removal, so text joined across that place is not
  // looked at again: taking "ab" out of "aabb" leaves "ab".
  for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at)) {
    AText.erase(at, AWhat.size());
    if (!AEvery) return;
  }
}

// Changes the letters a to z and leaves other bytes as they are, whatever the locale.
std::string AsciiUpper(std::string_view AText) {
  std::string result(AText);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

std::string AsciiLower(std::string_view AText) {
  std::string result(AText);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

// Each part brings its own blank in front, so a name built from parts starts with one. GetName
// takes it off, GetName1 leaves it on.
void AppendPart(std::string& AText, std::string_view APart) {
  if (APart.empty()) return;
  AText += ' ';
  AText += APart;
}

}  // namespace

TImportMob::TImportMob(TUndoObject* AParent)
    : TUndoObject(AParent),
      FBreed(std::make_unique<TUndoString>(this)),
      FFertility(std::make_unique<TUndoString>(this)),
      FGroupName(std::make_unique<TUndoString>(this)),
      FGroupID(std::make_unique<TUndoString>(this)),
      FSeasonBorn(std::make_unique<TUndoString>(this)),
      FSex(std::make_unique<TUndoString>(this)),
      FSpecies(std::make_unique<TUndoString>(this)),
      FUse(std::make_unique<TUndoString>(this)),
      FEvents(std::make_unique<TImportEventList>(this)),
      FBalance(std::make_unique<TUndoInteger>(this)) {}

TImportMob::~TImportMob() = default;

std::string TImportMob::GetBreed() const { return FBreed->GetValue(); }

void TImportMob::SetBreed(std::string_view AValue) { SetReceived(*FBreed, AValue); }

std::string TImportMob::GetFertility() const { return FFertility->GetValue(); }

void TImportMob::SetFertility(std::string_view AValue) { SetReceived(*FFertility, AValue); }

std::string TImportMob::GetGroupName() const { return FGroupName->GetValue(); }

void TImportMob::SetGroupName(std::string_view AValue) { SetReceived(*FGroupName, AValue); }

std::string TImportMob::GetGroupID() const { return FGroupID->GetValue(); }

void TImportMob::SetGroupID(std::string_view AValue) { SetReceived(*FGroupID, AValue); }

std::string TImportMob::GetSeasonBorn() const { return FSeasonBorn->GetValue(); }

void TImportMob::SetSeasonBorn(std::string_view AValue) { SetReceived(*FSeasonBorn, AValue); }

std::string TImportMob::GetSex() const { return FSex->GetValue(); }

void TImportMob::SetSex(std::string_view AValue) { SetReceived(*FSex, AValue); }

std::string TImportMob::GetSpecies() const { return FSpecies->GetValue(); }

void TImportMob::SetSpecies(std::string_view AValue) { SetReceived(*FSpecies, AValue); }

std::string TImportMob::GetUse() const { return FUse->GetValue(); }

void TImportMob::SetUse(std::string_view AValue) { SetReceived(*FUse, AValue); }

int32_t TImportMob::GetBalance() const { return FBalance->GetValue(); }

void TImportMob::SetBalance(int32_t AValue) { FBalance->SetValue(AValue); }

bool TImportMob::IsSameAs(const TImportMob& AOther) const {
  if (GetBreed() != AOther.GetBreed() || GetFertility() != AOther.GetFertility()) return false;
  const std::string id = GetGroupID();
  // The identifier outranks the group name, so a group that was renamed but kept its identifier
  // still matches. Swapping the two groups can change the answer: identifier "7" against none is
  // false, while none against "7" goes on to compare names.
  if (!id.empty()) {
    if (id != AOther.GetGroupID()) return false;
  } else if (GetGroupName() != AOther.GetGroupName()) {
    return false;
  }
  return GetSeasonBorn() == AOther.GetSeasonBorn() && GetSex() == AOther.GetSex() &&
         GetSpecies() == AOther.GetSpecies() && GetUse() == AOther.GetUse();
}

// Joins all the parts first, then removes words that say the same thing twice. Breed "Romney",
// season "2019", group name "Ewe Hoggets", sex "Female", fertility "Fertile" and species "Sheep"
// give "Romney 2019 Born Ewe Hoggets Female"; "Ewe" then takes out "Female", and the blank before
// it stays at the end.
std::string TImportMob::GetName() const {
  const std::string species = GetSpecies();
  const std::string season = GetSeasonBorn();
  const std::string groupName = GetGroupName();
  const std::string sex = GetSex();
  const std::string fertility = GetFertility();
  std::string name;
  AppendPart(name, GetBreed());
  AppendPart(name, GetUse());
  // Season "2019" is left out when the group name is "Lambs 2019", but gives " 2019 Born" when it
  // is "Lambs".
  if (!season.empty() && groupName.find(season) == std::string::npos) AppendPart(name, season + " Born");
  AppendPart(name, groupName);
  AppendPart(name, sex);
  if (fertility != "Fertile") AppendPart(name, fertility);
  // Makes sure the name has at least one character, which front() below needs. This fallback has
  // no leading blank, so the next line tests for one before erasing.
  if (name.empty()) name = species.empty() ? "Unknown" : species;
  if (name.front() == ' ') name.erase(0, 1);
  // Capitalises the first lower-case "born", which can come in with the group name, to agree with
  // the " Born" added above.
  if (const size_t born = name.find("born"); born != std::string::npos) name[born] = 'B';
  RemoveText(name, species, true);
  RemoveText(name, AsciiLower(species), true);
  // The words of the name that already say the sex or the fertility; each test reads the name as it is by then.
  if (AsciiUpper(name).find("EWE") != std::string::npos) RemoveText(name, sex, true);
  // From here on just the first occurrence goes, while the ewe test above removes the sex
  // everywhere. An empty sex or fertility removes nothing.
  if (AsciiUpper(name).find("RAM") != std::string::npos) RemoveText(name, sex, false);
  if (AsciiUpper(name).find("WETHER") != std::string::npos) RemoveText(name, fertility, false);
  if (AsciiUpper(name).find("COW") != std::string::npos) RemoveText(name, sex, false);
  if (AsciiUpper(name).find("BULL") != std::string::npos) RemoveText(name, sex, false);
  if (AsciiUpper(name).find("STEER") != std::string::npos) RemoveText(name, fertility, false);
  // The trimmed text serves for the test alone; the name returned keeps its blanks.
  return TrimBlanks(name).empty() ? "Unknown" : name;
}

// Breed "Angus", group name "2020 Calves" and species "Cattle" first give " Angus 2020 Calves
// Cows". Removing the year leaves two blanks side by side, which become one: " Angus Calves Cows".
std::string TImportMob::GetName1() const {
  const std::string species = GetSpecies();
  std::string name;
  AppendPart(name, GetBreed());
  AppendPart(name, GetUse());
  AppendPart(name, GetGroupName());
  if (species == "Sheep") name += " Ewes";
  else if (species == "Cattle") name += " Cows";
  else if (species == "Deer") name += " Hinds";
  RemoveText(name, species, true);
  RemoveText(name, AsciiLower(species), true);
  RemoveText(name, GetSex(), true);
  RemoveText(name, GetFertility(), true);
  RemoveText(name, "Born", true);
  RemoveText(name, "born", true);
  int year = 0, month = 0, day = 0;
  // The current year is the upper end of the years removed, so a group name holding a later year
  // keeps it until the clock reaches that year.
  DecodeDate(GetClock().Now(), year, month, day);
  for (int y = 2000; y <= year; ++y) RemoveText(name, std::to_string(y), true);
  name = ReplaceAll(name, "  ", " ");
  return TrimBlanks(name).empty() ? "Dams" : name;
}

bool TImportMob::GetIsNeuter() const { return GetFertility() == "Neutered"; }

// Neutering outranks the sex, so at most one of the neuter, female and male tests holds for a
// group. None holds when the sex is neither word and the group is not neutered.
bool TImportMob::GetIsFemale() const { return GetSex() == "Female" && !GetIsNeuter(); }

bool TImportMob::GetIsMale() const { return GetSex() == "Male" && !GetIsNeuter(); }

int TImportMob::GetYearBorn() const {
  const std::string season = GetSeasonBorn();
  // Missing and unreadable seasons both end as 0, which GetIsMixedAge takes as no known year, so
  // callers need not handle a conversion error.
  if (season.empty()) return 0;
  try {
    return value_text::ParseInteger(season);
  } catch (const TConvertError&) {
    return 0;
  }
}

bool TImportMob::GetIsMixedAge() const {
  return GetYearBorn() == 0 || AsciiUpper(GetGroupName()).find("MIXED AGE") != std::string::npos;
}

// The rows here and in GetValueByRow must stay in step, or a caption would stand beside another
// attribute's value.
std::string TImportMob::GetNameByRow(int ARow) {
  static const char* const kRows[] = {"Species",    "Breed", "Use",       "Born",   "Group ID",
                                      "Group Name", "Sex",   "Fertility", "Balance"};
  return ARow >= 0 && ARow < 9 ? kRows[ARow] : "";
}

std::string TImportMob::GetValueByRow(int ARow) const {
  switch (ARow) {
    case 0: return GetSpecies();
    case 1: return GetBreed();
    case 2: return GetUse();
    case 3: return GetSeasonBorn();
    case 4: return GetGroupID();
    case 5: return GetGroupName();
    case 6: return GetSex();
    case 7: return GetFertility();
    case 8: return std::to_string(GetBalance());
    default: return {};
  }
}

// Looks at the identifier or name alone, so groups that differ in breed, sex or season still count
// as the same here, unlike in IsSameAs.
bool TImportMob::IsSameGroup(const TImportMob& AOther) const {
  const std::string id = GetGroupID();
  return id.empty() ? GetGroupName() == AOther.GetGroupName() : id == AOther.GetGroupID();
}

// Sex and fertility are tested separately, without the precedence GetIsMale gives to neutering: a
// neutered group of male sheep fits both sxRam and sxWether. The mixed sex of the group's own
// species accepts any group.
bool TImportMob::IsCompatibleSex(int ASex) const {
  const std::string species = GetSpecies();
  const std::string sex = GetSex();
  if (species == "Sheep") {
    switch (ASex) {
      case sxEwe: return sex == "Female";
      case sxRam: return sex == "Male";
      case sxWether: return GetFertility() == "Neutered";
      default: return ASex == sxMixedSheep;
    }
  }
  // The service's one cattle species covers both the beef and the dairy sexes of a mob.
  if (species == "Cattle") {
    switch (ASex) {
      case sxHeifer:
      case sxDairyHeifer: return sex == "Female";
      case sxBull:
      case sxDairyBull: return sex == "Male";
      case sxSteer: return GetFertility() == "Neutered";
      case sxMixedBeef:
      case sxMixedDairy: return true;
      default: return false;
    }
  }
  if (species == "Deer") {
    switch (ASex) {
      case sxHind: return sex == "Female";
      case sxStag: return sex == "Male";
      default: return ASex == sxMixedDeer;
    }
  }
  // A group of no species, or of another one, is not restricted by sex.
  return true;
}

bool TImportMob::IsCompatibleAge(double ABirthDate) const {
  double season = 0;
  try {
    season = value_text::ParseNumber(GetSeasonBorn());
  } catch (const TConvertError&) {
    season = 0;
  }
  int year = 0, month = 0, day = 0;
  DecodeDate(ABirthDate, year, month, day);
  // Season "2018" fits a birth date in 2019, a difference of 1, but not one in 2020, a difference
  // of 2. An unreadable season counts as year 0 and so fails for any present-day date.
  return std::fabs(season - year) < 2;
}

// Attributes are only ever cleared here, so combining with one group after another leaves just the
// values shared by all of them. The balance and the events stay as they were.
void TImportMob::CombineWith(const TImportMob& AOther) {
  const auto keepShared = [](TUndoString& AMine, const std::string& AOthers) {
    if (AMine.GetValue() != AOthers) AMine.SetValue("");
  };
  keepShared(*FBreed, AOther.GetBreed());
  keepShared(*FFertility, AOther.GetFertility());
  keepShared(*FGroupName, AOther.GetGroupName());
  keepShared(*FGroupID, AOther.GetGroupID());
  keepShared(*FSeasonBorn, AOther.GetSeasonBorn());
  keepShared(*FSex, AOther.GetSex());
  keepShared(*FSpecies, AOther.GetSpecies());
  keepShared(*FUse, AOther.GetUse());
}

namespace {

// The sexes a mob can be given within one species. Neuter counts only when HasNeuter is true;
// otherwise it repeats Mixed to fill the place.
struct TImportSexes {
  TSexType Mixed, Female, Male;
  bool HasNeuter;
  TSexType Neuter;
};

// Species other than sheep, beef and deer get the dairy sexes.
TImportSexes ImportSexesOf(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep: return {sxMixedSheep, sxEwe, sxRam, true, sxWether};
    case spBeef: return {sxMixedBeef, sxHeifer, sxBull, true, sxSteer};
    case spDeer: return {sxMixedDeer, sxHind, sxStag, false, sxMixedDeer};
    default: return {sxMixedDairy, sxDairyHeifer, sxDairyBull, false, sxMixedDairy};
  }
}

std::string ImportUpper(std::string AText) {
  for (char& c : AText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return AText;
}

}  // namespace

void TImportMob::ApplyPropertiesTo(TMob& AMob, bool AOffspring) const {
  const TCalendar* cal = AMob.GetCal();
  // Without a calendar the name is stored under month code 0, and the start age further down is
  // left alone.
  const int firstMonth = cal ? cal->GetRun().GetStart1Code() : 0;
  AMob.GetNames().SetByCode(firstMonth, AOffspring ? GetName1() : GetName());

  // The species is the mob's, not the group's, since a group of cattle may go into a beef or a
  // dairy mob and their sex codes differ.
  const TImportSexes sexes = ImportSexesOf(AMob.GetSpecies());
  // Later tests override earlier ones, so the offspring case must come last: that mob holds the
  // dams and is female whatever the group says. A neutered group stays mixed where the species has
  // no neuter sex.
  TSexType sex = sexes.Mixed;
  if (GetIsFemale()) sex = sexes.Female;
  if (GetIsMale()) sex = sexes.Male;
  if (GetIsNeuter() && sexes.HasNeuter) sex = sexes.Neuter;
  if (AOffspring) sex = sexes.Female;
  AMob.GetMobClass().GetSex().SetSex(sex);

  AMob.SetMixedAge(GetIsMixedAge() || AOffspring);
  // The start age needs a single known birth year and a run to measure from. Mixed age is set
  // first because this test reads it back from the mob.
  if (!AMob.GetMixedAge() && cal) {
    const double start = cal->GetRun().GetStartDate();
    int year = 0, month = 0, day = 0;
    DecodeDate(start, year, month, day);
    const int born = GetYearBorn();
    // For a run starting 1 July 2021 and a group born in 2019 the difference is 2, so the age
    // counts from 1 September 2019: 669 days / 30.4375 is 21.98, cut to 21 months. A birth year of
    // 2017 gives 4 and makes the mob mixed age.
    if (year - born < 4) {
      double september = 0;
      // A birth year that cannot be made into a date falls back to mixed age.
      if (TryEncodeDate(born, 9, 1, september))
        AMob.SetStartAge(static_cast<int>(std::fabs(start - september) / 30.4375));
      else
        AMob.SetMixedAge(true);
    } else {
      AMob.SetMixedAge(true);
    }
  }

  const std::string breed = ImportUpper(GetBreed());
  // The loop does not stop at a match. A breed text that equals no known name leaves the mob's
  // sire and dam breeds untouched.
  for (int b = 0; b < kBreedCount; ++b) {
    const TBreedObject named(nullptr, static_cast<TBreedType>(b));
    if (breed != ImportUpper(named.GetName())) continue;
    AMob.GetMobClass().GetSireBreed().SetBreed(static_cast<TBreedType>(b));
    AMob.GetMobClass().GetDamBreed().SetBreed(static_cast<TBreedType>(b));
  }
}

TUndoObject* TImportMob::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FBreed.get();
    case 1: return FFertility.get();
    case 2: return FGroupName.get();
    case 3: return FSeasonBorn.get();
    case 4: return FSex.get();
    case 5: return FSpecies.get();
    case 6: return FUse.get();
    case 7: return FBalance.get();
    case 8: return FEvents.get();
    case 9: return FGroupID.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TImportMob::GetChildName(int AIndex) const {
  // Own ids start after the base class's children; the range test keeps the array index within the
  // names.
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kImportMobChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// Fields are read by position, so the order must match WriteStream. The group identifier is not
// read and keeps the value it had.
void TImportMob::ReadStream(TMemoryStream& AStream) {
  FBreed->ReadStream(AStream);
  FFertility->ReadStream(AStream);
  FGroupName->ReadStream(AStream);
  FSeasonBorn->ReadStream(AStream);
  FSex->ReadStream(AStream);
  FSpecies->ReadStream(AStream);
  FUse->ReadStream(AStream);
  // Reading a balance from an older stream would consume the start of the events, so it is skipped
  // and the balance stays unchanged.
  if (GetStreamVersion() > kBalanceAfter) FBalance->ReadStream(AStream);
  FEvents->ReadStream(AStream);
}

// The balance is written whatever the stream version, so the data reads back correctly only under
// a version above kBalanceAfter.
void TImportMob::WriteStream(TMemoryStream& AStream) const {
  FBreed->WriteStream(AStream);
  FFertility->WriteStream(AStream);
  FGroupName->WriteStream(AStream);
  FSeasonBorn->WriteStream(AStream);
  FSex->WriteStream(AStream);
  FSpecies->WriteStream(AStream);
  FUse->WriteStream(AStream);
  FBalance->WriteStream(AStream);
  FEvents->WriteStream(AStream);
}
