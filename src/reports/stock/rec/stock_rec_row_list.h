#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/stock/livestock_species.h"
#include "reports/stock/rec/stock_rec_row.h"

class TCalendar;
class TRecStockClassList;

// The rows of the stock reconciliation tables, owned, in order: per species a header row, its classes and a total,
// species joined one under another with a blank row between them.
class TStockRecRowList {
public:
  void Clear() { FRows.clear(); }
  int Count() const { return static_cast<int>(FRows.size()); }
  const TStockRecRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }

  // The rows of one species from its (purged) classes: none for no classes, else the header ("Sheep", "Beef",
  // "Deer"), one row per class and the total ("Total Sheep" ...) summing every class, the pre-wean one included.
  void Fill1(const TRecStockClassList& AData, TSpecies ASpecies, const TCalendar& ACal);
  // Copies of AOther's rows appended, after a blank row when this list has rows already; nothing for no rows.
  void AddFrom(const TCalendar& ACal, const TStockRecRowList& AOther);

  // "Sheep", "Beef" or "Deer"; empty for another species.
  static std::string SpeciesCaption(TSpecies ASpecies);

private:
  TStockRecRow& Add() { return *FRows.emplace_back(std::make_unique<TStockRecRow>()); }

  std::vector<std::unique_ptr<TStockRecRow>> FRows;
};
