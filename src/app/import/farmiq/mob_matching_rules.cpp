/*
 * Works out what the mob matching dialog shows and allows, then carries out a drop on the lists.
 * The dragged groups are boiled down into a TSelSpecies, which MobMatchItems uses to enable or
 * disable each entry it builds from the plan. The entries keep plain pointers to mobs and
 * enterprises of that plan, so they have to be rebuilt when those change. For a drop on a new mob,
 * CreateMobForGroups has to read the groups before MoveImportGroups takes them out of their lists.
 */
#include "app/import/farmiq/mob_matching_rules.h"

#include <stdexcept>

#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"

// Flags are only ever set here, so a selection of several groups adds up, and Clear is needed
// before describing another one. A species name outside the three sets no species flag and so
// rules nothing out.
void TSelSpecies::Add(const TImportMob& AGroup) {
  const std::string species = AGroup.GetSpecies();
  if (species == "Sheep") Sheep = true;
  if (species == "Cattle") Cattle = true;
  if (species == "Deer") Deer = true;
  if (AGroup.GetIsFemale()) Female = true;
  if (AGroup.GetIsMale()) Male = true;
  if (AGroup.GetIsNeuter()) Neuter = true;
}

// Tests that the other species are absent, not that this one is present, so an empty selection
// fits sheep, beef and deer alike. With both Sheep and Cattle set, all three are refused.
bool TSelSpecies::Valid2(TSpecies ASpecies) const {
  switch (ASpecies) {
    case spSheep: return !Cattle && !Deer;
    case spBeef: return !Sheep && !Deer;
    case spDeer: return !Sheep && !Cattle;
    default: return false;
  }
}

// Works by exclusion too: with only Female set, sxEwe passes, sxRam and sxWether fail, and a sex
// not listed passes. With Female and Male both set, only the unlisted sexes remain.
bool TSelSpecies::Valid1(TSpecies ASpecies, TSexType ASex) const {
  if (!Valid2(ASpecies)) return false;
  switch (ASex) {
    case sxEwe:
    case sxHeifer:
    case sxHind:
    case sxDairyHeifer: return !Male && !Neuter;
    case sxRam:
    case sxBull:
    case sxStag:
    case sxDairyBull: return !Female && !Neuter;
    case sxWether:
    case sxSteer: return !Male && !Female;
    default: return true;
  }
}

// The drop target's icon lies 4 further on, so beef goes from 3 to 7. Another species gets 0 in
// both states, without the shift.
int MatchSpeciesIcon(TSpecies ASpecies, bool ADropTarget) {
  const int shift = ADropTarget ? 4 : 0;
  switch (ASpecies) {
    case spSheep: return 2 + shift;
    case spBeef: return 3 + shift;
    case spDeer: return 4 + shift;
    default: return 0;
  }
}

int MatchUnmatchedIcon(bool ADropTarget) { return ADropTarget ? 5 : 1; }

// Sex counts for adults only: offspring go to the mob they were born in, whose sex says nothing
// about theirs.
bool MobMatchEnabled(const TMob& AMob, int AAge, const TSelSpecies& ASel) {
  return AAge == imAdult ? ASel.Valid1(AMob.GetSpecies(), AMob.GetMobClass().GetSex().GetSex())
                         : ASel.Valid2(AMob.GetSpecies());
}

std::vector<TMobMatchItem> MobMatchItems(TPlan& APlan, int AAge, const TImportMobList* AMobs,
                                         const TSelSpecies& ASel) {
  std::vector<TMobMatchItem> items;
  if (AMobs) items.push_back({TMobMatchItem::mkUnmatched, AMobs->GetCaption(), MatchUnmatchedIcon(false), true});
  const TCalendar* cal = APlan.GetCal();
  // Without a calendar, 0 is handed to GetCanGiveBirth as the end date.
  const double runEnd = cal ? cal->GetRun().GetEndDate() : 0;
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise* enterprise = enterprises.GetEnterprise(e);
    TMobMatchItem header{TMobMatchItem::mkHeader, enterprise->GetName()};
    header.Enterprise = enterprise;
    items.push_back(header);
    const TMobList& mobs = enterprise->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob* mob = mobs.GetMob(m);
      // The list is dereferenced at once, so AAge has to be an age for which the mob has one.
      TImportMobList& list = *mob->GetImportMobs().GetByAge(AAge);
      // A mob that already holds offspring groups stays listed even if it cannot give birth, so
      // that those groups can still be reached and rematched.
      if (AAge == imOffspring && !mob->GetCanGiveBirth(runEnd) && list.GetCount() == 0) continue;
      TMobMatchItem item{TMobMatchItem::mkMob, list.GetCaption(), MatchSpeciesIcon(mob->GetSpecies(), false),
                         MobMatchEnabled(*mob, AAge, ASel)};
      item.Mob = mob;
      items.push_back(item);
    }
    // A mob yet to be created has no sex to compare, so the species alone decides, for adults as
    // well.
    TMobMatchItem create{TMobMatchItem::mkCreateMob, "<Create Mob>",
                         MatchSpeciesIcon(enterprise->GetSpecies(), false), ASel.Valid2(enterprise->GetSpecies())};
    create.Enterprise = enterprise;
    items.push_back(create);
  }
  return items;
}

std::string MobMatchHint(int AAge) {
  return AAge == imAdult ? "Match these FARMIQ mobs to the equivalent Tovrel mobs."
                         : "Match these offspring mobs to their parent (birth) mobs.";
}

bool MobMatchHintShown(int AAge) { return AAge != imAdult; }

std::string MobMatchGroupsHeader(const TMob* AMob, bool AHasMobs) {
  if (AMob) return "FarmIQ Mobs for " + AMob->GetName();
  return AHasMobs ? "Unmatched FarmIQ Mobs" : "";
}

bool MobMatchOKEnabled(const TImportMobList* AMobs) { return !AMobs || AMobs->GetCount() == 0; }

std::string MobMatchHelp(bool AMobChosen, bool AOKEnabled) {
  if (AMobChosen)
    return "To rematch a FarmIQ mob, drag it onto another Tovrel mob, or onto <Create Mob> to create a new mob.";
  if (AOKEnabled) return "";
  return "To match a FarmIQ Mob, drag it onto a Tovrel mob, or onto <Create Mob> to create a new mob.\r\rYou must "
         "match all FarmIQ mobs before new events can be imported.";
}

// One unsuitable group is enough to raise a mismatch for the whole selection. Age is not compared
// for a mob of mixed age. The function does not look at the age being matched, so limiting the
// question to adults is up to the caller.
std::string MobMatchMismatch(const std::vector<TImportMob*>& AGroups, const TMob& AMob) {
  bool sex = false, age = false;
  const int mobSex = AMob.GetMobClass().GetSex().GetSex();
  for (const TImportMob* group : AGroups) {
    if (!group->IsCompatibleSex(mobSex)) sex = true;
    if (!AMob.GetMixedAge() && !group->IsCompatibleAge(AMob.BirthDate())) age = true;
  }
  if (sex && age) return "Sex and age mismatch. Continue?";
  if (sex) return "Sex mismatch. Continue?";
  if (age) return "Age mismatch. Continue?";
  return "";
}

// The list to remove from is found through each group's own parent, so one call can take groups
// from several lists. Attributes and balance are copied before the original is removed, since they
// are read from it.
void MoveImportGroups(const std::vector<TImportMob*>& AGroups, TImportMobList& ADest) {
  for (TImportMob* group : AGroups) {
    TImportMob& moved = *ADest.Add();
    moved.Assign(*group);
    moved.SetBalance(group->GetBalance());
    auto* holder = dynamic_cast<TImportMobList*>(group->GetParent());
    if (!holder) throw std::logic_error("MoveImportGroups: a group outside any list");
    holder->DeleteItem(holder->IndexOf(group));
  }
}

// Returns null for an empty selection, before a mob is added, and also when no mob could be added
// for the species.
TMob* CreateMobForGroups(TEnterprise& AEnterprise, const std::vector<TImportMob*>& AGroups, int AAge) {
  if (AGroups.empty()) return nullptr;
  TMob* mob = AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies());
  if (!mob) return nullptr;
  // A temporary group without a parent gathers the properties, which leaves the dragged groups as
  // they are. It starts as a copy of the first, so the loop begins at 1 and does nothing for a
  // single group.
  TImportMob combined(nullptr);
  combined.Assign(*AGroups.front());
  for (size_t i = 1; i < AGroups.size(); ++i) combined.CombineWith(*AGroups[i]);
  combined.ApplyPropertiesTo(*mob, AAge == imOffspring);
  return mob;
}
