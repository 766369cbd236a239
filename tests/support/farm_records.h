#pragma once

// The farm's small records as the farm_records fuzz target and its seed writer see them. An input is a kind byte
// (the record: its value divided by 3, modulo FarmRecordKinds; the form: its remainder, 0 legacy, 1 tagged, 2 JSON),
// a version byte (an index into FarmRecordVersions, modulo its size: the file version the legacy readers consult)
// and the bytes of the record. Each record is made under a farm with a calendar, as a farm holds it, so that the
// readers that set the farm's name or calendar reach them.
#include <cstdint>
#include <iterator>
#include <memory>

#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/core/contact_list.h"
#include "model/core/corp_farm.h"
#include "model/core/corvith_info.h"
#include "model/core/farm_context.h"
#include "model/core/forecast.h"
#include "model/core/general.h"
#include "model/core/ostmere_person.h"
#include "model/core/qa_issue_list.h"
#include "model/core/target_cover_info.h"
#include "model/core/tovrel_header.h"
#include "model/events/birth_spread_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/dairy_share_list.h"
#include "model/finance/dressing_out.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/milk_contract_list.h"
#include "model/finance/price_list.h"
#include "model/land/fertiliser_list.h"
#include "model/land/note_list.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/utilisation_list.h"
#include "model/stock/exclusions.h"
#include "model/stock/tax_year_list.h"
#include "test_farm.h"

enum class TFarmRecordKind {
  Context, Corp, Corvith, Cover, Person, Forecast, Header, Contacts, General, DressingOut, Notes, Utilisations,
  Fertilisers, OverseerBlock, Schedules, Prices, Contracts, TaxYears, Exclusions, BirthSpreads, DairyShares,
  MilkContracts, ExpensePlans, Cloud, Import, QA, ImportMobs
};
inline constexpr int FarmRecordKinds = 27;

enum class TFarmRecordForm { Legacy, Tagged, JSON };

// The thresholds of the version-dependent readers, and versions past them all; those of the price sets and local
// prices follow, then those of the calving spreads, of the sharing schemes, of the milk contracts and of the expense
// plans, then those of the cloud link, the import record and the imported groups (a seed names its version by
// index).
inline constexpr uint16_t FarmRecordVersions[] = {
    5574, 5575, 5576, 5577, 5578, 5601, 5602, 5605, 5606, 5607, 6108, 6109, 6111, 6112, 6130, 6131, 6132,
    6135, 6136, 6332, 6333, 7011, 7101, 7102, 8002, 5546, 5547, 5551, 5552, 5570, 5571, 6207, 6208, 6209,
    6210, 6211, 6212, 6301, 6302, 6303, 6319, 6320, 6334, 6335, 6353, 6354, 6357, 6358, 6359, 6360, 6373,
    6374, 6407, 6408, 6299, 6300, 6305, 6306, 6313, 6314, 6336, 6337, 6326, 6327, 6328, 6329, 6343, 6344,
    6345, 6355, 6356, 6339, 6340, 6406, 6409, 6410, 6411, 6412, 6413, 6502, 6503, 7003, 7004, 7005, 7006,
    7007, 7008};

inline std::unique_ptr<TUndoObject> MakeFarmRecord(TFarmRecordKind AKind, TUndoObject* AParent) {
  switch (AKind) {
    case TFarmRecordKind::Context:
      return std::make_unique<TFarmContext>(AParent);
    case TFarmRecordKind::Corp:
      return std::make_unique<TCorpFarm>(AParent);
    case TFarmRecordKind::Corvith:
      return std::make_unique<TCorvithInfo>(AParent);
    case TFarmRecordKind::Cover:
      return std::make_unique<TTargetCoverInfo>(AParent);
    case TFarmRecordKind::Person:
      return std::make_unique<TOstmerePerson>(AParent);
    case TFarmRecordKind::Forecast:
      return std::make_unique<TForecast>(AParent);
    case TFarmRecordKind::Contacts:
      return std::make_unique<TContactList>(AParent);
    case TFarmRecordKind::General:
      return std::make_unique<TGeneral>(AParent);
    case TFarmRecordKind::DressingOut:
      return std::make_unique<TDressingOut>(AParent);
    case TFarmRecordKind::Notes:
      return std::make_unique<TNoteList>(AParent);
    case TFarmRecordKind::Utilisations:
      return std::make_unique<TUtilisationList>(AParent);
    case TFarmRecordKind::Fertilisers:
      return std::make_unique<TFertiliserList>(AParent);
    case TFarmRecordKind::OverseerBlock:
      return std::make_unique<TOverseerBlockFields>(AParent);
    case TFarmRecordKind::Schedules:
      return std::make_unique<TPriceList>(AParent);
    case TFarmRecordKind::Prices:
      return std::make_unique<TLocalPrices>(AParent);
    case TFarmRecordKind::Contracts:
      return std::make_unique<TContractLists>(AParent);
    case TFarmRecordKind::TaxYears:
      return std::make_unique<TTaxYearList>(AParent);
    case TFarmRecordKind::Exclusions:
      return std::make_unique<TExclusions>(AParent);
    case TFarmRecordKind::BirthSpreads:
      return std::make_unique<TBirthSpreadList>(AParent);
    case TFarmRecordKind::DairyShares:
      return std::make_unique<TDairyShareList>(AParent);
    case TFarmRecordKind::MilkContracts:
      return std::make_unique<TMilkContractList>(AParent);
    case TFarmRecordKind::ExpensePlans:
      return std::make_unique<TExpensePlanList>(AParent);
    case TFarmRecordKind::Cloud:
      return std::make_unique<TCloudInfo>(AParent);
    case TFarmRecordKind::Import:
      return std::make_unique<TImportFarmID>(AParent);
    case TFarmRecordKind::QA:
      return std::make_unique<TQAIssueList>(AParent);
    case TFarmRecordKind::ImportMobs:
      return std::make_unique<TImportMobs>(AParent);
    case TFarmRecordKind::Header:
      break;
  }
  return std::make_unique<TTovrelHeader>(AParent);
}

// A farm with its calendar and one record of AKind below it; the record goes first.
class TFarmRecordHolder : public TTestFarm {
public:
  explicit TFarmRecordHolder(TFarmRecordKind AKind) : FCalendar(this) {
    Cal = &FCalendar;
    FRecord = MakeFarmRecord(AKind, this);
  }
  ~TFarmRecordHolder() override { FRecord.reset(); }

  TUndoObject& Record() const { return *FRecord; }

private:
  TCalendar FCalendar;
  std::unique_ptr<TUndoObject> FRecord;
};

inline uint8_t FarmRecordKindByte(TFarmRecordKind AKind, TFarmRecordForm AForm) {
  return static_cast<uint8_t>(static_cast<int>(AKind) * 3 + static_cast<int>(AForm));
}

// The index of AVersion in FarmRecordVersions; the last one when it is not there.
inline uint8_t FarmRecordVersionByte(uint16_t AVersion) {
  for (size_t i = 0; i < std::size(FarmRecordVersions); ++i)
    if (FarmRecordVersions[i] == AVersion) return static_cast<uint8_t>(i);
  return static_cast<uint8_t>(std::size(FarmRecordVersions) - 1);
}
