/*
 * Routes every question about livestock prices to one of five groups, each of which holds the
 * price classes of its kind of stock. FindClass picks a group by sex, and the capital-value
 * look-up picks one by a numeric code, both handing back or using a class the group owns.
 * Construction fills the groups with defaults; a stream read or a conversion from old prices then
 * replaces what it covers. The groups look upward for their calendar, which comes from the parent
 * price set through GetPriceCal.
 */
#include "model/finance/stock_prices.h"

#include "common/persist/stream_version.h"
#include "model/core/plan.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/old_schedules.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/price.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sheep_prices.h"

TStockPrices::TStockPrices(TUndoObject* AParent)
    : TFarmObject(AParent),
      FBull(std::make_unique<TBullPrices>(this)),
      FDairy(std::make_unique<TDairyPrices>(this)),
      FDeer(std::make_unique<TDeerPrices>(this)),
      FPrime(std::make_unique<TPrimePrices>(this)),
      FSheep(std::make_unique<TSheepPrices>(this)) {
  // InitialiseWithData is virtual, so it runs here, on finished groups: called from the
  // TStockPriceGroup constructor it would reach only the base version, which has no data.
  FBull->InitialiseWithData();
  FDairy->InitialiseWithData();
  FDeer->InitialiseWithData();
  FPrime->InitialiseWithData();
  FSheep->InitialiseWithData();
}

TStockPrices::~TStockPrices() = default;

TStockPriceClass* TStockPrices::FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const {
  switch (ASex) {
    case sxEwe:
    case sxRam:
    case sxWether:
    case sxMixedSheep:
      return FSheep->FindClass(ASex, AAge, AAgeClass, AWorks);
    case sxHeifer:
    case sxSteer:
    case sxMixedBeef:
      return FPrime->FindClass(ASex, AAge, AAgeClass, AWorks);
    case sxBull:
      return FBull->FindClass(ASex, AAge, AAgeClass, AWorks);
    case sxHind:
    case sxStag:
    case sxMixedDeer:
      return FDeer->FindClass(ASex, AAge, AAgeClass, AWorks);
    case sxDairyHeifer:
    case sxDairyBull:
    case sxMixedDairy:
      // The age test comes before the dairy group's own look-up, so 5.9 months gives the bobby
      // class whatever AAgeClass and AWorks say, while exactly 6 goes on to FindClass.
      if (AAge < 6.0f) return &FDairy->GetBobby();
      return FDairy->FindClass(ASex, AAge, AAgeClass, AWorks);
    default:
      return nullptr;
  }
}

float TStockPrices::GetCapitalValueByPriceStockClass(const TPlan& APlan, int ACode, float ALwt) const {
  const TStockPriceClass* priceClass = nullptr;
  // Each offset turns a code into a class index and skips the group's works classes, which come
  // first: two for sheep, three for prime, one for bulls and two for deer. Code 0 is sheep index
  // 2, code 12 is bull index 1, and code 18 is deer index 2. Prime store classes take two separate
  // runs of codes, 9-11 for indexes 3-5 and 15-17 for indexes 6-8. Adding or reordering classes in
  // a group shifts these indexes, so the offsets must follow.
  if (ACode >= 0 && ACode <= 8)
    priceClass = FSheep->GetClassByIndex(ACode + 2);
  else if (ACode >= 9 && ACode <= 11)
    priceClass = FPrime->GetClassByIndex(ACode - 6);
  else if (ACode >= 12 && ACode <= 14)
    priceClass = FBull->GetClassByIndex(ACode - 11);
  else if (ACode >= 15 && ACode <= 17)
    priceClass = FPrime->GetClassByIndex(ACode - 9);
  else if (ACode >= 18 && ACode <= 23)
    priceClass = FDeer->GetClassByIndex(ACode - 16);
  return priceClass ? priceClass->CapitalValuePerHead(APlan.GetCapValMonthCode(), ALwt) : 0.0f;
}

void TStockPrices::Scale(float AProportion) {
  FBull->Scale(AProportion);
  FDairy->Scale(AProportion);
  FDeer->Scale(AProportion);
  FPrime->Scale(AProportion);
  FSheep->Scale(AProportion);
}

void TStockPrices::ConvertFromOldPrices(const TOldSchedules& AOldWorks, const TOldStorePrices& AOldStore) {
  // The indicators come first because the relativities set below express each class's price
  // against its group's indicator.
  FSheep->EstablishIndicatorPrice(AOldWorks.GetLamb());
  FBull->EstablishIndicatorPrice(AOldWorks.GetBull());
  FPrime->EstablishIndicatorPrice(AOldWorks.GetSteer());
  FDeer->EstablishIndicatorPrice(AOldWorks.GetDeer());

  FSheep->GetWorksLamb().EstablishWorksRelativities(AOldWorks.GetLamb());
  FSheep->GetWorksSheep().EstablishWorksRelativities(AOldWorks.GetSheep());
  // The codes passed here belong to the old store table and are a different numbering from that of
  // GetCapitalValueByPriceStockClass: the rising one-year bull is 14 here and 12 there. Only the
  // sheep codes, 0 to 8, coincide.
  for (int code = 0; code <= 8; ++code) FSheep->GetClassByIndex(code + 2)->EstablishStoreRelativities(AOldStore, code);
  FBull->GetWorksBull().EstablishWorksRelativities(AOldWorks.GetBull());
  FBull->GetR1Bull().EstablishStoreRelativities(AOldStore, 14);
  FBull->GetR2Bull().EstablishStoreRelativities(AOldStore, 15);
  FBull->GetMABull().EstablishStoreRelativities(AOldStore, 16);
  FPrime->GetWorksSteer().EstablishWorksRelativities(AOldWorks.GetSteer());
  FPrime->GetWorksHeifer().EstablishWorksRelativities(AOldWorks.GetHeifer());
  FPrime->GetWorksCow().EstablishWorksRelativities(AOldWorks.GetCow());
  FPrime->GetR1Heifer().EstablishStoreRelativities(AOldStore, 10);
  FPrime->GetR2Heifer().EstablishStoreRelativities(AOldStore, 11);
  FPrime->GetMACow().EstablishStoreRelativities(AOldStore, 12);
  FPrime->GetR1Steer().EstablishStoreRelativities(AOldStore, 18);
  FPrime->GetR2Steer().EstablishStoreRelativities(AOldStore, 19);
  FPrime->GetMASteer().EstablishStoreRelativities(AOldStore, 20);
  // Stags and hinds share the one old deer schedule, which also gave the deer indicator above.
  FDeer->GetWorksStag().EstablishWorksRelativities(AOldWorks.GetDeer());
  FDeer->GetWorksHind().EstablishWorksRelativities(AOldWorks.GetDeer());
  FDeer->GetR1Hind().EstablishStoreRelativities(AOldStore, 22);
  FDeer->GetR2Hind().EstablishStoreRelativities(AOldStore, 23);
  FDeer->GetMAHind().EstablishStoreRelativities(AOldStore, 24);
  FDeer->GetR1Stag().EstablishStoreRelativities(AOldStore, 26);
  FDeer->GetR2Stag().EstablishStoreRelativities(AOldStore, 27);
  FDeer->GetMAStag().EstablishStoreRelativities(AOldStore, 29);

  FSheep->GetWorksLamb().EstablishScheduleIncrements(AOldWorks.GetLamb());
  FSheep->GetWorksSheep().EstablishScheduleIncrements(AOldWorks.GetSheep());
  FBull->GetWorksBull().EstablishScheduleIncrements(AOldWorks.GetBull());
  FPrime->GetWorksSteer().EstablishScheduleIncrements(AOldWorks.GetSteer());
  FPrime->GetWorksHeifer().EstablishScheduleIncrements(AOldWorks.GetHeifer());
  FPrime->GetWorksCow().EstablishScheduleIncrements(AOldWorks.GetCow());
  FDeer->GetWorksStag().EstablishScheduleIncrements(AOldWorks.GetDeer());
  FDeer->GetWorksHind().EstablishScheduleIncrements(AOldWorks.GetDeer());
}

TCalendar* TStockPrices::GetPriceCal() const {
  // The cast gives nullptr for a missing parent as well as for one of another type, so callers
  // must be ready for no calendar.
  const auto* price = dynamic_cast<const TPrice*>(GetParent());
  return price ? &price->GetPriceCal() : nullptr;
}

// Uses the same cast as GetPriceCal, so the answer is true exactly when there is a calendar.
bool TStockPrices::GetInPriceSet() const { return dynamic_cast<const TPrice*>(GetParent()) != nullptr; }

TStockPriceClass* TStockPrices::GetDairyBobby() const { return &FDairy->GetBobby(); }

TUndoObject* TStockPrices::GetChild(int AIndex) const {
  // These positions must match GetChildName. They differ from the record order in ReadStream, so
  // neither order can be derived from the other.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FBull.get();
    case 1:
      return FDairy.get();
    case 2:
      return FDeer.get();
    case 3:
      return FPrime.get();
    case 4:
      return FSheep.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TStockPrices::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Bull";
    case 1:
      return "Dairy";
    case 2:
      return "Deer";
    case 3:
      return "Prime";
    case 4:
      return "Sheep";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

// The name is not part of the record.
void TStockPrices::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FBull->ReadStream(AStream);
  FDeer->ReadStream(AStream);
  FPrime->ReadStream(AStream);
  FSheep->ReadStream(AStream);
  // InitialiseFromPrime works from the prime group, so it must follow that group's read. The dairy
  // data it produces come from prime data not yet converted, which is why dairy joins the
  // conversions below.
  if (v > 6353)
    FDairy->ReadStream(AStream);
  else
    FDairy->InitialiseFromPrime(*FPrime);
  TStockPriceGroup* const groups[] = {FBull.get(), FDeer.get(), FPrime.get(), FSheep.get(), FDairy.get()};
  // Conversion precedes stabilising because it creates the long-term seasonal factors that
  // StabiliseIndicators freezes into the months. A version 6353 record passes through both steps,
  // 6380 only through the second, and 6408 through neither.
  if (v < 6354)
    for (TStockPriceGroup* group : groups) group->ConvertToSeasonalFormat();
  if (v < 6408)
    for (TStockPriceGroup* group : groups) group->StabiliseIndicators();
  // This comes last because ConvertToSeasonalFormat takes the seasonal pattern from the indicator
  // class's relativities; resetting them earlier would lose it.
  for (TStockPriceGroup* group : groups) group->GetIndicatorClass()->ResetRelativities();
}

// The order must stay that of ReadStream, with dairy at the end, where older records simply stop.
void TStockPrices::WriteStream(TMemoryStream& AStream) const {
  FBull->WriteStream(AStream);
  FDeer->WriteStream(AStream);
  FPrime->WriteStream(AStream);
  FSheep->WriteStream(AStream);
  FDairy->WriteStream(AStream);
}
