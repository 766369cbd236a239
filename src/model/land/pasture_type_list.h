#pragma once

#include "model/core/farm_list.h"

class TPastureList;
class TPastureType;
class TPastureTypeUseQuery;

// The farm's pasture types, its child "PastureTypes": TPastureType items owned by the list, in the order blocks refer
// to them by. New types are named "Pasture", then "Pasture 2" and so on. The list holds the use query its types ask
// (not owned; none by default). Every change marks every plan of the farm for recalculation (the farm's TouchAll)
// before it climbs.
class TPastureTypeList : public TFarmList {
  UNDO_CLASS(TPastureTypeList, TFarmList)
public:
  explicit TPastureTypeList(TUndoObject* AParent);

  // The type at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TPastureType* GetPastureType(int AIndex) const;
  const TPastureTypeUseQuery* GetUseQuery() const { return FUseQuery; }
  void SetUseQuery(const TPastureTypeUseQuery* AQuery) { FUseQuery = AQuery; }

  // Appends a type with the first free name, the "Medium Quality" sward and the default energies.
  TUndoObject* AddItem() override;
  // Replaces the list with the built-in types: "UK" alone on a farm in the UK, else "Low Quality", "Medium Quality"
  // and "High Quality".
  void LoadDefaults();
  // How many types LoadDefaults makes on this list's farm, without making them.
  int GetDefaultCount() const;
  // Whether every type in use has both NoLoss and NoDecay set (true for an empty list).
  bool GetNoLoss() const;
  // The legacy records rebuilt from the types, month by month (whole-month values).
  void CopyTo(TPastureList& AList) const;
  // The types rebuilt from the legacy records, in their order.
  void CopyFrom(const TPastureList& AList);

  void Change() override;
  // As the list reads, each type made as AddItem makes it, but a stored type that holds every row it starts with
  // is read without them (HoldsAllRows): it ends the same.
  void ReadStream2(TMemoryStream& AStream) override;

private:
  TPastureType* AddDefault(const char* AName);

  const TPastureTypeUseQuery* FUseQuery = nullptr;
};
