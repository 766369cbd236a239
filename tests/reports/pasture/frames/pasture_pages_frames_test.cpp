// The unit supplements, pasture type, pasture types, unit properties and farm exclusions pages on the demo farm:
// what each page shows for its selection, the controls that follow the lock, the tab and the settings, the edits
// made through the pages, renders of each page, and a farm saved and opened again after edits on two pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include <memory>
#include <string>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/title/frame_title.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/feed/unit_intake.h"
#include "model/land/pasture_control.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/exclusions.h"
#include "reports/pasture/frames/frame_farm_exclusions.h"
#include "reports/pasture/frames/frame_pasture_type.h"
#include "reports/pasture/frames/frame_pasture_types.h"
#include "reports/pasture/frames/frame_unit_properties.h"
#include "reports/pasture/frames/frame_unit_supp.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "reports/stock/events/report_cells.h"
#include "support/fake_color_dialog.h"
#include "support/qt/widget_grab.h"

namespace {

// A cell of a page's grid as the grid asks for it before painting.
std::unique_ptr<TReportCell> Ask(TQuorReport& AReport, TBandType ABand, int ACol, int ARow) {
  // Takes the handler the page has set on the band in group 0 and runs it on a cell made for the
  // purpose, so a test reads what the page answers without painting the grid.
  const TCellEvent& get = AReport.GetBand(0, ABand)->Resolved(&TCellEvents::OnGetCell);
  return AskCell([&](TReportCell& ACell) { get(AReport, ACell); }, ABand, ACol, ARow);
}

// An edit committed in a data cell, as the in-cell editor commits it.
void Commit(TQuorReport& AReport, int ACol, int ARow, const std::string& AText) {
  std::unique_ptr<TReportCell> cell = Ask(AReport, btData, ACol, ARow);
  // A cell that takes no edit ends this helper but not the calling test, which carries on with the
  // failure recorded.
  ASSERT_EQ(cell->State(), csEditable);
  cell->SetText(AText);
  AReport.GetBand(0, btData)->Resolved(&TCellEvents::OnAfterEdit)(AReport, *cell);
}

// Gives each test a fresh demo farm and resets the state that pages share: the feed measure and
// the two diagnostic features. Tests may change these freely, as the destructor puts them back
// while S still exists.
class PasturePagesFramesTest : public ::testing::Test {
protected:
  // The measure is shared by all unit feed pages and outlives a page, so it is set on the way in
  // as well as on the way out.
  PasturePagesFramesTest() { SetUnitFeedMeasure(ufUnits); }
  ~PasturePagesFramesTest() override {
    SetUnitFeedMeasure(ufUnits);
    S.Env.Set().GetFeatures().Diagnostic().SetActive(false);
    S.Env.Set().GetFeatures().DgnReports().SetActive(false);
  }

  // Takes -1 as well, for the whole farm; the unit properties test uses that.
  TFarmlet& Unit(int AIndex) { return *S.Plan().GetFarmlets().GetUnit(AIndex); }
  TPastureType& Pasture() { return *static_cast<TPastureType*>(S.Farm.GetPastureTypes().GetItem(0)); }
  static QPoint CentreIn(QWidget& AFrame, QWidget& AChild) {
    return AChild.mapTo(&AFrame, QPoint(AChild.width() / 2, AChild.height() / 2));
  }

  TPasturePagesScene S;
};

// Follows one unit's feeds through display, a change of measure, an added feed, the lock and a
// deletion. The counts further down depend on the feed added midway.
TEST_F(PasturePagesFramesTest, TheUnitSupplementsPageShowsTheSelectedUnitsFeeds) {
  TFrameUnitSupp page;
  EXPECT_EQ(page.Title().GetPageName(), "Feeding");
  EXPECT_EQ(page.Title().GetHelpPage(), "unitfeed");
  EXPECT_EQ(page.Title().UID, 375);
  EXPECT_TRUE(page.GetEditable());
  EXPECT_TRUE(page.FUnitAware);
  // The unit is chosen before the object, and the title changes from "Feeding" to "Supplements"
  // once both are set.
  page.SetSelUnit(0);
  page.SetSelObject(&S.Farm);
  EXPECT_EQ(page.Title().GetPageName(), "Supplements");
  EXPECT_EQ(page.GetCells().GetUnit(), &Unit(0));
  TQuorReport& grid = *page.QuorReport;
  // A data column lies under two header columns, so the three data columns (month, Baleage and the
  // one for adding a feed) make 6. The second header column of a feed is its close box.
  EXPECT_EQ(grid.GetGroups(0).ColHeader().ColCount(), 6);
  EXPECT_EQ(grid.GetGroups(0).Data().ColCount(), 3);
  EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 12);
  EXPECT_EQ(Ask(grid, btColHeader, 2, 0)->Text(), "Baleage");
  EXPECT_EQ(Ask(grid, btData, 1, 0)->Color(), 0xFFFFFFu);  // editable
  EXPECT_EQ(Ask(grid, btData, 0, 0)->Text(), "Jul 25");
  EXPECT_EQ(Ask(grid, btFootNote, 0, 0)->Text(), TUnitSuppCells::kFootNote);

  // The measure chosen on one page is the measure of the next page.
  page.SetMeasure(ufTonnesDM);
  EXPECT_EQ(page.btnUnits1->GetCaption(), "DM");
  EXPECT_EQ(Ask(grid, btData, 1, 0)->Text(), "40.0");
  // A second page, on another unit, is never told the measure; it has to pick up tonnes of dry
  // matter from the shared setting.
  TFrameUnitSupp next;
  next.SetSelUnit(1);
  next.SetSelObject(S.Plan().GetFarm());
  EXPECT_EQ(next.btnUnits1->GetCaption(), "DM");
  EXPECT_EQ(next.GetCells().GetUnit(), &Unit(1));

  // The header's drop-down adds a feed; the page widens.
  const std::string feed = page.GetCells().FeedChoices()[1];
  // Header column 4 is the drop-down while the unit has one feed. Commit is of no use here, since
  // it writes to the data band.
  std::unique_ptr<TReportCell> drop = Ask(grid, btColHeader, 4, 0);
  drop->SetText(feed);
  grid.GetBand(0, btColHeader)->Resolved(&TCellEvents::OnAfterEdit)(grid, *drop);
  // One more feed means two more header columns, 6 + 2 = 8; the new feed takes the place of the
  // drop-down at column 4.
  EXPECT_EQ(grid.GetGroups(0).ColHeader().ColCount(), 8);
  EXPECT_EQ(Ask(grid, btColHeader, 4, 0)->Text(), feed);

  const QImage image = GrabWidget(page, 700, 420, "unit_supplements_page");
  EXPECT_FALSE(image.isNull());

  // A locked page: nothing editable and no close box answers.
  page.SetLocked(true);
  EXPECT_EQ(Ask(grid, btData, 1, 0)->State(), csDisplay);
  TReportCellID box(&grid);
  // Column 3 is the close box of Baleage, whose name stands in column 2.
  box.SetCol(3);
  box.SetRow(0);
  grid.GetBand(0, btColHeader)->Resolved(&TCellEvents::OnClick)(grid, box);
  // Still two feeds, Baleage and the one added above: the click on the locked page was ignored.
  EXPECT_EQ(Unit(0).GetIntake().GetCount(), 2);
  page.SetLocked(false);
  // The same click on the same cell now deletes, which shows that the lock alone held it back
  // before.
  grid.GetBand(0, btColHeader)->Resolved(&TCellEvents::OnClick)(grid, box);
  EXPECT_EQ(Unit(0).GetIntake().GetCount(), 1);
  EXPECT_EQ(S.LastEntry(), "Delete|Baleage|Home Block");
}

// Walks one page through its tabs while settings, features and the lock change under it. The order
// matters: later steps rely on the tab and the check boxes as the earlier ones left them.
TEST_F(PasturePagesFramesTest, ThePastureTypePageFollowsItsTabsTheMonthHeaderAndTheLock) {
  TPastureType& pasture = Pasture();
  TFramePastureType page;
  EXPECT_EQ(page.Title().UID, 340);
  page.SetSelObject(&pasture);
  TQuorReport& grid = *page.QuorReport;
  EXPECT_EQ(page.edtName->GetText(), pasture.GetName());
  EXPECT_FALSE(page.btnAdvanced->isVisibleTo(&page));  // New Zealand, "AdvPasture" off
  EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 12);
  // Grabbed before the edits, so the colour check further down looks at the untouched table.
  const QImage targets = GrabWidget(page, 760, 420, "pasture_type_targets");
  // Rows count from 0 and months from 1, so row 2 is March, the month 3 in the calls to GetGreen.
  const QRect march = TPasturePagesScene::CellInGrab(page, grid, btData, 1, 2);

  // "120" typed as March's controlled green stores 95; a negative green leaves it.
  Commit(grid, 1, 2, "120");
  EXPECT_FLOAT_EQ(pasture.GetControlled().GetGreen(3, 0), 95);
  Commit(grid, 1, 2, "-5");
  // The value stays at 95 and is not pulled up to 0, so too high and too low are treated
  // differently: 120 is cut to the limit, -5 is refused.
  EXPECT_FLOAT_EQ(pasture.GetControlled().GetGreen(3, 0), 95);
  EXPECT_EQ(PixelAt(targets, march.left() + 3, march.center().y()), QColor(255, 255, 255));  // editable: white

  // The "Month" header switches to ten-day rows and back.
  TReportCellID month(&grid);
  month.SetCol(0);
  month.SetRow(0);
  grid.GetBand(0, btColHeader)->Resolved(&TCellEvents::OnClick)(grid, month);
  // Three rows for each of the twelve months.
  EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 36);
  grid.GetBand(0, btColHeader)->Resolved(&TCellEvents::OnClick)(grid, month);
  EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 12);

  // "Diagnostic" adds the magenta overall columns on the Quality tab.
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  // The feature is switched on first, so the tab is built with the overall columns; they bring the
  // data columns to 12, and column 10 is the first of them.
  page.SelectTab(1);
  EXPECT_EQ(page.GetTab(), 1);
  EXPECT_EQ(grid.GetGroups(0).Data().ColCount(), 12);
  EXPECT_EQ(Ask(grid, btColHeader, 10, 0)->Text(), "Overall MJME/kgDM");
  const QImage quality = GrabWidget(page, 760, 420, "pasture_type_quality");
  // Both loops stop at the first magenta pixel, as one is enough to show that the columns were
  // painted in that colour.
  bool magenta = false;
  for (int y = 0; y < quality.height() && !magenta; ++y)
    for (int x = 0; x < quality.width() && !magenta; ++x) magenta = PixelAt(quality, x, y) == QColor(255, 0, 255);
  EXPECT_TRUE(magenta);

  // Advanced: shown with "AdvPasture"; the Targets tab comes back when it is hidden again.
  GetPersist().SetAsBool("AdvPasture", true);
  // The page reads the setting when it refreshes, so the button appears now and not when the
  // setting is written.
  page.Refresh();
  EXPECT_TRUE(page.btnAdvanced->isVisibleTo(&page));
  page.SelectTab(2);
  EXPECT_TRUE(page.pnlAdvanced->isVisibleTo(&page));
  EXPECT_FALSE(grid.isVisibleTo(&page));
  // The model is changed behind the page's back and the refresh must bring the controls into line.
  // Filling a control can fire its change handler, so the model is read again afterwards to see
  // that it kept its values.
  pasture.SetNoDecay(true);
  pasture.GetControl().SetCover1(2500);
  page.Refresh();
  EXPECT_TRUE(page.edtNoDecay->isChecked());
  EXPECT_EQ(page.edtCover1->GetValue(), 2500);
  EXPECT_TRUE(pasture.GetNoDecay());  // a refresh writes nothing back
  EXPECT_FLOAT_EQ(pasture.GetControl().GetCover1(), 2500);
  ASSERT_TRUE(page.edtEnabled->isChecked());
  EXPECT_TRUE(page.edtCover1->GetEnabled());
  // Unticking "Enabled" reaches the model at once and greys both cover fields, which have no use
  // while the control is off.
  page.edtEnabled->click();
  EXPECT_FALSE(pasture.GetControl().GetEnabled());
  EXPECT_FALSE(page.edtCover1->GetEnabled());
  EXPECT_FALSE(page.edtCover2->GetEnabled());
  page.edtNoLoss->click();
  EXPECT_TRUE(pasture.GetNoLoss());
  const QImage advanced = GrabWidget(page, 760, 420, "pasture_type_advanced");
  EXPECT_FALSE(advanced.isNull());

  // A locked plan edits nothing: the table, the name, the check boxes and the cover fields.
  page.edtEnabled->click();
  // "Enabled" was ticked again just before, so the cover fields would be open but for the lock;
  // otherwise the checks below would pass for the wrong reason.
  page.SetLocked(true);
  EXPECT_TRUE(page.edtName->GetReadOnly());
  for (QCheckBox* box : {page.edtEnabled, page.edtNoLoss, page.edtNoDecay, page.edtEditDecay})
    EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
  EXPECT_FALSE(page.edtCover1->GetEnabled());
  EXPECT_FALSE(page.edtCover2->GetEnabled());
  // Takes the setting away while the Advanced tab is showing. The refresh has to fall back to tab
  // 0, since the button for the open tab is hidden.
  GetPersist().SetAsBool("AdvPasture", false);
  page.Refresh();
  EXPECT_EQ(page.GetTab(), 0);
  EXPECT_EQ(Ask(grid, btData, 1, 0)->State(), csDisplay);
}

// Adds a pasture type and copies a built-in one, checking after each step that the list, the
// selection and the page inside it agree.
TEST_F(PasturePagesFramesTest, ThePastureTypesListNamesNewTypesAndMakesCopiesOrdinary) {
  TFramePastureTypes page;
  EXPECT_EQ(page.Title().GetPageName(), "Pasture Types");
  EXPECT_EQ(page.Title().GetHelpPage(), "pastures");
  EXPECT_EQ(page.Title().UID, 341);
  page.SetSelObject(&S.Farm);
  ASSERT_NE(dynamic_cast<TFramePastureType*>(page.GetSubFrame()), nullptr);
  TPastureTypeList& types = S.Farm.GetPastureTypes();
  // The demo farm's own number of types is the base, so the test does not depend on how many there
  // are.
  const int count = types.GetCount();
  page.AddItem(nullptr);
  ASSERT_EQ(types.GetCount(), count + 1);
  EXPECT_EQ(page.GetSubObject()->GetName(), "Pasture Type 1");

  // Marks the source as a system type, so that a copy taking over every property would fail the
  // check on GetSystem.
  Pasture().SetSystem(true);
  // The new type is the selected one after AddItem, so the original is selected again; its menu
  // item is found by the object it carries, not by its position.
  for (int i = 0; i < page.MenuPanel1->Count(); ++i)
    if (page.MenuPanel1->Items(i)->GetData() == &Pasture()) page.ItemSelect(page.MenuPanel1->Items(i));
  ASSERT_EQ(page.GetSubObject(), &Pasture());
  page.DuplicateItem(nullptr);
  ASSERT_EQ(types.GetCount(), count + 2);
  auto* copy = dynamic_cast<TPastureType*>(page.GetSubObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &Pasture());
  EXPECT_FALSE(copy->GetSystem());
  EXPECT_NE(copy->GetName(), Pasture().GetName());
  // The inner page must move to the copy too, or edits after duplicating would go to the original.
  EXPECT_EQ(dynamic_cast<TFramePastureType*>(page.GetSubFrame())->GetPasture(), copy);
  const QImage image = GrabWidget(page, 900, 460, "pasture_types_list");
  EXPECT_FALSE(image.isNull());
}

// Edits a unit's name and colour through the page, then shows that the whole farm refuses both.
// The fake dialog counts how often it was opened over the entire test.
TEST_F(PasturePagesFramesTest, TheUnitPropertiesPageEditsTheNameAndColour) {
  TFakeColorDialog dialog;
  TFrameUnitProperties page;
  EXPECT_EQ(page.Title().UID, 374);
  page.SetSelUnit(0);
  page.SetSelObject(&S.Plan());
  EXPECT_EQ(page.Title().GetPageName(), "Properties");
  EXPECT_EQ(page.edtName->GetText(), "Home Block");
  EXPECT_NEAR(page.edtTotalArea->GetValue(), 165, 0.05);
  EXPECT_EQ(page.pnlColor->text().toStdString(), "Click here to edit colour...");
  page.edtName->SetText("north");
  // The name is written on validation, with its first letter made a capital: "north" becomes
  // "North".
  page.edtName->Validate();
  EXPECT_EQ(Unit(0).GetName(), "North");

  // A cancelled dialog changes nothing; a chosen colour becomes the unit's and fills the panel.
  const TColour before = Unit(0).GetColor();
  // No answer has been given to the fake dialog yet, so it counts as cancelled.
  page.pnlColorClick();
  EXPECT_EQ(Unit(0).GetColor(), before);
  ASSERT_EQ(dialog.Starts().size(), 1u);
  // The dialog opens on the unit's present colour.
  EXPECT_EQ(dialog.Starts()[0], before);
  dialog.Answer(0x3070D0);
  page.pnlColorClick();
  EXPECT_EQ(Unit(0).GetColor(), 0x3070D0u);
  S.Env.Set().GetFeatures().DgnReports().SetActive(true);
  page.Refresh();
  // With this feature on, the panel shows the colour's number in hexadecimal instead of the
  // invitation to click.
  EXPECT_EQ(page.pnlColor->text().toStdString(), "$003070D0");
  const QImage image = GrabWidget(page, 600, 360, "unit_properties");
  const QPoint inPanel = page.pnlColor->mapTo(&page, QPoint(4, page.pnlColor->height() / 2));
  // A TColour holds blue, green and red from the high byte down, while QColor takes red first:
  // 0x3070D0 is painted as red D0, green 70, blue 30.
  EXPECT_EQ(PixelAt(image, inPanel.x(), inPanel.y()), QColor(0xD0, 0x70, 0x30));

  // The whole farm: the name read-only, the panel blank, a click ignored.
  TFrameUnitProperties whole;
  // -1 selects the whole farm instead of a single unit.
  whole.SetSelUnit(-1);
  whole.SetSelObject(&S.Plan());
  EXPECT_TRUE(whole.edtName->GetReadOnly());
  EXPECT_EQ(whole.pnlColor->text().toStdString(), "");
  dialog.Answer(0x0000FF);
  whole.pnlColorClick();
  // Still the two openings from the first page. A waiting answer would have been used if this
  // click had opened the dialog.
  EXPECT_EQ(dialog.Starts().size(), 2u);
  EXPECT_NE(Unit(-1).GetColor(), 0x0000FFu);
}

// Ticks an exclusion on one page and renames a unit on another, then saves the farm and reads it
// into a second one, to show that both edits reach the file.
TEST_F(PasturePagesFramesTest, TheExclusionsPageTicksAndTheFarmKeepsTheTicksAndTheNameThroughAFile) {
  TFrameFarmExclusions page;
  EXPECT_EQ(page.Title().GetHelpPage(), "farmexclusions");
  EXPECT_EQ(page.Title().UID, 264);
  page.SetSelObject(&S.Farm);
  EXPECT_EQ(page.Title().GetPageName(), "Farm Exclusions");
  TQuorReport& grid = *page.rptExclusions;
  EXPECT_EQ(grid.GetGroups(0).Data().ColCount(), 3);  // the demo shows July 2025 to June 2026
  EXPECT_EQ(Ask(grid, btColHeader, 2, 0)->Text(), "2025-26");
  EXPECT_EQ(Ask(grid, btData, 1, 4)->Text(), "Tailing");
  // Data row 6 is exclusion index 6, and column 2 is the season 2025-26, stored under its closing
  // year 2026.
  Commit(grid, 2, 6, "TRUE");  // sheep, financial
  EXPECT_TRUE(S.Farm.GetExclusions().GetByIndexAndYear(6, 2026));
  // Another index in the same year stays clear, so the tick went to its own row alone.
  EXPECT_FALSE(S.Farm.GetExclusions().GetByIndexAndYear(2, 2026));
  GrabWidget(page, 420, 420, "farm_exclusions");  // the grid's first painting lays it out
  const QImage image = GrabWidget(page, 420, 420, "farm_exclusions");
  // The reproduction rows are shaded, the tick rows are not.
  const QRect tick = TPasturePagesScene::CellInGrab(page, grid, btData, 2, 5 + 1);
  const QRect shaded = TPasturePagesScene::CellInGrab(page, grid, btData, 2, 5);
  // The two corners are compared with each other, two pixels in from the cell's edge, so the check
  // holds whatever the shade is.
  EXPECT_NE(PixelAt(image, tick.left() + 2, tick.top() + 2), PixelAt(image, shaded.left() + 2, shaded.top() + 2));

  TFrameUnitProperties unit;
  unit.SetSelUnit(1);
  unit.SetSelObject(&S.Plan());
  unit.edtName->SetText("back country");
  // Only the first letter is raised: "back country" is stored as "Back country", as the check
  // after loading expects.
  unit.edtName->Validate();

  const std::string path = S.Env.Root() + "/exclusions-and-unit.tvx";
  S.Farm.SaveToFile(path);
  // A second farm, so that what is read below comes from the file and not from the objects edited
  // above.
  TFarm& copy = S.Env.Set().AddFarm();
  copy.LoadFromFile(path);
  EXPECT_TRUE(copy.GetExclusions().GetByIndexAndYear(6, 2026));
  EXPECT_FALSE(copy.GetExclusions().GetByIndexAndYear(10, 2026));
  EXPECT_EQ(copy.GetPlan()->GetFarmlets().GetUnit(1)->GetName(), "Back country");
  TFrameFarmExclusions reopened;
  reopened.SetSelObject(&copy);
  // Asks a new page on the loaded farm, which covers the way back from the file to the grid's tick
  // box.
  EXPECT_TRUE(Ask(*reopened.rptExclusions, btData, 2, 6)->AsBoolean());
}

}  // namespace
