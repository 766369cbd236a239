/*
 * Sets up the four bull classes with their starting indicator and long-term defaults; the AddClass
 * order is binding, because the getters and the class look-up reach the classes by position.
 */
#include "model/finance/bull_prices.h"

#include "model/finance/schedule_increment_list.h"

TBullPrices::TBullPrices(TUndoObject* AParent) : TStockPriceGroup(AParent) {
  AddClass("295 kg M Bull", 295, true);
  AddClass("R1 Bull", 225, false);
  AddClass("R2 Bull", 325, false);
  AddClass("MA Bull", 425, false);
  GetWorksBull().GetIncrements()->InitialiseForBull();
  // Comes after the AddClass calls, since GetIndicatorClass reads the first class added.
  SetSampleClass(GetIndicatorClass());
  SetBaseIndicator(3.75f);
}

TStockPriceClass* TBullPrices::FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const {
  (void)ASex;
  (void)AAge;
  // Sex and age play no part; 1 is the position of R1 Bull, where the store classes begin.
  return AWorks ? &GetWorksBull() : StoreClassByAge(1, AAgeClass);
}

void TBullPrices::InitialiseWithData() {
  TStockPriceGroup::InitialiseWithData();
  SetDefaultChargesAndMode(12.0f, 32.35f);
  static constexpr float kLongTerm[12][5] = {
      {0.96f, 1, 0.93f, 0.53f, 0.53f},
      {0.94f, 1, 0.90f, 0.52f, 0.52f},
      {0.94f, 1, 0.74f, 0.51f, 0.51f},
      {0.94f, 1, 0.65f, 0.51f, 0.51f},
      {0.96f, 1, 0.61f, 0.49f, 0.49f},
      {0.99f, 1, 0.59f, 0.48f, 0.48f},
      {1.02f, 1, 0.61f, 0.52f, 0.52f},
      {1.06f, 1, 0.62f, 0.55f, 0.56f},
      {1.08f, 1, 0.59f, 0.54f, 0.54f},
      {1.08f, 1, 1.06f, 0.56f, 0.56f},
      {1.04f, 1, 0.99f, 0.54f, 0.55f},
      {0.99f, 1, 0.94f, 0.55f, 0.55f}};
  SetLongTermTable(&kLongTerm[0][0]);
}
