#pragma once

// Hill Farm as a FarmIQ farm: its mobs linked to FarmIQ groups, its account, and a first import read from a local
// reply. Needs the environment of a set of open farms and a fixed clock (the import's "now").
#include <filesystem>
#include <fstream>
#include <string>

#include "model/links/import_farm_id.h"
#include "common/app/product_info.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_event_id.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "support/fake_farmiq_dialogs.h"
#include "support/hill_farm.h"

namespace farmiq_farm {

// The first run's reply: T1 a sale of 20 ewes of G1 to a processing plant (12 at 41.5 kg, 8 at 36.5 kg), T2 a
// purchase of 15 steers of G4 at 280 kg, the balances of G1 (250) and G5 (150), a cover of 1850 on 12 January 2026
// and the deleted transaction T0.
inline const char* const kFirstReply =
    R"({"serial":"S10","Transactions":[)"
    R"({"TransactionId":"T1","TransactionType":"AnimalSale","dateOfTransaction":"20260210",)"
    R"("otherPartyIsProcessingPlant":"true","lines":[)"
    R"({"GroupID":"G1","GroupName":"MA Ewes 2019","SpeciesSimpleName":"Sheep","MeanWeight":"41.5","Quantity":12},)"
    R"({"GroupID":"G1","GroupName":"MA Ewes 2019","SpeciesSimpleName":"Sheep","MeanWeight":"36.5","Quantity":8}]},)"
    R"({"TransactionId":"T2","TransactionType":"AnimalPurchase","dateOfTransaction":"20260105","lines":[)"
    R"({"GroupID":"G4","GroupName":"R2 Steers","SpeciesSimpleName":"Cattle","MeanWeight":"280","Quantity":15}]}],)"
    R"("currentBalance":{"lines":[)"
    R"({"GroupID":"G1","GroupName":"MA Ewes 2019","SpeciesSimpleName":"Sheep","Quantity":250},)"
    R"({"GroupID":"G5","GroupName":"MA Ewes 2020","SpeciesSimpleName":"Sheep","Quantity":150}]},)"
    R"("pastureCovers":[{"cover":1850,"date":"20260112"}],"DeletedTransactions":[{"TransactionId":"T0"}]})";

inline TImportMob& Link(TMob& AMob, TImportMobAge AAge, const char* AID, const char* AName, const char* ASpecies) {
  TImportMob& group = *AMob.GetImportMobs().GetByAge(AAge)->Add();
  group.SetSpecies(ASpecies);
  group.SetGroupID(AID);
  group.SetGroupName(AName);
  return group;
}

// Hill Farm with G1 "MA Ewes 2019" and G5 "MA Ewes 2020" linked to "MA Ewes", G2 to "Ewe Hoggets" and G4 to "R2
// Steers"; last serial "S9"; the import range July 2025 to 15 March 2026; the ewes' own sales of 20 January, 15 March
// and 20 March 2026, and a sale imported earlier as T0 from the hoggets.
inline void Build(TFarm& AFarm) {
  hill_farm::Build(AFarm);
  TEnterpriseList& enterprises = AFarm.GetPlan()->GetEnterprises();
  TMob& ewes = *enterprises.GetMob(0);
  TMob& hoggets = *enterprises.GetMob(1);
  TMob& steers = *enterprises.GetMob(2);
  Link(ewes, imAdult, "G1", "MA Ewes 2019", "Sheep");
  Link(ewes, imAdult, "G5", "MA Ewes 2020", "Sheep");
  Link(hoggets, imAdult, "G2", "Ewe Hoggets", "Sheep");
  Link(steers, imAdult, "G4", "R2 Steers", "Cattle");
  AFarm.GetImport().SetLastSerial("S9");
  hill_farm::AddEvent(ewes, etSale, 2026, 1, 20);
  hill_farm::AddEvent(ewes, etSale, 2026, 3, 15);
  hill_farm::AddEvent(ewes, etSale, 2026, 3, 20);
  TMobEvent& earlier = hill_farm::AddEvent(hoggets, etSale, 2025, 11, 2);
  earlier.GetEventSource().SetSource(esFarmIQ);
  earlier.GetEventSource().AddID("T0");
}

// kFirstReply as a local file; its path.
inline std::string WriteFirstReply() {
  const std::string file = (std::filesystem::path(GetLocalTempFolder()) / "farmiq-first.json").string();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << kFirstReply;
  return file;
}

// The first import of kFirstReply from a local file, its date range and summary accepted; true when it ran.
inline bool RunFirstImport(TFarm& AFarm, TImportData& AData) {
  TFakeFarmIQDialogs dialogs;
  return AData.Execute(AFarm, false, false, WriteFirstReply());
}

}  // namespace farmiq_farm
