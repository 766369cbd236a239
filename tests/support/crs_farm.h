#pragma once

#include <string>

#include "common/day_number.h"
#include "common/persist/undo_string.h"
#include "hill_farm.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"

// Hill Farm (run July 2025 to June 2026) with the Cashmanager RURAL events of an earlier import, for the import's
// tests: the export's range 1 July to 31 December 2025.
//   "MA Ewes": sale T1 on 15 September 2025 (10 head, as the file's T1 line but with species LF), sale T8 on
//     31 December 2025 (not in the file);
//   "R2 Steers": sale T3 on 20 November 2025, recorded with 11 head;
//   "Ewe Hoggets": purchase T9 on 1 January 2026 (not in the file).
// The lines of the file of the same transactions are kLine1 (T1), kLine2 (T2, new) and kLine3 (T3, 12 head).
namespace crs_farm {

inline const char* const kHeading = "Start,End,UID,Date,Type,Species,Class,Value,Number,Weight,Ent,Code,Name,Note";
inline const char* const kLine1 =
    "1/07/2025,31/12/2025,T1,2025-09-15,SALE,SH,MA,1500.50,10,45.5,SHEEP,W01,Meat Co,prime lambs";
inline const char* const kLine2 = ",,T2,2025-10-02,PURCHASE,LF,HGT,-900,6,38,SHEEP,S07,Sam Smith";
inline const char* const kLine3 = ",,T3,2025-11-20T10:30,SALE,,R2,12000,12,520,BEEF";

// A sale of the mob carrying a Cashmanager RURAL record of the line (stored as "*" and the line).
inline TSale& AddCRSSale(TMob& AMob, int AYear, int AMonth, int ADay, const std::string& AID, const std::string& ALine,
                         int ANumber) {
  auto& sale = static_cast<TSale&>(hill_farm::AddEvent(AMob, etSale, AYear, AMonth, ADay));
  sale.GetSell().SetVerb(svNumber);
  sale.GetSell().SetNumber(ANumber);
  sale.GetCRS().GetID().SetValue(AID);
  sale.GetCRS().SetFieldList("*" + ALine);
  sale.GetEventSource().SetSource(esCRS);
  return sale;
}

inline TPurchase& AddCRSPurchase(TMob& AMob, int AYear, int AMonth, int ADay, const std::string& AID,
                                 const std::string& ALine, int ANumber) {
  auto& purchase = static_cast<TPurchase&>(hill_farm::AddEvent(AMob, etPurchase, AYear, AMonth, ADay));
  purchase.GetAdult().SetNumber(ANumber);
  purchase.GetCRS().GetID().SetValue(AID);
  purchase.GetCRS().SetFieldList("*" + ALine);
  purchase.GetEventSource().SetSource(esCRS);
  return purchase;
}

inline TMob& Mob(TFarm& AFarm, const std::string& AName) {
  return *AFarm.GetPlan()->GetEnterprises().FindMobByName(AName);
}

inline void Build(TFarm& AFarm) {
  hill_farm::Build(AFarm);
  AddCRSSale(Mob(AFarm, "MA Ewes"), 2025, 9, 15, "T1",
             "1/07/2025,31/12/2025,T1,2025-09-15,SALE,LF,MA,1500.50,10,45.5,SHEEP,W01,Meat Co,prime lambs", 10);
  AddCRSSale(Mob(AFarm, "MA Ewes"), 2025, 12, 31, "T8", ",,T8,2025-12-31,SALE,SH,MA,800,5,40,SHEEP,W01,Meat Co", 5);
  AddCRSSale(Mob(AFarm, "R2 Steers"), 2025, 11, 20, "T3", ",,T3,2025-11-20T10:30,SALE,,R2,12000,11,520,BEEF", 11);
  AddCRSPurchase(Mob(AFarm, "Ewe Hoggets"), 2026, 1, 1, "T9", ",,T9,2026-01-01,PURCHASE,SH,HGT,-400,4,35,SHEEP,S07",
                 4);
}

}  // namespace crs_farm
