#pragma once

#include <string>
#include <vector>

#include "model/stock/sex_type.h"
#include "model/stock/stock_class.h"

// The 47 built-in stock classes in index order, fixed for the life of the list, and the class each sex takes at
// birth, at one, two and three years and as an adult. The program's one list is GetStockClassList(), built on first
// use.
class TStockClassList {
public:
  TStockClassList();

  int Count() const { return static_cast<int>(FItems.size()); }
  const TStockClass* GetItem(int AIndex) const;  // nullptr outside 0..Count-1

  // nullptr for a value outside the fourteen sexes.
  const TStockClass* FindBirthClass(TSexType ASex) const;
  const TStockClass* Find1YrClass(TSexType ASex) const;
  const TStockClass* Find2YrClass(TSexType ASex) const;
  const TStockClass* Find3YrClass(TSexType ASex) const;
  const TStockClass* FindAdultClass(TSexType ASex) const;
  // The last class whose name or plural is AText; a name beef and dairy share finds the dairy class.
  const TStockClass* FindByName(const std::string& AText) const;

private:
  const TStockClass* FindByAge(TSexType ASex, int AColumn) const;

  std::vector<TStockClass> FItems;
};

const TStockClassList& GetStockClassList();
