#include "model/periods/cover_data.h"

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

// The results of one period or set: a whole cover, and beside it under a root of its own the same children as nodes
// (its two parts, then three pools of two parts each), combined by the nodes' own code, which the cover's answers must
// match to the bit.
struct TCoverResults {
  explicit TCoverResults(TDataNodeParent AParent) : Root(AParent), Cover(Root.Add<TCoverData>("Cover")), Want(AParent) {
    Want.Add<TCompoundField>("DM");
    Want.Add<TCompoundField>("ME");
    for (const char* pool : {"Green", "Stem", "Dead"}) {
      TTestResultNode& parts = Want.Add<TTestResultNode>(pool);
      parts.Add<TCompoundField>("DM");
      parts.Add<TCompoundField>("ME");
    }
  }

  // The pools in child order, the whole cover first, and the same pools as nodes.
  TCoverPool& Pool(int AIndex) const { return AIndex == 0 ? Cover : static_cast<TCoverPool&>(*Cover.GetChild(AIndex + 1)); }
  const TDataNode& WantPool(int AIndex) const { return AIndex == 0 ? static_cast<const TDataNode&>(Want) : *Want.GetChild(AIndex + 1); }
  static TCompoundField& Part(const TDataNode& APool, int APart) {
    return static_cast<TCompoundField&>(*APool.GetChild(APart));
  }
  // A part's values by value: the whole cover's from the cover, a pool's from the cover's pool values.
  TCompoundField::TValues PartValues(int APool, int APart) const {
    const auto part = static_cast<TCoverPool::TPart>(APart);
    return APool == 0 ? Cover.GetPart(part) : Cover.GetPoolValues(PoolOf(APool)).Parts[part];
  }
  void SetPartValues(int APool, int APart, const TCompoundField::TValues& AValues) {
    const auto part = static_cast<TCoverPool::TPart>(APart);
    if (APool == 0) return Cover.SetPart(part, AValues);
    TCoverPool::TValues values = Cover.GetPoolValues(PoolOf(APool));
    values.Parts[part] = AValues;
    Cover.SetPoolValues(PoolOf(APool), values);
  }
  static TCoverData::TPool PoolOf(int AIndex) { return static_cast<TCoverData::TPool>(AIndex - 1); }

  // Every value, different and not round; through the nodes when ANodes, otherwise by value.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    auto next = [&] { return value = value * 1.37f + 11.3f; };
    for (int pool = 0; pool < 4; ++pool)
      for (int part = 0; part < 2; ++part) {
        const TCompoundField::TValues values{next(), next(), next()};
        Part(WantPool(pool), part).SetValues(values);
        if (ANodes)
          Part(Pool(pool), part).SetValues(values);
        else
          SetPartValues(pool, part, values);
      }
  }

  // The values first (they make no nodes), then each part's node.
  void ExpectSameAsNodes() const {
    auto expectValues = [](const TCompoundField::TValues& AGot, const TCompoundField& AWant) {
      EXPECT_EQ(AGot.Total, AWant.GetTotal());
      EXPECT_EQ(AGot.Start, AWant.GetStartTotal());
      EXPECT_EQ(AGot.Finish, AWant.GetFinishTotal());
    };
    for (bool nodes : {false, true})
      for (int pool = 0; pool < 4; ++pool)
        for (int part = 0; part < 2; ++part) {
          SCOPED_TRACE(testing::Message() << (nodes ? "node" : "value") << " of pool " << pool << ", part " << part);
          const TCompoundField& want = Part(WantPool(pool), part);
          if (!nodes) {
            expectValues(PartValues(pool, part), want);
            continue;
          }
          const TCompoundField& node = Part(Pool(pool), part);
          expectValues(node.GetValues(), want);
          EXPECT_EQ(node.GetDays(), want.GetDays());
          EXPECT_EQ(node.GetStartDaily(), want.GetStartDaily());
        }
  }

  std::array<TDataNode*, 2> Roots() { return {&Root, &Want}; }
  void HoldDays() {
    Cover.GetStem().GetQual();
    Part(WantPool(2), 0).GetDaily();
    Part(Pool(2), 1).GetDaily();
    Part(WantPool(2), 1).GetDaily();
  }

  TTestResultNode Root;
  TCoverData& Cover;
  TTestResultNode Want;
};

}  // namespace

// A pool keeps its two parts' values in itself, and the whole cover its pools' values, until one's node is read;
// combined either way, and with either side in either form, every part is what the same parts as compound fields
// give, the start and finish rates interpolated where a source contains the receiver.
TEST(CoverData, PartsKeptByValueCombineAsTheirNodesDo) {
  ExpectCombinationsAsNodes<TCoverResults>();
}

// Once made, the parts' and pools' nodes hold the values: what is written either way is read either way, the nodes stay
// the same ones, days set from above reach them, and the qualities follow.
TEST(CoverData, MadePartsAndValuesStayOne) {
  TPeriodList list(nullptr);
  TTestResultNode root(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TCoverData& cover = root.Add<TCoverData>("Cover");
  cover.SetPart(TCoverPool::cpDM, {30, 20, 40});
  cover.SetPart(TCoverPool::cpME, {330, 200, 480});
  EXPECT_FLOAT_EQ(cover.GetQual(), 11);
  EXPECT_FLOAT_EQ(cover.GetQualStart(), 10);
  EXPECT_FLOAT_EQ(cover.GetQualFinish(), 12);
  cover.SetPoolValues(TCoverData::poDead, {{{50, 0, 0}, {500, 0, 0}}});
  cover.GetGreen().GetDM().GetDaily();
  EXPECT_FLOAT_EQ(cover.GetDead().GetQual(), 10);
  root.SetDays(5);
  TCompoundField& dm = cover.GetDM();
  EXPECT_EQ(dm.GetTotal(), 30);
  EXPECT_EQ(dm.GetFinishTotal(), 40);
  EXPECT_EQ(dm.GetDaily(), 6);
  EXPECT_EQ(cover.GetChild(0), &dm);
  EXPECT_EQ(cover.GetChildByName("ME"), &cover.GetME());
  cover.SetPart(TCoverPool::cpDM, {60, 20, 40});
  EXPECT_EQ(dm.GetTotal(), 60);
  cover.GetME().SetStartTotal(400);
  EXPECT_EQ(cover.GetPart(TCoverPool::cpME).Start, 400);
  EXPECT_FLOAT_EQ(cover.GetQualStart(), 20);
  root.SetDays(4);
  EXPECT_EQ(dm.GetDays(), 4);
  EXPECT_EQ(cover.GetGreen().GetDM().GetDays(), 4);
  root.Clear();
  EXPECT_EQ(&cover.GetDM(), &dm);
  EXPECT_EQ(dm.GetTotal(), 0);
  EXPECT_FLOAT_EQ(cover.GetQual(), 10.8f);
  std::string out;
  cover.GetStem().SetPart(TCoverPool::cpME, {8, 0, 0});
  EXPECT_TRUE(cover.StringByName("Stem.ME.Daily", out));
  EXPECT_EQ(out, "2.00");
  EXPECT_EQ(cover.GetPoolValues(TCoverData::poStem).Parts[TCoverPool::cpME].Total, 8);
}

// A split without days is refused before any part changes, and a whole cover is not combined with a lone pool.
TEST(CoverData, ASplitWithoutDaysOrAPoolOfAnotherShapeIsRefused) {
  for (bool nodes : {false, true}) {
    SCOPED_TRACE(nodes ? "nodes" : "values");
    TCoverData cover(nullptr);
    if (nodes) cover.GetME();
    cover.SetPart(TCoverPool::cpME, {12, 3, 4});
    EXPECT_THROW(cover.KeepFirst(1), std::logic_error);
    EXPECT_THROW(cover.KeepLast(1), std::logic_error);
    EXPECT_EQ(cover.GetPart(TCoverPool::cpME).Total, 12);
    EXPECT_EQ(cover.GetME().GetFinishTotal(), 4);
    TCoverPool pool(nullptr);
    EXPECT_THROW(cover.CopyFrom(pool), std::logic_error);
    EXPECT_THROW(pool.AddAdjacent(cover, true, true), std::logic_error);
  }
}
