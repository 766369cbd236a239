/*
 * Lays out the ten dairy classes, picks the one that fits an animal, and fills the group from
 * default figures or from the prime group. Positions carry the meaning: the three works classes
 * come first, then heifers and cow, then bulls, each from R1 to MA, and the bobby calf last. The
 * getters, the store look-up and the columns of the long-term table all depend on that order, so a
 * new class can't simply be put in between.
 */
#include "model/finance/dairy_prices.h"

#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment_list.h"

TDairyPrices::TDairyPrices(TUndoObject* AParent) : TStockPriceGroup(AParent) {
  AddClass("295 kg M Bull", 295, true);
  AddClass("220 kg LT Heifer", 220, true);
  AddClass("230 kg M Cow", 230, true);
  AddClass("R1 Heifer", 415, false);
  AddClass("R2 Heifer", 475, false);
  AddClass("MA Cow", 525, false);
  AddClass("R1 Bull", 415, false);
  AddClass("R2 Bull", 475, false);
  AddClass("MA Bull", 525, false);
  AddClass("Bobby Calf", 40, false);
  GetWorksHeifer().GetIncrements()->SetCaption("220 kg Local Trade Heifer");
  // Bulls take the steer increments in this group, whereas the bull schedule calls
  // InitialiseForBull.
  GetWorksBull().GetIncrements()->InitialiseForSteer();
  GetWorksHeifer().GetIncrements()->InitialiseForHeifer();
  GetWorksCow().GetIncrements()->InitialiseForCow();
  SetSampleClass(GetIndicatorClass());
  SetBaseIndicator(4.0f);
}

TStockPriceClass* TDairyPrices::FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const {
  // Other sexes have no class here; mixed dairy stock passes and is priced as bulls below.
  if (ASex != sxDairyHeifer && ASex != sxDairyBull && ASex != sxMixedDairy) return nullptr;
  const bool heifer = ASex == sxDairyHeifer;
  // The step from heifer to cow falls exactly at 37: an age of 36.9 gives the works heifer, 37 the
  // works cow.
  if (AWorks) return heifer ? (AAge < 37 ? &GetWorksHeifer() : &GetWorksCow()) : &GetWorksBull();
  // Positions of R1 Heifer and R1 Bull, where the two runs of store classes begin.
  return StoreClassByAge(heifer ? 3 : 6, AAgeClass);
}

void TDairyPrices::InitialiseWithData() {
  TStockPriceGroup::InitialiseWithData();
  SetDefaultChargesAndMode(12.0f, 32.35f);
  // One row per month; column 0 is the seasonal factor, and columns 1 to 10 follow the AddClass
  // order.
  static constexpr float kLongTerm[12][11] = {
      {0.97f, 0.97f, 0.98f, 0.78f, 1.55f, 0.99f, 1.11f, 0.50f, 0.50f, 0.49f, 0.23f},
      {0.96f, 0.96f, 0.95f, 0.75f, 1.31f, 1.01f, 1.05f, 0.50f, 0.49f, 0.48f, 0.23f},
      {0.95f, 0.95f, 0.94f, 0.76f, 1.27f, 1.01f, 1.09f, 0.49f, 0.48f, 0.48f, 0.23f},
      {0.95f, 0.95f, 0.94f, 0.75f, 1.16f, 1.02f, 1.13f, 0.50f, 0.49f, 0.48f, 0.23f},
      {0.96f, 0.96f, 0.95f, 0.76f, 1.18f, 1.03f, 1.11f, 0.51f, 0.50f, 0.49f, 0.23f},
      {0.97f, 0.97f, 0.95f, 0.79f, 1.16f, 1.04f, 1.12f, 0.52f, 0.50f, 0.50f, 0.23f},
      {1.00f, 1.00f, 0.99f, 0.82f, 1.13f, 1.05f, 1.15f, 0.53f, 0.51f, 0.50f, 0.23f},
      {1.04f, 1.04f, 1.08f, 0.87f, 1.10f, 1.06f, 1.20f, 0.54f, 0.50f, 0.50f, 0.23f},
      {1.08f, 1.08f, 1.09f, 0.87f, 1.07f, 1.07f, 1.23f, 0.55f, 0.54f, 0.50f, 0.23f},
      {1.06f, 1.06f, 1.08f, 0.85f, 2.30f, 1.00f, 1.26f, 0.55f, 0.54f, 0.50f, 0.23f},
      {1.05f, 1.05f, 1.04f, 0.84f, 2.21f, 0.97f, 1.21f, 0.54f, 0.53f, 0.50f, 0.23f},
      {1.01f, 1.01f, 0.99f, 0.81f, 1.93f, 0.98f, 1.16f, 0.53f, 0.52f, 0.50f, 0.23f}};
  // The table holds each class's long-term price as a multiple of the base indicator: the relativity is that
  // multiple ÷ the seasonal factor as stored, so that relativity × base × factor gives it back.
  for (int m = 1; m <= 12; ++m) {
    // Set before the relativities, which are divided by the factor read back from the group.
    SetLTSeasonal(m, kLongTerm[m - 1][0]);
    const double seasonal = GetLTSeasonal(m);
    // In month 1 the works heifer has 0.98 and the factor is 0.97, a relativity of about 1.01;
    // times the base of 4.0 and 0.97 that returns 3.92, which is 0.98 × 4.0.
    for (int i = 0; i < GetCount(); ++i)
      GetClassByIndex(i)->SetLTRelativity(m, static_cast<float>(kLongTerm[m - 1][i + 1] / seasonal));
  }
}

void TDairyPrices::InitialiseFromPrime(const TPrimePrices& APrime) {
  // Must be in place before the first Assign, as the version of an old file being read could
  // otherwise still apply to the copies.
  TStreamVersionGuard version(ProgramVersion);
  GetCharges().Assign(APrime.GetCharges());
  GetIndicators().Assign(APrime.GetIndicators());
  GetWorksHeifer().Assign(APrime.GetWorksHeifer());
  GetWorksBull().Assign(APrime.GetWorksSteer());
  GetWorksCow().Assign(APrime.GetWorksCow());
  GetR1Heifer().Assign(APrime.GetR1Heifer());
  GetR2Heifer().Assign(APrime.GetR2Heifer());
  GetMACow().Assign(APrime.GetMACow());
  GetR1Bull().Assign(APrime.GetR1Steer());
  GetR2Bull().Assign(APrime.GetR2Steer());
  GetMABull().Assign(APrime.GetMASteer());
}
