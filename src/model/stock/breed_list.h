#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/stock/breed_object.h"

// The 46 breeds in ordinal order, each a parentless TBreedObject, fixed for the life of the list. The program's one
// list is GetBreedList(), built on first use.
class TBreedList {
public:
  TBreedList();
  ~TBreedList();
  TBreedList(const TBreedList&) = delete;
  TBreedList& operator=(const TBreedList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  const TBreedObject* GetItem(int AIndex) const;  // nullptr outside 0..Count-1

  const TBreedObject* FindByBreed(TBreedType ABreed) const;
  // The last breed of ASpecies named exactly AName: "Friesian" and "Jersey" name a beef and a dairy breed.
  const TBreedObject* FindByName(const std::string& AName, TSpecies ASpecies) const;
  // Replaces AList with the names of the breeds of ASpecies whose UK flag is AUK, in ordinal order; a deprecated
  // breed is listed only when it is ASelected.
  void FillList(TSpecies ASpecies, bool AUK, std::vector<std::string>& AList, TBreedType ASelected) const;

private:
  std::vector<std::unique_ptr<TBreedObject>> FItems;
};

const TBreedList& GetBreedList();
