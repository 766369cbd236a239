// The enterprise's property page: its category and price-set lists, the category's explanation and warning, the
// exclusions grid by July-June year and its comma-separated lines.
#include "frames/properties/frame_enterprise_properties.h"

#include <QLabel>

#include <gtest/gtest.h>

#include "common/app/tovrel_persist.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "frames/title/frame_title.h"
#include "frames/warning/warning_panel.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "frames/pages/page_cells.h"
#include "property_scene.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// Romney, the sheep enterprise, is stored first and Angus, the beef one, second. Both are looked
// up in the scene's plan on each call, so no reference is kept in the fixture.
class FrameEnterprisePropertiesTest : public ::testing::Test {
protected:
  FrameEnterprisePropertiesTest() {
    // Switched on for every test, since the exclusions card follows this stored setting; the test
    // that needs it hidden turns it off before selecting an enterprise.
    GetPersist().SetAsBool("ShowExclusions", true);
    FFrame.resize(700, 500);
  }
  TEnterprise& Romney() { return *S.Plan().GetEnterprises().GetEnterprise(0); }
  TEnterprise& Angus() { return *S.Plan().GetEnterprises().GetEnterprise(1); }
  // Reads a cell's text by asking the report's first group for it, much as the grid does when it
  // draws.
  std::string Cell(TBandType ABand, int ACol, int ARow) {
    return Ask(*FFrame.rptExclusions, 0, ABand, ACol, ARow)->Text();
  }

  TPropertyScene S;
  TFrameEnterpriseProperties FFrame;
};

TEST_F(FrameEnterprisePropertiesTest, BeefCategoriesAreListedOutOfStoredOrder) {
  Angus().SetCategory(6);
  FFrame.SetSelObject(&Angus());
  EXPECT_EQ(FFrame.Title().GetPageName(), "Enterprise Properties");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "entproperties");
  EXPECT_EQ(FFrame.Title().UID, 259);
  EXPECT_EQ(FFrame.edtSpecies->GetText(), "Beef");
  // The stored number is not the place in the list: category 6 stands at index 3, and index 4
  // below gives category 3. The page has to translate in both directions.
  EXPECT_EQ(FFrame.edtCategory->GetItemIndex(), 3);
  EXPECT_EQ(FFrame.edtCategory->GetText(), "Finishing Bull");
  FFrame.edtCategory->SetItemIndex(4);
  // Choosing an item does not by itself reach the enterprise in this test; Validate completes the
  // edit.
  FFrame.edtCategory->Validate();
  EXPECT_EQ(Angus().GetCategory(), 3);
}

TEST_F(FrameEnterprisePropertiesTest, TheExplanationSaysFlockForSheep) {
  Romney().SetCategory(3);
  FFrame.SetSelObject(&Romney());
  EXPECT_EQ(FFrame.lblExplain->text().toStdString(),
            "A significant amount of animals are bought into a breeding flock and traded.");
}

// No category: one warning, however often the page refreshes.
TEST_F(FrameEnterprisePropertiesTest, NoCategoryIsWarnedOnce) {
  Romney().SetCategory(0);
  FFrame.SetSelObject(&Romney());
  // Selecting has already filled the page, so a refresh that added to the warnings without
  // clearing them would make two.
  FFrame.Refresh();
  ASSERT_EQ(FFrame.PanelWarning().Count(), 1);
  EXPECT_EQ(FFrame.lblExplain->text().toStdString(), "");
}

// A display range of January to December 2020: the years 2019-20 and 2020-21. extAll ticks every box of its year;
// unticking one clears that type alone, and the box still reads ticked.
TEST_F(FrameEnterprisePropertiesTest, ExclusionsByJulyJuneYear) {
  for (TMonthRange* range : {&S.Farm.GetCalendar().GetRun(), &S.Farm.GetCalendar().GetDisplay()})
    range->SetStart1Code(202001);
  TEntExclusions& exclusions = Romney().GetExclusions();
  // A year is named by the June in which it ends, so 2020 is the column headed 2019-20.
  exclusions.SetExclusion(extAll, 2020, true);
  // Set in its own right as well as through extAll, so that unticking has a bit of its own to
  // clear.
  exclusions.SetExclusion(extScan, 2020, true);
  FFrame.SetSelObject(&Romney());
  ASSERT_TRUE(FFrame.pnlExclusions->isVisibleTo(&FFrame));
  EXPECT_EQ(Cell(btColHeader, 0, 0), "Exclude");
  EXPECT_EQ(Cell(btColHeader, 1, 0), "2019-20");
  EXPECT_EQ(Cell(btColHeader, 2, 0), "2020-21");
  EXPECT_EQ(Cell(btData, 0, 0), "Conception");
  EXPECT_EQ(Cell(btData, 0, 3), "Financial");
  // The first four rows are the exclusion types; the fifth holds the note, which stretches over
  // the label and both year columns.
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(Cell(btData, 1, row), "TRUE") << row;
    EXPECT_EQ(Cell(btData, 2, row), "") << row;
  }
  EXPECT_EQ(Ask(*FFrame.rptExclusions, 0, btData, 0, 4)->ColSpan(), 3);
  EXPECT_EQ(Cell(btData, 0, 4), "NB. Financial exclusions apply only to the enterprise reports.");

  // Column 1, row 0 is Conception in 2019-20, and empty text stands for an unticked box.
  ASSERT_TRUE(page_cells::Edit(*FFrame.rptExclusions, 0, 1, 0, ""));
  EXPECT_TRUE(exclusions.GetExclusion(extAll, 2020));
  EXPECT_TRUE(exclusions.GetExclusion(extScan, 2020));  // through extAll
  // GetExclusion also answers yes through extAll, so the stored bits have to be read to see that
  // the type itself was cleared.
  EXPECT_EQ(exclusions.GetYears(0) & extScan, 0);
  ASSERT_TRUE(page_cells::Edit(*FFrame.rptExclusions, 0, 2, 3, "TRUE"));
  EXPECT_TRUE(exclusions.GetExclusion(extFinancial, 2021));
  // The first year's flags are at index 0 and the second year's at index 1, now that the Financial
  // tick above has given that year an entry.
  const uint8_t before = exclusions.GetYears(1);
  // Called directly because the note row has no box to tick; the handler must ignore a row beyond
  // the four types.
  FFrame.ExclusionEdited(2, 4, true);  // the note row
  EXPECT_EQ(exclusions.GetYears(1), before);
}

TEST_F(FrameEnterprisePropertiesTest, TheExclusionsCardFollowsItsSetting) {
  GetPersist().SetAsBool("ShowExclusions", false);
  // The setting is changed before the enterprise is selected, so it is in force when the page
  // fills.
  FFrame.SetSelObject(&Romney());
  EXPECT_FALSE(FFrame.pnlExclusions->isVisibleTo(&FFrame));
}

TEST_F(FrameEnterprisePropertiesTest, CommaSeparatedLinesAndTheLockedPage) {
  // Locked before the selection, so the fields are filled as read-only from the start.
  FFrame.SetLocked(true);
  FFrame.SetSelObject(&Romney());
  std::vector<std::string> lines;
  FFrame.GetCSV1(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"Species,Sheep", "Mob Count,2"}));
  EXPECT_TRUE(FFrame.edtName->GetReadOnly());
  EXPECT_TRUE(FFrame.edtCategory->GetReadOnly());
  EXPECT_TRUE(FFrame.edtPrices->GetReadOnly());
  const int category = Romney().GetCategory();
  // Read-only fields can still be set from code, so this checks that the locked page does not pass
  // the value on to the enterprise.
  FFrame.edtCategory->SetItemIndex(5);
  FFrame.edtCategory->Validate();
  EXPECT_FALSE(page_cells::Edit(*FFrame.rptExclusions, 0, 1, 0, "TRUE"));
  // The grid has already refused the edit; this goes straight to the handler, which has to hold to
  // the lock too.
  FFrame.ExclusionEdited(1, 0, true);
  EXPECT_EQ(Romney().GetCategory(), category);
  EXPECT_EQ(Romney().GetExclusions().GetYears(0), 0);
}

TEST_F(FrameEnterprisePropertiesTest, ThePageAsDrawn) {
  Angus().SetCategory(6);
  FFrame.SetSelObject(&Angus());
  GrabWidget(FFrame, 700, 500, "frame_enterprise_properties");
  // Read after the grab has laid the page out at its full size, when the card must stand clear of
  // the left edge.
  EXPECT_GT(FFrame.pnlExclusions->x(), 0);
}

}  // namespace
