/*
 * Sets up the prime beef price classes with their default bands, charges and long-term table, and
 * finds the class that prices a given animal. The constructor fills a list that the getters and
 * FindClass address by fixed position, so the works classes must come first, then the store
 * heifers, then the store steers. ReadStream also takes in a class that a range of record versions
 * carries.
 */
#include "model/finance/prime_prices.h"

#include "common/persist/stream_version.h"
#include "model/finance/price_group_owner.h"
#include "model/finance/schedule_increment_list.h"

TPrimePrices::TPrimePrices(TUndoObject* AParent) : TStockPriceGroup(AParent) {
  AddClass("295 kg M Steer", 295, true);
  AddClass("220 kg LT Heifer", 220, true);
  AddClass("230 kg M Cow", 230, true);
  AddClass("R1 Heifer", 415, false);
  AddClass("R2 Heifer", 475, false);
  AddClass("MA Cow", 525, false);
  AddClass("R1 Steer", 415, false);
  AddClass("R2 Steer", 475, false);
  AddClass("MA Steer", 525, false);
  GetWorksHeifer().GetIncrements()->SetCaption("220 kg Local Trade Heifer");
  GetWorksSteer().GetIncrements()->InitialiseForSteer();
  GetWorksHeifer().GetIncrements()->InitialiseForHeifer();
  GetWorksCow().GetIncrements()->InitialiseForCow();
  // The virtual call resolves to this class's override even during construction. It reads position
  // 0, so the classes must be added before it.
  SetSampleClass(GetIndicatorClass());
  SetBaseIndicator(3.9f);
}

TStockPriceClass* TPrimePrices::FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const {
  if (ASex != sxHeifer && ASex != sxSteer && ASex != sxMixedBeef) return nullptr;
  const bool heifer = ASex == sxHeifer;
  // Age splits heifers alone: at 36.9 one is priced as a works heifer, at 37 as a works cow.
  // Steers and mixed beef share the steer class at any age.
  if (AWorks) return heifer ? (AAge < 37 ? &GetWorksHeifer() : &GetWorksCow()) : &GetWorksSteer();
  return StoreClassByAge(heifer ? 3 : 6, AAgeClass);
}

void TPrimePrices::InitialiseWithData() {
  TStockPriceGroup::InitialiseWithData();
  SetDefaultChargesAndMode(12.0f, 32.35f);
  static constexpr float kLongTerm[12][10] = {
      {0.96f, 1, 0.99f, 0.78f, 0.58f, 0.56f, 0.40f, 0.70f, 0.57f, 0.55f},
      {0.95f, 1, 0.98f, 0.78f, 0.58f, 0.54f, 0.43f, 0.70f, 0.57f, 0.55f},
      {0.94f, 1, 0.98f, 0.78f, 0.59f, 0.52f, 0.41f, 0.70f, 0.56f, 0.55f},
      {0.93f, 1, 0.98f, 0.77f, 0.56f, 0.50f, 0.46f, 0.67f, 0.55f, 0.54f},
      {0.95f, 1, 0.99f, 0.76f, 0.54f, 0.48f, 0.44f, 0.64f, 0.52f, 0.52f},
      {0.98f, 1, 0.96f, 0.79f, 0.53f, 0.48f, 0.44f, 0.62f, 0.51f, 0.51f},
      {1.01f, 1, 0.97f, 0.80f, 0.54f, 0.49f, 0.43f, 0.63f, 0.52f, 0.52f},
      {1.06f, 1, 1.01f, 0.81f, 0.55f, 0.49f, 0.40f, 0.64f, 0.54f, 0.54f},
      {1.09f, 1, 1.00f, 0.79f, 0.54f, 0.49f, 0.39f, 0.62f, 0.54f, 0.54f},
      {1.09f, 1, 0.99f, 0.78f, 0.58f, 0.54f, 0.40f, 0.70f, 0.59f, 0.57f},
      {1.04f, 1, 0.98f, 0.79f, 0.58f, 0.56f, 0.43f, 0.70f, 0.57f, 0.55f},
      {1.00f, 1, 0.97f, 0.78f, 0.58f, 0.57f, 0.42f, 0.70f, 0.58f, 0.55f}};
  // Only a pointer to the first value is passed, so the row width of ten is not carried with it.
  SetLongTermTable(&kLongTerm[0][0]);
}

void TPrimePrices::ReadStream(TMemoryStream& AStream) {
  TStockPriceGroup::ReadStream(AStream);
  const int v = GetStreamVersion();
  if (v <= 6334 || v >= 6354) return;
  const TPriceGroupOwner* owner = GetOwner();
  if (TStockPriceClass* bobby = owner ? owner->GetDairyBobby() : nullptr) {
    bobby->ReadStream(AStream);
  } else {
    // The record must be consumed even with nowhere to keep it, or the next read would start
    // inside it.
    TStockPriceClass scratch(nullptr, "", 0, false);
    scratch.ReadStream(AStream);
  }
}
