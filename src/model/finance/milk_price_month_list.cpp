/*
 * Gives access to a season's months in list order, compares each with the one before, and carries
 * an edited value forward. The three Update methods share FillMonthsForward and differ only in the
 * getter and setter they hand it.
 */
#include "model/finance/milk_price_month_list.h"

#include <typeinfo>

#include "model/finance/milk_price_month.h"

namespace {

// Changes the run of equal values that starts at AIndex and stops at the first month that differs.
// Setting index 1 of 6, 6, 6, 7 to 8 gives 6, 8, 8, 7: earlier months stay, even equal ones. An
// index outside the list does nothing.
template <class TGet, class TSet>
void FillMonthsForward(const TMilkPriceMonthList& AList, int AIndex, float AValue, TGet AGet, TSet ASet) {
  if (AIndex < 0 || AIndex >= AList.GetCount()) return;
  // Taken before the loop, whose first step overwrites it.
  const float old = (AList.GetMonth(AIndex)->*AGet)();
  for (int i = AIndex; i < AList.GetCount(); ++i) {
    TMilkPriceMonth* month = AList.GetMonth(i);
    if ((month->*AGet)() != old) break;
    (month->*ASet)(AValue);
  }
}

}  // namespace

TMilkPriceMonthList::TMilkPriceMonthList(TUndoObject* AParent) : TFarmList(AParent, &TMilkPriceMonth::ClassInfo()) {}

TMilkPriceMonth* TMilkPriceMonthList::GetMonth(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TMilkPriceMonth::ClassInfo())) throw std::bad_cast();
  return static_cast<TMilkPriceMonth*>(item);
}

TMilkPriceMonth* TMilkPriceMonthList::Last() const { return GetCount() > 0 ? GetMonth(GetCount() - 1) : nullptr; }

int TMilkPriceMonthList::IndexByMonth(int AMonth) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetMonth(i)->GetMonth() == AMonth) return i;
  return -1;
}

float TMilkPriceMonthList::GetFatIncrease(int AIndex) const {
  // The first month has none before it to compare with.
  if (AIndex <= 0) return 0;
  return GetMonth(AIndex)->GetFat() - GetMonth(AIndex - 1)->GetFat();
}

float TMilkPriceMonthList::GetProteinIncrease(int AIndex) const {
  if (AIndex <= 0) return 0;
  return GetMonth(AIndex)->GetPro() - GetMonth(AIndex - 1)->GetPro();
}

float TMilkPriceMonthList::GetSolidsIncrease(int AIndex) const {
  if (AIndex <= 0) return 0;
  return GetMonth(AIndex)->GetSolids() - GetMonth(AIndex - 1)->GetSolids();
}

void TMilkPriceMonthList::UpdateCCR(int AIndex, float AValue) {
  // Solids stays the same, but the fat and protein prices of the changed months move, as they are
  // derived from CCR.
  FillMonthsForward(*this, AIndex, AValue, &TMilkPriceMonth::GetCCR, &TMilkPriceMonth::SetCCR);
}

void TMilkPriceMonthList::UpdateSolidsPct(int AIndex, float AValue) {
  FillMonthsForward(*this, AIndex, AValue, &TMilkPriceMonth::GetSolidsPct, &TMilkPriceMonth::SetSolidsPct);
}

void TMilkPriceMonthList::UpdateSolidsPrice(int AIndex, float AValue) {
  FillMonthsForward(*this, AIndex, AValue, &TMilkPriceMonth::GetSolids, &TMilkPriceMonth::SetSolids);
}
