#pragma once

#include "model/core/farm_list.h"
#include "model/finance/milk_price_year.h"

// The seasons of a milk contract, which the list owns: full or simple seasons by the contract's pricing (its item
// class). Reading a legacy list may bring seasons of either kind.
//
// Legacy stream: a 32-bit count, then per season its price type byte (from 6345; only full seasons before) and the
// season's record. A price type other than full or simple is a read error.
class TMilkPriceYearList : public TFarmList {
  UNDO_CLASS(TMilkPriceYearList, TFarmList)
public:
  TMilkPriceYearList(TUndoObject* AParent, TUndoObjectClass AItemClass);

  // The season at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TMilkPriceYear* GetSeason(int AIndex) const;
  // A new season of the list's kind for the first calendar year from the current one that no season has as its
  // Year, with the default levy; announced.
  TMilkPriceYear* AddYear();
  // A new season of kind AType with the default levy (Year 0); announced. nullptr for another kind.
  TMilkPriceYear* AddYearOfType(int AType);
  // The default seasons of AType: for full pricing the Fonterra seasons 2007-08 and 2008-09, for simple pricing one
  // 2008-09 season; nothing for another kind.
  void AddDefault(int AType);
  // The season with the greatest Year, the first of equals; nullptr for an empty list.
  TMilkPriceYear* MostRecent1() const;
  void SortByYear();
  void ClearInUseFlags();
  // The season of the dairy year (June to May) of month code ACode, else the one whose Year is nearest it, the first
  // of equals; that season's Year1 becomes the dairy year and it is marked in use. nullptr for an empty list.
  TMilkPriceYear* GetPrimarySeason(int ACode);

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TMilkPriceYear* Added(TMilkPriceYear* ASeason);
};
