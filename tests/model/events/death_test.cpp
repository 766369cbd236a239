/*
 * Checks death events and old scan events: captions, sort order, reading of older records, and the
 * deaths that reproduction creates. A death holds separate adult and offspring figures, with Sell
 * and Keep rules saying how many go or stay. For a reproduction death the caller sets the Repro
 * fields and then calls BuildReproDeath, which works out deaths or animals found from the number
 * present. Event sets, carcass weights and the search for a weaning loss then depend on those
 * results. The fixtures put a fake mob under a real farm wherever the farm's settings, calendar or
 * saving version matter.
 */
#include "model/events/death.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/core/farm.h"
#include "model/events/dispose_age.h"
#include "model/events/old_scan.h"
#include "model/core/farm_context.h"
#include "model/events/event_set.h"
#include "support/event_fixture.h"
#include "support/farm_set_env.h"
#include "support/legacy_bytes.h"

namespace {

// The list creates the death and keeps it, so callers get a reference and must not delete it.
TDeath& AddDeathOn(TEventList& AList, double ADate = EncodeDate(2023, 9, 4)) {
  auto* death = static_cast<TDeath*>(AList.AddByType(etDeath));
  death->SetEventDate(ADate);
  return *death;
}

// A mob under a real farm, whose SavedBy the legacy death reader consults.
struct TFarmMob {
  TFarmMob() {
    // The run has to cover September 2023, because a later test looks up month 202309 in the sets.
    Farm.GetCalendar().GetRun().SetStart1Code(202307);
    Farm.GetCalendar().GetRun().SetCount(12);
    Mob = std::make_unique<TFakeEventMob>(&Farm);
  }
  TFakeClock Clock{EncodeDate(2024, 3, 15) + 0.5};
  TFarm Farm{nullptr};
  // Declared last, so the mob is destroyed before the farm it points to; it is created in the
  // constructor body, once the calendar has been set.
  std::unique_ptr<TFakeEventMob> Mob;
};

// The head of versions 6303-6380 and a stock-out record of version 6361-6373: the adult weight, a rule type, the
// Sell rule, SellDry and the adult number.
TMemoryStream DeathRecord(TSaleRuleType AType, bool ASellDry, int32_t ANumber) {
  TLegacyBytes bytes;
  bytes.Int(0).Text("").Double(EncodeDate(2023, 9, 4)).Bool(false).Int(0).Text("");
  // ANumber goes in twice, in the Sell rule and again as the adult number at the end.
  bytes.Single(0).Byte(AType).Single(0).Int(ANumber).Single(0).Byte(svNumber).Bool(ASellDry).Int(ANumber);
  return bytes.Stream();
}

}  // namespace

TEST(DeathTest, CaptionsOrderAndReason) {
  TEventFixture f;
  TDeath& death = AddDeathOn(f.Events());
  EXPECT_EQ(death.GetRuleType(), rtRandom);
  EXPECT_EQ(death.GetReason(), drUnspecified);
  // The caption prefers the adult number and falls back on the offspring: 0 with neither set, 12
  // with the young alone, 30 once adults are set too.
  EXPECT_EQ(death.GetCaption(), "Died 0");
  death.GetOffspring().SetModelNum(12);
  EXPECT_EQ(death.GetCaption(), "Died 12");
  death.GetAdult().SetModelNum(30);
  EXPECT_EQ(death.GetCaption(), "Died 30");
  EXPECT_EQ(death.GetDied(1), 12);
  EXPECT_EQ(death.GetDescription(), "Deaths");
  EXPECT_EQ(death.GetSortOrder(), 10);
  // The temporary flag alone moves the event from 10 to 45 in the sort order.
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
  // The rule, source and weight are set to other values first, because this old record holds just
  // a head and a number; the checks after the read show that the reader resets what the record
  // lacks.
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
    // This must be set before the read, since the reader looks at the farm's SavedBy while it
    // converts the record.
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
    // The legacy layout has no field for the reason, so the same death is written in both layouts.
    // Reading each to its end shows that writer and reader agree on the field's absence, and the
    // reason falls back to drUnspecified.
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
  // A negative count is stored as 0, and the mob is still told of the change.
  scan->SetCount(3, -1);
  EXPECT_GT(f.Mob->Changes, changes);
  EXPECT_EQ(scan->GetCount(3), 0);
  // The index is the number of young carried: (10 x 0 + 50 x 1 + 40 x 2) / 100 scanned = 130 %, so
  // the figure can exceed 100.
  EXPECT_FLOAT_EQ(scan->GetPregPercent(), 130);
  EXPECT_EQ(scan->GetCaption(), "Scan 100");
  EXPECT_EQ(scan->GetDescription(), "Scanning");
  EXPECT_EQ(scan->GetSortOrder(), 60);

  // Every layout of the event head, and the program's own record.
  for (const int version : {5600, 6120, 6300, 6390, 8002}) {
    SCOPED_TRACE(version);
    TLegacyBytes bytes;
    // The head grew over time, and each condition marks the version after which a field appears or
    // changes its type. For 6300 it is text, a date as a double, a flag, an integer and a text,
    // followed by the four counts. One wrong threshold shifts all later fields, which the counts
    // and the remaining bytes reveal.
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
    // For this version the scan writes its own record, so writer and reader are checked against
    // each other: 10 + 50 + 40 + 0 = 100 scanned.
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

namespace {

// A sheep mob under a real farm with one mating (not in compatibility mode) and a reproduction death of that mating.
struct TReproDeathFixture {
  TReproDeathFixture() {
    mating = static_cast<TTestMating*>(F.Mob->Matings().AddMating());
    mating->SetCompatibilityMode(false);
    death.Repro = true;
    death.ReproTailing = true;
    death.Mating = mating;
  }
  // Members are built in the order of declaration: Env must exist before the constructor body adds
  // the mating, and F before death, whose initializer uses its mob.
  TFarmSetEnv Env{false};  // a new mating reads the settings
  TFarmMob F;
  TTestMating* mating = nullptr;
  TDeath& death = AddDeathOn(F.Mob->Events());
};

}  // namespace

TEST(ReproDeathTest, BuildReproDeathTurnsTheLossRateIntoDeathsOrFinds) {
  // A target of -1 means there is no number to meet. Otherwise the residue is the target less the
  // weaned, and outside compatibility mode the shortfall against those present counts as found: at
  // weaning 100 - 30 = 70, and 70 - 60 present = 10 found. In compatibility mode the rules become
  // sell all and keep the residue, 100 - 10 = 90. With target 50 and 60 weaned the residue stays
  // at -10, but the number to keep stops at 0.
  const struct {
    const char* name;
    bool compatible, tailing, uk;
    int32_t present, died, weaned, target;
    float loss;
    TSaleVerb sell;
    int32_t sellNumber;
    TSaleVerb keep;
    int32_t keepNumber, found, resid;
    const char* comment;
  } kCases[] = {
      // 95 x 10 % = 9.5 rounds to the even 10, less the 5 that died already.
      {"deaths by the loss rate", false, true, false, 90, 5, 0, -1, 10, svNumber, 5, svNone, 0, 0, -1, ""},
      {"too few present: found", false, true, false, 95, 0, 0, 100, 0, svNumber, 0, svNone, 0, 5, 100,
       "5 Lambs \"found\" to meet tailing number."},
      {"found on a farm in the United Kingdom", false, true, true, 95, 0, 0, 100, 0, svNumber, 0, svNone, 0, 5, 100,
       "5 Lambs \"found\" to meet count number."},
      {"found at weaning", false, false, false, 60, 0, 30, 100, 0, svNumber, 0, svNone, 0, 10, 70,
       "10 Lambs \"found\" to meet weaning number."},
      {"no number to meet", false, true, false, 0, 0, 0, -1, 0, svNumber, 0, svNone, 0, 0, -1, ""},
      {"compatibility mode keeps the residue", true, true, false, 120, 0, 10, 100, 5, svAll, 0, svNumber, 90, 0, 90,
       ""},
      // More died already than the rate gives, and more weaned than the target: both numbers stay at 0.
      {"no negative deaths", false, true, false, 90, 20, 0, -1, 10, svNumber, 0, svNone, 0, 0, -1, ""},
      {"no negative residue", true, false, false, 40, 0, 60, 50, 5, svAll, 0, svNumber, 0, 0, -10, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TReproDeathFixture r;
    // The region changes just the wording of the comment, from "tailing" to "count"; 3 serves as a
    // region other than the United Kingdom.
    r.F.Farm.GetContext().SetRegion(c.uk ? TFarmContext::kRegionUK : 3);
    r.mating->SetCompatibilityMode(c.compatible);
    // What an earlier pass left on the reused death.
    r.death.GetSell().SetNumber(7);
    r.death.GetKeep().SetNumber(8);
    r.death.ReproTailing = c.tailing;
    r.death.ReproDied = c.died;
    r.death.ReproWeaned = c.weaned;
    r.death.ReproTarget = c.target;
    r.death.ReproLoss = c.loss;
    r.death.BuildReproDeath(c.present);
    EXPECT_EQ(r.death.GetSource(), dpsOffspringAll);
    EXPECT_EQ(r.death.GetSell().GetVerb(), c.sell);
    // The number matters only under svNumber; with svAll it may still be the 7 set above, so it
    // isn't compared.
    if (c.sell == svNumber) {
      EXPECT_EQ(r.death.GetSell().GetNumber(), c.sellNumber);
    }
    EXPECT_EQ(r.death.GetKeep().GetVerb(), c.keep);
    if (c.keep == svNumber) {
      EXPECT_TRUE(r.death.GetKeep().GetActive());
      EXPECT_EQ(r.death.GetKeep().GetNumber(), c.keepNumber);
    }
    EXPECT_EQ(r.death.GetReproFound(), c.found);
    EXPECT_EQ(r.death.ReproResid, c.resid);
    EXPECT_EQ(r.death.GetComment(), c.comment);
    if (c.found > 0) {
      EXPECT_EQ(r.death.GetCaption(), "Found " + std::to_string(c.found));
    }
  }
}

TEST(ReproDeathTest, DiagnosticFoundAndTheMatingLeftBehind) {
  TReproDeathFixture r;
  r.death.ReproDied = 5;
  r.death.ReproTarget = 100;
  r.death.ReproLoss = 10;
  r.death.BuildReproDeath(90);
  EXPECT_EQ(r.death.Diagnostic, "num 90 loss% 10.000 died 5 wean 0");
  // Found is 100 - 90 = 10; the 5 that died are not taken off the shortfall.
  EXPECT_EQ(r.death.GetReproFound(), 10);
  // The found number and its caption apply only while Repro is set; without it the same death
  // reads as an ordinary one.
  r.death.Repro = false;
  EXPECT_EQ(r.death.GetReproFound(), 0);
  EXPECT_EQ(r.death.GetCaption(), "Died 0");

  // The mating deleted: the death works as one without a mating, in no compatibility mode and with no young's name.
  r.death.Repro = true;
  r.mating->SetCompatibilityMode(true);
  // The death's link to its mating clears itself on deletion instead of dangling. Compatibility
  // mode was switched on just before, so svNumber below shows that the deleted mating's setting no
  // longer has an effect.
  r.F.Mob->Matings().DeleteItem(r.F.Mob->Matings().IndexOf(r.mating));
  EXPECT_EQ(r.death.Mating.Get(), nullptr);
  r.death.BuildReproDeath(90);
  EXPECT_EQ(r.death.GetSell().GetVerb(), svNumber);
  EXPECT_EQ(r.death.GetComment(), "10  \"found\" to meet tailing number.");
}

TEST(ReproDeathTest, CaptionsAndTheYoungThatDiedInTheSets) {
  TFarmMob f;
  TDeath& adults = AddDeathOn(f.Mob->Events());
  adults.GetAdult().SetModelNum(30);
  EXPECT_EQ(adults.GetCaption(), "Died 30");
  TDeath& young = AddDeathOn(f.Mob->Events());
  young.SetSource(dpsOffspringAll);
  young.GetOffspring().SetModelNum(12);
  EXPECT_EQ(young.GetCaption(), "Died 12");

  // A reproduction death of 12 young that found 3: the sets count 9 young dead; the adults are unchanged.
  young.Repro = true;
  young.ReproTarget = 20;
  young.BuildReproDeath(17);
  ASSERT_EQ(young.GetReproFound(), 3);
  // Set again after the build, so that the sets start from 12 dead whatever BuildReproDeath did to
  // the number.
  young.GetOffspring().SetModelNum(12);
  // The sets hold totals worked out earlier, so they are refreshed before they are read: 12 young
  // less 3 found gives 9.
  f.Mob->Events().RefreshSets();
  const TEventSet& month = *f.Mob->Events().GetMonthByCode(202309, 0);
  EXPECT_EQ(month.DeathNumber2(saMinor), 9);
  EXPECT_EQ(month.DeathNumber2(saMain), 30);
}

TEST(ReproDeathTest, ReportCarcassWeightAsksThePricingForTheMobAtTheDeath) {
  TFarmMob f;
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  f.Mob->Sex = sxWether;
  f.Mob->Age = 16;
  auto* weanIn = static_cast<TAcquire*>(f.Mob->Events().AddByType(etWeanIn));
  // The wean-in on 4 September decides the adult cases: a death on the 5th still uses the weaning
  // dressing percentage, one on the 7th the normal one. Young use the weaning figure even on the
  // 20th.
  weanIn->SetEventDate(EncodeDate(2023, 9, 4));
  const struct {
    const char* name;
    int day;
    TSaleSource source;
    bool weaning;
  } kCases[] = {
      {"young", 20, dpsOffspringAll, true},
      {"adults the day after a wean-in", 5, dpsAll, true},
      {"adults three days after", 7, dpsAll, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TDeath& death = AddDeathOn(f.Mob->Events(), EncodeDate(2023, 9, c.day));
    death.SetSource(c.source);
    death.LiveWt = 40;
    death.WoolWt = 3;
    // Preset to the opposite of what is expected, so the check below can pass only if the pricing
    // was really asked.
    pricing.LastWeaning = !c.weaning;
    const float percent = c.weaning ? pricing.WeaningDressingPct : pricing.DressingPct;
    EXPECT_FLOAT_EQ(death.GetReportCarcassWt(), 40 * percent / 100);
    EXPECT_EQ(pricing.LastWeaning, c.weaning);
    EXPECT_EQ(pricing.LastAge, 16);
    EXPECT_EQ(pricing.LastSex, sxWether);
    EXPECT_FLOAT_EQ(pricing.LastWoolWt, 3);
  }
  // Without a pricing there is no dressing percentage, and the weight is 0.
  f.Mob->Pricing = nullptr;
  EXPECT_EQ(AddDeathOn(f.Mob->Events()).GetReportCarcassWt(), 0);
}

TEST(ReproDeathTest, FindWeanDeathTakesOnlyTheWeaningLossOfTheDay) {
  TFarmMob f;
  const double day = EncodeDate(2023, 12, 20);
  // Three deaths on the same day that must be passed over: one not from reproduction, one from
  // tailing and one marked null. The search runs before the real weaning loss is added, so a wrong
  // match can't hide behind it.
  TDeath& user = AddDeathOn(f.Mob->Events(), day);
  TDeath& tailing = AddDeathOn(f.Mob->Events(), day);
  tailing.Repro = true;
  tailing.ReproTailing = true;
  TDeath& nullWeaning = AddDeathOn(f.Mob->Events(), day);
  nullWeaning.Repro = true;
  nullWeaning.SetIsNull(true);
  EXPECT_EQ(f.Mob->Events().FindWeanDeath(day), nullptr);
  TDeath& weaning = AddDeathOn(f.Mob->Events(), day);
  weaning.Repro = true;
  EXPECT_EQ(f.Mob->Events().FindWeanDeath(day + 0.4), &weaning);
  // The match is to the nearest day, not the whole part of the date: day - 0.4 already falls on
  // the previous calendar day and still finds the loss, while a full day later does not.
  EXPECT_EQ(f.Mob->Events().FindWeanDeath(day - 0.4), &weaning);
  EXPECT_EQ(f.Mob->Events().FindWeanDeath(day + 1), nullptr);
  EXPECT_TRUE(weaning.GetIsWeanDeath());
  EXPECT_FALSE(tailing.GetIsWeanDeath());
  EXPECT_FALSE(user.GetIsWeanDeath());
}
