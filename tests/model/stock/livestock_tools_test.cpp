/*
 * Checks the mob icons pixel by pixel and the shift of the seasons on UK farms. An icon is
 * rebuilt, read back as rows of letters and compared with a drawn outline, recoloured for the
 * ownership or state being tested. The tree-view face colour is shared by the whole palette, so
 * the icon test holds a guard that puts it back.
 */
#include "model/stock/livestock_tools.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/draw/tree_image.h"
#include "common/palette.h"
#include "model/stock/beef.h"
#include "model/stock/deer.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sheep.h"
#include "platform/canvas/system_colors.h"
#include "support/bitmap_text.h"
#include "support/livestock_farm.h"

namespace {

constexpr TColour kIconYellow = RGBColor(255, 255, 0);

// Letters of the icon's colours: '.' the tree-view face, '#' black, 'r' red, 's' silver, 'b' blue, 'y' yellow.
std::vector<std::string> IconRows(TMob& AMob) {
  // Rebuilt on each reading, so the rows follow the ownership, the stability and the face colour
  // of this moment.
  AMob.RebuildIcons();
  const TBitmap& bitmap = AMob.GetImage().GetBitmap();
  EXPECT_EQ(bitmap.Width(), 16);
  EXPECT_EQ(bitmap.Height(), 16);
  // The face colour is looked up here and not fixed, so '.' still means the background after a
  // test changes it.
  return BitmapRows(bitmap, {{static_cast<TColour>(GetTreeViewFaceColor()), '.'},
                             {clBlack, '#'},
                             {clRed, 'r'},
                             {clSilver, 's'},
                             {clBlue, 'b'},
                             {kIconYellow, 'y'}});
}

// The rows with every letter but the face's replaced by AInk and AFill: the outline and its inside.
std::vector<std::string> Recolour(const std::vector<std::string>& ARows, char AInk, char AFill) {
  // Works on a copy, as the shapes are shared by the checks. Each letter is looked at once: with
  // '#' and 'b' the outline stays black and the silver inside turns blue.
  std::vector<std::string> rows = ARows;
  for (std::string& row : rows)
    for (char& c : row)
      if (c == '#') c = AInk;
      else if (c == 's') c = AFill;
  return rows;
}

// Restores the palette's tree-view face colour after a test changes it.
class TTreeFaceGuard {
public:
  TTreeFaceGuard() : FSaved(GetTreeViewFaceColor()) {}
  ~TTreeFaceGuard() { SetTreeViewFaceColor(FSaved); }
  // A copy would restore the colour a second time when it is destroyed.
  TTreeFaceGuard(const TTreeFaceGuard&) = delete;
  TTreeFaceGuard& operator=(const TTreeFaceGuard&) = delete;

private:
  int32_t FSaved;
};

const std::vector<std::string> kSheepIcon = {
    "................",
    "................",
    "................",
    "....#...........",
    "...#s#..........",
    "..#sss########..",
    ".#ssssssssssss#.",
    "..##ssssssssss#.",
    "....#sssssssss#.",
    "....#sssssssss#.",
    "....#ss####ss#..",
    "....#s#....#s#..",
    "....#s#....#s#..",
    ".....#......#...",
    "................",
    "................",
};
const std::vector<std::string> kBeefIcon = {
    "................",
    "................",
    "................",
    "................",
    "..##............",
    ".#ss##########..",
    "#sssssssssssss#.",
    ".##sssssssssss#.",
    "...#ssssssssss#.",
    "...#ssssssssss#.",
    "....#ss#####ss#.",
    "....#s#.....#s#.",
    "....#s#.....#s#.",
    ".....#.......#..",
    "................",
    "................",
};
const std::vector<std::string> kDeerIcon = {
    "................",
    "................",
    "...#............",
    ".##s#...........",
    "#sss#...........",
    ".##ss#########..",
    "...#ssssssssss#.",
    "...#ssssssssss#.",
    "....#ssssssss#..",
    ".....#ss####ss#.",
    ".....#s#....#s#.",
    ".....#s#....#s#.",
    ".....#s#....#s#.",
    "......#......#..",
    "................",
    "................",
};

}  // namespace

TEST(LivestockIcons, EachSpeciesDrawsItsOutlineFilledByOwnership) {
  TTreeFaceGuard face;
  // Declared before the mobs, so that it outlives them.
  TSpeciesFarm farm;
  std::unique_ptr<TMob> mobs[] = {farm.NewMob<TSheep>(), farm.NewMob<TBeef>(), farm.NewMob<TDeer>()};
  const std::vector<std::string>* shapes[] = {&kSheepIcon, &kBeefIcon, &kDeerIcon};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TMob& mob = *mobs[i];
    EXPECT_EQ(IconRows(mob), *shapes[i]);
    mob.SetOwnership(osGrazedOn);
    EXPECT_EQ(IconRows(mob), Recolour(*shapes[i], '#', 'b'));
    mob.SetOwnership(osGrazedOff);
    EXPECT_EQ(IconRows(mob), Recolour(*shapes[i], '#', 'y'));
    mob.SetOwnership(osNormal);
    // An unsettled run shows once its periods are in.
    mob.SetUnstable(true);
    // The unstable flag alone leaves the icon as it was. The red outline needs the period units
    // marked intact as well, which the next line does.
    EXPECT_EQ(IconRows(mob), *shapes[i]);
    mob.GetMobPeriods().GetAllUnits()->SetIntact(true);
    EXPECT_EQ(IconRows(mob), Recolour(*shapes[i], 'r', 's'));
    mob.SetUnstable(false);
    // Outside the outline lies the tree view's own face colour.
    SetTreeViewFaceColor(clMoneyGreen);
    EXPECT_EQ(IconRows(mob), *shapes[i]);
    // The rows can't show this, since they turn whatever the face colour is into '.', so a corner
    // pixel is compared with the colour itself.
    EXPECT_EQ(mob.GetImage().GetBitmap().Pixel(15, 0), clMoneyGreen);
    // Back to the default, so that the change to money green is a real change for the next species
    // too.
    SetTreeViewFaceColor(kDefaultTreeViewFaceColor);
  }
}

TEST(LivestockTools, SeasonsShiftOnUKFarms) {
  TSpeciesFarm nz;
  TSpeciesFarm uk(202007, true);
  // The UK year is moved by 12 of its 24 half-months and wraps round: 1 becomes 13, while 13 would
  // be 25 and becomes 1.
  const struct {
    int Half, NZ, UK;
  } kCases[] = {{1, 1, 13}, {12, 12, 24}, {13, 13, 1}, {24, 24, 12}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Half);
    EXPECT_EQ(SeasonalHalfMonth(c.Half, &nz.Plan), c.NZ);
    EXPECT_EQ(SeasonalHalfMonth(c.Half, &uk.Plan), c.UK);
  }
  // Without a plan to ask, the answer is no.
  EXPECT_FALSE(OnUKFarm(nullptr));
}
