/*
 * Keeps a list of imported animal groups: it finds the group that fits a set of received
 * attributes or adds one, sorts by the derived names, totals the head counts and makes a caption.
 * Groups are told apart by their attribute texts, with the identifier tried before the group name.
 */
#include "model/links/import_mob_list.h"

#include <algorithm>
#include <limits>

#include "model/links/import_mob.h"
#include "model/links/import_mobs.h"
#include "model/stock/mob.h"

TImportMobList::TImportMobList(TUndoObject* AParent) : TUndoList(AParent, &TImportMob::ClassInfo()) {}

TImportMob* TImportMobList::Add() { return static_cast<TImportMob*>(AddItem()); }

TImportMob* TImportMobList::GetMob(int AIndex) const { return static_cast<TImportMob*>(GetItem(AIndex)); }

// The listed group is the one asked, so its identifier, when it has one, decides the comparison. A
// null group matches nothing.
bool TImportMobList::MatchExists(const TImportMob* AGroup) const {
  if (!AGroup) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (GetMob(i)->IsSameAs(*AGroup)) return true;
  return false;
}

namespace {

std::string_view Received(std::string_view AText) { return AText == "null" ? std::string_view() : AText; }

}  // namespace

TImportMob* TImportMobList::FindOrCreate1(std::string_view ABreed, std::string_view AFert, std::string_view AGroupID,
                                          std::string_view AGroupName, std::string_view ASeason, std::string_view ASex,
                                          std::string_view ASpecies, std::string_view AUse) {
  // The setters store "null" as empty text; without the same change here such a text would never
  // equal a stored one, and repeated calls would add duplicates.
  ABreed = Received(ABreed);
  AFert = Received(AFert);
  AGroupID = Received(AGroupID);
  AGroupName = Received(AGroupName);
  ASeason = Received(ASeason);
  ASex = Received(ASex);
  ASpecies = Received(ASpecies);
  AUse = Received(AUse);
  const auto restEqual = [&](const TImportMob& AGroup) {
    return AGroup.GetSeasonBorn() == ASeason && AGroup.GetSex() == ASex && AGroup.GetSpecies() == ASpecies &&
           AGroup.GetUse() == AUse;
  };
  if (!AGroupID.empty())
    for (int i = 0; i < GetCount(); ++i) {
      TImportMob* group = GetMob(i);
      if (group->GetBreed() == ABreed && group->GetFertility() == AFert && group->GetGroupID() == AGroupID &&
          restEqual(*group)) {
        // The identifier proves the group, so a changed group name is taken over instead of
        // starting a new group.
        group->SetGroupName(AGroupName);
        return group;
      }
    }
  // Falls back to the name when either side lacks an identifier. Groups with equal names but
  // identifiers "12" and "15" stay apart, and a group found this way keeps its identifier as it
  // is.
  for (int i = 0; i < GetCount(); ++i) {
    TImportMob* group = GetMob(i);
    if (group->GetBreed() == ABreed && group->GetFertility() == AFert && group->GetGroupName() == AGroupName &&
        (group->GetGroupID().empty() || AGroupID.empty()) && restEqual(*group))
      return group;
  }
  TImportMob* group = Add();
  group->SetBreed(ABreed);
  group->SetFertility(AFert);
  group->SetGroupName(AGroupName);
  group->SetGroupID(AGroupID);
  group->SetSeasonBorn(ASeason);
  group->SetSex(ASex);
  group->SetSpecies(ASpecies);
  group->SetUse(AUse);
  return group;
}

void TImportMobList::SortByName() {
  // Each comparison builds both names again from the attributes; capitals sort before small
  // letters.
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    return static_cast<const TImportMob*>(A)->GetName().compare(static_cast<const TImportMob*>(B)->GetName());
  });
}

int32_t TImportMobList::GetBalance() const {
  // Summed in 64 bits and then limited: two groups of 2,000,000,000 head give 2,147,483,647
  // instead of overflowing.
  int64_t sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetMob(i)->GetBalance();
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::string TImportMobList::GetCaption() const {
  // The mob is two levels up, above the TImportMobs that holds this list. If either level is of
  // another type, the groups belong to no mob and the caption reads, for three groups, "Unmatched
  // (3)".
  const auto* owner = dynamic_cast<const TImportMobs*>(GetParent());
  const auto* mob = owner ? dynamic_cast<const TMob*>(owner->GetParent()) : nullptr;
  std::string caption = mob ? mob->GetName() : "Unmatched";
  if (GetAny()) caption += " (" + std::to_string(GetCount()) + ")";
  return caption;
}
