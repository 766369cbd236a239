#pragma once

#include <string>
#include <vector>

#include "model/stock/livestock_species.h"
#include "model/stock/sex_type.h"
#include "platform/canvas/bitmap.h"

class TEnterprise;
class TImportMob;
class TImportMobList;
class TMob;
class TPlan;

// The rules of the mob matching dialog that need no widget: what the dragged groups are, which of the farm's mobs
// may take them, the items of the mobs' panel with their captions, icons and states, the texts of the hint, the
// help and the mismatch question, the OK state, and the moves of groups between lists.

// What the groups being dragged are: their species and sexes.
class TSelSpecies {
public:
  void Clear() { *this = TSelSpecies(); }
  // Adds a group's species ("Sheep", "Cattle", "Deer") and sex.
  void Add(const TImportMob& AGroup);
  // The species may take the groups: none of another species among them; never dairy.
  bool Valid2(TSpecies ASpecies) const;
  // Valid2, and a mob of the sex may take them: a female mob no male or neutered group, a male one no female or
  // neutered group, a neutered one no male or female group; a mixed sex any.
  bool Valid1(TSpecies ASpecies, TSexType ASex) const;

  bool Sheep = false, Cattle = false, Deer = false, Female = false, Male = false, Neuter = false;
};

// The icons of the dialog's picture list: 0 a group, 1 the unmatched list, 2-4 sheep, beef and deer, 5-8 the same
// four as the drop target.
int MatchSpeciesIcon(TSpecies ASpecies, bool ADropTarget);
int MatchUnmatchedIcon(bool ADropTarget);

// One item of the mobs' panel.
struct TMobMatchItem {
  enum TKind { mkUnmatched, mkHeader, mkMob, mkCreateMob };
  TKind Kind = mkHeader;
  std::string Caption;
  int Icon = -1;
  bool Enabled = true;
  TMob* Mob = nullptr;                // mkMob
  TEnterprise* Enterprise = nullptr;  // mkHeader and mkCreateMob
};

inline constexpr TColour kMatchHeaderColor = 0x808080;   // the enterprises' headers
inline constexpr TColour kMatchGroupsColor = 0x808000;   // the groups' header: red 0, green 128, blue 128
inline constexpr TColour kMatchOffspringHint = 0x4080FF; // red 255, green 128, blue 64

// The mobs' panel of a plan for an age (0 adults, 1 offspring): the unmatched list's item when AMobs is given, then
// per enterprise its header, its mobs (every mob for adults, those that can give birth by the run's end or already
// hold offspring groups for offspring; each captioned with its list of that age and enabled by the dragged groups)
// and its "<Create Mob>" item.
std::vector<TMobMatchItem> MobMatchItems(TPlan& APlan, int AAge, const TImportMobList* AMobs, const TSelSpecies& ASel);
// Whether a mob of the panel may take the dragged groups.
bool MobMatchEnabled(const TMob& AMob, int AAge, const TSelSpecies& ASel);

// "Match these FARMIQ mobs to the equivalent Tovrel mobs." (adults, no strip) or "Match these offspring mobs to
// their parent (birth) mobs." (offspring, on orange).
std::string MobMatchHint(int AAge);
bool MobMatchHintShown(int AAge);
// The groups' header: "FarmIQ Mobs for <mob>", "Unmatched FarmIQ Mobs" or empty.
std::string MobMatchGroupsHeader(const TMob* AMob, bool AHasMobs);
// OK: opened on its own, or every group of the run matched.
bool MobMatchOKEnabled(const TImportMobList* AMobs);
// The help text under the groups; empty (and its icon hidden) when OK is enabled and no mob is chosen.
std::string MobMatchHelp(bool AMobChosen, bool AOKEnabled);
// Whether dropping the groups on the mob mismatches in sex or age, and the question then asked (adults only):
// "Sex and age mismatch. Continue?", "Sex mismatch. Continue?" or "Age mismatch. Continue?"; empty when none.
std::string MobMatchMismatch(const std::vector<TImportMob*>& AGroups, const TMob& AMob);

// Moves the groups (each into a new group of ADest with its attributes and balance, then out of the list holding it).
void MoveImportGroups(const std::vector<TImportMob*>& AGroups, TImportMobList& ADest);
// A new mob of the enterprise's species with the properties the groups share (for an age of offspring, the dams'
// mob); the groups are not moved.
TMob* CreateMobForGroups(TEnterprise& AEnterprise, const std::vector<TImportMob*>& AGroups, int AAge);
