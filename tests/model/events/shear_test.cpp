/*
 * Covers a shearing from its model figures to money and stored records. It starts with the head
 * count and fleece before shearing, derives model values from them, and lets entered actuals take
 * over one by one in the best values behind totals and captions. Whether an actual exists is kept
 * apart from its value; the stored forms must carry that, while the older layout can only tell it
 * from a value above zero. The last test turns half-month records into dated shearings.
 */
#include "model/events/shear.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/events/event_set.h"
#include "model/events/old_shear.h"
#include "support/event_fixture.h"
#include "support/event_list_copy.h"
#include "support/legacy_bytes.h"

namespace {

TShear& AddShearing(TEventFixture& AFixture, TShearType AType = stNormal) {
  auto* shear = static_cast<TShear*>(AFixture.Events().AddByType(etShear));
  shear->SetEventDate(EncodeDate(2023, 11, 6));
  shear->SetShearType(AType);
  return *shear;
}

}  // namespace

TEST(ShearTest, ModelNumbersAndTheFleeceLeft) {
  const float f = 4;  // kg per head before the shearing
  // A split flock shears half the head, halves going to the even number: 5 gives 2 and 7 gives 4.
  // A crutching leaves 95 percent of the fleece, 3.8 of 4 kg. In a normal shearing the head not
  // shorn keep their wool, 20 of 100 leaving 0.8 kg on average, and more shorn than modelled stops
  // at 0.
  const struct {
    const char* name;
    TShearType type;
    int32_t head;
    int32_t shorn;  // -1: none entered
    int32_t modelShorn;
    float residual;
  } kCases[] = {
      {"split flock of 5 shears 2", stSplitFlock, 5, -1, 2, f / 4},
      {"split flock of 7 shears 4", stSplitFlock, 7, -1, 4, f / 4},
      {"split flock, every head shorn", stSplitFlock, 100, 100, 50, 0},
      {"normal without actuals", stNormal, 100, -1, 100, 0},
      {"normal, 80 of 100 shorn", stNormal, 100, 80, 100, 0.2f * f},
      {"normal, more shorn than modelled", stNormal, 100, 120, 100, 0},
      {"crutching without actuals", stCrutch, 100, -1, 100, 0.95f * f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture fixture;
    TShear& s = AddShearing(fixture, c.type);
    s.InitialCount = c.head;
    s.InitialFleece = f;
    // Must follow InitialFleece, from which the model weight is worked out.
    s.UpdateModelFleeceWeight();
    // Setting a value makes the actual exist, so the call is left out when none was entered.
    if (c.shorn >= 0) s.GetActualNumberShorn().SetValue(c.shorn);
    EXPECT_EQ(s.GetModelNumberShorn(), c.modelShorn);
    EXPECT_NEAR(s.GetResidualFleece(), c.residual, 1e-6);
  }
  TEventFixture fixture;
  TShear& crutch = AddShearing(fixture, stCrutch);
  crutch.InitialCount = 100;
  crutch.InitialFleece = f;
  crutch.UpdateModelFleeceWeight();
  EXPECT_NEAR(crutch.GetTotalFleece(), 100 * 0.05 * f, 1e-4);
  EXPECT_NEAR(crutch.GetTotalFleeceModel(), 100 * 0.05 * f, 1e-4);
  TShear& split = AddShearing(fixture, stSplitFlock);
  split.InitialFleece = 3;
  split.UpdateModelFleeceWeight();
  // The shorn head of a split flock are taken to carry a third more than the starting fleece: 3 kg
  // gives 4.
  EXPECT_FLOAT_EQ(split.ModelFleeceWeight, 4);
}

TEST(ShearTest, BestValuesTotalsAndCaptions) {
  TEventFixture f;
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  f.Mob->StockClass = 4;
  f.Mob->WoolType = wtSuperFine;
  TShear& s = AddShearing(f);
  s.InitialCount = 100;
  s.InitialFleece = 5;
  s.UpdateModelFleeceWeight();
  EXPECT_EQ(s.GetCaption(), "Shear 100");
  EXPECT_FLOAT_EQ(s.GetBestPricePerKg(), 12 + 0.5f * 4);
  EXPECT_EQ(pricing.LastStockClass, 4);
  EXPECT_FLOAT_EQ(s.GetBestShearCostPerHead(), 3.4f);
  EXPECT_EQ(pricing.LastShearCode, 202311);
  EXPECT_FLOAT_EQ(s.GetTotalShearCost(), 340);
  EXPECT_FLOAT_EQ(s.GetTotalFleece(), 500);
  EXPECT_FLOAT_EQ(s.GetTotalPrice(), 500 * 14);

  s.GetActualNumberShorn().SetValue(90);
  s.GetActualFleeceWeight().SetValue(4.5f);
  s.GetActualPricePerKg().SetValue(10);
  s.GetActualShearCostPerHead().SetValue(2.5f);
  EXPECT_EQ(s.GetBestNumberShorn(), 90);
  EXPECT_FLOAT_EQ(s.GetBestFleeceWeight(), 4.5f);
  // Actuals replace the model: 90 head at 4.5 kg is 405 kg; at 10 a kg that is 45 a head and 4050
  // in total, and 90 times 2.5 is 225.
  EXPECT_FLOAT_EQ(s.GetTotalFleece(), 405);
  EXPECT_FLOAT_EQ(s.GetPricePerHead(), 45);
  EXPECT_FLOAT_EQ(s.GetTotalPrice(), 4050);
  EXPECT_FLOAT_EQ(s.GetTotalShearCost(), 225);
  EXPECT_EQ(s.GetCaption(), "Shear 90");
  EXPECT_FALSE(s.GetComplete());
  EXPECT_FALSE(f.Events().GetAll().HasAnyCompleteShearings());

  TShear& crutch = AddShearing(f, stCrutch);
  crutch.InitialCount = 100;
  EXPECT_EQ(crutch.GetCaption(), "Crutch 100");
  EXPECT_FLOAT_EQ(crutch.GetTotalShearCost(), 100 * 1.4f);
  f.Events().RefreshSets();
  EXPECT_TRUE(f.Events().GetAll().HasAnyCompleteShearings());
  crutch.SetIsNull(true);
  // Nulling the crutching takes effect without another refresh, and shows it was the one counted.
  EXPECT_FALSE(f.Events().GetAll().HasAnyCompleteShearings());
}

// A shearing in a mob that grows no priced wool is worth nothing instead of failing, and is costed by the mob's
// stock class like a sheep mob's.
TEST(ShearTest, ShearingOfAMobOfAnotherKindHasNoWoolPrice) {
  TEventFixture f;
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  f.Mob->Species = spDeer;
  f.Mob->StockClass = 7;
  TShear& s = AddShearing(f);
  s.InitialCount = 10;
  s.InitialFleece = 1;
  s.UpdateModelFleeceWeight();
  EXPECT_EQ(s.GetModelPricePerKg(), 0);
  EXPECT_EQ(s.GetTotalPrice(), 0);
  // The fake's cost follows the stock class, 3.7 for class 7 where class 4 gave 3.4 above, so the
  // deer mob's class got through.
  EXPECT_FLOAT_EQ(s.GetModelShearCostPerHead(), 3.7f);
  f.Mob->Pricing = nullptr;
  EXPECT_EQ(s.GetModelShearCostPerHead(), 0);
}

TEST(ShearTest, LegacyRecordsByVersion) {
  // The versions stand on either side of two steps: the number shorn is stored from 6135 and the
  // cost per head from 6202.
  const struct {
    int version;
    bool number, cost;
  } kCases[] = {{6134, false, false}, {6135, true, false}, {6201, true, false}, {6202, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TLegacyBytes bytes;
    bytes.Text("").Double(EncodeDate(2023, 11, 6)).Bool(false).Int(0).Text("");
    bytes.Single(4.5f);
    // A stored 0 counts as no number entered, so the actual must not exist after reading.
    if (c.number) bytes.Int(0);
    bytes.Single(11);
    if (c.cost) bytes.Single(2.5f);
    bytes.Byte(stCrutch);
    TEventFixture f;
    TShear& s = AddShearing(f);
    TMemoryStream stream = bytes.Stream();
    {
      TStreamVersionGuard guard(static_cast<uint16_t>(c.version));
      s.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_TRUE(s.GetActualFleeceWeight().GetExists());
    EXPECT_FLOAT_EQ(s.GetActualFleeceWeight().GetValue(), 4.5f);
    EXPECT_FALSE(s.GetActualNumberShorn().GetExists());
    EXPECT_FLOAT_EQ(s.GetActualPricePerKg().GetValue(), 11);
    EXPECT_EQ(s.GetActualShearCostPerHead().GetExists(), c.cost);
    EXPECT_EQ(s.GetShearType(), stCrutch);
  }
}

TEST(ShearTest, StoredFormsKeepTheActualValues) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    TShear& s = AddShearing(f, stSplitFlock);
    s.GetActualNumberShorn().SetValue(40);
    // A cost of 0 is a real entry here, and the three forms must bring it back as existing; the
    // older layout below loses it.
    s.GetActualShearCostPerHead().SetValue(0);
    TEventFixture g;
    CopyEventListThroughForm(f.Events(), g.Events(), form);
    ASSERT_EQ(g.Events().GetCount(), 1);
    ASSERT_TRUE(g.Events().GetEvent(0)->InheritsFrom(TShear::ClassInfo()));
    const auto& read = static_cast<const TShear&>(*g.Events().GetEvent(0));
    EXPECT_EQ(read.GetShearType(), stSplitFlock);
    EXPECT_EQ(read.GetActualNumberShorn().GetValue(), 40);
    EXPECT_TRUE(read.GetActualNumberShorn().GetExists());
    EXPECT_FALSE(read.GetActualFleeceWeight().GetExists());
    EXPECT_TRUE(read.GetActualShearCostPerHead().GetExists());
  }
  // The older layout keeps bare values: present again only above 0.
  TEventFixture f;
  TShear& s = AddShearing(f);
  s.GetActualFleeceWeight().SetValue(4);
  s.GetActualShearCostPerHead().SetValue(0);
  TMemoryStream stream;
  {
    TLegacyLayoutGuard layout(true, false, false);
    s.WriteStream(stream);
  }
  TShear& read = AddShearing(f);
  stream.SetPosition(0);
  {
    TStreamVersionGuard guard(6371);
    read.ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_TRUE(read.GetActualFleeceWeight().GetExists());
  EXPECT_FALSE(read.GetActualShearCostPerHead().GetExists());
  EXPECT_FALSE(read.GetActualNumberShorn().GetExists());
}

TEST(ShearTest, OldShearingRecordsBecomeShearings) {
  TEventFixture f;  // the run starts in July 2023
  TOldShear first(nullptr), second(nullptr), none(nullptr);
  // A record with nothing read into it reports 1 and ignores a date set on it.
  EXPECT_EQ(none.GetShearDate(), 1);
  none.SetShearDate(9);
  EXPECT_EQ(none.GetShearDate(), 1);
  TLegacyBytes bytes;
  // Half months count two to a month: 5 is the first half of March, day 1, and 18 the second half
  // of September, day 16.
  bytes.Int(5).Bool(true).Int(18).Bool(true);
  TMemoryStream stream = bytes.Stream();
  first.ReadStream(stream);
  second.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(first.GetShearMonth(), 3);
  EXPECT_EQ(first.GetShearDay(), 1);
  TMemoryStream written;
  second.WriteStream(written);
  // The record is a 4-byte half month, 18 as hex 12, and a flag byte.
  EXPECT_EQ(written.AsString(), std::string("\x12\0\0\0\x01", 5));

  // The run's start puts March in 2024 and September in 2023. The events stay in argument order,
  // not date order, and the pair without shearings adds nothing.
  f.Events().ConvertOldShears(first, second);
  f.Events().ConvertOldShears(none, none);
  ASSERT_EQ(f.Events().GetCount(), 2);
  const auto* march = static_cast<const TShear*>(f.Events().GetEvent(0));
  const auto* september = static_cast<const TShear*>(f.Events().GetEvent(1));
  EXPECT_EQ(march->GetEventDate(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(september->GetEventDate(), EncodeDate(2023, 9, 16));
  EXPECT_EQ(march->GetShearType(), stNormal);
  EXPECT_FALSE(march->GetActualNumberShorn().GetExists());
}
