#pragma once

#include <string>
#include <string_view>

#include "model/core/farm_list.h"
#include "model/feed/plan_mobs_query.h"
#include "model/stock/livestock_species.h"

class TEnterprise;
class TMemoryStream;
class TMob;
class TMobEvent;

// A plan's enterprises (TEnterprise items, owned). It makes, names and deletes enterprises (deleting one deletes its
// mobs first, one by one), finds enterprises and mobs by name, species and codes, numbers all the plan's mobs across
// enterprises, and passes touch and refresh operations to every enterprise. A change of the list makes the
// enterprises' stock results and visible-mob caches stale and the supplements' mob feeding with them.
//
// It answers the supplements' walk over the plan's mobs (TPlanMobsQuery).
class TEnterpriseList : public TFarmList, public TPlanMobsQuery {
  UNDO_CLASS(TEnterpriseList, TFarmList)
public:
  explicit TEnterpriseList(TUndoObject* AParent);

  TEnterprise* GetEnterprise(int AIndex) const;
  // A new enterprise named "Enterprise", else "Enterprise 2", "Enterprise 3", ... (no rename check while naming).
  TUndoObject* AddItem() override;
  void DeleteItem(int AIndex) override;
  void Change() override;
  char GetCode() const override { return 'e'; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }

  TEnterprise* FindByName(std::string_view AName) const;
  // The first enterprise of the species; else a new one of it named by the species ("Sheep", "Beef", ...).
  TEnterprise* FindOrCreateEnterprise(TSpecies ASpecies);
  // The first enterprise of that species and name; else a new one.
  TEnterprise* FindOrCreateEnterprise1(std::string_view AName, TSpecies ASpecies);
  // The enterprise a mob of another plan (a template plan) goes to: the one holding a mob whose extend template is in
  // AMob's list, else one of AMob's enterprise's name and species, else one of its species, else a new one.
  TEnterprise* FindEnterpriseFor(const TMob& AMob);
  // Over the visible mobs at the display range's first month: by name, then by "<enterprise>: <name>".
  TMob* FindMobByName(std::string_view AName) const;
  TMob* FindMobByLongName(std::string_view AName) const;
  TMob* FindMobByCorpCode(std::string_view AMobCode) const;
  TMob* FindMobByCRSCodes(std::string_view AEnt, std::string_view AStockClass) const;
  TMobEvent* FindEventByCRSID(std::string_view AID) const;

  // The mobs of all enterprises, enterprises in order and their mobs in order.
  int GetMobCount() const;
  TMob* GetMob(int AIndex) const;  // none outside the range
  int MobIndexOf(const TMob* AMob) const;  // -1 when the plan has no such mob
  int GetCountBySpecies(TSpecies ASpecies) const;
  TEnterprise* GetEnterpriseBySpecies(TSpecies ASpecies, int AIndex) const;
  bool AnyMatingActuals() const;
  float GetTotalVelvet() const;
  float GetTotalWool() const;

  void TouchAll();
  void TouchAllocations();
  void TouchAllFinancial();
  // Every enterprise's and mob's stock lists stale, their fill memos kept: the next read keeps the records whose
  // inputs are the same and asks the plan's areas again, for the per-hectare figures.
  void TouchStockLists();
  void RefreshSets();
  // Every enterprise's mobs moved by whole years.
  void MoveYear(int AYears);

  int GetPlanMobCount() const override { return GetMobCount(); }
  TMob& GetPlanMob(int AIndex) const override;
  std::vector<TMob*> GetPlanMobs() const override;

  // Legacy form (enterprise_list_store.cpp): the list form of every stored list from version 5531 on. Older files
  // kept the plan's mobs in one list (a 4-byte count, then per mob its species byte and its record): each mob goes
  // to the first enterprise of its species, made when missing and named by the species.
  void ReadStream(TMemoryStream& AStream) override;

private:
  bool FExpanded = false;
};
