/*
 * Offers the places a mating's weaned offspring can go, and makes a new mob when a create entry is
 * picked. WeanDestinationLists ends both lists with the texts of WeanCreateEntries, and
 * WeanKindFromPosition turns an index in such a list back into a kind by counting from the end.
 * WeanCreateMob takes that kind and uses WeanMobName, WeanMobSex and WeanStartAge to fill in the
 * mob before linking it to the mating. The order of the create entries is therefore a contract
 * between building the lists and reading them back. No state is kept here between calls.
 */
#include "frames/events/rules/wean_stage_rules.h"

#include <cmath>

#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/purchase.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"

namespace {

constexpr double kWeanDaysPerYear = 365;
constexpr double kWeanDaysPerMonth = 30.4;
constexpr float kWeanLambAdjustWool = 1.5f;

std::string WeanCreateText(const std::string& APrefix, const std::string& AOffspring1) {
  return "<Create " + APrefix + " " + AOffspring1 + " Mob>";
}

const char* const kWeanMixedEntry = "<Create Mixed Sex Mob>";

}  // namespace

TWeanLabels WeanLabels(const TMating& AMating) {
  return {AMating.FemalePrefix(), AMating.MalePrefix(), AMating.NeuterPrefix(), AMating.OffspringLabel(),
          AMating.OffspringLabel1()};
}

// Decides both the entries built and how positions are read back, so the two stay in step for each
// species.
bool WeanHasNeuterEntry(TSpecies ASpecies) { return ASpecies == spSheep || ASpecies == spBeef; }

std::vector<std::string> WeanCreateEntries(TSpecies ASpecies, const TWeanLabels& ALabels, bool AFemale) {
  if (AFemale) return {WeanCreateText(ALabels.FemalePrefix, ALabels.Offspring1), kWeanMixedEntry};
  std::vector<std::string> entries{WeanCreateText(ALabels.MalePrefix, ALabels.Offspring1)};
  if (WeanHasNeuterEntry(ASpecies)) entries.push_back(WeanCreateText(ALabels.NeuterPrefix, ALabels.Offspring1));
  entries.push_back(kWeanMixedEntry);
  return entries;
}

// The counterpart of WeanCreateEntries: a change to the order or number of entries there has to be
// made here too. In a sheep male list of 5 entries, index 4 is mixed, 3 neuter, 2 male, and 1 and
// 0 give wmkNone. In a deer male list of 5, index 3 is already male, as there is no neuter entry.
TWeanMobKind WeanKindFromPosition(TSpecies ASpecies, bool AFemale, int AIndex, int ACount) {
  if (AIndex < 0 || AIndex >= ACount) return wmkNone;
  const int fromEnd = ACount - 1 - AIndex;  // 0 for the last entry
  if (fromEnd == 0) return wmkMixed;
  if (AFemale) return fromEnd == 1 ? wmkFemale : wmkNone;
  if (!WeanHasNeuterEntry(ASpecies)) return fromEnd == 1 ? wmkMale : wmkNone;
  if (fromEnd == 1) return wmkNeuter;
  return fromEnd == 2 ? wmkMale : wmkNone;
}

TSexType WeanMobSex(TSpecies ASpecies, TWeanMobKind AKind) {
  // Rows: female, male, neuter, mixed; columns: sheep, beef, deer, dairy.
  static const TSexType kSexes[4][kSpeciesCount] = {
      {sxEwe, sxHeifer, sxHind, sxDairyHeifer},
      {sxRam, sxBull, sxStag, sxDairyBull},
      {sxWether, sxSteer, sxStag, sxDairyBull},
      {sxMixedSheep, sxMixedBeef, sxMixedDeer, sxMixedDairy},
  };
  if (AKind == wmkNone || ASpecies >= kSpeciesCount) return sxEwe;
  // wmkNone is 0 and has no row, so the subtraction puts wmkFemale at row 0 and wmkMixed at row 3.
  // Reordering TWeanMobKind or the species means reordering the table.
  return kSexes[AKind - wmkFemale][ASpecies];
}

std::string WeanMobName(const TWeanLabels& ALabels, TWeanMobKind AKind) {
  switch (AKind) {
    case wmkFemale: return ALabels.FemalePrefix + " " + ALabels.Offspring;
    case wmkMale: return ALabels.MalePrefix + " " + ALabels.Offspring;
    case wmkNeuter: return ALabels.NeuterPrefix + " " + ALabels.Offspring;
    case wmkMixed: return "Mixed " + ALabels.Offspring;
    case wmkNone: break;
  }
  return {};
}

// Born on day 1000 with the run starting on day 1243, the offspring are 243 days old: 243 / 30.4 =
// 7.99, so 8 months. A birth after the run start gives a negative age.
int WeanStartAge(double ARunStart, double ABirthDate, bool AWrap) {
  double days = ARunStart - ABirthDate;
  // A difference of 800 days becomes 435, then 70, which is 2 months; -400 becomes -35, which is
  // -1. Exactly 365 or -365 is left alone.
  if (AWrap) {
    while (days < -kWeanDaysPerYear) days += kWeanDaysPerYear;
    while (days > kWeanDaysPerYear) days -= kWeanDaysPerYear;
  }
  return static_cast<int>(std::nearbyint(days / kWeanDaysPerMonth));
}

TMob* WeanCreateMob(TMating& AMating, TMob& ADamMob, TWeanMobKind AKind, bool AFemale, bool ALongTerm) {
  auto* mobs = dynamic_cast<TMobList*>(ADamMob.GetMobList());
  // Tested before anything is added, so a refusal here leaves the mob list as it was.
  if (AKind == wmkNone || !mobs) return nullptr;
  const TSpecies species = ADamMob.GetSpecies();
  TMob* mob = mobs->AddSpeciesItem(species);
  if (!mob) return nullptr;
  mob->SetAdjustMatureWt(ADamMob.GetAdjustMatureWt());
  mob->SetMixedAge(false);
  mob->SetClassBreeds(ADamMob.GetDamBreed(), AMating.GetMate().GetSireBreed().GetBreed());
  // Null for other species, which makes the wool steps below apply to sheep only.
  auto* sheep = dynamic_cast<TSheep*>(mob);
  if (const auto* damSheep = dynamic_cast<const TSheep*>(&ADamMob); sheep && damSheep)
    sheep->SetWoolType(damSheep->GetWoolType());
  const bool wrap = ALongTerm && ADamMob.GetMixedAge();
  mob->SetStartAge(WeanStartAge(AMating.RunStart(), AMating.GetBirthDate(), wrap));
  mob->GetEvents().GetInitialEvent().Clear();
  const std::string name = mobs->UniqueName(WeanMobName(WeanLabels(AMating), AKind), true);
  // The name is stored under the code of the run's first month; a mob without a calendar gets no
  // name here.
  if (const TCalendar* cal = mob->GetMobCalendar()) mob->GetNames().SetByCode(cal->GetRun().GetStart1Code(), name);
  if (sheep) sheep->SetAdjustWool(kWeanLambAdjustWool);
  mob->GetMobClass().GetSex().SetSex(WeanMobSex(species, AKind));
  // The list the entry came from decides the side, not the kind: a mixed mob can be made from
  // either list.
  if (AFemale)
    AMating.GetWean().SetMobFemale(mob);
  else
    AMating.GetWean().SetMobMale(mob);
  // Comes last, when the breeds, start age, sex and link to the mating are already in place.
  mob->InitialiseLwgs();
  return mob;
}

TWeanDestinationLists WeanDestinationLists(const TMobList& AMobs, const TMob& ADamMob, const TWeanLabels& ALabels,
                                           double AWeanDate, int AMonthCode, bool ALongTerm) {
  TWeanDestinationLists lists;
  lists.Female.push_back({"<None>", nullptr});
  lists.Male.push_back({"<None>", nullptr});
  const bool anyYoungMob = ALongTerm && ADamMob.GetMixedAge();
  for (int i = 0; i < AMobs.GetCount(); ++i) {
    TMob* mob = AMobs.GetMob(i);
    if (!mob) continue;
    // A mob that fails GetCanBeWeaned still gets in when the dam mob is mixed-age on a long-term
    // farm and the mob itself is not.
    if (!mob->GetCanBeWeaned(AWeanDate, true) && !(anyYoungMob && !mob->GetMixedAge())) continue;
    const TSexObject& sex = mob->GetMobClass().GetSex();
    const std::string name = mob->GetMostRecentName(AMonthCode);
    // The two tests overlap on purpose: a mixed-sex mob passes both and appears in both lists.
    if (sex.IsFemale() || sex.IsMixed()) lists.Female.push_back({name, mob});
    if (!sex.IsFemale()) lists.Male.push_back({name, mob});
  }
  const TSpecies species = ADamMob.GetSpecies();
  // These entries carry a null mob just as "<None>" does, so only their position tells them apart.
  // They have to stay last for WeanKindFromPosition to work.
  for (std::string& text : WeanCreateEntries(species, ALabels, true)) lists.Female.push_back({std::move(text), nullptr});
  for (std::string& text : WeanCreateEntries(species, ALabels, false)) lists.Male.push_back({std::move(text), nullptr});
  return lists;
}
