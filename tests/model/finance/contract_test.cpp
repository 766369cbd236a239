/*
 * Covers the five kinds of grazing contract and the set of lists that holds them: fee lookup,
 * regional defaults, naming, choice lists, deletion and storage. Contracts are mostly made through
 * their lists and cast to the concrete type, which is valid because a list creates a single kind.
 * The set serves callers by list index, by name and through display lists built from several
 * lists. Storage is tested in the legacy form, whose layout depends on the stream version in
 * force, and in the tagged and JSON forms.
 */
#include "model/finance/contract.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_guid.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/dm_age_contract.h"
#include "model/finance/dm_month_contract.h"
#include "model/finance/grazing_age_contract.h"
#include "model/finance/grazing_month_contract.h"
#include "model/finance/weight_gain_contract.h"
#include "support/fake_clock.h"
#include "support/fake_stock_user_query.h"
#include "support/test_farm.h"

namespace {

class ContractTest : public ::testing::Test {
protected:
  // Fills the default contracts of all lists, not just this one, so tests that call it also find
  // two contracts by month.
  TGrazingAgeContract& DefaultByAge() {
    FLists.AddDefaultContracts();
    return static_cast<TGrazingAgeContract&>(*FLists.GetByAge().GetContract(0));
  }

  TFakeClock FClock;
  TFarm FFarm{nullptr};
  // Declared last because it points to the farm; the fake clock comes first so that it is in place
  // while the farm is built.
  TContractLists FLists{&FFarm};
};

// The codes run from 97 to 101 in list order, while the group joins kinds: by age and by month
// share group 0, and the two DM kinds share group 2.
TEST_F(ContractTest, KindsCodesAndGroups) {
  const struct {
    TContractList& list;
    TContractType type;
    int code;
    int group;
  } kLists[] = {{FLists.GetByAge(), ctByAge, 97, 0},         {FLists.GetByMonth(), ctByMonth, 98, 0},
                {FLists.GetByWeightGain(), ctByWeightGain, 99, 1}, {FLists.GetByDMAge(), ctByDMAge, 100, 2},
                {FLists.GetByDMMonth(), ctByDMMonth, 101, 2}};
  for (int i = 0; i < 5; ++i) {
    const auto& c = kLists[i];
    SCOPED_TRACE(c.code);
    const TContract& contract = *static_cast<TContract*>(c.list.AddItem());
    EXPECT_EQ(contract.GetContractType(), c.type);
    EXPECT_EQ(contract.GetCode(), c.code);
    EXPECT_EQ(contract.GetContractGroup(), c.group);
    EXPECT_EQ(FLists.GetListByIndex(i), &c.list);
  }
  EXPECT_EQ(FLists.GetListByIndex(5), nullptr);
  // There is one more child than there are lists by index, so the positions differ: ByDMMonth is
  // list 4 but child 5.
  EXPECT_EQ(FLists.GetChildCount(), 6);
  EXPECT_EQ(FLists.GetChildName(5), "ByDMMonth");
}

// Fee i is 100 + i, so the result shows which index was picked. The age is rounded with halves
// going to the even number, and 4 is taken off: 4.5 becomes 4 and index 0, 4.6 becomes 5 and index
// 1, 5.5 becomes 6 and index 2. From age 24 the last fee, index 20, applies, up to a limit beyond
// 999; 1200 and negative ages give 0.
TEST_F(ContractTest, FeeByAge) {
  TGrazingAgeContract contract(&FFarm);
  for (int i = 0; i < TAgewiseContract::kFees; ++i) contract.SetGrazingFee(i, static_cast<float>(100 + i));
  const struct {
    float age;
    float want;
  } kCases[] = {{4.4f, 100}, {4.5f, 100}, {4.6f, 101}, {5.5f, 102}, {23.2f, 119}, {30, 120},
                {999, 120},  {1200, 0},   {-1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.age);
    EXPECT_EQ(contract.FeeByAge(c.age), c.want);
  }
}

TEST_F(ContractTest, DefaultsByRegion) {
  TGrazingAgeContract& byAge = DefaultByAge();
  EXPECT_EQ(byAge.GetName(), "Heifers/Cows by age");
  EXPECT_EQ(byAge.FeeByAge(8), 5);
  EXPECT_EQ(byAge.FeeByAge(12), 8);
  EXPECT_EQ(byAge.FeeByAge(30), 22);
  // The text lists a fee where it changes, not once per amount, so the cows by month below show $8
  // twice, on both sides of $22.
  EXPECT_EQ(byAge.GetQAString(), "$5, $8, $22");
  ASSERT_EQ(FLists.GetByMonth().GetCount(), 2);
  const auto& cows = static_cast<const TGrazingMonthContract&>(*FLists.GetByMonth().GetContract(0));
  EXPECT_EQ(cows.GetName(), "Cows by month");
  EXPECT_EQ(cows.GetQAString(), "$8, $22, $8");
  EXPECT_EQ(cows.GetMonthlyFee(9), 22);
  EXPECT_EQ(FLists.GetByMonth().GetContract(1)->GetQAString(), "$5, $8");

  TFarm uk(nullptr);
  // The region has to be set before the defaults are added, since it decides which contracts are
  // made: none by age and three by month for the UK.
  uk.GetContext().SetRegion(TFarmContext::kRegionUK);
  TContractLists ukLists(&uk);
  ukLists.AddDefaultContracts();
  EXPECT_EQ(ukLists.GetByAge().GetCount(), 0);
  ASSERT_EQ(ukLists.GetByMonth().GetCount(), 3);
  EXPECT_EQ(ukLists.GetByMonth().GetContract(0)->GetName(), "50p/head/week");
  // Whole amounts are shown without decimals and others with two, hence "£0.50" here but "£1"
  // below.
  EXPECT_EQ(ukLists.GetByMonth().GetContract(0)->GetQAString(), "£0.50");
  EXPECT_EQ(ukLists.GetByMonth().GetContract(2)->GetName(), "£1.50/head/week");
  EXPECT_EQ(ukLists.GetByMonth().GetContract(1)->GetQAString(), "£1");
}

TEST_F(ContractTest, CarryForwardAndFixedPrices) {
  TGrazingAgeContract& byAge = DefaultByAge();
  // The new fee runs on from index 6 through 17, also over the default 8 that age 12 reads at
  // index 8, and stops where 22 begins at 18. The monthly version below likewise replaces the 22
  // of month 9 but leaves month 10 at 8.
  byAge.SetGrazingFeeAndCarryForward(6, 9);
  for (int i = 0; i < TAgewiseContract::kFees; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(byAge.GetGrazingFee(i), i < 6 ? 5 : (i <= 17 ? 9 : 22));
  }
  auto& cows = static_cast<TGrazingMonthContract&>(*FLists.GetByMonth().GetContract(0));
  cows.SetMonthlyFeeAndCarryForward(5, 20);
  EXPECT_EQ(cows.GetMonthlyFee(9), 20);
  EXPECT_EQ(cows.GetMonthlyFee(10), 8);
  EXPECT_FALSE(cows.IsFixedPrice(8));

  // Having 5 among its fees does not make a contract fixed at 5; that takes the same fee
  // throughout. A new contract is therefore added, and a second request for 5 finds it again,
  // keeping the count at 2.
  EXPECT_FALSE(byAge.IsFixedPrice(5));
  TGrazingAgeContract* fixed = FLists.FindOrCreateFixedPriceGrazingContract(5);
  EXPECT_EQ(fixed->GetName(), "Fixed $5.00 / week");
  EXPECT_TRUE(fixed->IsFixedPrice(5));
  EXPECT_EQ(FLists.FindOrCreateFixedPriceGrazingContract(5), fixed);
  EXPECT_EQ(FLists.GetByAge().GetCount(), 2);
  EXPECT_EQ(FLists.FindOrCreateFixedPriceGrazingContract(2.5f)->GetName(), "Fixed $2.50 / week");
  EXPECT_EQ(FLists.FindByName("Fixed $2.50 / week"), FLists.GetByAge().GetContract(2));
  EXPECT_EQ(FLists.FindLike(fixed), fixed);
  EXPECT_EQ(FLists.FindLike(nullptr), nullptr);
}

TEST_F(ContractTest, NamesAndChoices) {
  TContractList& byMonth = FLists.GetByMonth();
  static_cast<TContract*>(byMonth.AddItem())->SetName("Cows by month 1");
  // A name that already ends in a free number is kept. A name without one gets a number even when
  // both lists are empty, so "Cows" becomes "Cows 1".
  EXPECT_EQ(TContractLists::UniqueName2("Cows by month 2", byMonth, FLists.GetByAge()), "Cows by month 2");
  EXPECT_EQ(TContractLists::UniqueName2("Cows", FLists.GetByAge(), FLists.GetByDMAge()), "Cows 1");

  TContractLists empty(&FFarm);
  TContractItems items;
  empty.FillItemList(items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].first, "None");
  EXPECT_EQ(items[0].second, nullptr);

  static_cast<TContract*>(FLists.GetByAge().AddItem())->SetName("beef");
  static_cast<TContract*>(FLists.GetByDMMonth().AddItem())->SetName("Autumn");
  // The vector still holds "None" from the call above; a size of 4 shows that it is emptied first.
  // The choices are neither sorted by name nor in list index order, as the DM month contract comes
  // before the one by month.
  FLists.FillItemList(items);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[1].first, "beef");
  EXPECT_EQ(items[2].first, "Autumn");
  EXPECT_EQ(items[3].first, "Cows by month 1");
  // Unlike the choices above, the display list is sorted, ignoring case: "beef" comes before "Cows
  // by month 1", which a plain character comparison would reverse.
  const TContractDisplayList& grazing = FLists.GetGrazing();
  ASSERT_EQ(grazing.GetCount(), 2);
  EXPECT_EQ(grazing.GetContract(0)->GetName(), "beef");
  EXPECT_TRUE(grazing.GetIntact());
  static_cast<TContract*>(byMonth.AddItem())->SetName("Angus");
  // Accepts either a list marked as out of date or one already rebuilt with three contracts. What
  // must not happen is the old pair still claiming to be intact.
  EXPECT_FALSE(FLists.GetGrazing().GetIntact() && FLists.GetGrazing().GetCount() == 2);
  EXPECT_EQ(FLists.GetGrazing().GetContract(0)->GetName(), "Angus");
  EXPECT_EQ(FLists.GetDryMatter().GetCount(), 1);
}

TEST_F(ContractTest, DeletingDetachesTheMobs) {
  TFakeStockUserQuery query;
  FLists.SetStockUserQuery(&query);
  TGrazingAgeContract& byAge = DefaultByAge();
  query.Mobs[&byAge] = 2;
  EXPECT_TRUE(byAge.GetIsInUse());
  EXPECT_FALSE(byAge.GetCanDelete());
  EXPECT_TRUE(FLists.GetByMonth().GetContract(0)->GetCanDelete());
  // DeleteItem does not refuse a contract in use, although GetCanDelete is false; it detaches the
  // two mobs and removes it. Callers who want the refusal must ask GetCanDelete themselves.
  FLists.GetByAge().DeleteItem(0);
  EXPECT_EQ(query.Detached, 2);
  EXPECT_EQ(FLists.GetByAge().GetCount(), 0);
}

TEST_F(ContractTest, ChangesTouchTheFinancialResults) {
  TTestFarm farm;
  TContractLists lists(&farm);
  lists.AddDefaultContracts();
  // Reset after the defaults are added, so that the count covers the single fee change, from 5 to
  // 7.
  farm.TouchFinancialCount = 0;
  static_cast<TGrazingAgeContract*>(lists.GetByAge().GetContract(0))->SetGrazingFee(3, 7);
  EXPECT_EQ(farm.TouchFinancialCount, 1);
}

// Goes through the legacy form twice, first as written now and then as a hand-built record of
// version 6305.
TEST_F(ContractTest, LegacyRecordsByVersion) {
  DefaultByAge();
  auto* gain = static_cast<TWeightGainContract*>(FLists.GetByWeightGain().AddItem());
  gain->SetName("Gain");
  gain->SetValue(1.5f);
  gain->SetExcludeLosses(true);
  static_cast<TDMAgeContract*>(FLists.GetByDMAge().AddItem())->SetGrazingFee(20, 12);
  static_cast<TDMMonthContract*>(FLists.GetByDMMonth().AddItem())->SetMonthlyFee(1, 15);
  TMemoryStream stream;
  FLists.WriteStream(stream);
  {
    stream.SetPosition(0);
    TContractLists copy(&FFarm);
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    TMemoryStream again;
    copy.WriteStream(again);
    EXPECT_EQ(again.AsString(), stream.AsString());
    // The legacy record does not carry ExcludeLosses, so the true set above is lost, while writing
    // the copy again still gives the same bytes.
    EXPECT_FALSE(static_cast<TWeightGainContract*>(copy.GetByWeightGain().GetContract(0))->GetExcludeLosses());
  }
  // 6305: the month lists are not stored, and are left empty; before 6303 the age-wise and simple contracts have no
  // reserved word.
  TMemoryStream old;
  for (const TContractList* list :
       {&FLists.GetByAge(), &FLists.GetNotUsed(), &FLists.GetByDMAge(), &FLists.GetByWeightGain()}) {
    // Each list is stored as its count followed by its contracts, each wrapped as a string.
    old.WriteInt32(list->GetCount());
    for (int i = 0; i < list->GetCount(); ++i) {
      TMemoryStream item;
      list->GetContract(i)->WriteStream(item);
      old.WriteString(item.AsString());
    }
  }
  // Set after the records are built, so that the contracts are written at the current version and
  // only the reading sees 6305.
  TStreamVersionGuard version(6305);
  old.SetPosition(0);
  TContractLists read(&FFarm);
  // Fills the month lists beforehand, so that finding them empty later proves that the read
  // cleared them.
  read.AddDefaultContracts();
  read.ReadStream(old);
  EXPECT_EQ(old.Remaining(), 0u);
  EXPECT_EQ(read.GetByAge().GetContract(0)->GetName(), "Heifers/Cows by age");
  EXPECT_EQ(static_cast<TDMAgeContract*>(read.GetByDMAge().GetContract(0))->GetGrazingFee(20), 12);
  EXPECT_EQ(static_cast<TWeightGainContract*>(read.GetByWeightGain().GetContract(0))->GetValue(), 1.5f);
  EXPECT_EQ(read.GetByMonth().GetCount(), 0);
  EXPECT_EQ(read.GetByDMMonth().GetCount(), 0);
}

TEST_F(ContractTest, TaggedAndJSONChildren) {
  auto* gain = static_cast<TWeightGainContract*>(FLists.GetByWeightGain().AddItem());
  gain->SetName("Gain");
  gain->SetValue(1.5f);
  gain->SetExcludeOffspring(true);
  EXPECT_EQ(gain->GetChildName(2), "ExcludeOffspring");
  // LifetimeID keeps the ID 99 wherever it stands: child 4 here, child 22 of a contract by age.
  // For the fees, ID and index agree.
  EXPECT_EQ(gain->GetChildID(4), 99);
  EXPECT_EQ(gain->GetChildName(4), "LifetimeID");
  TGrazingAgeContract& byAge = DefaultByAge();
  EXPECT_EQ(byAge.GetChildName(21), "GrazingFee20");
  EXPECT_EQ(byAge.GetChildID(21), 21);
  EXPECT_EQ(byAge.GetChildID(22), 99);
  EXPECT_EQ(byAge.GetChildByID(99), &byAge.GetLifetimeID());
  // Form 0 is tagged and form 1 is JSON; both must keep the same fields, including the GUID of the
  // contract.
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    TMemoryStream stream;
    if (form == 0)
      FLists.WriteStream2(stream);
    else
      FLists.WriteJSON(stream, "", "", "", "");
    stream.SetPosition(0);
    TContractLists copy(&FFarm);
    if (form == 0)
      copy.ReadStream2(stream);
    else
      copy.ReadJSON(stream);
    ASSERT_EQ(copy.GetByWeightGain().GetCount(), 1);
    const auto& read = static_cast<const TWeightGainContract&>(*copy.GetByWeightGain().GetContract(0));
    EXPECT_TRUE(read.GetExcludeOffspring());
    EXPECT_EQ(read.GetValue(), 1.5f);
    EXPECT_EQ(read.GetLifetimeID().GetGUID()->GetAsString(), gain->GetLifetimeID().GetGUID()->GetAsString());
    EXPECT_EQ(copy.GetByMonth().GetCount(), 2);
  }
}

}  // namespace

namespace {

// The reserved word leads the record, so dropping the first 4 bytes of an age contract gives its
// older form. Both records are written before the guard takes effect, and the month record is read
// unchanged.
TEST_F(ContractTest, TheReservedWordBefore6303) {
  TGrazingAgeContract byAge(&FFarm);
  byAge.SetName("Old");
  byAge.SetGrazingFee(0, 3);
  TGrazingMonthContract byMonth(&FFarm);
  byMonth.SetMonthlyFee(12, 4);
  TMemoryStream age, month;
  byAge.WriteStream(age);
  byMonth.WriteStream(month);
  TStreamVersionGuard version(6302);
  TMemoryStream oldAge(age.AsString().substr(4));
  TGrazingAgeContract readAge(&FFarm);
  readAge.ReadStream(oldAge);
  EXPECT_EQ(oldAge.Remaining(), 0u);
  EXPECT_EQ(readAge.GetName(), "Old");
  EXPECT_EQ(readAge.GetGrazingFee(0), 3);
  month.SetPosition(0);  // monthly contracts always hold it
  TGrazingMonthContract readMonth(&FFarm);
  readMonth.ReadStream(month);
  EXPECT_EQ(month.Remaining(), 0u);
  EXPECT_EQ(readMonth.GetMonthlyFee(12), 4);
}

}  // namespace
