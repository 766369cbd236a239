#include "model/events/death.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/core/farm.h"
#include "model/events/dispose_age.h"
#include "model/events/old_scan.h"
#include "support/event_fixture.h"
#include "support/legacy_bytes.h"

namespace {

TDeath& AddDeathOn(TEventList& AList, double ADate = EncodeDate(2023, 9, 4)) {
  auto* death = static_cast<TDeath*>(AList.AddByType(etDeath));
  death->SetEventDate(ADate);
  return *death;
}

// A mob under a real farm, whose SavedBy the legacy death reader consults.
struct TFarmMob {
  TFarmMob() {
    Farm.GetCalendar().GetRun().SetStart1Code(202307);
    Farm.GetCalendar().GetRun().SetCount(12);
    Mob = std::make_unique<TFakeEventMob>(&Farm);
  }
  TFakeClock Clock{EncodeDate(2024, 3, 15) + 0.5};
  TFarm Farm{nullptr};
  std::unique_ptr<TFakeEventMob> Mob;
};

// The head of versions 6303-6380 and a stock-out record of version 6361-6373: the adult weight, a rule type, the
// Sell rule, SellDry and the adult number.
TMemoryStream DeathRecord(TSaleRuleType AType, bool ASellDry, int32_t ANumber) {
  TLegacyBytes bytes;
  bytes.Int(0).Text("").Double(EncodeDate(2023, 9, 4)).Bool(false).Int(0).Text("");
  bytes.Single(0).Byte(AType).Single(0).Int(ANumber).Single(0).Byte(svNumber).Bool(ASellDry).Int(ANumber);
  return bytes.Stream();
}

}  // namespace

TEST(DeathTest, CaptionsOrderAndReason) {
  TEventFixture f;
  TDeath& death = AddDeathOn(f.Events());
  EXPECT_EQ(death.GetRuleType(), rtRandom);
  EXPECT_EQ(death.GetReason(), drUnspecified);
  EXPECT_EQ(death.GetCaption(), "Died 0");
  death.GetOffspring().SetModelNum(12);
  EXPECT_EQ(death.GetCaption(), "Died 12");
  death.GetAdult().SetModelNum(30);
  EXPECT_EQ(death.GetCaption(), "Died 30");
  EXPECT_EQ(death.GetDied(1), 12);
  EXPECT_EQ(death.GetDescription(), "Deaths");
  EXPECT_EQ(death.GetSortOrder(), 10);
  death.Temporary = true;
  EXPECT_EQ(death.GetSortOrder(), 45);
  EXPECT_EQ(death.GetZUZCode(), 0);
  death.SetReason(drKilledForUse);
  EXPECT_EQ(death.GetZUZCode(), 1);
}

TEST(DeathTest, OldRecordsOfANumberThatDied) {
  TEventFixture f;
  TLegacyBytes bytes;
  bytes.Text("").Double(EncodeDate(2023, 9, 4)).Bool(false).Int(0).Text("").Int(17);
  TMemoryStream stream = bytes.Stream();
  TDeath& death = AddDeathOn(f.Events());
  death.SetRuleType(rtAboveWt);
  death.SetSource(dpsDry);
  death.GetAdult().SetActualLiveWt(40);
  {
    TStreamVersionGuard version(6300);
    death.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(death.GetSell().GetNumber(), 17);
  EXPECT_EQ(death.GetSell().GetVerb(), svNumber);
  EXPECT_EQ(death.GetRuleType(), rtRandom);
  EXPECT_EQ(death.GetSource(), dpsAll);
  EXPECT_EQ(death.GetReason(), drUnspecified);
  EXPECT_EQ(death.GetAdult().GetActualLiveWt(), 0);
}

TEST(DeathTest, RuleTypeAndSourceOfLegacyDeathsBySavingVersion) {
  const struct {
    const char* savedBy;
    int version;
    bool sellDry;
    TSaleRuleType type;
    TSaleSource source;
  } kCases[] = {{"6.3.61.10", 6361, false, rtRandom, dpsAll},  // "6.3.61.10" sorts before "6.3.61.9"
                {"6.3.61.9", 6361, false, rtBelowWt, dpsAll},
                {"6.3.61.9", 6360, false, rtRandom, dpsAll},
                {"", 6365, false, rtRandom, dpsAll},
                {"6.3.71.2", 6365, true, rtBelowWt, dpsAdult}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.savedBy);
    TFarmMob m;
    m.Farm.SetSavedBy(c.savedBy);
    TDeath& death = AddDeathOn(m.Mob->Events());
    TMemoryStream stream = DeathRecord(rtBelowWt, c.sellDry, 6);
    {
      TStreamVersionGuard version(static_cast<uint16_t>(c.version));
      death.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(death.GetRuleType(), c.type);
    EXPECT_EQ(death.GetSource(), c.source);
    EXPECT_EQ(death.GetSell().GetNumber(), 6);
  }
}

TEST(DeathTest, ReasonIsLeftOutOfThe6371Layout) {
  TEventFixture f;
  TDeath& death = AddDeathOn(f.Events());
  death.SetReason(drKilledForUse);
  TMemoryStream current, old;
  death.WriteStream(current);
  {
    TLegacyLayoutGuard layout(true, true, true);
    death.WriteStream(old);
  }
  TDeath& read = AddDeathOn(f.Events());
  current.SetPosition(0);
  read.ReadStream(current);
  EXPECT_EQ(current.Remaining(), 0u);
  EXPECT_EQ(read.GetReason(), drKilledForUse);
  TDeath& readOld = AddDeathOn(f.Events());
  old.SetPosition(0);
  {
    TStreamVersionGuard version(6371);
    readOld.ReadStream(old);
  }
  EXPECT_EQ(old.Remaining(), 0u);
  EXPECT_EQ(readOld.GetReason(), drUnspecified);
}

TEST(OldScanTest, CountsCaptionAndRecord) {
  TEventFixture f;
  auto* scan = static_cast<TOldScan*>(f.Events().AddByType(etOldScan));
  EXPECT_EQ(scan->GetCaption(), "Scan None");
  EXPECT_EQ(scan->GetPregPercent(), 0);
  scan->SetCount(0, 10);
  scan->SetCount(1, 50);
  scan->SetCount(2, 40);
  const int changes = f.Mob->Changes;
  scan->SetCount(3, -1);
  EXPECT_GT(f.Mob->Changes, changes);
  EXPECT_EQ(scan->GetCount(3), 0);
  EXPECT_FLOAT_EQ(scan->GetPregPercent(), 130);
  EXPECT_EQ(scan->GetCaption(), "Scan 100");
  EXPECT_EQ(scan->GetDescription(), "Scanning");
  EXPECT_EQ(scan->GetSortOrder(), 60);

  // Every layout of the event head, and the program's own record.
  for (const int version : {5600, 6120, 6300, 6390, 8002}) {
    SCOPED_TRACE(version);
    TLegacyBytes bytes;
    if (version > 6302) bytes.Int(0);
    bytes.Text("");
    if (version > 6117)
      bytes.Double(EncodeDate(2023, 9, 4));
    else
      bytes.Byte(4).Byte(9);
    bytes.Bool(false);
    if (version > 6380)
      bytes.Text("");
    else
      bytes.Int(0);
    if (version > 5602) bytes.Text("");
    if (version > 6388) bytes.Int(0);
    if (version > 6389) bytes.Bool(false);
    bytes.Int(1).Int(2).Int(3).Int(4);
    TMemoryStream stream = bytes.Stream();
    auto* read = static_cast<TOldScan*>(f.Events().AddByType(etOldScan));
    TStreamVersionGuard guard(static_cast<uint16_t>(version));
    if (version == 8002) {
      TMemoryStream written;
      scan->WriteStream(written);
      written.SetPosition(0);
      read->ReadStream(written);
      EXPECT_EQ(written.Remaining(), 0u);
      EXPECT_EQ(read->GetNumberScanned(), 100);
      continue;
    }
    read->ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(read->GetCount(0), 1);
    EXPECT_EQ(read->GetCount(3), 4);
  }
}
