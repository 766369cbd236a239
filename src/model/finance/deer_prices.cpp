/*
 * Sets up the deer price classes with their defaults and picks the class for an animal. The order
 * of the AddClass calls fixes the positions that the named getters and FindClass rely on.
 */
#include "model/finance/deer_prices.h"

#include "common/persist/stream_version.h"
#include "model/finance/schedule_increment_list.h"

TDeerPrices::TDeerPrices(TUndoObject* AParent) : TStockPriceGroup(AParent) {
  AddClass("60 kg AP Stag", 60, true);
  AddClass("60 kg Hind", 60, true);
  AddClass("R1 Hind", 40, false);
  AddClass("R2 Hind", 60, false);
  AddClass("MA Hind", 80, false);
  AddClass("R1 Stag", 40, false);
  AddClass("R2 Stag", 60, false);
  AddClass("MA Stag", 80, false);
  GetWorksStag().GetIncrements()->InitialiseForStag();
  GetWorksHind().GetIncrements()->InitialiseForHind();
  // Needs the classes added above, since the indicator class is the first of them.
  SetSampleClass(GetIndicatorClass());
  SetBaseIndicator(7.5f);
}

// Mixed deer count as stags. The store classes start at position 2 for hinds and 5 for stags, each
// run holding R1, R2 and MA; the age in AAge plays no part.
TStockPriceClass* TDeerPrices::FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const {
  (void)AAge;
  if (ASex != sxHind && ASex != sxStag && ASex != sxMixedDeer) return nullptr;
  const bool hind = ASex == sxHind;
  if (AWorks) return hind ? &GetWorksHind() : &GetWorksStag();
  return StoreClassByAge(hind ? 2 : 5, AAgeClass);
}

void TDeerPrices::InitialiseWithData() {
  TStockPriceGroup::InitialiseWithData();
  SetDefaultChargesAndMode(7.5f, 16.0f);
  static constexpr float kLongTerm[12][9] = {
      {0.94f, 1, 0.97f, 0.41f, 0.53f, 0.52f, 0.47f, 0.60f, 0.67f},
      {0.92f, 1, 0.97f, 0.43f, 0.51f, 0.42f, 0.43f, 0.60f, 0.62f},
      {0.92f, 1, 0.97f, 0.48f, 0.50f, 0.43f, 0.52f, 0.60f, 0.63f},
      {0.91f, 1, 0.97f, 0.53f, 0.53f, 0.50f, 0.63f, 0.58f, 0.72f},
      {0.93f, 1, 0.97f, 0.53f, 0.53f, 0.60f, 0.65f, 0.58f, 0.80f},
      {0.95f, 1, 0.97f, 0.53f, 0.53f, 0.62f, 0.63f, 0.58f, 0.82f},
      {0.99f, 1, 0.97f, 0.51f, 0.55f, 0.64f, 0.61f, 0.56f, 0.81f},
      {1.08f, 1, 0.97f, 0.47f, 0.60f, 0.65f, 0.55f, 0.57f, 0.71f},
      {1.16f, 1, 0.97f, 0.45f, 0.65f, 0.66f, 0.53f, 0.58f, 0.83f},
      {1.14f, 1, 0.97f, 0.42f, 0.69f, 0.69f, 0.50f, 0.60f, 0.77f},
      {1.07f, 1, 0.97f, 0.44f, 0.69f, 0.69f, 0.48f, 0.60f, 0.73f},
      {0.99f, 1, 0.97f, 0.43f, 0.55f, 0.52f, 0.47f, 0.60f, 0.78f}};
  SetLongTermTable(&kLongTerm[0][0]);
}

void TDeerPrices::ReadStream(TMemoryStream& AStream) {
  TStockPriceGroup::ReadStream(AStream);
  // The extra record follows the group's own data and must be consumed, or the next read would
  // start inside it. Its values replace those already in MAStag.
  if (GetStreamVersion() < 6210) GetMAStag().ReadStream(AStream);
}
