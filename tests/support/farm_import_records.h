#pragma once

// The cloud link, the import accounts, the quality-check exceptions and the imported animal groups a farm file
// carries, filled in and checked the same way by the farm's stored-form tests, its golden text and its seed writers.
#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "model/links/import_user_id_list.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_string_list.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/qa_issue_list.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/legacy_bytes.h"

namespace farm_import_records {

// A monitoring cloud link with every value set, two import accounts and a last import, two exceptions on the first
// plan and, on the first mob of that plan (when it has one), an adult group with a staged transaction and an
// offspring group.
inline void Fill(TFarm& AFarm) {
  TCloudInfo& link = AFarm.GetCloud();
  link.SetFarmID(6538);
  link.SetModelID(12);
  link.SetMonthCode(202403);
  link.SetStatus(2);
  link.SetIsMonitoring(true);
  link.SetIsCloud(true);
  link.GetPricesUpdated().SetValue(45000.5);
  link.GetPaddocksUpdated().SetValue(45001.25);
  link.GetCoversUpdated().SetValue(45002.75);
  TImportFarmID& import = AFarm.GetImport();
  for (int user : {42, 43}) {
    TImportUserID& account = *import.GetUserIDs().AddID();
    account.SetAutoImport(user == 42);
    account.SetUserID(user);
    account.SetUserName(user == 42 ? "ann" : "bob");
    account.SetPassword("pw");
    account.SetFarmRef("F1");
  }
  import.GetLastDate().SetValue(45000.25);
  import.SetLastSource(2);
  import.SetLastSerial("S9");
  import.SetStartDate(44927);
  import.SetEndDate(45291);
  TPlan& plan = *AFarm.GetPlans().GetPlan(0);
  plan.GetQA().GetExceptions().Add("6Ewes");
  plan.GetQA().GetExceptions().Add("0Actual");
  TMob* mob = plan.GetEnterprises().GetMob(0);
  if (!mob) return;
  TImportMobs& groups = mob->GetImportMobs();
  TImportMob& adults = *groups.GetAdult().Add();
  adults.SetBreed("Romney");
  adults.SetGroupName("2019 Ewes");
  adults.SetGroupID("G1");
  adults.SetSpecies("Sheep");
  adults.SetBalance(250);
  TImportEvent& sale = *adults.GetEvents().Add();
  sale.SetEventID("T5");
  sale.SetEventType(ietSell);
  sale.SetEventDate(45100);
  sale.SetQuantity(-10);
  sale.SetGrazeEvent(true);
  sale.SetGrazeFarm("X");
  groups.GetOffspring().Add()->SetGroupName("Lambs");
}

// What Fill set, as read back from a form; ALegacy: the older binary form, which keeps neither the link's paddocks
// and covers dates, the import's date range, the groups' identifiers nor the transactions' grazing values.
inline void Expect(const TFarm& AFarm, bool ALegacy) {
  const TCloudInfo& link = AFarm.GetCloud();
  EXPECT_EQ(link.GetFarmID(), 6538);
  EXPECT_EQ(link.GetModelID(), 12);
  EXPECT_EQ(link.GetMonthCode(), 202403);
  EXPECT_EQ(link.GetStatus(), 2);
  EXPECT_TRUE(link.GetIsMonitoring());
  EXPECT_TRUE(AFarm.GetCalendar().GetMonitoring());
  EXPECT_TRUE(link.GetIsCloud());
  EXPECT_EQ(link.GetPricesUpdated().GetValue(), 45000.5);
  EXPECT_EQ(link.GetPaddocksUpdated().GetValue(), ALegacy ? 0 : 45001.25);
  EXPECT_EQ(link.GetCoversUpdated().GetValue(), ALegacy ? 0 : 45002.75);
  const TImportFarmID& import = AFarm.GetImport();
  ASSERT_EQ(import.GetUserIDs().GetCount(), 2);
  EXPECT_TRUE(import.GetUserIDs().GetID(0)->GetAutoImport());
  EXPECT_EQ(import.GetUserIDs().GetID(1)->GetUserID(), 43);
  EXPECT_EQ(import.GetUserIDs().GetID(1)->GetUserName(), "bob");
  EXPECT_EQ(import.GetUserIDs().GetID(1)->GetPassword(), "pw");
  EXPECT_EQ(import.GetLastDate().GetValue(), 45000.25);
  EXPECT_EQ(import.GetLastSource(), 2);
  EXPECT_EQ(import.GetLastSerial(), "S9");
  EXPECT_EQ(import.GetStartDate(), ALegacy ? 0 : 44927);
  EXPECT_EQ(import.GetEndDate(), ALegacy ? 0 : 45291);
  const TPlan& plan = *AFarm.GetPlans().GetPlan(0);
  ASSERT_EQ(plan.GetQA().GetExceptions().GetCount(), 2);
  EXPECT_EQ(plan.GetQA().GetExceptions().GetItem(1), "0Actual");
  ASSERT_GT(plan.GetEnterprises().GetMobCount(), 0);
  const TImportMobs& groups = plan.GetEnterprises().GetMob(0)->GetImportMobs();
  ASSERT_EQ(groups.GetAdult().GetCount(), 1);
  const TImportMob& adults = *groups.GetAdult().GetMob(0);
  EXPECT_EQ(adults.GetGroupName(), "2019 Ewes");
  EXPECT_EQ(adults.GetGroupID(), ALegacy ? "" : "G1");
  EXPECT_EQ(adults.GetBalance(), 250);
  ASSERT_EQ(adults.GetEvents().GetCount(), 1);
  const TImportEvent& sale = *adults.GetEvents().GetEvent(0);
  EXPECT_EQ(sale.GetEventID(), "T5");
  EXPECT_EQ(sale.GetEventType(), ietSell);
  EXPECT_EQ(sale.GetEventDate(), 45100);
  EXPECT_EQ(sale.GetQuantity(), -10);
  EXPECT_EQ(sale.GetGrazeEvent(), !ALegacy);
  EXPECT_EQ(sale.GetGrazeFarm(), ALegacy ? "" : "X");
  ASSERT_EQ(groups.GetOffspring().GetCount(), 1);
  EXPECT_EQ(groups.GetOffspring().GetMob(0)->GetGroupName(), "Lambs");
}

// The import record as a file of AVersion (7004 to 7008) holds it: one account (user 42, "ann", "pw", "F1",
// AutoImport on from 7007), each account followed by its own last import (a date and "S9") up to 7007, then the
// unused flag (from 7006), the last date and source (from 7005) and the serial "S9" (from 7008).
inline TMemoryStream OldImportRecord(int AVersion) {
  TLegacyBytes b;
  b.Int(1);
  if (AVersion > 7006) b.Bool(true);
  b.Int(42).Text("ann").Text("pw").Text("F1");
  if (AVersion <= 7007) b.Double(44000.25).Text("S9");
  if (AVersion > 7005) b.Bool(true);
  if (AVersion > 7004) b.Double(45000.5).Byte(2);
  if (AVersion > 7007) b.Text("S9");
  return b.Stream();
}

// The legacy stream of AFarm (written in the 7011 layout, its import record empty) as a file of AVersion holds it:
// the version word changed; from 7004 to 7007 OldImportRecord in place of the empty record (18 bytes), before 7004
// no record, before 6503 no date of the link, before 6502 no link. Only for farms whose other records read alike at
// these versions (no events, crops or nitrogen).
inline TMemoryStream LegacyFarmOf(const TFarm& AFarm, uint16_t AVersion) {
  TMemoryStream written;
  AFarm.WriteStream(written);
  std::string bytes = written.AsString();
  size_t cut = 0;
  if (AVersion < 7008) cut += 18;
  if (AVersion < 6503) cut += 8;
  if (AVersion < 6502) cut += 15;
  if (cut > bytes.size()) throw std::logic_error("the farm's record is shorter than the fields an old version lacks");
  bytes.erase(bytes.size() - cut);
  if (AVersion >= 7004 && AVersion < 7008) bytes += OldImportRecord(AVersion).AsString();
  bytes[0] = static_cast<char>(AVersion & 0xFF);
  bytes[1] = static_cast<char>(AVersion >> 8);
  return TMemoryStream(bytes);
}

}  // namespace farm_import_records
