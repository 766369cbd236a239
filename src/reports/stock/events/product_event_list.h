#pragma once

#include <cstdint>
#include <vector>

class TEnterprise;
class TMob;
class TMobEvent;
class TPlan;
class TSpeciesGroup;

// The harvests the shearing and velvet reports list: shearings (crutchings included) or velvettings.
enum TProductKind : uint8_t { pkShearing, pkVelvet };

// The shearing or velvetting events of a selection for its report: references into the mobs' display event sets
// (nothing owned), each with its mob and the mob's place in its own enterprise, and the values of the report's
// columns read through one interface for both kinds. Valid until the model changes; the report rebuilds it on every
// refresh. Filling a mob runs its stock periods first, so that the model's numbers shorn and weights are current.
class TProductEventList {
public:
  struct TItem {
    TMobEvent* Event = nullptr;
    TMob* Mob = nullptr;
    int Order = 0;     // the enterprise's place among those filled, for same-day events
    int MobIndex = 0;  // in the mob's enterprise's mob list
  };
  // The values of one row: head, product per head (kg), product (kg), income per kg, per head and in all, cost per
  // head and in all.
  struct TValues {
    int32_t Number = 0;
    double PerHead = 0, Total = 0, PricePerKg = 0, PricePerHead = 0, Income = 0, CostPerHead = 0, Cost = 0;
  };

  explicit TProductEventList(TProductKind AKind) : FKind(AKind) {}

  TProductKind GetKind() const { return FKind; }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  const TItem& GetItem(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
  void Clear();

  // The mob's events of the kind that are not null and harvested any head; with AUnit 0 or more only those on a day
  // the mob's allocation places it in that unit.
  void FillFromMob(TMob& AMob, int AUnit);
  // Every mob of the enterprise's list, in order.
  void FillFromEnterprise(TEnterprise& AEnterprise, int AUnit);
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit);
  void FillFromPlan(TPlan& APlan, int AUnit);
  // By date; on one day by the mob's place in its enterprise; mobs of different enterprises keep the order they
  // were filled in.
  void Sort();

  TValues Values(int AIndex) const;
  // The total row: head, product, income and cost.
  TValues Totals() const;

private:
  TProductKind FKind;
  std::vector<TItem> FItems;
  int FOrder = 0;
};
