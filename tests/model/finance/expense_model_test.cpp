/*
 * Checks a TExpenseModel through its accessors: what SetDefault loads, how a stock class code is
 * turned into one of the stored costs, what indexes outside the arrays do, and the order of the
 * legacy record. The model keeps health, shear and crutch costs in indexed child arrays and its
 * other prices as single values. Health has thirty slots, shear and crutch have one slot for each
 * of three ages. Each test builds its own model, so no state passes between them.
 */
#include "model/finance/expense_model.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_shear.h"

TEST(ExpenseModelTest, FreshModelHoldsTheDefaults) {
  TExpenseModel model(nullptr);
  model.SetDefault();
  const struct {
    int code;
    float cost;
  } kHealth[] = {{0, 2.4f}, {2, 3.65f}, {5, 5}, {8, 2}, {9, 12}, {13, 18}, {16, 20}, {17, 7}, {18, 8},
                 {21, 5}, {22, 7}, {24, 4}, {26, 7}, {29, 5}};
  for (const auto& c : kHealth) {
    SCOPED_TRACE(c.code);
    EXPECT_FLOAT_EQ(model.GetHealth().GetByStockClass(c.code), c.cost);
  }
  EXPECT_FLOAT_EQ(model.GetShear().GetByIndex(0), 3.25f);
  EXPECT_FLOAT_EQ(model.GetShear().GetByIndex(1), 3.55f);
  EXPECT_FLOAT_EQ(model.GetShear().GetByIndex(2), 3.55f);
  EXPECT_FLOAT_EQ(model.GetCrutch().GetByIndex(0), 1.15f);
  EXPECT_FLOAT_EQ(model.GetCrutch().GetByIndex(1), 1.5f);
  EXPECT_FLOAT_EQ(model.GetCrutch().GetByIndex(2), 1.5f);
  EXPECT_FLOAT_EQ(model.GetVelvet(), 14.3f);
  EXPECT_FLOAT_EQ(model.GetNitrogen(), 2.14f);
  EXPECT_FLOAT_EQ(model.GetRegrass(), 600);
  EXPECT_FLOAT_EQ(model.GetInterestRate(), 5);
}

TEST(ExpenseModelTest, MixedClassesReadTheirMaleClassAndSheepReadTheirAge) {
  TExpenseModel model(nullptr);
  // Each slot holds 100 plus its index, so a cost read back names its slot: code 30 returns 103,
  // which is slot 3. Codes 37 and -1 match no slot and return 0.
  for (int i = 0; i < TExpenseHealth::kCount; ++i) model.GetHealth().SetByIndex(i, static_cast<float>(100 + i));
  model.GetShear().SetByIndex(0, 1);
  model.GetShear().SetByIndex(1, 2);
  model.GetShear().SetByIndex(2, 3);
  model.GetCrutch().SetByIndex(2, 9);
  const struct {
    int code;
    float health;
  } kMixed[] = {{30, 103}, {31, 104}, {32, 113}, {33, 125}, {34, 105}, {35, 116}, {36, 129}, {37, 0}, {-1, 0}};
  for (const auto& c : kMixed) {
    SCOPED_TRACE(c.code);
    EXPECT_FLOAT_EQ(model.GetHealth().GetByStockClass(c.code), c.health);
  }
  // For codes 0 to 8 the age slot is the code modulo 3: 7 leaves 1 and returns 2. Mixed code 34
  // reads as class 5, whose remainder 2 returns 3. Codes 9 and 33 have no shear cost.
  const struct {
    int code;
    float shear;
  } kShear[] = {{0, 1}, {3, 1}, {6, 1}, {30, 1}, {1, 2}, {4, 2}, {7, 2}, {31, 2}, {2, 3}, {5, 3}, {8, 3}, {34, 3},
                {9, 0}, {33, 0}};
  for (const auto& c : kShear) {
    SCOPED_TRACE(c.code);
    EXPECT_FLOAT_EQ(model.GetShear().GetByStockClass(c.code), c.shear);
  }
  EXPECT_FLOAT_EQ(model.GetCrutch().GetByStockClass(34), 9);
}

TEST(ExpenseModelTest, IndexOutsideTheArrayReadsZeroAndIsNotWritten) {
  TExpenseModel model(nullptr);
  model.GetShear().SetByIndex(3, 7);
  model.GetShear().SetByIndex(-1, 7);
  EXPECT_EQ(model.GetShear().GetCount(), 3);
  EXPECT_EQ(model.GetShear().GetByIndex(3), 0);
  EXPECT_EQ(model.GetShear().GetByIndex(-1), 0);
  EXPECT_EQ(model.GetHealth().GetCount(), 30);
  EXPECT_EQ(model.GetHealth().GetChildName(0), "Objects0");
  EXPECT_EQ(model.GetChildName(6), "InterestRate");
  // Class 2 costs 3.65 after SetDefault, so the 0 read below can come from Clear alone.
  model.SetDefault();
  model.GetHealth().Clear();
  EXPECT_EQ(model.GetHealth().GetByStockClass(2), 0);
}

TEST(ExpenseModelTest, UreaPriceIsNitrogenTimes460) {
  TExpenseModel model(nullptr);
  model.SetUreaPrice(920);
  EXPECT_FLOAT_EQ(model.GetNitrogen(), 2);
  EXPECT_FLOAT_EQ(model.GetUreaPrice(), 920);
}

TEST(ExpenseModelTest, LegacyRecordHoldsTheFortyValuesInOrder) {
  TExpenseModel source(nullptr);
  // The forty values run from 1 to 40 in record order: health 1 to 30, shear 31 to 33, crutch 34
  // to 36, then the four single prices. Two swapped fields would show up as two wrong numbers.
  for (int i = 0; i < TExpenseHealth::kCount; ++i) source.GetHealth().SetByIndex(i, static_cast<float>(i + 1));
  for (int i = 0; i < 3; ++i) {
    source.GetShear().SetByIndex(i, static_cast<float>(31 + i));
    source.GetCrutch().SetByIndex(i, static_cast<float>(34 + i));
  }
  source.SetVelvet(37);
  source.SetNitrogen(38);
  source.SetRegrass(39);
  source.SetInterestRate(40);
  TMemoryStream stream;
  source.WriteStream(stream);
  // Forty singles of four bytes each make 160.
  ASSERT_EQ(stream.Size(), 160U);
  stream.SetPosition(0);
  for (int i = 1; i <= 40; ++i) EXPECT_FLOAT_EQ(stream.ReadSingle(), static_cast<float>(i)) << i;
  stream.SetPosition(0);
  TExpenseModel copy(nullptr);
  copy.ReadStream(stream);
  EXPECT_FLOAT_EQ(copy.GetHealth().GetByIndex(29), 30);
  EXPECT_FLOAT_EQ(copy.GetCrutch().GetByIndex(2), 36);
  EXPECT_FLOAT_EQ(copy.GetInterestRate(), 40);
  EXPECT_EQ(stream.Remaining(), 0U);
}
