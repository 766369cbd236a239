/*
 * Sets up the sheep price classes with their default bands, charges and long-term table, and finds
 * the class for a given animal. Two works classes come first, then three age classes each for
 * ewes, rams and wethers. FindClass computes positions from that layout, so the order of the
 * AddClass calls must not change.
 */
#include "model/finance/sheep_prices.h"

#include "model/finance/schedule_increment_list.h"

TSheepPrices::TSheepPrices(TUndoObject* AParent) : TStockPriceGroup(AParent) {
  AddClass("17 kg PM Lamb", 17, true);
  AddClass("24 kg Sheep", 24, true);
  AddClass("Ewe Lamb", 35, false);
  AddClass("Ewe Hogget", 45, false);
  AddClass("MA Ewe", 60, false);
  AddClass("Ram Lamb", 35, false);
  AddClass("Ram Hogget", 45, false);
  AddClass("MA Ram", 55, false);
  AddClass("Wether Lamb", 35, false);
  AddClass("Wether Hogget", 45, false);
  AddClass("MA Wether", 55, false);
  SetLwtFormat("0.0");
  // Default minimums such as 11.5 and 18.5 kg need a decimal place, which the list's initial
  // format "0" does not have.
  GetWorksLamb().GetIncrements()->SetLwtFormat("0.0");
  GetWorksSheep().GetIncrements()->SetLwtFormat("0.0");
  GetWorksLamb().GetIncrements()->InitialiseForLamb();
  GetWorksSheep().GetIncrements()->InitialiseForSheep();
  SetSampleClass(GetIndicatorClass());
  SetBaseIndicator(5.5f);
}

TStockPriceClass* TSheepPrices::FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const {
  if (ASex != sxEwe && ASex != sxRam && ASex != sxWether && ASex != sxMixedSheep) return nullptr;
  // Works animals are split by age whatever their sex: exactly 14 still counts as lamb, anything
  // above as sheep.
  if (AWorks) return AAge > 14 ? &GetWorksSheep() : &GetWorksLamb();
  // Ewes, rams, then wethers (and mixed sheep), three age classes each.
  const int sex = ASex == sxEwe ? 0 : ASex == sxRam ? 1 : 2;
  // The first store class is at position 2, and each sex takes three places: ewes start at 2, rams
  // at 5 and wethers at 8.
  return StoreClassByAge(2 + 3 * sex, AAgeClass);
}

void TSheepPrices::InitialiseWithData() {
  // The base group's defaults come first, so the sheep charges and table set below are applied
  // after them.
  TStockPriceGroup::InitialiseWithData();
  SetDefaultChargesAndMode(1.5f, 2.0f);
  static constexpr float kLongTerm[12][12] = {
      {0.93f, 1, 0.46f, 0.42f, 0.48f, 0.28f, 0.45f, 0.49f, 1.63f, 0.44f, 0.38f, 0.31f},
      {0.91f, 1, 0.45f, 0.43f, 0.44f, 0.28f, 0.45f, 0.50f, 1.70f, 0.44f, 0.41f, 0.36f},
      {0.90f, 1, 0.47f, 0.43f, 0.40f, 0.28f, 0.45f, 0.52f, 1.74f, 0.44f, 0.41f, 0.37f},
      {0.91f, 1, 0.50f, 0.43f, 0.38f, 0.28f, 0.45f, 0.57f, 1.78f, 0.44f, 0.40f, 0.37f},
      {0.95f, 1, 0.47f, 0.43f, 0.35f, 0.28f, 0.45f, 0.58f, 1.60f, 0.44f, 0.42f, 0.32f},
      {0.99f, 1, 0.50f, 0.42f, 0.36f, 0.29f, 0.44f, 0.59f, 1.50f, 0.43f, 0.43f, 0.32f},
      {1.02f, 1, 0.50f, 0.43f, 0.40f, 0.30f, 0.45f, 0.60f, 1.39f, 0.44f, 0.45f, 0.32f},
      {1.07f, 1, 0.50f, 0.44f, 0.46f, 0.35f, 0.47f, 0.62f, 1.32f, 0.46f, 0.44f, 0.31f},
      {1.11f, 1, 0.51f, 0.45f, 0.46f, 0.35f, 0.47f, 0.63f, 1.24f, 0.46f, 0.40f, 0.28f},
      {1.12f, 1, 0.48f, 0.42f, 0.46f, 0.36f, 0.45f, 0.69f, 1.21f, 0.44f, 0.38f, 0.32f},
      {1.09f, 1, 0.46f, 0.42f, 0.47f, 0.37f, 0.44f, 0.73f, 1.21f, 0.43f, 0.37f, 0.34f},
      {1.00f, 1, 0.46f, 0.41f, 0.48f, 0.37f, 0.43f, 0.78f, 1.38f, 0.43f, 0.37f, 0.32f}};
  // The table has twelve columns for eleven classes. Only its first element's address is passed,
  // so the shape must be kept when values are edited.
  SetLongTermTable(&kLongTerm[0][0]);
}
