// The stored forms of a mob: the legacy record with the steps by which older files are read, the compatibility
// layouts, the tagged stream and JSON with their read fix-ups, and the extended JSON children.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/draw/tree_image.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_string.h"
#include "model/core/allocation.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan_results_query.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/purchase.h"
#include "model/events/mating_list.h"
#include "model/feed/ration.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/grazing_age_contract.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/links/import_mobs.h"
#include "model/stock/breed_object.h"
#include "model/stock/corp_mob_list.h"
#include "model/stock/dest_mob_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/old_purchase.h"
#include "model/stock/old_sale.h"
#include "model/stock/sex_object.h"

namespace {

// The first breed of each species, which a dam breed of another species is replaced by.
TBreedType FirstBreedOf(TSpecies ASpecies) {
  switch (ASpecies) {
    case spBeef: return brBeefType;
    case spDeer: return brRedDeer;
    case spDairy: return brFriesian1;
    default: return brRomney;
  }
}

// Ownership and contract type of the legacy ownership codes 0 to 7; later files write 255 and both bytes.
struct TLegacyOwnership {
  TOwnership Ownership;
  TContractType ContractType;
};

constexpr TLegacyOwnership kLegacyOwnership[8] = {
    {osNormal, ctByAge},   {osGrazedOn, ctByAge},        {osGrazedOff, ctByAge},     {osNormal, ctByAge},
    {osNormal, ctByAge},   {osGrazedOn, ctByWeightGain}, {osGrazedOn, ctByDMMonth}, {osGrazedOn, ctByMonth}};

constexpr uint8_t kOwnershipMarker = 255;

TContractLists* FarmContracts(const TFarmObject& AMob) {
  auto* farm = dynamic_cast<TFarm*>(AMob.GetFarm());
  return farm ? &farm->GetContracts() : nullptr;
}

}  // namespace

// Legacy record

void TMob::WriteStream(TMemoryStream& AStream) const {
  const_cast<TMob*>(this)->BwgToLegacy();
  const bool layout6371 = GetLegacyLayout6371();
  const bool layout645 = GetLegacyLayout645();
  AStream.WriteInt32(0);
  FNames->WriteStream(AStream);
  FMobClass->WriteStream(AStream);
  FLegacyBwg->WriteStream(AStream);
  FHasCapitalValue->WriteStream(AStream);
  if (!layout6371) {
    FExcludeRepro->WriteStream(AStream);
    FExcludeHealth->WriteStream(AStream);
  }
  FMixedAge->WriteStream(AStream);
  FCategoryNotUsed->WriteStream(AStream);
  FStartTM1Code->WriteStream(AStream);
  if (!layout6371) {
    FStartTM1Month->WriteStream(AStream);
    FCorpMobs->WriteStream(AStream);
  }
  FMatings->WriteStream(AStream);
  FStartAge->WriteStream(AStream);
  FWeanedThisYear->WriteStream(AStream);
  FWeanedWeeks->WriteStream(AStream);
  FAdjustMatureWt->WriteStream(AStream);
  FOpenState->WriteStream(AStream);
  FOtherMob->WriteStream(AStream);
  FEvents->WriteStream(AStream);
  AStream.WriteByte(kOwnershipMarker);
  FOwnership->WriteStream(AStream);
  // The type written is that of the contract pointed to, whatever the mob's own ContractType says, so that the
  // index that follows is one of that type's list.
  const auto* contract = dynamic_cast<const TContract*>(FContract->GetObject());
  const TContractLists* lists = FarmContracts(*this);
  const TContractList* list = contract && lists ? lists->GetListByType(contract->GetContractType()) : nullptr;
  AStream.WriteByte(contract ? static_cast<uint8_t>(contract->GetContractType()) : 0);
  AStream.WriteInt32(list ? list->IndexOf(contract) : -1);
  FFinishing->WriteStream(AStream);
  FFutureExpansion1->WriteStream(AStream);
  FFutureExpansion2->WriteStream(AStream);
  FCalvingMobCowsNotUsed->WriteStream(AStream);
  FCalvingMobFemaleNotUsed->WriteStream(AStream);
  FCalvingMobMaleNotUsed->WriteStream(AStream);
  if (layout6371) return;
  FOtherFarm->WriteStream(AStream);
  if (layout645) return;
  FCRSEnterprise->WriteStream(AStream);
  FCRSStockClass->WriteStream(AStream);
  // The imported animal groups came after every older program a farm can be saved for.
  if (GetLegacyLayout646()) return;
  FImportMobs->WriteStream(AStream);
}

// The steps of the legacy record by the version of the file being read (v); a step whose condition fails reads
// nothing. The numbers in the comments are those of the read steps as the mob's stored form lists them.
void TMob::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FLifetimeID->Clear();
  if (v > 6302) AStream.Seek(4);
  const TCalendar* cal = GetCal();
  const int firstCode = cal ? cal->GetRun().GetStart1Code() : 0;
  if (v >= 6203) {
    FNames->ReadStream(AStream);
  } else {
    TUndoString name(nullptr);
    name.ReadStream(AStream);
    FNames->SetByCode(firstCode, name.GetValue());
  }
  FNames->DropBefore(firstCode);
  // 5: the half-monthly sales and purchases and the opening purchase of the oldest files, turned into events below.
  std::vector<std::unique_ptr<TOldSale>> oldSales;
  std::vector<std::unique_ptr<TOldPurchase>> oldPurchases;
  std::unique_ptr<TOldPurchase> oldOpening;
  if (v < 5560)
    for (int h = 0; h < 24; ++h) {
      oldSales.push_back(std::make_unique<TOldSale>(this));
      oldPurchases.push_back(std::make_unique<TOldPurchase>(this));
    }
  if (v < 5561) oldOpening = std::make_unique<TOldPurchase>(this);
  // 6: the breeds, kept to the mob's species.
  TBreedObject& dam = FMobClass->GetDamBreed();
  TBreedObject& sire = FMobClass->GetSireBreed();
  dam.ReadStream(AStream);
  sire.ReadStream(AStream);
  if (dam.GetSpecies() != FSpecies) dam.SetBreed(FirstBreedOf(FSpecies));
  if (sire.GetSpecies() != FSpecies) sire.SetBreed(dam.GetBreed());
  if (v < 5560) AStream.Seek(4 + 1 + 4);
  FMobClass->GetSex().ReadStream(AStream);
  if (v < 6132) {
    FMobClass->SetDefaultCategory();
  } else {
    FMobClass->SetCategory(static_cast<TKestraneCategory>(AStream.ReadByte()));
    FMobClass->SetIsBreeding(AStream.ReadByte() != 0);
  }
  for (const auto& sale : oldSales) sale->ReadStream(AStream);
  // 11-13: the gains.
  if (v < 6136)
    ReadOldGains(AStream, v);
  else
    FLegacyBwg->ReadStream(AStream);
  BwgFromLegacy();
  // 14: stock grazed on at a fixed price per head and week.
  if (v > 6212 && v < 6300) {
    const bool grazedOn = AStream.ReadByte() != 0;
    const float price = AStream.ReadSingle();
    if (grazedOn) {
      FOwnership->SetValue(osGrazedOn);
      if (TContractLists* lists = FarmContracts(*this); lists && price > 0 && std::isfinite(price)) {
        FContract->SetDataList(&lists->GetByAge());
        FContract->SetObject(lists->FindOrCreateFixedPriceGrazingContract(price));
      }
    }
  }
  if (v > 6127)
    FHasCapitalValue->ReadStream(AStream);
  else
    FHasCapitalValue->SetValue(true);
  if (v > 6381)
    FExcludeRepro->ReadStream(AStream);
  else
    FExcludeRepro->SetValue(false);
  if (v > 6403)
    FExcludeHealth->ReadStream(AStream);
  else
    FExcludeHealth->SetValue(false);
  FMixedAge->ReadStream(AStream);
  if (v > 6308) FCategoryNotUsed->ReadStream(AStream);
  if (v > 6309) FStartTM1Code->ReadStream(AStream);
  if (v > 6379) FStartTM1Month->ReadStream(AStream);
  if (v > 6372) FCorpMobs->ReadStream(AStream);
  int32_t weaningNumber = 0;
  if (v < 6120) weaningNumber = AStream.ReadInt32();
  FMatings->ReadStream(AStream);
  if (FSpecies == spDairy) FMatings->DeleteAll();
  if (oldOpening) oldOpening->ReadStream(AStream);
  if (v < 6122)
    for (auto& ration : FRation) {
      ration->ReadStream(AStream);
      ration->MergeMultipleEntries();
    }
  FStartAge->ReadStream(AStream);
  for (const auto& purchase : oldPurchases) purchase->ReadStream(AStream);
  FWeanedThisYear->ReadStream(AStream);
  FWeanedWeeks->ReadStream(AStream);
  float deathPct = 0;
  if (v < 6109) deathPct = AStream.ReadSingle();
  if (v < 6120) AStream.Seek(24 * 4);
  if (v > 5120 && v < 6112) AStream.Seek(4);
  if (v > 5170) FAdjustMatureWt->ReadStream(AStream);
  if (v == 5540) AStream.Seek(4);
  if (v > 5540 && v < 5567) AStream.Seek(8);
  if (v > 5547) {
    FOpenState->ReadStream(AStream);
    FOtherMob->ReadStream(AStream);
  }
  if (v > 5556) FEvents->ReadStream(AStream);
  // 37: half-month h (1 to 24) falls on day 1 or 16 of month (h + 1) div 2.
  for (size_t h = 0; h < oldSales.size(); ++h) {
    if (oldSales[h]->GetAny()) FEvents->ConvertFixedSale(static_cast<int>(h) + 1, *oldSales[h]);
    if (oldPurchases[h]->GetAny()) FEvents->ConvertFixedPurchase(static_cast<int>(h) + 1, *oldPurchases[h]);
  }
  if (v < 6118 && GetWeanedThisYear()) FEvents->ConvertInitialWeaning(weaningNumber);
  // 39: the opening purchase opens the mob on the run's first day.
  if (oldOpening) {
    TPurchase& opening = FEvents->GetInitialEvent();
    opening.GetAdult().SetNumber(oldOpening->GetNumber());
    opening.GetAdult().SetLiveWt(oldOpening->GetMeanLwt());
    if (cal) opening.SetEventDate(cal->GetRun().GetStartDate());
  }
  // 40, 41: need the run, so the farm applies them once it is read whole.
  if (v < 6109) FPendingDeathPct = deathPct;
  if (v < 6120) FPendingNetGains = true;
  if (v > 6299) ReadOwnership(AStream);
  if (v > 6305) {
    FFinishing->ReadStream(AStream);
    FFutureExpansion1->ReadStream(AStream);
    FFutureExpansion2->ReadStream(AStream);
  }
  if (v > 6322) {
    FCalvingMobCowsNotUsed->ReadStream(AStream);
    FCalvingMobFemaleNotUsed->ReadStream(AStream);
    FCalvingMobMaleNotUsed->ReadStream(AStream);
  }
  if (v > 6378) FOtherFarm->ReadStream(AStream);
  if (v > 6405) {
    FCRSEnterprise->ReadStream(AStream);
    FCRSStockClass->ReadStream(AStream);
  }
  if (v > 7001) FImportMobs->ReadStream(AStream);
  if (!FBWG->GetAny() && FLegacyBwg->AnyItems()) BwgFromLegacy();
  FImage->Touch();
}

// Step 11: files before 6136 hold the gains as one value per calendar month, which lands on the run month of that
// calendar month; files before 6120 hold 24 half-month values, of which every second counts.
void TMob::ReadOldGains(TMemoryStream& AStream, int AVersion) {
  float gains[12] = {};
  if (AVersion >= 6120) {
    for (float& gain : gains) gain = AStream.ReadSingle();
  } else {
    for (int i = 0; i < 24; ++i) {
      const float gain = AStream.ReadSingle();
      if (i % 2 == 1) gains[i / 2] = gain;
    }
  }
  FLegacyBwg->Clear();
  const TCalendar* cal = GetCal();
  if (!cal) return;
  for (int m = 1; m <= 12; ++m)
    if (const TMonth* month = cal->GetRun().GetCalMonth(m); month && !std::isnan(gains[m - 1]))
      FLegacyBwg->SetByCode1(month->GetCode(), 0, gains[m - 1]);
}

// Step 42: a legacy ownership code, or the marker followed by the ownership and the contract type; then the
// contract's index in the farm's list of that type.
void TMob::ReadOwnership(TMemoryStream& AStream) {
  const uint8_t code = AStream.ReadByte();
  if (code < 8) {
    FOwnership->SetValue(kLegacyOwnership[code].Ownership);
    FContractType->SetValue(kLegacyOwnership[code].ContractType);
  } else {
    FOwnership->ReadStream(AStream);
    FContractType->ReadStream(AStream);
  }
  FContract->ReadStream(AStream);
  BindContract(GetContractType());
  FContract->Resolve();
}

void TMob::ApplyPendingReadSteps() {
  const std::optional<float> deathPct = FPendingDeathPct;
  const bool netGains = FPendingNetGains;
  FPendingDeathPct.reset();
  FPendingNetGains = false;
  if (deathPct) {
    const TMobPeriodSet& all = FMobPeriods->GetAllUnits()->GetAll();
    const double deaths = std::nearbyint(static_cast<double>(all.StartNumber()) * *deathPct / 100.0);
    // A damaged percentage gives no deaths rather than a number out of range.
    if (std::isfinite(deaths) && std::fabs(deaths) < 2e9)
      FEvents->GetAll().SetDeathNumber1(saMain, static_cast<int32_t>(deaths));
  }
  if (!netGains) return;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  // All twelve differences come from one run, before the first gain changes (a changed gain runs the mob again).
  const TMonthList& months = cal->GetRun().GetMonths();
  const int count = std::min(12, months.GetCount());
  std::vector<std::pair<int, double>> growth;
  for (int i = 0; i < count; ++i) {
    const int code = months.GetMonth(i)->GetCode();
    const TMobPeriodSet* set = FMobPeriods->GetAllUnits()->GetMonthByCode(code, 0);
    if (!set) continue;
    growth.emplace_back(code, (static_cast<double>(set->EndFleeceWt()) + set->EndPregWt() - set->StartFleeceWt() -
                               set->StartPregWt()) /
                                  30.4);
  }
  for (const auto& [code, lower] : growth)
    SetBwg(code, 0, static_cast<float>(static_cast<double>(GetBwg(code, 0)) - lower));
}

// Tagged stream and JSON

void TMob::BindContract(TContractType AType) const {
  TContractLists* lists = FarmContracts(*this);
  FContract->SetDataList(lists ? lists->GetListByType(AType) : nullptr);
}

int TMob::GetSize() const {
  const_cast<TMob*>(this)->BwgToLegacy();
  return TFarmObject::GetSize();
}

void TMob::WriteStream2(TMemoryStream& AStream) const {
  const_cast<TMob*>(this)->BwgToLegacy();
  BindContract(GetContractType());
  TFarmObject::WriteStream2(AStream);
}

void TMob::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                     const std::string& AComma, const std::string& ACode) const {
  BindContract(GetContractType());
  TFarmObject::WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TMob::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
  ReadFixUps();
}

char TMob::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  const char ended = TFarmObject::ReadJSON(AStream);
  ReadFixUps();
  return ended;
}

void TMob::ReadFixUps() {
  if (const TCalendar* cal = GetCal()) FNames->DropBefore(cal->GetRun().GetStart1Code());
  BindContract(GetContractType());
  FContract->Resolve();
  if (!FBWG->GetAny() && FLegacyBwg->AnyItems()) BwgFromLegacy();
  FAllocation->TouchAll();
  FImage->Touch();
}

int TMob::GetChildCountEx() const { return TFarmObject::GetChildCountEx() + 2; }

TJSONObject* TMob::GetChildEx(int AIndex) const {
  const int own = AIndex - TFarmObject::GetChildCountEx();
  if (own < 0) return TFarmObject::GetChildEx(AIndex);
  if (own == 0) {
    TStockPeriodList* stock = FStockPeriods->GetAllUnits();
    stock->RunIfNeeded();
    if (TPlanResultsQuery* plan = TPlanResultsQuery::Find(GetParent()))
      if (TModelPeriodList* model = plan->GetPlanModelPeriods()) {
        model->RunIfNeeded();
        model->UpdatePastureQuality(stock);
      }
    return FStockPeriods.get();
  }
  if (own == 1) {
    FFinancialPeriods->GetAllUnits()->RunIfNeeded();
    return FFinancialPeriods.get();
  }
  return nullptr;
}

std::string TMob::GetChildNameEx(int AIndex) const {
  const int own = AIndex - TFarmObject::GetChildCountEx();
  if (own == 0) return "StockPeriods";
  if (own == 1) return "FinancialPeriods";
  return TFarmObject::GetChildNameEx(AIndex);
}
