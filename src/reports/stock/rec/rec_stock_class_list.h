#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/stock/livestock_species.h"
#include "reports/stock/rec/rec_stock_class.h"

class TCalendar;
class TEnterprise;
class TMob;
class TPlan;
class TSpeciesGroup;

// What the fills of a stock reconciliation count: mobs grazed off the farm, the class changes of the first display
// month, young at foot; IsOffset reads each mob a farm calendar's OffsetYears later (farms combined with aligned
// years); SelUnit -1 the whole farm, else one management unit.
struct TStockRecOptions {
  bool IncludeOffFarm = false;
  bool InitialAgeing = false;
  bool IncludePreWean = false;
  bool IsOffset = false;
  int SelUnit = -1;
};

// The stock classes of one species with their counts over a calendar's display range, owned, in order: the current
// scheme's classes first, then any class a count names that the scheme does not.
class TRecStockClassList {
public:
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TRecStockClass& GetItem(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

  // Clears, then one empty class per rule of the current scheme's lines of the species (sheep 0-3, beef 4-7, deer
  // 8-10), line by line and rule by rule; any other species gets none. A name met twice makes a second class that
  // no count reaches.
  void FillAllStockClasses(TSpecies ASpecies);
  // The first class named exactly AName (case-sensitive); a new empty one appended when there is none.
  TRecStockClass& GetByName(const std::string& AName);
  // Drops every class whose Empty holds, keeping the order of the rest.
  void PurgeEmpties();

  // One mob's head over ACal's display range: opening, closing, events by type, class changes and the head at the
  // end of each month. Nothing for a mob of another species, nor for one grazed off the farm unless asked.
  void FillFromMob(const TCalendar& ACal, TMob& AMob, TSpecies ASpecies, const TStockRecOptions& AOptions);
  void FillFromEnterprise(const TCalendar& ACal, TEnterprise& AEnt, TSpecies ASpecies,
                          const TStockRecOptions& AOptions);
  void FillFromGroup(const TCalendar& ACal, TSpeciesGroup& AGroup, TSpecies ASpecies,
                     const TStockRecOptions& AOptions);
  void FillFromPlan(const TCalendar& ACal, TPlan& APlan, TSpecies ASpecies, const TStockRecOptions& AOptions);

  // "Pre-Wean Lambs", "Pre-Wean Calves" or "Pre-Wean Fawns"; empty for another species.
  static std::string PreWeanName(TSpecies ASpecies);

private:
  std::vector<std::unique_ptr<TRecStockClass>> FItems;
};
