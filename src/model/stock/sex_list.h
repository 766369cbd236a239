#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/stock/sex_object.h"

// The 14 sexes in ordinal order, each a parentless TSexObject, fixed for the life of the list. The program's one list
// is GetSexList(), built on first use.
class TSexList {
public:
  TSexList();
  ~TSexList();
  TSexList(const TSexList&) = delete;
  TSexList& operator=(const TSexList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  const TSexObject* GetItem(int AIndex) const;  // nullptr outside 0..Count-1

  const TSexObject* FindBySex(TSexType ASex) const;
  // The last sex of ASpecies named exactly AName (species first, unlike the breed list).
  const TSexObject* FindByName(TSpecies ASpecies, const std::string& AName) const;
  // Replaces AList with the names of the sexes of ASpecies in ordinal order ("Ewe", "Ram", "Wether", "Mixed").
  void FillList(TSpecies ASpecies, std::vector<std::string>& AList) const;

private:
  std::vector<std::unique_ptr<TSexObject>> FItems;
};

const TSexList& GetSexList();
