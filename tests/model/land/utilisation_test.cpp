/*
 * Tests utilisation profiles, named sets of twelve monthly percentages kept in a list under a
 * farm. The fixture's farm counts change notices and requests to recalculate plans, and a fake
 * query decides which profiles are in use. Being in use ties the tests together: it makes a store
 * touch the plans and it blocks deletion. The last two tests write profiles out and read them into
 * fresh objects.
 */
#include "model/land/utilisation.h"

#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/series/undo_single_array12.h"
#include "model/land/utilisation_list.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/fake_utilisation_use_query.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// A test farm that counts the change notices reaching it.
class TNoticeFarm : public TTestFarm {
public:
  void Change() override {
    // The notice is counted before the base class handles it, so the test farm's own behaviour
    // stays as it was.
    ++Notices;
    TTestFarm::Change();
  }
  int Notices = 0;
};

class UtilisationTest : public ::testing::Test {
protected:
  UtilisationTest() { FList.SetUseQuery(&FUse); }

  TFakeClock FClock{45000.5};
  TNoticeFarm FFarm;
  TUtilisationList FList{&FFarm};
  TFakeUtilisationUseQuery FUse;

  TUtilisation& Add() { return *static_cast<TUtilisation*>(FList.AddItem()); }
};

}  // namespace

TEST_F(UtilisationTest, NewProfilesAreNamedInTurn) {
  TUtilisation& first = Add();
  EXPECT_EQ(first.GetName(), "Utilisation");
  // The first profile has no number; the next one takes 2 to keep the names apart.
  EXPECT_EQ(Add().GetName(), "Utilisation 2");
  EXPECT_EQ(FList.GetUtilisation(0), &first);
  EXPECT_FALSE(first.GetSystem());
  EXPECT_EQ(first.GetByMonth(1), 0);
  EXPECT_EQ(first.GetCode(), '@');
  EXPECT_EQ(first.GetChildName(2), "ByMonth");
  EXPECT_EQ(&first.GetXmlByMonth(), first.GetChild(2));
}

TEST_F(UtilisationTest, SetByMonthStoresPercentagesAndRefusesTheRest) {
  TUtilisation& profile = Add();
  profile.SetByMonth(3, 40);
  // The limits 0 and 100 are both allowed. A refused value such as 100.5 or -1 leaves the 40 in
  // place but still sends one notice, while storing the same 40 again sends none.
  const struct {
    float value;
    float want;
    int notices;
  } kCases[] = {{100, 100, 1}, {0, 0, 1}, {100.5f, 40, 1}, {-1, 40, 1}, {40, 40, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    // Each case starts again from 40, and the counter is reset after that store because the store
    // may itself send a notice.
    profile.SetByMonth(3, 40);
    FFarm.Notices = 0;
    profile.SetByMonth(3, c.value);
    EXPECT_EQ(profile.GetByMonth(3), c.want);
    EXPECT_EQ(FFarm.Notices, c.notices);
  }
  EXPECT_THROW(profile.SetByMonth(13, 50), std::out_of_range);
  // No profile is in use here, so even accepted values leave the plans alone.
  EXPECT_EQ(FFarm.TouchAllCount, 0);
}

TEST_F(UtilisationTest, StoringIntoAProfileInUseTouchesEveryPlan) {
  TUtilisation& used = Add();
  TUtilisation& unused = Add();
  FUse.InUse.insert(&used);
  unused.SetByMonth(1, 80);
  EXPECT_EQ(FFarm.TouchAllCount, 0);
  used.SetByMonth(1, 80);
  EXPECT_EQ(FFarm.TouchAllCount, 1);
  used.SetByMonth(1, 101);  // refused: nothing to recompute
  EXPECT_EQ(FFarm.TouchAllCount, 1);
}

TEST_F(UtilisationTest, CanDeleteNeitherSystemProfilesNorThoseInUse) {
  TUtilisation& profile = Add();
  EXPECT_TRUE(profile.GetCanDelete());
  EXPECT_FALSE(profile.GetIsInUse());
  profile.SetSystem(true);
  EXPECT_FALSE(profile.GetCanDelete());
  profile.SetSystem(false);
  FUse.InUse.insert(&profile);
  EXPECT_TRUE(profile.GetIsInUse());
  EXPECT_FALSE(profile.GetCanDelete());
  // Without a query, nothing is in use.
  FList.SetUseQuery(nullptr);
  EXPECT_TRUE(profile.GetCanDelete());
  // A profile outside a list has no query to ask, and counts as not in use.
  EXPECT_FALSE(TUtilisation(nullptr).GetIsInUse());
}

TEST_F(UtilisationTest, LegacyRecordIsTheNameTwelveMonthsAndTheSystemFlag) {
  TUtilisation& profile = Add();
  profile.SetName("Hill");
  for (int m = 1; m <= 12; ++m) profile.SetByMonth(m, static_cast<float>(m * 5));
  profile.SetSystem(true);
  // The expected record is built by hand in the order the title gives, so a change of order or
  // width in WriteStream shows up.
  TLegacyBytes want;
  want.Text("Hill");
  for (int m = 1; m <= 12; ++m) want.Single(static_cast<float>(m * 5));
  want.Bool(true);
  TMemoryStream stream;
  profile.WriteStream(stream);
  EXPECT_EQ(stream.AsString(), want.Stream().AsString());
  TUtilisation copy(nullptr);
  // Writing left the position at the end, so the stream must be rewound before it is read.
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "Hill");
  EXPECT_EQ(copy.GetByMonth(1), 5);
  EXPECT_EQ(copy.GetByMonth(12), 60);
  EXPECT_TRUE(copy.GetSystem());
}

TEST_F(UtilisationTest, ListRoundTripsInEveryForm) {
  TUtilisation& profile = Add();
  profile.SetByMonth(1, 95.5f);
  profile.SetByMonth(12, 70);
  profile.SetSystem(true);
  Add().SetByMonth(6, 50);
  for (const auto& form : kFormSeeds) {
    SCOPED_TRACE(form.FFile);
    TUtilisationList copy(&FFarm);
    const size_t left = CopyThroughForm(FList, copy, form.FForm);
    // For form 2 the unread rest is not checked, only the values.
    if (form.FForm != 2) {
      EXPECT_EQ(left, 0u);
    }
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetUtilisation(0)->GetName(), "Utilisation");
    EXPECT_EQ(copy.GetUtilisation(0)->GetByMonth(1), 95.5f);
    EXPECT_EQ(copy.GetUtilisation(0)->GetByMonth(12), 70);
    EXPECT_TRUE(copy.GetUtilisation(0)->GetSystem());
    EXPECT_EQ(copy.GetUtilisation(1)->GetName(), "Utilisation 2");
    EXPECT_EQ(copy.GetUtilisation(1)->GetByMonth(6), 50);
    EXPECT_FALSE(copy.GetUtilisation(1)->GetSystem());
  }
}
