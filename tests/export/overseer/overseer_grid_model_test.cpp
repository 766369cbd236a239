/*
 * Runs the grid model over an Overseer file built from a small template and a test plan. The file
 * is loaded, updated from the plan and handed to the model, and Prepare then lays out the tabs;
 * cells are afterwards read and edited by tab, row and column. Edits are checked on the fields,
 * blocks, supplements and stock rows behind the cells, and some values are set there directly to
 * see how the grid shows them. Tabs depend on the species that have stock rows, so the fixture
 * tests look them up by caption.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "export/overseer/new_block.h"
#include "export/overseer/overseer_blocks.h"
#include "export/overseer/overseer_field.h"
#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_grid_model.h"
#include "export/overseer/overseer_stock_rec.h"
#include "export/overseer/overseer_stock_rec_class.h"
#include "export/overseer/overseer_stock_rec_species.h"
#include "export/overseer/overseer_supp.h"
#include "export/overseer/overseer_supps.h"
#include "support/fake_message_prompt.h"
#include "support/overseer_plan.h"

namespace {

// A template with two old pastoral blocks and one fodder crop block, whose region number lies outside its list.
const std::vector<std::string> kTemplate = {"object TFarmV5",
                                            "  Region = 40",
                                            "  object TPastoralBlockv5",
                                            "    BlockType = 1",
                                            "    Name = 'Flats'",
                                            "  end",
                                            "  object TPastoralBlockv5",
                                            "    BlockType = 2",
                                            "    Name = 'Old Turnips'",
                                            "  end",
                                            "  object TPastoralBlockv5",
                                            "    BlockType = 1",
                                            "    Name = 'Hills'",
                                            "  end",
                                            "end"};

// Load is not part of a SetUp, so a test can add mobs to the plan before the file is updated from
// it. Grid is given the address of File and is declared after it, so that it is destroyed first.
class OverseerGridModelTest : public ::testing::Test {
protected:
  // The order matters: the template must be in File before the plan is merged into it, and both
  // must be done before Prepare, which makes the tabs from what the file then holds.
  void Load() {
    File.LoadFromLines(kTemplate, "template.ovp");
    File.UpdateFromTovrel(Fixture.Plan);
    Grid.SetOverseerFile(&File);
    Grid.Prepare();
  }
  // Gives -1 when no tab has the caption. Look the index up after Prepare, since a species without
  // classes has no tab and the positions of the last tabs vary with the plan.
  int Tab(const std::string& ACaption) const {
    for (int t = 0; t < Grid.TabCount(); ++t)
      if (Grid.GetTab(t).Caption == ACaption) return t;
    return -1;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int t = 0; t < Grid.TabCount(); ++t) captions.push_back(Grid.GetTab(t).Caption);
    return captions;
  }
  std::string Text(const std::string& ATab, int ARow, int ACol) const {
    return Grid.DataCell(Tab(ATab), ARow, ACol).Text;
  }

  TFakeMessagePrompt Prompt;
  TOverseerPlan Fixture;
  TOverseerFile File;
  TOverseerGridModel Grid;
};

// Each case needs a plan and a file of its own, so this test does without the fixture. The plan
// already has sheep; the second species adds the eighth tab, index 7.
TEST(OverseerGridModel, PrepareMakesATabForEachGroupAndEachSpeciesWithClasses) {
  TFakeMessagePrompt prompt;
  const struct {
    const char* name;
    TSpecies second;
    const char* tab;
  } kCases[] = {{"sheep and beef", spBeef, "Beef"}, {"sheep and deer", spDeer, "Deer"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TOverseerPlan fixture;
    fixture.AddMob(fixture.S.AddEnterprise(c.second, "Second"), "Herd", 40);
    TOverseerFile file;
    file.LoadFromLines(kTemplate, "template.ovp");
    file.UpdateFromTovrel(fixture.Plan);
    TOverseerGridModel grid;
    grid.SetOverseerFile(&file);
    grid.Prepare();
    std::vector<std::string> captions;
    for (int t = 0; t < grid.TabCount(); ++t) captions.push_back(grid.GetTab(t).Caption);
    const std::vector<std::string> want = {"Farm",        "Pastoral Blocks", "Location", "Soil", "Fodder Crop Blocks",
                                           "Supplements", "Sheep",           c.tab};
    EXPECT_EQ(captions, want);
    const TOverseerGridModel::TTab& farm = grid.GetTab(0);
    // Four species share the twelve data columns, three each: label, value and month. Sheep start
    // at column 0, beef at 3, deer at 6 and dairy at 9. The seven rows are set by dairy, which has
    // the most labels.
    EXPECT_EQ(farm.HeaderColumns, 4);
    EXPECT_EQ(farm.DataColumns, 12);
    EXPECT_EQ(farm.DataRows, 7);
    // Row counts are compared with the file's own lists, so a change in how many blocks the plan
    // yields does not break these checks; only the two fodder blocks are fixed by number.
    EXPECT_EQ(grid.GetTab(1).DataRows, file.GetBlocks()->GetNewBlockCountByClass(bcPastoral));
    EXPECT_EQ(grid.GetTab(4).DataRows, file.GetBlocks()->GetNewBlockCountByClass(bcFodder));
    EXPECT_EQ(grid.GetTab(4).DataRows, 2);
    EXPECT_EQ(grid.GetTab(5).DataRows, file.Supps().SuppCount());
    EXPECT_EQ(grid.GetTab(7).DataColumns, 20);
    EXPECT_EQ(grid.GetTab(7).DataRows, file.StockRec().GetByIndex(grid.GetTab(7).Species)->Count());
    for (int t = 0; t < grid.TabCount(); ++t) {
      // Every header column is either a text or lies under one.
      for (int col = 0; col < grid.GetTab(t).HeaderColumns; ++col) {
        // A covered cell lies under the span of another cell, so its own text is not needed; a
        // cell that is neither covered nor filled would leave a gap in the upper header row.
        const TOverseerGridCell upper = grid.HeaderCell(t, 0, col);
        EXPECT_TRUE(upper.Covered || !upper.Text.empty());
      }
    }
  }
}

TEST_F(OverseerGridModelTest, HeadersStackUpperAndLowerTexts) {
  Load();
  const int location = Tab("Location");
  // Row 0 is the upper header row and row 1 the lower one. NoLineBelow lets the quantity and its
  // unit read as one heading although they stay two cells.
  EXPECT_EQ(Grid.HeaderCell(location, 0, 5).Text, "Temperature");
  EXPECT_TRUE(Grid.HeaderCell(location, 0, 5).NoLineBelow);
  // The degree sign is given as its two UTF-8 bytes. The literal is split before the C because a
  // hex escape takes in every hex digit that follows, and C is one.
  EXPECT_EQ(Grid.HeaderCell(location, 1, 5).Text,
            "\xC2\xB0"
            "C");
  // Column 1 has a single text over both header rows, so its lower cell is covered. From column 6
  // a text spans columns 6 to 8 in the upper row alone, and the lower row keeps its own texts
  // there, such as "from" in column 7.
  EXPECT_EQ(Grid.HeaderCell(location, 0, 1).RowSpan, 2);
  EXPECT_TRUE(Grid.HeaderCell(location, 1, 1).Covered);
  EXPECT_EQ(Grid.HeaderCell(location, 0, 6).ColSpan, 3);
  EXPECT_TRUE(Grid.HeaderCell(location, 0, 7).Covered);
  EXPECT_EQ(Grid.HeaderCell(location, 1, 7).Text, "from");
  const int sheep = Tab("Sheep");
  // The twelve month columns run from July to June: column 3 is July, 8 is December, 9 is January
  // and 14 is June. One upper text spans them all.
  EXPECT_EQ(Grid.HeaderCell(sheep, 0, 3).ColSpan, 12);
  EXPECT_EQ(Grid.HeaderCell(sheep, 1, 3).Text, "J");
  EXPECT_EQ(Grid.HeaderCell(sheep, 1, 9).Text, "J");
  EXPECT_EQ(Grid.HeaderCell(sheep, 1, 8).Text, "D");
  EXPECT_EQ(Grid.HeaderCell(sheep, 0, 0).Width, 3.0);
  EXPECT_EQ(Grid.HeaderCell(Tab("Supplements"), 0, 2).Width, 2.0);
}

TEST_F(OverseerGridModelTest, FarmTabLabelsValuesAndMonths) {
  // The mob must be in the plan before Load, because the beef rows, and with them the beef labels
  // on the farm tab, come from the update.
  Fixture.AddMob(Fixture.S.AddEnterprise(spBeef, "Angus"), "Cows", 40);
  Load();
  const int farm = Tab("Farm");
  // Sheep have six labels for seven rows, so the last label is empty; it is still shaded like the
  // others.
  const std::vector<std::string> sheepLabels = {
      "Lambing %", "Replacement %", "Lambing Day", "Weaning Day", "Weaning Wt (kg)", "Wool (kg/yr)", ""};
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Text("Farm", row, 0), sheepLabels[static_cast<size_t>(row)]);
    EXPECT_TRUE(Grid.DataCell(farm, row, 0).Shaded);
  }
  EXPECT_EQ(Text("Farm", 0, 3), "Calving %");
  EXPECT_EQ(Text("Farm", 2, 3), "Calving Day");
  // Where beef has no label for a row, one empty cell takes all three of its columns.
  EXPECT_EQ(Grid.DataCell(farm, 5, 3).ColSpan, 3);
  EXPECT_EQ(Text("Farm", 5, 3), "");
  // A plain figure spans the value and month columns, while a day row uses both: 0.4 for the day
  // and 0.6 for the month.
  EXPECT_EQ(Grid.DataCell(farm, 0, 1).ColSpan, 2);
  EXPECT_EQ(Grid.DataCell(farm, 0, 1).Width, 0.4);
  EXPECT_EQ(Grid.DataCell(farm, 2, 2).Width, 0.6);

  // Deer and dairy have no classes: one shaded empty cell over three columns and seven rows each.
  for (int first : {6, 9}) {
    const TOverseerGridCell cell = Grid.DataCell(farm, 0, first);
    EXPECT_TRUE(cell.Shaded);
    EXPECT_EQ(cell.ColSpan, 3);
    EXPECT_EQ(cell.RowSpan, 7);
    EXPECT_EQ(cell.Text, "");
    EXPECT_TRUE(Grid.DataCell(farm, 3, first + 1).Covered);
  }

  // Months: an empty entry then Jan..Dec; the day is kept to the chosen month through the species' setter.
  const std::vector<std::string> months = Grid.CellList(farm, 2, 2);
  // The blank entry at 0 makes the list index equal to the month number, so index 2 is February.
  ASSERT_EQ(months.size(), 13u);
  EXPECT_EQ(months[0], "");
  EXPECT_EQ(months[1], "Jan");
  EXPECT_EQ(months[12], "Dec");
  // January accepts day 31; changing the month to February then cuts the day to 28. The grid must
  // read the day back from the species to show the cut value instead of the text typed.
  Grid.SetListIndex(farm, 2, 2, 1);
  Grid.SetText(farm, 2, 1, "31");
  Grid.SetListIndex(farm, 2, 2, 2);
  EXPECT_EQ(Text("Farm", 2, 2), "Feb");
  EXPECT_EQ(File.StockRec().Sheep().GetBirthDay(), 28);
  EXPECT_EQ(Text("Farm", 2, 1), "28");
  Grid.SetText(farm, 1, 1, "0");
  EXPECT_EQ(Text("Farm", 1, 1), "");  // zero shows blank
  Grid.SetText(farm, 0, 1, "125.5");
  // 125.5 has an exact float value, so plain equality holds here, as it does for 22.25 in the soil
  // test.
  EXPECT_EQ(File.StockRec().Sheep().BirthPct, 125.5f);
  EXPECT_EQ(Text("Farm", 0, 1), "125.5");
  EXPECT_FALSE(Grid.DataCell(farm, 0, 0).Editable);
}

TEST_F(OverseerGridModelTest, DairyFieldsAreMadeOnlyWhenAnEditGivesThemAValue) {
  Load();
  // This version keeps no dairy mobs, but a reconciliation may hold dairy classes.
  File.StockRec().Dairy().AddClass().MobName = "Herd";
  // The class was added after Load had prepared the grid, so Prepare has to run again before the
  // dairy tab and labels appear.
  Grid.Prepare();
  EXPECT_EQ(Captions().back(), "Dairy");
  const int farm = Tab("Farm");
  const std::vector<std::string> labels = {"Milk Solids (kg/yr)", "Milk Volume (l/yr)", "Milk Fat (kg/yr)",
                                           "Lacatation Length",   "OAD Milking",        "Cow Mature Wt (kg)",
                                           "Replacement %"};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(Text("Farm", row, 9), labels[static_cast<size_t>(row)]);
  // Whether the update has already made the field is left open. The checks compare with this
  // state, and the one for an empty edit runs only when the field is absent.
  const bool hadFat = File.GetFieldByName("Fat") != nullptr;
  for (int row = 0; row < 7; ++row) (void)Grid.DataCell(farm, row, 10);
  EXPECT_EQ(File.GetFieldByName("Fat") != nullptr, hadFat);  // looking makes nothing
  if (!hadFat) {
    Grid.SetText(farm, 2, 10, "");
    EXPECT_EQ(File.GetFieldByName("Fat"), nullptr);
  }
  Grid.SetText(farm, 2, 10, "180");
  ASSERT_NE(File.GetFieldByName("Fat"), nullptr);
  EXPECT_EQ(File.GetFieldByName("Fat")->New().AsFloat(), 180);

  // "OADmilk" 9 (as a template may hold) lies outside the list: blank, nothing chosen; choosing "Calving" stores 3.
  File.FindOrCreateByName("OADmilk").New().SetAsInteger(9);
  // This list has no blank entry and the file counts from 1, so the stored number is the index
  // plus one: "Calving" at index 2 is stored as 3. A stored 9 would be index 8 of five entries,
  // hence -1.
  const std::vector<std::string> oad = {"Never", "All", "Calving", "Drying Off", "Half Season"};
  EXPECT_EQ(Grid.CellList(farm, 4, 10), oad);
  EXPECT_EQ(Grid.ListIndex(farm, 4, 10), -1);
  EXPECT_EQ(Text("Farm", 4, 10), "");
  Grid.SetListIndex(farm, 4, 10, 2);
  EXPECT_EQ(File.GetFieldByName("OADmilk")->New().AsInteger(), 3);
  EXPECT_EQ(Text("Farm", 4, 10), "Calving");
}

TEST_F(OverseerGridModelTest, BlockTabsEditTheNewBlocks) {
  Load();
  const int pastoral = Tab("Pastoral Blocks");
  TNewBlock& first = *File.GetBlocks()->GetNewBlockByClass(bcPastoral, 0);
  EXPECT_EQ(Text("Pastoral Blocks", 0, 0), first.Name);
  // After "<None>" come only the old blocks of the same class, so list index 2 is old block 1,
  // "Hills". "Old Turnips", with BlockType 2, stands between them in the template but is offered
  // to the fodder blocks instead.
  const std::vector<std::string> templates = {"<None>", "Flats", "Hills"};
  EXPECT_EQ(Grid.CellList(pastoral, 0, 1), templates);
  EXPECT_TRUE(Grid.DataCell(pastoral, 0, 1).White);
  Grid.SetListIndex(pastoral, 0, 1, 2);
  EXPECT_EQ(first.GetTemplate(), File.GetBlocks()->GetOldBlockByClass(bcPastoral, 1));
  EXPECT_EQ(Text("Pastoral Blocks", 0, 1), "Hills");
  Grid.SetListIndex(pastoral, 0, 1, 0);
  EXPECT_EQ(first.GetTemplate(), nullptr);
  EXPECT_EQ(Text("Pastoral Blocks", 0, 1), "<None>");
  // The number of decimals belongs to the column: one in column 2, two in column 3.
  Grid.SetText(pastoral, 0, 2, "42");
  Grid.SetText(pastoral, 0, 3, "1");
  EXPECT_EQ(Text("Pastoral Blocks", 0, 2), "42.0");
  EXPECT_EQ(Text("Pastoral Blocks", 0, 3), "1.00");
  Grid.SetText(pastoral, 0, 4, "lots");  // not a number: 0, blank
  EXPECT_EQ(first.NFert, 0);
  EXPECT_EQ(Text("Pastoral Blocks", 0, 4), "");
  const std::vector<std::string> fodderTemplates = {"<None>", "Old Turnips"};
  EXPECT_EQ(Grid.CellList(Tab("Fodder Crop Blocks"), 0, 1), fodderTemplates);

  // The region: 40 is outside the list, so blank; chosen in the first row, shown in every row.
  const int location = Tab("Location");
  // Here the list index is itself the number stored, so choosing 14 writes 14 to the field.
  const std::vector<std::string> regions = Grid.CellList(location, 0, 1);
  ASSERT_EQ(regions.size(), 18u);
  EXPECT_EQ(regions[14], "Canterbury");
  EXPECT_EQ(Grid.ListIndex(location, 0, 1), -1);
  EXPECT_EQ(Text("Location", 0, 1), "");
  Grid.SetListIndex(location, 0, 1, 14);
  EXPECT_EQ(File.GetFieldByName("Region")->New().AsInteger(), 14);
  // The region is one field of the whole file, not one for each block. That is why the choice in
  // row 0 shows in every row and the other rows cannot be edited.
  for (int row = 0; row < Grid.GetTab(location).DataRows; ++row) {
    EXPECT_EQ(Text("Location", row, 1), "Canterbury");
    EXPECT_EQ(Grid.DataCell(location, row, 1).Editable, row == 0);
  }
  const std::vector<std::string> topographies = {"", "Flat", "Rolling", "Easy hill", "Steep hill"};
  EXPECT_EQ(Grid.CellList(location, 0, 2), topographies);
  Grid.SetListIndex(location, 0, 2, 3);
  EXPECT_EQ(first.Topography, 3);
  EXPECT_EQ(Text("Location", 0, 2), "Easy hill");
  EXPECT_EQ(Grid.CellList(Tab("Soil"), 0, 1).size(), 14u);
  EXPECT_EQ(Grid.CellList(Tab("Soil"), 0, 1)[13], "Ultic");
  Grid.SetText(Tab("Soil"), 0, 2, "22.25");
  EXPECT_EQ(first.FertP, 22.25f);

  const int fodder = Tab("Fodder Crop Blocks");
  TNewBlock& crop = *File.GetBlocks()->GetNewBlockByClass(bcFodder, 0);
  EXPECT_EQ(Grid.CellList(fodder, 0, 3).size(), 9u);
  EXPECT_EQ(Grid.CellList(fodder, 0, 3)[8], "Maize");
  // Setting the member directly goes round the list: 13 lies past December, so the cell is blank
  // until index 12 is chosen.
  crop.FodderMonth4 = 13;
  EXPECT_EQ(Text("Fodder Crop Blocks", 0, 8), "");
  Grid.SetListIndex(fodder, 0, 8, 12);
  EXPECT_EQ(crop.FodderMonth4, 12);
  EXPECT_EQ(Text("Fodder Crop Blocks", 0, 8), "Dec");
}

TEST_F(OverseerGridModelTest, SupplementsAndStockTabs) {
  Load();
  const int supps = Tab("Supplements");
  ASSERT_GE(Grid.GetTab(supps).DataRows, 1);
  TOverseerSupp& supp = File.Supps().GetSupp(0);
  EXPECT_EQ(Text("Supplements", 0, 0), supp.Name);
  EXPECT_EQ(Grid.CellList(supps, 0, 4).size(), 6u);
  // The type is first moved to 2 so that the reset can be seen: choosing another category puts it
  // back to 1. Categories and types are stored as index plus one, so category index 2 becomes 3.
  Grid.SetListIndex(supps, 0, 2, 1);
  EXPECT_EQ(supp.SuppType, 2);
  Grid.SetListIndex(supps, 0, 1, 2);
  EXPECT_EQ(supp.GetSuppCat(), 3);
  EXPECT_EQ(supp.SuppType, 1);
  EXPECT_EQ(Text("Supplements", 0, 2), File.Supps().TypeName(3, 1));
  Grid.SetListIndex(supps, 0, 4, 5);
  EXPECT_EQ(supp.AnimalType, 6);
  supp.AnimalType = 7;  // outside the list
  EXPECT_EQ(Grid.ListIndex(supps, 0, 4), -1);
  EXPECT_EQ(Text("Supplements", 0, 4), "");

  const int sheep = Tab("Sheep");
  TOverseerStockRecClass& ewes = File.StockRec().Sheep().GetClass(0);
  EXPECT_EQ(Text("Sheep", 0, 0), ewes.MobName);
  // The columns are not in calendar order: for columns 3 to 8 the month is the column plus 4, for
  // 9 to 14 it is the column minus 8. So 3 gives 7, 8 gives 12, 9 gives 1 and 14 gives 6.
  Grid.SetText(sheep, 0, 9, "123");
  EXPECT_EQ(ewes.GetNumber(1), 123);
  Grid.SetText(sheep, 0, 3, "77");
  EXPECT_EQ(ewes.GetNumber(7), 77);
  Grid.SetText(sheep, 0, 14, "66");
  EXPECT_EQ(ewes.GetNumber(6), 66);
  Grid.SetText(sheep, 0, 8, "55");
  EXPECT_EQ(ewes.GetNumber(12), 55);
  EXPECT_EQ(Text("Sheep", 0, 9), "123");

  // The flags are set on the row without another Prepare, so locking must be worked out each time
  // a cell is read. Column 15 stays open in every case.
  const struct {
    const char* name;
    bool mixedAge;
    bool weaned;
    std::vector<int> locked;
  } kCases[] = {
      {"mixed age", true, false, {16, 17, 18, 19}}, {"weaned", false, true, {16, 19}}, {"other", false, false, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ewes.MixedAge = c.mixedAge;
    ewes.Weaned = c.weaned;
    for (int col = 15; col <= 19; ++col) {
      const bool locked = std::find(c.locked.begin(), c.locked.end(), col) != c.locked.end();
      const TOverseerGridCell cell = Grid.DataCell(sheep, 0, col);
      EXPECT_EQ(cell.Shaded, locked) << col;
      EXPECT_EQ(cell.Editable, !locked) << col;
    }
  }
  // Stock classes are stored from 0, unlike supplement types, so list index 1 is stored as 1. The
  // 99 is outside the list and shows blank.
  ewes.StockClass = 99;
  EXPECT_EQ(Text("Sheep", 0, 1), "");
  Grid.SetListIndex(sheep, 0, 1, 1);
  EXPECT_EQ(ewes.StockClass, 1);
  EXPECT_EQ(Text("Sheep", 0, 1), TOverseerStockRec::ClassName(0, 1));
}

TEST_F(OverseerGridModelTest, EditsReachTheSavedFile) {
  Load();
  // Follows one edit from the cell to the text of the file. The four leading blanks are part of
  // the match: the line is a property of an object inside the farm object.
  Grid.SetText(Tab("Pastoral Blocks"), 0, 2, "37.5");
  const std::vector<std::string> lines = File.ToLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "    Area = 37.5"), lines.end());
}

}  // namespace
