/*
 * Turns a mob's stored state into the texts, numbers and item lists of its property page, and
 * writes the choices made there back to the mob. Ages, captions and the way back from a typed age
 * rest on the same two days, taken from the calendar's display range, so they have to change
 * together. Contract kinds and ownerships travel as item indexes, which ties the order of each
 * item list to the code that reads the index. Choosing a kind or an ownership can also unlink the
 * mob's contract.
 */
#include "frames/pages/mob_sheet_values.h"

#include <cmath>

#include "common/month_code.h"
#include "common/persist/undo_object_pointer.h"
#include "common/text/date_time_format.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/stock/breed_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "platform/prompt/message_prompt.h"

namespace mob_sheet {

namespace {

// Puts year and month on one scale, so a difference counts months across a year's end: month 11 of
// 2003 is 24047 and month 2 of 2004 is 24050, 3 apart.
int MonthIndex(const TMonthRange& ARange) { return ARange.GetStart1Year() * 12 + ARange.GetStart1Month(); }

// The day whose age a field shows: the display range's first day, or the day after its last.
double ShownAgeDate(const TCalendar& ACal, bool AAtEnd) {
  return AAtEnd ? ACal.GetDisplay().GetEndDate() + 1 : ACal.GetDisplay().GetStartDate();
}

}  // namespace

// With a run from July and a display range of 12 months from September, the offsets are 2 and 14.
// Without a calendar the offset is 0, matching ShownAge, which then shows the stored start age
// itself.
int ShownAgeOffset(const TMob& AMob, bool AAtEnd) {
  const TCalendar* cal = AMob.GetMobCalendar();
  if (!cal) return 0;
  const int toFirst = MonthIndex(cal->GetDisplay()) - MonthIndex(cal->GetRun());
  return AAtEnd ? toFirst + cal->GetDisplay().GetCount() : toFirst;
}

std::string AgeCaption(const TMob& AMob, bool AAtEnd) {
  const TCalendar* cal = AMob.GetMobCalendar();
  if (!cal) return "Age";
  return "Age in " + FormatDateTime("mmm yy", ShownAgeDate(*cal, AAtEnd));
}

int ShownAge(const TMob& AMob, bool AAtEnd) {
  const TCalendar* cal = AMob.GetMobCalendar();
  const float age = cal ? AMob.GetAgeByDate(ShownAgeDate(*cal, AAtEnd)) : static_cast<float>(AMob.GetStartAge());
  // nearbyint goes by the current rounding mode, by default to even: 6.5 gives 6 and 7.5 gives 8.
  // The cast alone would cut 6.9 down to 6.
  return static_cast<int>(std::nearbyint(age));
}

// Undoes the shift in whole months: 20 typed where the offset is 14 stands for a start age of 6. A
// value below the offset comes out negative.
int StartAgeFromShown(const TMob& AMob, int AValue, bool AAtEnd) { return AValue - ShownAgeOffset(AMob, AAtEnd); }

std::string BirthMonthText(const TMob& AMob, int ADelta) {
  // The sign is turned because an older mob was born earlier: a delta of 3 moves a birth in May
  // back to February.
  return FormatDateTime("mmm yyyy", IncMonth(AMob.BirthDate(), -ADelta));
}

std::vector<std::string> ImportedGroupNames(const TMob& AMob) {
  std::vector<std::string> names;
  // The order of these two ages is the order of the names, which follow list order within each age
  // and keep duplicates.
  for (const int age : {imAdult, imOffspring}) {
    const TImportMobList* list = AMob.GetImportMobs().GetByAge(age);
    for (int i = 0; i < list->GetCount(); ++i)
      names.push_back(list->GetMob(i)->GetName() + (age == imOffspring ? " (Offspring)" : ""));
  }
  return names;
}

std::string RemoveGroupCaption(const std::string& ASelected) {
  return "Remove " + (ASelected.empty() ? std::string("this ZUZ mob") : ASelected);
}

std::string AssignGroupCaption(const std::string& ASelected) {
  return "Assign " + (ASelected.empty() ? std::string("this ZUZ mob") : ASelected) + " to another Tovrel mob...";
}

std::string AssignAllGroupsCaption(int ACount) {
  // Counts of 0 and 1 both read "all", 2 reads "both", and 3 reads "all 3".
  const std::string which = ACount < 2 ? "all" : ACount == 2 ? "both" : "all " + std::to_string(ACount);
  return "Assign " + which + " ZUZ mobs to another Tovrel mob...";
}

const std::vector<std::string>& ContractKindItems() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<std::string> items = {"Grazing", "Weight Gain", "Dry Matter Eaten"};
  return items;
}

// Several types share an index, so the index alone can't give the type back; ContractTypeForKind
// needs the current type as well. A type not listed here shows as item 0.
int ContractKindIndex(TContractType AType) {
  switch (AType) {
    case ctByWeightGain:
      return 1;
    case ctByDMAge:
    case ctByDMMonth:
      return 2;
    default:
      return 0;
  }
}

bool ContractTypeInKind(TContractType AType, int AIndex) {
  switch (AIndex) {
    case 0:
      return AType == ctByAge || AType == ctByMonth;
    case 1:
      return AType == ctByWeightGain;
    case 2:
      return AType == ctByDMAge || AType == ctByDMMonth;
    default:
      return false;
  }
}

// Grazing chosen for a ctByMonth mob keeps ctByMonth, while a ctByDMMonth mob becomes ctByAge.
TContractType ContractTypeForKind(TContractType ACurrent, int AIndex) {
  if (ContractTypeInKind(ACurrent, AIndex)) return ACurrent;
  return AIndex == 1 ? ctByWeightGain : AIndex == 2 ? ctByDMAge : ctByAge;
}

void ChooseContractKind(TMob& AMob, int AIndex) {
  const TContractType type = ContractTypeForKind(AMob.GetContractType(), AIndex);
  if (type != AMob.GetContractType()) AMob.SetContractType(type);
  // The linked contract is judged by its own type, not the mob's: a ctByDMAge contract stays
  // linked to a ctByDMMonth mob, as both belong to kind 2. A null link fails the cast and needs no
  // removal.
  const auto* contract = dynamic_cast<const TContract*>(AMob.GetContractPointer().GetObject());
  if (contract && !ContractTypeInKind(contract->GetContractType(), AIndex)) AMob.GetContractPointer().SetObject(nullptr);
}

TContractItems ContractItems(TContractLists& AContracts, int AIndex) {
  TContractItems items;
  switch (AIndex) {
    case 1:
      AContracts.GetByWeightGain().FillItemList(items);
      break;
    case 2:
      AContracts.GetDryMatter().FillItemList(items);
      break;
    // Other indexes fall back to grazing, as ContractKindIndex does for other types.
    default:
      AContracts.GetGrazing().FillItemList(items);
  }
  return items;
}

const std::vector<std::string>& OwnershipItems() {
  static const std::vector<std::string> items = {"Normal", "Grazing On-Farm", "Grazing Off-Farm"};
  return items;
}

bool ChooseOwnership(TMob& AMob, int AIndex) {
  const TOwnership ownership = AIndex == 1 ? osGrazedOn : AIndex == 2 ? osGrazedOff : osNormal;
  // Both refusals come before the first write, so a refused choice leaves events, ownership and
  // contract as they were. "Normal" skips the checks.
  if (ownership != osNormal) {
    TEventList& events = AMob.GetEvents();
    bool weanIn = false;
    bool trades = false;
    // The whole list is scanned before anything is asked, so a wean-in refuses at once even when a
    // sale stands earlier in the list.
    for (int i = 0; i < events.GetCount(); ++i) {
      const int type = events.GetEvent(i)->GetEventType();
      weanIn = weanIn || type == etWeanIn;
      trades = trades || type == etSale || type == etPurchase;
    }
    if (weanIn) {
      GetMessagePrompt().Show("Grazer mobs may not have animals being weaned in.", TPromptKind::Information, {});
      return false;
    }
    if (trades) {
      const TPromptButton answer = GetMessagePrompt().Show(
          "Sales and Purchases will be converted to Transfers, with possible loss of pricing information. Continue?",
          TPromptKind::Warning, {TPromptButton::Yes, TPromptButton::No});
      if (answer != TPromptButton::Yes) return false;
      events.ConvertEvents(true);
    }
  }
  AMob.SetOwnership(ownership);
  // A move between the two grazing ownerships keeps the contract.
  if (ownership == osNormal && AMob.GetContractPointer().GetObject()) AMob.GetContractPointer().SetObject(nullptr);
  return true;
}

TAcquire* OpeningStateEvent(TMob& AMob) {
  const TCalendar* cal = AMob.GetMobCalendar();
  if (!cal) return nullptr;
  const int first = cal->GetDisplay().GetStart1Code();
  if (first == cal->GetRun().GetStart1Code()) return &AMob.GetEvents().GetInitialEvent();
  // Has to precede the lookup, which would otherwise search for an event not made yet.
  AMob.GetMobPeriods().GetAllUnits()->RunIfNeeded();
  TEventList& events = AMob.GetEvents();
  // An event of another class becomes null here, so callers must be ready for none.
  return dynamic_cast<TAcquire*>(events.FindByUID(events.GetMonthInitialUID(1, first)));
}

bool ChooseBreed(TMob& AMob, const std::string& AName, bool ASire) {
  const TBreedObject* breed = GetBreedList().FindByName(AName, AMob.GetSpecies());
  if (!breed) return false;
  TMobClass& mobClass = AMob.GetMobClass();
  // For a dairy mob a dam choice writes both breeds, but a sire choice writes the sire breed
  // alone.
  if (ASire || AMob.GetSpecies() == spDairy) mobClass.GetSireBreed().SetBreed(breed->GetBreed());
  if (!ASire) mobClass.GetDamBreed().SetBreed(breed->GetBreed());
  return true;
}

std::string CSVValue(const std::string& AText) {
  if (AText.find_first_of(",\"") == std::string::npos) return AText;
  // The text 5" tag, red becomes "5"" tag, red".
  std::string out = "\"";
  for (const char ch : AText) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

std::vector<std::string> CSVLines(const TMob& AMob) {
  std::string species;
  SpeciesToString(AMob.GetSpecies(), species);
  const TOwnership ownership = AMob.GetOwnership();
  // Only the names go through CSVValue; the age and ownership texts can't hold a comma or quote.
  return {"Species," + CSVValue(species),
          "Breed," + CSVValue(AMob.GetMobClass().GetDamBreed().GetName()),
          "Sex," + CSVValue(AMob.GetMobClass().GetSex().GetName()),
          "Start Age," + (AMob.GetMixedAge() ? std::string("Mixed") : std::to_string(AMob.GetStartAge())),
          std::string("Ownership,") + (ownership == osGrazedOn    ? "Grazing On"
                                       : ownership == osGrazedOff ? "Grazing Off"
                                                                  : "Normal")};
}

}  // namespace mob_sheet
