#pragma once

#include "model/core/farm_list.h"

class TMilkPriceMonth;

// The months (TMilkPriceMonth) of a full milk price season, or its value-add payments, which the list owns.
class TMilkPriceMonthList : public TFarmList {
  UNDO_CLASS(TMilkPriceMonthList, TFarmList)
public:
  explicit TMilkPriceMonthList(TUndoObject* AParent);

  // The month at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TMilkPriceMonth* GetMonth(int AIndex) const;
  // nullptr for an empty list.
  TMilkPriceMonth* Last() const;
  // The first month whose calendar month is AMonth; -1 when none.
  int IndexByMonth(int AMonth) const;
  // Month AIndex's price less the month before's; 0 for the first month (or an index before it).
  float GetFatIncrease(int AIndex) const;
  float GetProteinIncrease(int AIndex) const;
  float GetSolidsIncrease(int AIndex) const;
  // An edit that carries forward: from month AIndex on, every month that still holds month AIndex's old value
  // (compared exactly) takes AValue, up to the first month that holds another. Nothing beyond the last month.
  void UpdateCCR(int AIndex, float AValue);
  void UpdateSolidsPct(int AIndex, float AValue);
  void UpdateSolidsPrice(int AIndex, float AValue);
};
