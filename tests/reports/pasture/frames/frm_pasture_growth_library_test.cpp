// The pasture growth library: its lists in apply and report mode, "Click to Load" kept after a failed load, the
// selected site's total, axis and table, the curve in a grab, and "Apply" copying the site into the growth page's
// block with an undo step.
#include "reports/pasture/frames/frm_pasture_growth_library.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <string>
#include <vector>

#include "common/series/daily_single.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/core/farm_data.h"
#include "model/core/farm.h"
#include "common/draw/color_utils.h"
#include "model/land/pasture_site_list.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "platform/canvas/system_colors.h"
#include "reports/pasture/cover_scene.h"
#include "reports/pasture/frames/frame_pasture_growth2.h"
#include "reports/pasture/library_lists.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_cloud_status.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_pasture_cloud.h"
#include "support/fake_progress_display.h"
#include "support/qt/widget_grab.h"

namespace {

using demo_farm::Day;

// Keeps the row order, so one comparison with a list of strings checks captions, their sequence
// and the number of rows together.
std::vector<std::string> Captions(const std::vector<TLibraryRow>& ARows) {
  std::vector<std::string> captions;
  for (const TLibraryRow& row : ARows) captions.push_back(row.Caption);
  return captions;
}

// Runs each test on its own demo farm with a fake cloud behind the pasture library. The library
// and the cloud status hold plain pointers to FCloud and FStatus, so the constructor body
// registers them once the members exist, and the destructor body takes them out again before the
// members are destroyed.
class PastureGrowthLibraryTest : public ::testing::Test {
protected:
  PastureGrowthLibraryTest() {
    SetCloudStatus(&FStatus);
    Library().SetCloud(&FCloud);
    // One test below switches the library to Australia, so the country is set again for every test
    // instead of being taken over from the last one.
    Library().SetCountry(TPastureLibrary::kNewZealand);
  }
  // Without these two resets the library and the cloud status would keep pointers to fakes that
  // die with the fixture.
  ~PastureGrowthLibraryTest() override {
    Library().SetCloud(nullptr);
    SetCloudStatus(nullptr);
  }
  TPastureLibrary& Library() { return GetFarmData().GetPastureLibrary(); }
  // A history region named AName with a season, a mean and a range.
  void LoadHistory() {
    // Two farms are listed but one has data. "Home" gets a value in July 2015 and one in July
    // 2016, which gives the seasons 2015-16 and 2016-17; "Empty" answers with no values and must
    // not appear among the farms.
    FCloud.Farms = {{7, "Home"}, {9, "Empty"}};
    FCloud.Replies[7] =
        "<r><v><PeriodCode>2015071</PeriodCode><Value>10</Value></v><v><PeriodCode>2016071</PeriodCode>"
        "<Value>30</Value></v></r>";
    FCloud.Replies[9] = "<r></r>";
    // The listing and the replies have to be in place before this call, which reads them through
    // the fake cloud.
    Library().FillHistory();
  }

  TCoverScene S;
  TFakeCloudStatus FStatus;
  TFakePastureCloud FCloud;
  TFakeProgressDisplay FProgress;
  TFakeBusyCursor FCursor;
};

// Goes through the lists in the order a user meets them: regions before any history, a failed
// history load, a good one, then the sites of the loaded farm. The steps build on one another,
// since the library keeps what was loaded and selected.
TEST_F(PastureGrowthLibraryTest, ListsInBothModes) {
  Library().FillRegions();
  ASSERT_GT(Library().GetRegions().GetCount(), 1);
  std::vector<TLibraryRow> rows = LibraryRegionRows(Library(), false, false);
  EXPECT_EQ(rows.front().Caption, "Regions");
  EXPECT_TRUE(rows.front().Header);
  EXPECT_EQ(rows[rows.size() - 2].Caption, "Farms");
  EXPECT_TRUE(rows.back().LoadItem);
  EXPECT_EQ(rows.back().Caption, "Click to Load");
  // The three extra rows are the "Regions" header, the "Farms" header and "Click to Load"; with 2
  // regions the list would have 5 rows.
  EXPECT_EQ(rows.size(), static_cast<size_t>(Library().GetRegions().GetCount()) + 3);
  // With the second argument true the regions and their header drop out and the list starts at
  // "Farms".
  EXPECT_EQ(Captions(LibraryRegionRows(Library(), true, false)), (std::vector<std::string>{"Farms", "Click to Load"}));

  // A failed load keeps "Click to Load".
  FCloud.ListingOK = false;
  // The failure must not count as a finished load, or the row that lets the user try again would
  // be gone.
  Library().FillHistory();
  EXPECT_TRUE(LibraryRegionRows(Library(), true, false).back().LoadItem);
  FCloud.ListingOK = true;
  LoadHistory();
  EXPECT_EQ(Captions(LibraryRegionRows(Library(), true, false)), (std::vector<std::string>{"Farms", "Home"}));

  // Report mode lists the range site, apply mode does not.
  Library().GetHistory().SetSelRegion(Library().GetHistory().GetRegion(0));
  // Makes the history the list whose selected region supplies the site rows; "Home" then heads
  // them as the first row.
  Library().GetHistory().Select();
  EXPECT_EQ(Captions(LibrarySiteRows(Library(), true)),
            (std::vector<std::string>{"Home", "2015-16", "2016-17", "Mean (all available years)",
                                      "Range (all available years)"}));
  EXPECT_EQ(Captions(LibrarySiteRows(Library(), false)),
            (std::vector<std::string>{"Home", "2015-16", "2016-17", "Mean (all available years)"}));

  // Changing the country empties the regions.
  Library().GetRegions().Select();
  // Regions belong to one country, so those filled at the start of the test may not survive the
  // switch.
  Library().SetCountry(TPastureLibrary::kAustralia);
  EXPECT_EQ(Library().GetRegions().GetCount(), 0);
}

// Checks the yearly total and the top of the axis from monthly figures that can be worked out by
// hand. A site without data gives an empty total, not a zero.
TEST_F(PastureGrowthLibraryTest, TotalsAndAxis) {
  TPastureSite site(nullptr);
  EXPECT_EQ(site.GetTotDMAsString(), "");
  std::array<float, 12> fifty{};
  fifty.fill(50);
  site.InitByMonth(fifty, "");
  // 50 kg a day over 365 days is 18,250 kg, or 18.25 t.
  EXPECT_EQ(site.GetTotDMAsString(), "18.25 t/ha/yr ");
  std::array<float, 12> january{};
  january.fill(40);
  january[0] = 60;
  site.InitByMonth(january, "");
  // Months count by their days: 31 × 60 + 334 × 40 = 15,220 kg, or 15.22 t. A plain mean of the
  // twelve months times 365 would give 15.21.
  EXPECT_EQ(site.GetTotDMAsString(), "15.22 t/ha/yr ");
  january[0] = 67.3f;
  site.InitByMonth(january, "");
  // The axis ends at the next multiple of ten above the highest month, so 67.3 gives 70.
  EXPECT_EQ(LibraryAxisMax(&site), 70);
  january[0] = 70;
  site.InitByMonth(january, "");
  // A peak exactly on a multiple of ten moves up a further step, from 70 to 80, so the curve does
  // not touch the top of the plot.
  EXPECT_EQ(LibraryAxisMax(&site), 80);
  // No site selected is a valid state and gives a fixed 80.
  EXPECT_EQ(LibraryAxisMax(nullptr), 80);
}

// Report mode: "Add to Report" copies each selected site into the current farm's growth curves in the first colour
// none of them uses, black once the fourteen series colours are taken.
TEST_F(PastureGrowthLibraryTest, AddToReportCopiesTheSelectedSitesInFreeColours) {
  LoadHistory();
  TPastureSiteList& curves = S.Farm.GetPastureCurves();
  // Plays one visit to the dialog: a new form in report mode, the farm "Home", the given rows,
  // then "Add to Report". AItems are row indexes in the site list, where row 0 is the "Home"
  // header, 1 and 2 are the seasons, 3 the mean and 4 the range.
  const auto addSelected = [&](std::initializer_list<int> AItems) {
    TfrmPastureGrowthLibrary form;
    // Set before FormShow so that the form shows its report controls, which the three visibility
    // checks below look for.
    form.FIsReport = true;
    form.FormShow();
    EXPECT_TRUE(form.btnAdd->isVisibleTo(&form));
    EXPECT_TRUE(form.imgHelp->isVisibleTo(&form));
    EXPECT_TRUE(form.lblHelp->isVisibleTo(&form));
    for (int i = 0; i < form.MenuPanel1->Count(); ++i)
      if (form.MenuPanel1->Items(i)->GetCaption() == "Home") form.MenuPanel1Select(form.MenuPanel1->Items(i));
    // The library remembers the site chosen last; only AItems are chosen here.
    for (int i = 0; i < form.MenuPanel2->Count(); ++i) form.MenuPanel2->Items(i)->SetSelected(false);
    for (int i : AItems) {
      TMenuPanelItem* item = form.MenuPanel2->Items(i);
      item->SetSelected(true);
      form.MenuPanel2Select(item);
    }
    form.btnAddClick();
  };
  addSelected({1, 4});  // 2015-16 and the range
  ASSERT_EQ(curves.GetCount(), 2);
  // Site 0 of the region is the season 2015-16, the same one as row 1 of the list, because the
  // list has a header row in front.
  TPastureSite& season = *Library().GetHistory().GetRegion(0)->GetSites().GetSite(0);
  EXPECT_EQ(curves.GetSite(0)->GetByMonth(7, 1), season.GetByMonth(7, 1));
  EXPECT_EQ(curves.GetSite(0)->GetColor(), static_cast<int32_t>(IndexToColor(0)));
  EXPECT_EQ(curves.GetSite(1)->GetColor(), static_cast<int32_t>(IndexToColor(1)));
  // The range has to arrive as a spread, not as an ordinary curve.
  EXPECT_EQ(curves.GetSite(1)->GetStatus(), ssSpread);
  // The two copies hold colours 0 and 1; these twelve take 2 to 13, so none of the fourteen is
  // left for the next site.
  for (int i = 2; i < 14; ++i) static_cast<TPastureSite*>(curves.AddItem())->SetColor(IndexToColor(i));
  addSelected({2});
  ASSERT_EQ(curves.GetCount(), 15);
  EXPECT_EQ(curves.GetSite(14)->GetColor(), static_cast<int32_t>(clBlack));
}

// The growth page's "Library": the dialog in apply mode under its class name; a site chosen and "Apply" copy its
// curve into the block, one undo step that Undo takes back.
TEST_F(PastureGrowthLibraryTest, ApplyFromTheGrowthPage) {
  // Drives the whole path from the page's button to the block. The dialog is worked from inside
  // the runner's callback, which is prepared first and runs while the click on "Library" is being
  // handled.
  TPastoralBlock& block = *S.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0);
  TFramePastureGrowth2 page;
  page.SetSelObject(&block);
  TFakeDialogRunner runner;
  const int day = Day(2026, 1, 20);
  const float before = block.GetPGRDaily().GetValueAt(day);
  float expected = 0;
  bool checked = false;
  // The clock moves on an hour before the edit, so that a moment half an hour after the start lies
  // clearly before it. The undo at the end goes back to that moment.
  const double start = S.Clock.Now();
  S.Clock.AdvanceDays(1.0 / 24);
  runner.OnShow("TfrmPastureGrowthLibrary", [&] {
    // The page creates the dialog itself, so the test has to look for it among the page's child
    // dialogs.
    TfrmPastureGrowthLibrary* form = nullptr;
    for (QDialog* dialog : page.findChildren<QDialog*>())
      if (auto* library = dynamic_cast<TfrmPastureGrowthLibrary*>(dialog)) form = library;
    // A failed assertion here leaves the callback and not the test, which is why the flag
    // "checked" is set at its end and tested after the click.
    ASSERT_NE(form, nullptr);
    form->FormShow();
    EXPECT_EQ(form->windowTitle().toStdString(), "Pasture Growth Library");
    EXPECT_FALSE(form->btnAdd->isVisibleTo(form));
    EXPECT_FALSE(form->imgHelp->isVisibleTo(form));
    EXPECT_EQ(form->btnCancel->text().toStdString(), "Cancel");
    ASSERT_GT(form->MenuPanel1->Count(), 2);
    form->MenuPanel1Select(form->MenuPanel1->Items(1));  // the first region
    ASSERT_GT(form->MenuPanel2->Count(), 1);
    // Row 0 of the sites is a header, as in the list of regions, so 1 is the first that can be
    // chosen.
    TMenuPanelItem* item = form->MenuPanel2->Items(1);
    item->SetSelected(true);
    form->MenuPanel2Select(item);
    TPastureSite* site = form->Library().GetSelSite();
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(form->btnApply->isEnabled());
    EXPECT_TRUE(form->PlotPanel1->isVisibleTo(form));
    // Noted while the form is alive; after "Apply" the block's daily curve must give this value on
    // 20 January.
    expected = site->GetByMonth(1, 2);
    const QImage image = GrabWidget(*form, 664, 378, "pasture_growth_library");
    // Counts the pixels in the curve's green over the whole grab; more than 100 means a drawn line
    // and not a few stray points.
    int curve = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (PixelAt(image, x, y) == QColor(84, 176, 79)) ++curve;
    EXPECT_GT(curve, 100);
    form->btnApplyClick();
    checked = true;
  });
  // The answer is registered before the click, because the dialog opens and closes within it.
  runner.Answer("TfrmPastureGrowthLibrary", TModalResult::mrOK);
  page.btnLibrary21->Click();
  EXPECT_TRUE(checked);
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmPastureGrowthLibrary"});
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(day), expected);
  EXPECT_EQ(S.LastUndo(), "Edit|Pasture Growth|" + block.GetName());
  // Half an hour after the start, and so half an hour before the edit: the plan returns to the
  // state without the copied curve.
  S.Farm.GetPlan()->Undo(start + 0.5 / 24);
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetValueAt(day), before);
}

}  // namespace
