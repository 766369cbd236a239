/*
 * Checks a farm's local price table: its defaults, its look-ups by animal class and age, the range
 * checks of its setters, and its legacy binary record. The tests build a table, change values
 * through the setters and read them back through the getters, while the farm's touch counter shows
 * whether a change notice went out. The record test writes a table, trims the bytes to what a
 * stream version held and reads them into a new table, where absent fields must keep their
 * defaults.
 */
#include "model/finance/local_prices.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/price_by_age.h"
#include "support/fake_clock.h"
#include "support/test_farm.h"

namespace {

class LocalPricesTest : public ::testing::Test {
protected:
  // The clock is declared before the farm, so it is constructed first and destroyed last.
  // GoogleTest builds a new fixture for each test, so touch counts do not carry over.
  TFakeClock FClock;
  TTestFarm FFarm;
};

TEST_F(LocalPricesTest, Defaults) {
  const TLocalPrices prices(&FFarm);
  // Rows are wool types and columns are ages. The getter counts both from 1 and the array from 0,
  // so type 2 at age 3 is kWool[1][2], 8.45.
  const float kWool[3][3] = {{3.5f, 3.6f, 3.4f}, {9.4f, 9.4f, 8.45f}, {11.16f, 11.16f, 9.55f}};
  for (int type = 1; type <= 3; ++type)
    for (int age = 1; age <= 3; ++age) EXPECT_FLOAT_EQ(prices.GetWoolPrice(type, age), kWool[type - 1][age - 1]);
  const float kHealth[TLocalPrices::kHealthSlots] = {2.4f, 2.4f, 3.65f, 2.4f, 2.4f, 5, 2.4f, 2.4f, 2, 12, 8, 7, 12,
                                                     18, 8, 7, 20, 7, 8, 7, 7, 5, 7, 5, 4, 5, 7, 5, 5, 5, 35, 35,
                                                     67.5f, 67.5f, 18, 8, 7, 20};
  for (int slot = 0; slot < TLocalPrices::kHealthSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_FLOAT_EQ(prices.GetAnHealthSlot(slot), kHealth[slot]);
  }
  EXPECT_EQ(prices.GetVelvetPrice(1), 40);
  EXPECT_EQ(prices.GetVelvetPrice(2), 45);
  EXPECT_EQ(prices.GetVelvetPrice(3), 50);
  EXPECT_EQ(prices.GetVelvetPrice(4), 0);
  EXPECT_FLOAT_EQ(prices.GetShearCostNotUsed().GetHogget(), 3.1f);
  EXPECT_FLOAT_EQ(prices.GetCrutchCostNotUsed().GetAdult(), 0.5f);
  EXPECT_EQ(prices.GetVelvetCostNotUsed(), 15);
  EXPECT_FLOAT_EQ(prices.GetInterestRateNotUsed(), 8.8f);
  EXPECT_EQ(prices.GetRegrassCostNotUsed(), 600);
  EXPECT_FLOAT_EQ(prices.GetNPriceNotUsed(), 1.739f);
  EXPECT_EQ(prices.GetShedCostNotUsed(), 22);
  EXPECT_EQ(prices.GetAICostNotUsed(), 42);
  // Child positions follow from the group sizes: nine wool prices fill 3 to 11, 38 health slots 12
  // to 49 and five velvet prices 50 to 54, which leaves 55 to 59 for the last values. A child
  // inserted earlier would shift the names after it.
  EXPECT_EQ(prices.GetChildCount(), 1 + 59);
  EXPECT_EQ(prices.GetChildName(3), "WoolPrice11");
  EXPECT_EQ(prices.GetChildName(11), "WoolPrice33");
  EXPECT_EQ(prices.GetChildName(12), "AnHealth0");
  EXPECT_EQ(prices.GetChildName(54), "VelvetPrice5");
  EXPECT_EQ(prices.GetChildName(59), "AICost");
}

TEST_F(LocalPricesTest, UnitedKingdomWool) {
  TFarm farm(nullptr);
  // The region is in place before the prices are constructed, and all nine wool defaults are then
  // 1.06.
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  const TLocalPrices prices(&farm);
  for (int type = 1; type <= 3; ++type)
    for (int age = 1; age <= 3; ++age) EXPECT_FLOAT_EQ(prices.GetWoolPrice(type, age), 1.06f);
}

TEST_F(LocalPricesTest, SlotsAndLookUps) {
  TLocalPrices prices(&FFarm);
  prices.SetAnHealth(35, 3);  // mixed cattle take the bull's slot
  EXPECT_EQ(prices.GetAnHealthSlot(16), 3);
  EXPECT_EQ(prices.GetAnHealth(16), 3);
  // A class code is not a slot number: 45 lands in slot 34, and 44 reads slot 37. Codes 47 and -1
  // have no slot and read as 0.
  prices.SetAnHealth(45, 19);
  EXPECT_EQ(prices.GetAnHealthSlot(34), 19);
  EXPECT_EQ(prices.GetAnHealth(45), 19);
  EXPECT_EQ(prices.GetAnHealth(44), prices.GetAnHealthSlot(37));
  EXPECT_EQ(prices.GetAnHealth(47), 0);
  EXPECT_EQ(prices.GetAnHealth(-1), 0);
  prices.SetAnHealth(47, 5);  // nothing to set

  prices.SetVelvetPrice(1, 41);
  prices.SetVelvetPrice(2, 46);
  prices.SetVelvetPrice(3, 51);
  // The ages sit on both sides of the limits: 23 still takes price 1, 24 and 35 take price 2, and
  // 36 takes price 3.
  EXPECT_EQ(prices.GetVelvetPriceByAge(23), 41);
  EXPECT_EQ(prices.GetVelvetPriceByAge(24), 46);
  EXPECT_EQ(prices.GetVelvetPriceByAge(35), 46);
  EXPECT_EQ(prices.GetVelvetPriceByAge(36), 51);

  prices.SetWoolPrice(2, 2, 9.9f);
  // Class 31 reads age 2 and class 34 reads age 3. Ultra-fine wool has the default 11.16 at ages 1
  // and 2 alike, so the check on class 6 accepts either.
  EXPECT_FLOAT_EQ(prices.GetWoolPriceBySC(wtSuperFine, 31), 9.9f);
  EXPECT_FLOAT_EQ(prices.GetWoolPriceBySC(wtCrossBred, 34), 3.4f);
  EXPECT_FLOAT_EQ(prices.GetWoolPriceBySC(wtUltraFine, 6), 11.16f);
  EXPECT_EQ(prices.GetWoolPriceBySC(wtCrossBred, 9), 0);  // not a sheep class
}

TEST_F(LocalPricesTest, RangesRefuseButAnnounce) {
  TLocalPrices prices(&FFarm);
  // Lambdas without captures convert to plain function pointers, so one loop can drive setters
  // that take different leading arguments.
  const struct {
    const char* name;
    void (*set)(TLocalPrices&, float);
    float (*get)(const TLocalPrices&);
    float max;
  } kCases[] = {
      {"wool", [](TLocalPrices& p, float x) { p.SetWoolPrice(1, 1, x); },
       [](const TLocalPrices& p) { return p.GetWoolPrice(1, 1); }, 1000},
      {"health", [](TLocalPrices& p, float x) { p.SetAnHealth(2, x); },
       [](const TLocalPrices& p) { return p.GetAnHealth(2); }, 1000},
      {"interest", [](TLocalPrices& p, float x) { p.SetInterestRateNotUsed(x); },
       [](const TLocalPrices& p) { return p.GetInterestRateNotUsed(); }, 100},
      {"regrass", [](TLocalPrices& p, float x) { p.SetRegrassCostNotUsed(x); },
       [](const TLocalPrices& p) { return p.GetRegrassCostNotUsed(); }, 1000000},
      {"velvet", [](TLocalPrices& p, float x) { p.SetVelvetPrice(1, x); },
       [](const TLocalPrices& p) { return p.GetVelvetPrice(1); }, 10000},
      {"AI", [](TLocalPrices& p, float x) { p.SetAICostNotUsed(x); },
       [](const TLocalPrices& p) { return p.GetAICostNotUsed(); }, 1000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const float before = c.get(prices);
    // The limit itself is refused, so the upper bound is exclusive: wool set to 1000 or -1 stays
    // at 3.5.
    for (float bad : {c.max, -1.0f}) {
      FFarm.TouchFinancialCount = 0;
      c.set(prices, bad);
      EXPECT_EQ(c.get(prices), before);
      EXPECT_EQ(FFarm.TouchFinancialCount, 1);  // the change notice still goes out
    }
    c.set(prices, 0);
    EXPECT_EQ(c.get(prices), 0);
  }
  FFarm.TouchFinancialCount = 0;
  // The shearing costs are an object of their own, and a change inside it must still reach the
  // farm as one notice.
  prices.GetShearCostNotUsed().SetLamb(7);
  EXPECT_EQ(FFarm.TouchFinancialCount, 1);
}

TEST_F(LocalPricesTest, ClearAndCopyLeaveAIAndShed) {
  TLocalPrices source(&FFarm);
  source.SetWoolPrice(3, 1, 20);
  source.SetAnHealth(40, 9);
  source.SetVelvetPrice(5, 77);
  source.GetCrutchCostNotUsed().SetHogget(0.9f);
  source.SetRegrassCostNotUsed(700);
  source.SetAICostNotUsed(50);
  source.SetShedCostNotUsed(30);
  TLocalPrices copy(&FFarm);
  copy.CopyFrom(source);
  EXPECT_EQ(copy.GetWoolPrice(3, 1), 20);
  EXPECT_EQ(copy.GetAnHealth(40), 9);
  EXPECT_EQ(copy.GetVelvetPrice(5), 77);
  EXPECT_FLOAT_EQ(copy.GetCrutchCostNotUsed().GetHogget(), 0.9f);
  EXPECT_EQ(copy.GetRegrassCostNotUsed(), 700);
  // The copy keeps its own defaults here, although the source holds 50 and 30.
  EXPECT_EQ(copy.GetAICostNotUsed(), 42);
  EXPECT_EQ(copy.GetShedCostNotUsed(), 22);

  source.Clear();
  EXPECT_EQ(source.GetWoolPrice(3, 1), 11.16f);
  EXPECT_EQ(source.GetVelvetPrice(5), 0);  // not one of the defaults
  EXPECT_EQ(source.GetRegrassCostNotUsed(), 600);
}

// Writing leaves the position at the end of the stream, so it is rewound for the caller to read
// from the start.
TMemoryStream Written(const TLocalPrices& APrices) {
  TMemoryStream stream;
  APrices.WriteStream(stream);
  stream.SetPosition(0);
  return stream;
}

TEST_F(LocalPricesTest, LegacyRecordByVersion) {
  TLocalPrices source(&FFarm);
  source.SetWoolPrice(1, 2, 4.5f);
  source.GetCrutchCostNotUsed().SetAdult(0.8f);
  source.SetAnHealth(37, 31);  // slot 30
  source.SetVelvetPrice(4, 60);
  source.SetNPriceNotUsed(2);
  source.SetAICostNotUsed(44);
  source.SetShedCostNotUsed(25);
  {
    TMemoryStream stream = Written(source);
    // The record is 64 values of 4 bytes, 256 in all: wool, shearing, crutching, health slots,
    // velvet, then six single values.
    EXPECT_EQ(stream.Size(), 4u * (9 + 3 + 3 + 38 + 5 + 6));
    TLocalPrices copy(&FFarm);
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(Written(copy).AsString(), Written(source).AsString());
  }
  {
    TLegacyLayoutGuard layout(true, false, false);
    EXPECT_EQ(Written(source).Size(), 4u * (9 + 3 + 38 + 5 + 6));
  }
  // 6373: no crutching costs; 6319: nor health slots 30-37, AI and shed costs.
  for (int version : {6373, 6319}) {
    SCOPED_TRACE(version);
    TMemoryStream stream;
    {
      TLegacyLayoutGuard layout(true, false, false);
      source.WriteStream(stream);
    }
    std::string bytes = stream.AsString();
    if (version == 6319) {
      // Slots 30 to 37 start after 9 + 3 + 30 values, at byte 168, and take 32 bytes. The last 8
      // bytes are the AI and shed costs, so 244 bytes shrink to 204.
      bytes.erase(4 * (9 + 3 + 30), 4 * 8);
      bytes.resize(bytes.size() - 8);
    }
    TStreamVersionGuard guard(static_cast<uint16_t>(version));
    TMemoryStream old(bytes);
    TLocalPrices read(&FFarm);
    read.ReadStream(old);
    EXPECT_EQ(old.Remaining(), 0u);
    EXPECT_FLOAT_EQ(read.GetWoolPrice(1, 2), 4.5f);
    EXPECT_FLOAT_EQ(read.GetCrutchCostNotUsed().GetAdult(), 0.5f);
    // Velvet and nitrogen prices lie behind the health slots, so they come out right only if the
    // reader skips exactly the slots the version lacks.
    EXPECT_EQ(read.GetVelvetPrice(4), 60);
    EXPECT_FLOAT_EQ(read.GetNPriceNotUsed(), 2);
    EXPECT_EQ(read.GetAnHealthSlot(30), version == 6373 ? 31 : 35);
    EXPECT_EQ(read.GetAICostNotUsed(), version == 6373 ? 44 : 42);
    EXPECT_EQ(read.GetShedCostNotUsed(), version == 6373 ? 25 : 22);
  }
}

}  // namespace
