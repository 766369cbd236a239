/*
 * Checks two sets of on/off display switches: their starting values, the order of their named
 * children and their older stored form of one byte per switch. Each case writes an object and
 * compares the exact bytes, then reads a hand-made record into a fresh object, so a fault in the
 * writer cannot hide the same fault in the reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "model/core/corvith_info.h"
#include "model/core/target_cover_info.h"

namespace {

TEST(CorvithInfoTest, DefaultsChildrenAndLegacyOrder) {
  TCorvithInfo info(nullptr);
  EXPECT_TRUE(info.GetShowLand());
  EXPECT_FALSE(info.GetShowFeeds());
  EXPECT_FALSE(info.GetShowGraphs());
  EXPECT_FALSE(info.GetShowSummary());
  for (bool on : {info.ShowNum, info.ShowLwt, info.ShowArea, info.ShowPGR, info.ShowNitrogen, info.ShowCrops,
                  info.ShowCover})
    EXPECT_TRUE(on);
  for (bool off : {info.ShowDeaths, info.ShowIntake, info.ShowOffspring, info.ShowLwg, info.ShowOpen,
                   info.ShowPurchases, info.ShowSales, info.ShowTransferIn, info.ShowTransferOut, info.ShowWeans,
                   info.ShowLostFound})
    EXPECT_FALSE(off);
  ASSERT_EQ(info.GetChildCount(), 4);
  EXPECT_EQ(info.GetChildName(0), "ShowLand");
  EXPECT_EQ(info.GetChildName(1), "ShowFeeds");
  EXPECT_EQ(info.GetChildName(2), "ShowGraphs");
  EXPECT_EQ(info.GetChildName(3), "ShowSummary");

  // Feeds, graphs, land, summary: only land (the third byte) is on.
  TMemoryStream s;
  info.WriteStream(s);
  // The length is given because the text starts with a zero byte, where a plain literal would end.
  EXPECT_EQ(s.AsString(), std::string("\0\0\1\0", 4));
  TCorvithInfo copy(nullptr);
  // Feeds, land and summary are the opposite of their defaults here, so a read that changed
  // nothing would fail.
  TMemoryStream in(std::string("\1\0\0\1", 4));
  copy.ReadStream(in);
  EXPECT_TRUE(copy.GetShowFeeds());
  EXPECT_FALSE(copy.GetShowGraphs());
  EXPECT_FALSE(copy.GetShowLand());
  EXPECT_TRUE(copy.GetShowSummary());
}

TEST(TargetCoverInfoTest, AllOnAndLegacyOrder) {
  TTargetCoverInfo info(nullptr);
  EXPECT_TRUE(info.GetShowActual() && info.GetShowPlan() && info.GetShowRange() && info.GetShowTarget());
  ASSERT_EQ(info.GetChildCount(), 4);
  EXPECT_EQ(info.GetChildName(0), "ShowActual");
  EXPECT_EQ(info.GetChildName(3), "ShowTarget");
  info.SetShowPlan(false);
  TMemoryStream s;
  info.WriteStream(s);
  // Turning off the plan alone clears the second byte.
  EXPECT_EQ(s.AsString(), std::string("\1\0\1\1", 4));
  TTargetCoverInfo copy(nullptr);
  TMemoryStream in(std::string("\0\1\0\1", 4));
  copy.ReadStream(in);
  EXPECT_FALSE(copy.GetShowActual());
  EXPECT_TRUE(copy.GetShowPlan());
  EXPECT_FALSE(copy.GetShowRange());
  EXPECT_TRUE(copy.GetShowTarget());
}

}  // namespace
