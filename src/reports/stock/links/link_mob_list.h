#pragma once

#include <memory>
#include <vector>

#include "reports/stock/links/link_mob.h"

class TEnterprise;
class TPlan;
class TSpeciesGroup;
enum TSpecies : uint8_t;

namespace mob_links {

// The mob linkage diagram of an enterprise, a species group or a plan's enterprises of one species: the mobs drawn
// (owned, in the order added) with their links, and the circle they stand on (centre and radius in pixels).
// A mob is added when it is visible in the display range and its display allocation includes the unit (any unit for
// a negative one). Links follow the mobs' transfers out (weaning when the transfer moves offspring) and, on a
// long-term farm, the ageing of a mob from its other mob; a link to a mob that is not on the diagram is not drawn.
// A link whose transfer moves a fixed number is bounded; links on a circle of unbounded links are feedback paths.
class TLinkMobList {
public:
  int FCX = 0;
  int FCY = 0;
  int FRadius = 0;

  TLinkMob& Add();
  void Clear() { FMobs.clear(); }
  int Count() const { return static_cast<int>(FMobs.size()); }
  TLinkMob& GetMob(int AIndex) const { return *FMobs.at(static_cast<size_t>(AIndex)); }

  void AddMobsFromEnterprise(TEnterprise& AEnterprise, int AUnit);
  void AddMobsFromGroup(TSpeciesGroup& AGroup, int AUnit);
  void AddMobsFromPlan(TPlan& APlan, TSpecies ASpecies, int AUnit);

  // Replaces every mob's links by those of the model.
  void BuildLinks();
  // Marks the links of every path that meets itself, the links leading into the circle included; bounded links are
  // never followed.
  void EstablishLoops();
  // Spaces the mobs evenly on the circle, the first at the right, the others anticlockwise.
  void PositionMobs();
  bool GetAnyLoop() const;

private:
  void Search(TLinkMob& AMob, const std::vector<TLink*>& APath);

  std::vector<std::unique_ptr<TLinkMob>> FMobs;
};

}  // namespace mob_links
