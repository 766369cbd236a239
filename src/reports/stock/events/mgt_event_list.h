#pragma once

#include <string>
#include <vector>

class TEnterprise;
class TMgtEvent;
class TMob;
class TPlan;

// The management treatments of a selection for the management-events report: references into the mobs' event lists
// (nothing owned), each with its mob and the mob's place in its own enterprise's mob list. Valid until the model
// changes; the report rebuilds it on every refresh.
class TMgtEventList {
public:
  struct TItem {
    TMgtEvent* Event = nullptr;
    TMob* Mob = nullptr;
    int MobIndex = 0;  // in the mob's enterprise's mob list
  };

  int GetCount() const { return static_cast<int>(FItems.size()); }
  const TItem& GetItem(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
  void Clear() { FItems.clear(); }

  // The mob's shown treatments that are not null, in display order; with AUnit 0 or more only those given while the
  // mob's allocation places it in that unit.
  void FillFromMob(TMob& AMob, int AUnit);
  // Every mob of the enterprise's list, hidden ones included, in order.
  void FillFromEnterprise(TEnterprise& AEnterprise, int AUnit);
  // Every enterprise of the plan in order.
  void FillFromPlan(TPlan& APlan, int AUnit);
  // By date; a tie by the mob's place in its own enterprise; a tie in both keeps the order of filling.
  void Sort();

private:
  std::vector<TItem> FItems;
};
