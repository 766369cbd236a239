/*
 * Exercises the lines of a farm account, which hold a typed-in value, a model value and a flag
 * choosing between them. A fake owner supplies the plan results that the model values are worked
 * out from, and the fixture fills these before each test, so expected figures trace back to SetUp.
 * The list builds its account on request and passes the owner down, so lines read the results
 * through it when asked. Later tests pin the order of lines and children, which the stored record
 * also depends on.
 */
#include "model/finance/account.h"

#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/finance/account_capital.h"
#include "model/finance/account_expenses.h"
#include "model/finance/account_income.h"
#include "model/finance/account_item.h"
#include "model/finance/account_list.h"
#include "model/finance/account_misc.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/stock_financial_data.h"
#include "support/fake_account_owner.h"

namespace {

// An account list of a plan whose whole-run results hold sheep sales 5000 less purchases 1200, opening and closing
// sheep capital, wool, velvet, model health and shearing, and feed of three groups.
class AccountTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A const reference is enough here, because the getters of the results hand out groups that
    // can still be set.
    const TPlanFinancialData& data = FOwner.Data;
    data.GetSheep().GetStore().SetValue(5000);
    data.GetSheep().GetPurchases().SetValue(1200);
    data.GetSheep().GetCapValStart().SetValue(90000);
    data.GetSheep().GetCapValEnd().SetValue(95000);
    data.GetBeef().GetWorks().SetValue(700);
    data.GetDeer().GetCapValEnd().SetValue(300);
    data.GetStock().GetWool().SetValue(2500);
    data.GetStock().GetVelvet().SetValue(800);
    data.GetStock().GetModelHealth().SetValue(640);
    data.GetStock().GetModelShearing().SetValue(410);
    const TFeedFinancialData& feed = data.GetFeed();
    // Scales 1, 2, 4 and 8 let a sum show which groups entered it: a feed income of 150 is 10 * (1
    // + 2 + 4 + 8), so all four. The non-cash crop gets 1000 so that its leaking into a total
    // could not be missed.
    const struct {
      TFeedClassFinancialData* group;
      float scale;
    } kGroups[] = {{&feed.GetConservation(), 1}, {&feed.GetCashCrop(), 2}, {&feed.GetFeedCrop(), 4},
                   {&feed.GetBoughtFeed(), 8}, {&feed.GetNonCashCrop(), 1000}};
    for (const auto& g : kGroups) {
      g.group->GetIncome().SetValue(10 * g.scale);
      g.group->GetBuyCost().SetValue(3 * g.scale);
      g.group->GetProdCost1().SetValue(5 * g.scale);
      g.group->GetRegrassingCost().SetValue(7 * g.scale);
      g.group->GetCapValStart().SetValue(100 * g.scale);
      g.group->GetCapValEnd().SetValue(200 * g.scale);
    }
  }

  // The list makes the account at the first call and returns the same one afterwards, so a test
  // may call this repeatedly and still see its earlier changes.
  TAccount& Account() { return *FList.GetTheAccount(); }

  TFakeAccountOwner FOwner;
  // Declared after FOwner because it takes its address; members are destroyed in reverse order, so
  // the owner outlives the list.
  TAccountList FList{&FOwner};
};

}  // namespace

// The typed value and the model value are kept apart. Setting 4100 changes nothing that GetValue
// shows until the flag is cleared, and after that GetParvolinValue still gives the model's 5000 -
// 1200 = 3800.
TEST_F(AccountTest, ANewLineFollowsTheModelUntilToldOtherwise) {
  TAccountItem& sheep = Account().GetIncome().GetSheep();
  EXPECT_TRUE(sheep.GetUseParvolin());
  EXPECT_FLOAT_EQ(sheep.GetAccountValue(), 0);
  EXPECT_FLOAT_EQ(sheep.GetValue(), 3800);
  EXPECT_FLOAT_EQ(sheep.GetParvolinValue(), 3800);
  sheep.SetAccountValue(4100);
  EXPECT_FLOAT_EQ(sheep.GetValue(), 3800);
  sheep.SetUseParvolin(false);
  EXPECT_FLOAT_EQ(sheep.GetValue(), 4100);
  EXPECT_FLOAT_EQ(sheep.GetParvolinValue(), 3800);
}

// Feed lines sum over groups: purchases are 3 * 15 = 45 and opening capital is 100 * 15 = 1500.
// Cropping matches (5 + 7) * (1 + 2 + 4) = 84, production cost plus regrassing for conservation,
// cash crop and feed crop; bought feed would add another 96. Deer has a closing capital value of
// 300 but an income of 0, so capital values do not feed the income lines.
TEST_F(AccountTest, ModelValuesOfTheLines) {
  TAccount& account = Account();
  const struct {
    const char* name;
    const TAccountItem& line;
    float want;
  } kCases[] = {
      {"Income.Sheep", account.GetIncome().GetSheep(), 3800},
      {"Income.Beef", account.GetIncome().GetBeef(), 700},
      {"Income.Deer", account.GetIncome().GetDeer(), 0},
      {"Income.Wool", account.GetIncome().GetWool(), 2500},
      {"Income.Velvet", account.GetIncome().GetVelvet(), 800},
      {"Income.Feed", account.GetIncome().GetFeed(), 150},
      {"Income.Other", account.GetIncome().GetOther(), 0},
      {"Expenses.AnimalHealth", account.GetExpenses().GetAnimalHealth(), 640},
      {"Expenses.Feed", account.GetExpenses().GetFeed(), 45},
      {"Expenses.Shearing", account.GetExpenses().GetShearing(), 410},
      {"Expenses.Cropping", account.GetExpenses().GetCropping(), 12 * 7},
      {"Open.Sheep", account.GetOpen().GetSheep(), 90000},
      {"Close.Sheep", account.GetClose().GetSheep(), 95000},
      {"Open.Deer", account.GetOpen().GetDeer(), 0},
      {"Close.Deer", account.GetClose().GetDeer(), 300},
      {"Open.Feed", account.GetOpen().GetFeed(), 1500},
      {"Close.Feed", account.GetClose().GetFeed(), 3000},
      {"Open.Land", account.GetOpen().GetLand(), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.line.GetValue(), c.want);
  }
  EXPECT_TRUE(account.GetOpen().GetIsOpen());
  EXPECT_FALSE(account.GetClose().GetIsOpen());
}

// A line with no counterpart in the model reads 0 while its flag is set, even when a value has
// been typed in. The typed value is kept, not lost, and shows once the flag is cleared.
TEST_F(AccountTest, LinesWithoutAModelValueReadZeroWhileTheyFollowIt) {
  TAccount& account = Account();
  account.GetExpenses().GetWages().SetAccountValue(12000);
  EXPECT_FLOAT_EQ(account.GetExpenses().GetWages().GetValue(), 0);
  TAccountMisc& misc = account.GetMisc();
  for (int i = 0; i < misc.GetCount(); ++i) {
    misc.GetByIndex(i)->SetAccountValue(static_cast<float>(i + 1));
    EXPECT_FLOAT_EQ(misc.GetByIndex(i)->GetValue(), 0) << i;
  }
  // The loop gave line i the value i + 1, and WoolWt is the last of the six lines, at index 5,
  // hence 6.
  misc.GetWoolWt().SetUseParvolin(false);
  EXPECT_FLOAT_EQ(misc.GetWoolWt().GetValue(), 6);
}

// Two ways of having no results: the owner reports none, or the account has no owner at all. Both
// must read 0 instead of failing.
TEST_F(AccountTest, WithoutResultsTheModelReadsZero) {
  FOwner.Empty = true;
  EXPECT_FLOAT_EQ(Account().GetIncome().GetSheep().GetValue(), 0);
  // One GetValue asks the owner exactly once, so an added second read would show here.
  EXPECT_EQ(FOwner.Reads, 1);
  TAccount loose(nullptr);
  EXPECT_FLOAT_EQ(loose.GetOpen().GetSheep().GetValue(), 0);
}

// The list starts empty and GetTheAccount adds the first account, which is why the count is 0
// before the call. Asking again returns the same pointer; AddItem numbers the next name from 2.
TEST_F(AccountTest, TheListNamesItsAccounts) {
  EXPECT_EQ(FList.GetCount(), 0);
  TAccount* first = FList.GetTheAccount();
  EXPECT_EQ(first->GetName(), "Account");
  EXPECT_EQ(FList.GetTheAccount(), first);
  auto* second = static_cast<TAccount*>(FList.AddItem());
  EXPECT_EQ(second->GetName(), "Account 2");
  EXPECT_EQ(FList.GetAccount(1), second);
  EXPECT_EQ(FList.GetCount(), 2);
}

// Positions matter here as much as names, since children are reached by index.
TEST_F(AccountTest, ChildrenOfTheAccountAndItsParts) {
  TAccount& account = Account();
  const char* const names[] = {"Name", "StartMonth", "Duration", "Income", "Expenses", "Open", "Close", "Misc"};
  ASSERT_EQ(account.GetChildCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(account.GetChildName(i), names[i]);
  EXPECT_EQ(account.GetChild(3), &account.GetIncome());
  EXPECT_EQ(account.GetChild(7), &account.GetMisc());
  const struct {
    const char* name;
    const TAccountSection& section;
    int lines;
  } kSections[] = {{"Income", account.GetIncome(), 7}, {"Expenses", account.GetExpenses(), 25},
                   {"Open", account.GetOpen(), 8}, {"Close", account.GetClose(), 8}};
  // Child 0 of a section is its name, so line i is child i + 1. For Income with 7 lines, child 7
  // is "Item6" and equals GetByIndex(6). An index just past either end gives nullptr.
  for (const auto& s : kSections) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(s.section.GetChildCount(), s.lines + 1);
    EXPECT_EQ(s.section.GetChildName(0), "Name");
    EXPECT_EQ(s.section.GetChildName(1), "Item0");
    EXPECT_EQ(s.section.GetChildName(s.lines), "Item" + std::to_string(s.lines - 1));
    EXPECT_EQ(s.section.GetChild(s.lines), s.section.GetByIndex(s.lines - 1));
    EXPECT_EQ(s.section.GetByIndex(s.lines), nullptr);
    EXPECT_EQ(s.section.GetByIndex(-1), nullptr);
  }
  // Pins two expense lines to their indices, because a reordering would leave the count of 25 and
  // the generic ItemN names unchanged.
  EXPECT_EQ(&account.GetExpenses().GetAccountancy(), account.GetExpenses().GetByIndex(24));
  EXPECT_EQ(&account.GetExpenses().GetCropping(), account.GetExpenses().GetByIndex(7));
  const TAccountMisc& misc = account.GetMisc();
  const char* const miscNames[] = {"Name", "OwnerLabour", "StaffLabour", "TotalArea", "LeaseholdArea",
                                   "NumPaddocks", "WoolWt"};
  ASSERT_EQ(misc.GetChildCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(misc.GetChildName(i), miscNames[i]);
  EXPECT_EQ(misc.GetChild(1), &misc.GetOwnerLabour());
  EXPECT_EQ(misc.GetChild(3), &misc.GetTotalArea());
  EXPECT_EQ(misc.GetChild(4), &misc.GetLeaseHoldArea());
  const TAccountItem& line = account.GetIncome().GetSheep();
  EXPECT_EQ(line.GetChildName(0), "AccountValue");
  EXPECT_EQ(line.GetChildName(1), "UseParvolin");
}

// The legacy record has neither names nor lengths for its lines, so reading relies wholly on their
// order and size. The size comes to 8 + 270 + 8 = 286 bytes.
TEST_F(AccountTest, LegacyRecordRoundTripsWithoutTheName) {
  TAccount& account = Account();
  account.SetStartMonth(202307);
  account.SetDuration(12);
  account.GetIncome().GetOther().SetAccountValue(123.5f);
  account.GetExpenses().GetRent().SetAccountValue(9);
  account.GetExpenses().GetRent().SetUseParvolin(false);
  account.GetClose().GetLiabilities().SetAccountValue(-50000);
  account.GetMisc().GetTotalArea().SetAccountValue(420);
  account.GetMisc().GetOwnerLabour().SetAccountValue(1.5f);
  TMemoryStream stream;
  account.WriteStream(stream);
  // StartMonth, Duration, 7 + 25 + 8 + 8 + 6 lines of 5 bytes, two spare integers.
  EXPECT_EQ(stream.Size(), 4u + 4u + 54u * 5u + 4u + 4u);
  // Misc is stored OwnerLabour first, then StaffLabour, then TotalArea.
  stream.SetPosition(8 + 48 * 5);
  float ownerLabour = 0;
  stream.Read(&ownerLabour, 4);
  EXPECT_FLOAT_EQ(ownerLabour, 1.5f);
  stream.SetPosition(8 + 50 * 5);
  float totalArea = 0;
  stream.Read(&totalArea, 4);
  EXPECT_FLOAT_EQ(totalArea, 420);

  // Added to the same list so that the copy has the owner too; the model value checked at the end
  // needs it.
  auto* copy = static_cast<TAccount*>(FList.AddItem());
  // Set before the read and compared after it: the record holds no name, so ReadStream must leave
  // this one as it is.
  copy->SetName("");
  stream.SetPosition(0);
  copy->ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy->GetName(), "");
  EXPECT_EQ(copy->GetStartMonth(), 202307);
  EXPECT_EQ(copy->GetDuration(), 12);
  EXPECT_FLOAT_EQ(copy->GetIncome().GetOther().GetAccountValue(), 123.5f);
  EXPECT_FALSE(copy->GetExpenses().GetRent().GetUseParvolin());
  EXPECT_FLOAT_EQ(copy->GetExpenses().GetRent().GetValue(), 9);
  EXPECT_TRUE(copy->GetExpenses().GetWages().GetUseParvolin());
  EXPECT_FLOAT_EQ(copy->GetClose().GetLiabilities().GetAccountValue(), -50000);
  EXPECT_FLOAT_EQ(copy->GetMisc().GetTotalArea().GetAccountValue(), 420);
  EXPECT_FLOAT_EQ(copy->GetMisc().GetOwnerLabour().GetAccountValue(), 1.5f);
  // The flag of this line was stored as set, so the copy still follows the model and reads the
  // closing sheep capital from SetUp.
  EXPECT_FLOAT_EQ(copy->GetClose().GetSheep().GetValue(), 95000);
}
