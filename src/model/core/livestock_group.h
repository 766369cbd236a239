#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/draw/tree_image.h"
#include "model/core/farm_object.h"
#include "model/stock/livestock_species.h"

class TEnterprise;
class TMob;
class TStockFinancialPeriodList;
class TStockFinancialPeriodListSet;
class TStockPeriodList;
class TStockPeriodListSet;

// The enterprises of one species within a plan, shown as one node of the farm tree and reported on as one enterprise.
// Derived data, never stored: the enterprise list is gathered from the plan's enterprises when the group is read after
// a touch, and the stock and financial period lists sum the enterprises' lists on demand. The group's parent is the
// plan's TSpeciesGroupList; for any unit from 0 to 999 the group gives its all-units lists.
class TSpeciesGroup : public TFarmObject {
  UNDO_CLASS(TSpeciesGroup, TFarmObject)
public:
  explicit TSpeciesGroup(TUndoObject* AParent);
  ~TSpeciesGroup() override;

  char GetCode() const override { return 'G'; }
  std::string GetCaption() const override;  // "<plan caption> : <name>"
  bool GetCanDelete() const override { return false; }
  bool GetCanDuplicate() const override { return false; }
  bool GetCanRename() const override { return false; }
  bool GetCanScale() const override { return false; }
  float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) override;

  TSpecies GetSpecies() const { return FSpecies; }
  void SetSpecies(TSpecies AValue) { FSpecies = AValue; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  bool GetIntact() const { return FIntact; }

  // Gathers the plan's enterprises of the group's species, in the plan's order.
  void FillEnterprises();
  // The gathered enterprises as they stand: a touch does not empty them.
  int GetCount() const { return static_cast<int>(FList.size()); }
  TEnterprise* GetEnterprise(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }
  int IndexOf(const TEnterprise* AEnt) const;
  bool GetAny() const { return GetCount() > 0; }
  // Whether any enterprise of the group shows in unit AUnit; false for an empty group.
  bool GetAnyForUnit(int AUnit) const;
  // True for the whole farm (a negative unit), else as GetAnyForUnit.
  bool GetVisibleForUnit(int AUnit) const;
  bool GetVisibleForUnitAll(int AUnit) const;
  int GetCountForUnit(int AUnit) const;
  int GetMobCount() const;
  TMob* GetMob(int AIndex) const;  // counted through the enterprises in order; none outside the range

  TStockPeriodListSet& GetStockPeriods() const { return *FStockPeriods; }
  TStockFinancialPeriodListSet& GetFinancialPeriods() const { return *FFinancialPeriods; }
  TTreeImage& GetImage() { return FImage; }

  void Touch();

private:
  void FillStockPeriods(TStockPeriodList& AList);
  void FillFinancialPeriods(TStockFinancialPeriodList& AList);
  void RebuildImage(TTreeImage& AImage) const;
  float AverageNumber(char ACode, int ADate1, int ADate2, int AUnit);

  TTreeImage FImage;
  std::vector<TEnterprise*> FList;  // not owned
  std::unique_ptr<TStockPeriodListSet> FStockPeriods;
  std::unique_ptr<TStockFinancialPeriodListSet> FFinancialPeriods;
  bool FIntact = false;
  TSpecies FSpecies = spSheep;
  bool FExpanded = false;
};

// The plan's four species groups, "Sheep", "Beef", "Deer" and "Dairy" in species order. Its parent is the plan; it is
// not one of the plan's stored children.
class TSpeciesGroupList : public TFarmObject {
  UNDO_CLASS(TSpeciesGroupList, TFarmObject)
public:
  explicit TSpeciesGroupList(TUndoObject* AParent);
  ~TSpeciesGroupList() override;

  char GetCode() const override { return 'g'; }
  int GetCount() const { return static_cast<int>(FList.size()); }
  // Group AIndex, its enterprises gathered first when it was touched.
  TSpeciesGroup* GetGroup(int AIndex) const;
  int IndexOf(const TSpeciesGroup* AGroup) const;
  // Marks every group stale, its enterprises and lists gathered again when next read.
  void Touch();
  void Clear();

private:
  std::vector<std::unique_ptr<TSpeciesGroup>> FList;
};
