#pragma once

#include <functional>
#include <string>

class TBlock;
class TCalendar;
class TEnterprise;
class TFarm;
class TFarmContext;
class TFarmData;
class TMob;
class TPastoralBlock;
class TPlan;
class TStoreList;
class TStoreObject;

// The one selection of the program: the model object picked in the farm tree and the farmlet (unit) it was picked
// under, with typed answers derived from the object's code letter on every read ("?" nothing, "A" the set of open
// farms, "F" a farm, "P" a plan or with a unit of 0 or more that farmlet of it, "E" an enterprise, "M" a mob, "B" a
// block, "W" a block group, "G" a species group). The object is not owned: whoever deletes a selected object clears
// the selection first. Plain C++, main thread only.
//
// Each setter that changes something raises OnChange once; a caller moving to another node sets the unit first and
// the object second, so that listeners see a consistent pair on the second notice.
class TSelection {
public:
  using TNotifyEvent = std::function<void(TSelection& ASender)>;

  TStoreObject* GetSelObject() const { return FSelObject; }
  // Nothing when the object is already selected. Otherwise stores it; unless the new code is "?" or "A", makes the
  // new Farm the current farm of its set; then raises OnChange.
  void SetSelObject(TStoreObject* AObject);
  int GetSelUnit() const { return FSelUnit; }
  void SetSelUnit(int AUnit);
  void SetOnChange(TNotifyEvent AEvent) { FOnChange = std::move(AEvent); }
  // Nothing selected and unit -1, silently.
  void Clear();
  // Raises OnChange: what the selected object shows changed, not the selection.
  void Change();

  char Code() const;
  bool Exists() const { return FSelObject != nullptr; }
  bool None() const { return FSelObject == nullptr; }
  std::string Name() const;  // empty when nothing is selected
  // B, E, M: the list that holds the object; otherwise none.
  TStoreList* List() const;
  // A: the set itself; B, E, F, G, M, P, W: the set above the object; otherwise none.
  TFarmData* FarmData() const;
  // F: the farm itself; B, E, G, M, P, W: the farm above; otherwise none.
  TFarm* Farm() const;
  // P: the plan itself; F: the farm's current plan; B, E, G, M, W: the plan above; otherwise none.
  TPlan* Plan() const;
  TEnterprise* Enterprise() const;  // E itself; M the enterprise above; otherwise none
  TMob* Mob() const;
  // B: the block of any kind; otherwise none.
  TBlock* Block() const;
  // B: the block when it is a pastoral block; none for forestry and undeveloped blocks and other codes.
  TPastoralBlock* PastoralBlock() const;
  // "?": none; A: the set's calendar; otherwise the farm's, none when the object has no farm.
  TCalendar* Cal() const;
  // A: the set's regional context; B, E, F, G, M, P, W: the farm's; otherwise the program's set of open farms'.
  TFarmContext& Context() const;

private:
  void DoChange();

  TStoreObject* FSelObject = nullptr;  // not owned
  int FSelUnit = -1;
  TNotifyEvent FOnChange;
};
