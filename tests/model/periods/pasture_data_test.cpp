#include "model/periods/pasture_data.h"

#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/combination_case.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

namespace {

constexpr int kCovers = 5;

// The results of one period or set: a pasture record, and beside it under a root of its own its five covers as nodes,
// combined by the nodes' own code, which the record's answers must match to the bit. Both roots answer the same
// grazed area.
struct TPastureResults {
  explicit TPastureResults(TDataNodeParent AParent)
      : Root(AParent), Pasture(Root.Add<TPastureData>("Pasture")), Want(AParent) {
    for (const char* name : {"GreenCover", "DeadCover", "StemCover", "MinCover", "Accessibility"})
      Want.Add<TCoverField>(name);
    Root.GrazeArea = Want.GrazeArea = 3.7f;
  }

  static TPastureData::TCover Cover(int AIndex) { return static_cast<TPastureData::TCover>(AIndex); }
  TCoverField& WantCover(int AIndex) const { return static_cast<TCoverField&>(*Want.GetChild(AIndex)); }
  TCoverField& Node(int AIndex) const { return static_cast<TCoverField&>(*Pasture.GetChild(AIndex)); }

  // Every value, different and not round; the record's covers through their nodes when ANodes, otherwise by value.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    auto next = [&] { return value = value * 1.37f + 11.3f; };
    for (int i = 0; i < kCovers; ++i) {
      const TPastureData::TCoverValues values{next(), next(), next()};
      WantCover(i).SetValues(values);
      if (ANodes)
        Node(i).SetValues(values);
      else
        Pasture.SetCoverValues(Cover(i), values);
    }
  }

  // The values and the covers read per grazed hectare first (they make no nodes), then each cover's node.
  void ExpectSameAsNodes() const {
    const auto sum3 = [&](float (TStartFinishField::*AValue)() const) {
      return static_cast<float>(static_cast<double>((WantCover(0).*AValue)()) + (WantCover(1).*AValue)() +
                                (WantCover(2).*AValue)());
    };
    EXPECT_EQ(Pasture.GetStartCover(), sum3(&TStartFinishField::GetStartPerGrazeHa));
    EXPECT_EQ(Pasture.GetFinishCover(), sum3(&TStartFinishField::GetFinishPerGrazeHa));
    EXPECT_EQ(Pasture.GetStartCoverTotal(), sum3(&TStartFinishField::GetStartTotal));
    EXPECT_EQ(Pasture.GetFinishNonStem(),
              static_cast<float>(static_cast<double>(Pasture.GetFinishCover()) - WantCover(2).GetFinishPerGrazeHa()));
    for (bool nodes : {false, true})
      for (int i = 0; i < kCovers; ++i) {
        SCOPED_TRACE(testing::Message() << (nodes ? "node" : "value") << " of cover " << i);
        const TCoverField& want = WantCover(i);
        const TPastureData::TCoverValues got = nodes ? Node(i).GetValues() : Pasture.GetCoverValues(Cover(i));
        EXPECT_EQ(got.Total, want.GetTotal());
        EXPECT_EQ(got.Start, want.GetStartTotal());
        EXPECT_EQ(got.Finish, want.GetFinishTotal());
        if (!nodes) continue;
        EXPECT_EQ(Node(i).GetDays(), want.GetDays());
        EXPECT_EQ(Node(i).GetDaily(), want.GetDaily());
        EXPECT_EQ(Node(i).GetStartPerGrazeHa(), want.GetStartPerGrazeHa());
      }
  }

  std::array<TDataNode*, 2> Roots() { return {&Root, &Want}; }
  void HoldDays() {
    Pasture.GetDays();
    WantCover(3).GetDaily();
  }

  TTestResultNode Root;
  TPastureData& Pasture;
  TTestResultNode Want;
};

}  // namespace

// A pasture record keeps its five covers' values in itself until one's node is read; combined either way, and with
// either side in either form, every cover is what the same cover fields give, the start and finish values
// interpolated where a source contains the receiver, and the covers per grazed hectare read the same.
TEST(PastureData, CoversKeptByValueCombineAsTheirNodesDo) {
  ExpectCombinationsAsNodes<TPastureResults>(
      {{"scale the start and finish covers", [](TPastureResults& J, TPastureResults&, TPastureResults&) {
          const float start = J.Pasture.GetStartCover(), finish = J.Pasture.GetFinishCover();
          J.Pasture.SetStartCover(start * 1.25f);
          J.Pasture.SetFinishCover(finish * 0.8f);
          const double startFactor = static_cast<double>(start * 1.25f) / start;
          const double finishFactor = static_cast<double>(finish * 0.8f) / finish;
          // Each pool's mean moves with its ends, by half of each end's change over the days.
          const double days = J.Pasture.GetDays();
          for (int i = 0; i < 3; ++i) {
            TCoverField& want = J.WantCover(i);
            const float startBefore = want.GetStartTotal(), finishBefore = want.GetFinishTotal();
            want.SetStartTotal(static_cast<float>(startBefore * startFactor));
            want.SetTotal(static_cast<float>(want.GetTotal() + days * (want.GetStartTotal() - startBefore) / 2));
            want.SetFinishTotal(static_cast<float>(finishBefore * finishFactor));
            want.SetTotal(static_cast<float>(want.GetTotal() + days * (want.GetFinishTotal() - finishBefore) / 2));
          }
        }}});
}

namespace {

// A pasture record of ARoot on 2 grazed ha whose green, dead and stem pools hold 2000, 1000 and 1000 kg DM at the
// start and 4000, 600 and 400 at the finish, with the totals given.
TPastureData& AddThreePools(TTestResultNode& ARoot, float AGreen, float ADead, float AStem) {
  ARoot.GrazeArea = 2;
  TPastureData& pasture = ARoot.Add<TPastureData>("Pasture");
  pasture.SetCoverValues(TPastureData::pcGreen, {AGreen, 2000, 4000});
  pasture.SetCoverValues(TPastureData::pcDead, {ADead, 1000, 600});
  pasture.SetCoverValues(TPastureData::pcStem, {AStem, 1000, 400});
  return pasture;
}

}  // namespace

// Once made, the covers' nodes hold the values: what is written either way is read either way, the nodes stay the
// same ones, days set from above reach them, and the covers per grazed hectare follow.
TEST(PastureData, MadeCoversAndValuesStayOne) {
  TPeriodList list(nullptr);
  TTestResultNode root(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TPastureData& pasture = AddThreePools(root, 30, 20, 10);
  EXPECT_EQ(pasture.GetStartCover(), 2000);
  EXPECT_EQ(pasture.GetFinishCoverTotal(), 5000);
  EXPECT_EQ(pasture.GetStartPctGreen(), 50);
  pasture.GetDays();
  root.SetDays(5);
  TCoverField& green = pasture.GetGreenCover();
  EXPECT_EQ(green.GetTotal(), 30);
  EXPECT_EQ(green.GetFinishTotal(), 4000);
  EXPECT_EQ(green.GetDaily(), 6);
  EXPECT_EQ(pasture.GetChild(0), &green);
  EXPECT_EQ(pasture.GetChildByName("Accessibility"), &pasture.GetAccessibility());
  pasture.SetCoverValues(TPastureData::pcGreen, {60, 2000, 4000});
  EXPECT_EQ(green.GetTotal(), 60);
  pasture.GetStemCover().SetStartTotal(3000);
  EXPECT_EQ(pasture.GetCoverValues(TPastureData::pcStem).Start, 3000);
  EXPECT_EQ(pasture.GetStartCover(), 3000);
  pasture.SetStartCover(1500);
  EXPECT_EQ(green.GetStartTotal(), 1000);
  root.SetDays(4);
  EXPECT_EQ(green.GetDays(), 4);
  EXPECT_EQ(pasture.GetMinCover().GetDays(), 4);
  root.Clear();
  EXPECT_EQ(&pasture.GetGreenCover(), &green);
  EXPECT_EQ(green.GetFinishTotal(), 0);
  EXPECT_EQ(pasture.GetFinishCover(), 0);
  std::string out;
  pasture.SetCoverValues(TPastureData::pcMin, {8, 3, 5});
  EXPECT_TRUE(pasture.StringByName("MinCover.Finish.Total", out));
  EXPECT_EQ(out, "5.00");
}

// A cover fitted to a measurement moves each pool's mean with its start and finish: over 10 days on 2 ha, a start of
// 2000 and a finish of 2500 kg DM/ha (mean 2250) fitted to 2400 and 2000 give the mean 2200, as a pool's mean of its
// start and finish does (green 30000 + 10 × 400 / 2 − 10 × 800 / 2 = 28000 kg DM days, dead 8400, stem 7600).
TEST(PastureData, FittedStartAndFinishMoveTheMeanCover) {
  TPeriodList list(nullptr);
  TTestResultNode root(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TPastureData& pasture = AddThreePools(root, 30000, 8000, 7000);
  pasture.SetStartCover(2400);
  pasture.SetFinishCover(2000);
  EXPECT_FLOAT_EQ(pasture.GetStartCover(), 2400);
  EXPECT_FLOAT_EQ(pasture.GetFinishCover(), 2000);
  const float want[] = {28000, 8400, 7600};
  double sum = 0;
  for (TPastureData::TCover pool : {TPastureData::pcGreen, TPastureData::pcDead, TPastureData::pcStem}) {
    SCOPED_TRACE(pool);
    EXPECT_NEAR(pasture.GetCoverValues(pool).Total, want[pool], 0.01);
    sum += pasture.GetCoverValues(pool).Total;
  }
  EXPECT_NEAR(sum / (10 * 2), 2200, 1e-3);
  // Without a start cover nothing is scaled and the mean stays.
  pasture.Clear();
  pasture.SetStartCover(1000);
  EXPECT_EQ(pasture.GetCoverValues(TPastureData::pcGreen).Total, 0);
}

// A split without days is refused before any cover changes, and a record is not combined with a node of another
// shape.
TEST(PastureData, ASplitWithoutDaysOrANodeOfAnotherShapeIsRefused) {
  for (bool nodes : {false, true}) {
    SCOPED_TRACE(nodes ? "nodes" : "values");
    TPastureData pasture(nullptr);
    if (nodes) pasture.GetDeadCover();
    pasture.SetCoverValues(TPastureData::pcDead, {12, 3, 4});
    EXPECT_THROW(pasture.KeepFirst(1), std::logic_error);
    EXPECT_THROW(pasture.KeepLast(1), std::logic_error);
    EXPECT_EQ(pasture.GetCoverValues(TPastureData::pcDead).Finish, 4);
    EXPECT_EQ(pasture.GetDeadCover().GetStartTotal(), 3);
    TCoverField cover(nullptr);
    EXPECT_THROW(pasture.CopyFrom(cover), std::logic_error);
    EXPECT_THROW(pasture.AddAdjacent(cover, true, true), std::logic_error);
  }
}
