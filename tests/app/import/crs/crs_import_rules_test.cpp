/*
 * Checks the rules of the two-step Cashmanager RURAL import apart from its window: captions and
 * sizes for a stage, when step one is finished, the review grid of added and deleted events, and
 * the cells of the record table. The tests on records load lines of text through the fixture,
 * assign mobs where the lines leave them open, and call ApplyAll before filling a grid. Records
 * are found by codes such as T1 or T8, and what a record shows depends on how it compares with the
 * events the farm already holds.
 */
#include <gtest/gtest.h>

#include "app/import/crs/crs_event_grid.h"
#include "app/import/crs/crs_import_stage.h"
#include "app/import/crs/crs_record_cells.h"
#include "model/events/event_list.h"
#include "support/crs_import_fixture.h"

using CRSImportRulesTest = CRSFixture;

TEST(CRSImportStageTest, ControlsGeometryAndStepTwoSize) {
  // Back shows just at the two numbered steps and has an empty caption elsewhere. The Next button
  // is kept at all stages and changes its meaning, from Cancel while busy to Close when there is
  // nothing to do or an error.
  const struct {
    TImportStage stage;
    const char *caption, *next, *back;
    bool backVisible, nextDefault;
  } kStages[] = {{isBusy, "Import from Cashmanager RURAL", "Cancel", "", false, true},
                 {isShowMobs, "Import from Cashmanager RURAL (1 of 2)", "Next", "Cancel", true, true},
                 {isDone, "Import from Cashmanager RURAL (2 of 2)", "Finish", "Back", true, false},
                 {isNoEvents, "Import from Cashmanager RURAL", "Close", "", false, true},
                 {isError, "Import from Cashmanager RURAL", "Close", "", false, false}};
  for (const auto& c : kStages) {
    SCOPED_TRACE(c.caption);
    const TImportStageControls controls = CRSStageControls(c.stage);
    EXPECT_EQ(controls.Caption, c.caption);
    EXPECT_EQ(controls.Next, c.next);
    EXPECT_EQ(controls.Back, c.back);
    EXPECT_EQ(controls.BackVisible, c.backVisible);
    EXPECT_EQ(controls.NextDefault, c.nextDefault);
  }
  // The small window is centred on the old one: (860 - 350) / 2 = 255 added to 100 gives 355, and
  // (575 - 100) / 2 = 237, rounded down, gives 337.
  const TCRSWindowRect collapsed = CRSCollapsed({100, 100, 860, 575});
  EXPECT_EQ(collapsed.Left, 355);
  EXPECT_EQ(collapsed.Top, 337);
  EXPECT_EQ(collapsed.Width, 350);
  EXPECT_EQ(collapsed.Height, 100);
  const TCRSStepTwoSize size = CRSStepTwoSize(9);
  EXPECT_EQ(size.Width, 880);
  EXPECT_EQ(size.Height, 616);
  EXPECT_EQ(size.EditorWidth, 528);
}

TEST_F(CRSImportRulesTest, StepOneIsDoneWhenEveryValidRecordHasAMob) {
  LoadAll({crs_farm::kLine1, crs_farm::kLine2, crs_farm::kLine3});
  EXPECT_FALSE(CRSStepOneDone(Import));  // T2 has no mob
  EXPECT_EQ(CRSStepOneHint(Import),
            "These Cashmanager RURAL events have not yet been assigned to Tovrel mobs. \rAll events need to be "
            "assigned before we can import events.\r\rPrices are exclusive of GST. Date is the Sale/Purchase date as "
            "recorded in Cashmanager RURAL (not the transaction date).");
  // Giving T2 its mob was the last thing open, so the request to assign events leaves the hint and
  // the note on prices stays.
  Record(Import.Records, "T2").SetTovrelMob(&Mob("MA Ewes"));
  EXPECT_TRUE(CRSStepOneDone(Import));
  EXPECT_EQ(CRSStepOneHint(Import), "\rPrices are exclusive of GST. Date is the Sale/Purchase date as recorded in "
                                    "Cashmanager RURAL (not the transaction date).");
}

TEST_F(CRSImportRulesTest, OnlyUnchangedRecordsLeaveStepOneNotDone) {
  LoadAll({crs_farm::kLine1, ",,T8,2025-12-31,SALE,SH,MA,800,5,40,SHEEP,W01,Meat Co",
           ",,T3,2025-11-20T10:30,SALE,,R2,12000,11,520,BEEF"});
  // None of these records waits for a mob, yet the step is not done, because records that bring no
  // change do not count towards it.
  EXPECT_FALSE(CRSStepOneDone(Import));
}

TEST_F(CRSImportRulesTest, TheReviewGridSpansAndTexts) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& planned = hill_farm::AddEvent(ewes, etSale, 2025, 10, 10);
  TMob& hoggets = Mob("Ewe Hoggets");
  // Three planned sales against one imported sale make the deleted side longer than the added
  // side, which the span checks below rely on.
  for (int d = 1; d <= 3; ++d) hill_farm::AddEvent(hoggets, etSale, 2025, 10, d);
  TMob& steers = Mob("R2 Steers");
  // A permanent event is not deleted by the import, so this mob appears in the grid for T3 alone.
  hill_farm::AddEvent(steers, etSale, 2025, 10, 1).SetPermanent(true);
  LoadAll({crs_farm::kLine1, ",,S2,2025-09-16,SALE,SH,MA,100,2,30,SHEEP", ",,H1,2025-10-05,SALE,SH,HGT,100,2,30,SHEEP"});
  Record(Import.Records, "S2").SetTovrelMob(&ewes);
  Record(Import.Records, "H1").SetTovrelMob(&hoggets);
  ApplyAll();
  TCRSEventGrid grid;
  grid.Fill(Import);
  // MA Ewes: T1 and S2 added, T8 and the planned sale deleted; Ewe Hoggets: one added, three deleted; R2 Steers: T3
  // updated beside its permanent sale.
  ASSERT_EQ(grid.Count(), 3);
  const TCRSGridMob& first = grid.GetMob(0);
  EXPECT_EQ(first.Mob, &ewes);
  EXPECT_EQ(first.Name, "[Romney] MA Ewes");
  EXPECT_EQ(first.Added.size(), 2u);
  EXPECT_EQ(first.Deleted.size(), 2u);
  // A mob takes as many rows as the longer of its two lists: two added and two deleted share two
  // rows, while one added and three deleted need three.
  EXPECT_EQ(first.RowCount(), 2);
  // Column 0 holds the mob, 1 the added and 2 the deleted events. A span of 0 marks a cell covered
  // by the one above it, so the mob's name fills rows 0 and 1 from its first cell.
  EXPECT_EQ(grid.CellSpan(0, 0), 2);
  EXPECT_EQ(grid.CellSpan(1, 0), 0);
  EXPECT_EQ(grid.CellSpan(0, 1), 1);
  const TCRSGridMob& second = grid.GetMob(1);
  EXPECT_EQ(second.Mob, &hoggets);
  // Rows run on through the whole grid: the first mob uses rows 0 and 1, so this one starts at 2.
  EXPECT_EQ(second.FirstRow, 2);
  EXPECT_EQ(second.RowCount(), 3);
  EXPECT_EQ(grid.CellSpan(2, 1), 3);  // the one added event spans the three deleted
  EXPECT_EQ(grid.CellSpan(3, 1), 0);
  EXPECT_EQ(grid.CellSpan(2, 2), 1);
  EXPECT_EQ(grid.CellEvent(3, 1), nullptr);
  EXPECT_NE(grid.CellEvent(3, 2), nullptr);
  EXPECT_EQ(grid.CellText(0, 0), "[Romney] MA Ewes");
  EXPECT_EQ(grid.CellText(1, 0), "");

  // A planned event marked for deletion and its reinstatement.
  EXPECT_TRUE(CRSReinstateVisible(planned));
  EXPECT_EQ(CRSReinstateText(planned), "This planned event will be deleted. \rTo reinstate this event, change its "
                                       "date to 01 Jan 26 or later.");
  // The first day the hint names is already late enough. Moving the date there clears the deletion
  // mark at once, without another ApplyAll, and the text changes with it.
  planned.SetEventDate(EncodeDate(2026, 1, 1));
  EXPECT_FALSE(planned.GetIsNull());
  EXPECT_EQ(CRSReinstateText(planned), "This planned event has been reinstated.");
  // T8 came from an earlier import and is held in the Existing list, so its text differs from that
  // of a planned event; the check covers how it begins and leaves the rest open.
  TMobEvent& t8 = *Record(Import.Existing, "T8").ExistingEvent;
  EXPECT_EQ(CRSReinstateText(t8).rfind("This previously imported event will be deleted.", 0), 0u);
}

TEST_F(CRSImportRulesTest, MobsWithOnlyPermanentEventsAreLeftOut) {
  // This mob has nothing added and nothing deleted, so it gets no row and R2 Steers moves up to
  // row 1.
  hill_farm::AddEvent(Mob("Ewe Hoggets"), etSale, 2025, 10, 1).SetPermanent(true);
  LoadAll({crs_farm::kLine1, crs_farm::kLine3});
  ApplyAll();
  TCRSEventGrid grid;
  grid.Fill(Import);
  ASSERT_EQ(grid.Count(), 2);
  EXPECT_EQ(grid.GetMob(0).Mob, &Mob("MA Ewes"));
  EXPECT_EQ(grid.GetMob(0).RowCount(), 1);  // T1 added, T8 deleted
  EXPECT_EQ(grid.GetMob(1).Mob, &Mob("R2 Steers"));
  EXPECT_EQ(grid.GetMob(1).FirstRow, 1);
  EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(CRSImportRulesTest, TableHeadingsAndCells) {
  LoadAll({crs_farm::kLine1, crs_farm::kLine2, crs_farm::kLine3, ",,O1,2026-08-01,SALE,SH,MA,1,1,1,SHEEP"});
  TCRSRecordList& list = Import.Records;
  // Choosing the same field a second time reverses the sort, and the mark after the heading
  // changes with it.
  list.SetSortField(5);
  EXPECT_EQ(CRSHeadingText(list, 5, "$"), "Number\xCB\x87");
  list.SetSortField(5);
  EXPECT_EQ(CRSHeadingText(list, 5, "$"), "Number\xCB\x86");
  EXPECT_EQ(CRSHeadingText(list, 7, "\xC2\xA3"), "Total Price (\xC2\xA3)");
  EXPECT_EQ(CRSColumnWidth(11), 3);

  const TColour readOnly = 0xE0FFFF;
  const TCRSRecord& t2 = Record(list, "T2");  // new
  // A new record has its text in dark red, while the unchanged T1 below keeps colour 0. The
  // background is the read-only colour handed in by the caller.
  const TCRSCell date = CRSRecordCell(t2, 0, readOnly);
  EXPECT_EQ(date.Text, "02-10-2025");
  EXPECT_EQ(date.Color, readOnly);
  EXPECT_EQ(date.TextColor, static_cast<TColour>(kCRSDarkRed));
  // The record has no mob yet, so its mob cell can be edited and shows a prompt in place of a
  // name.
  const TCRSCell mob = CRSRecordCell(t2, 11, readOnly);
  EXPECT_TRUE(mob.Editable);
  EXPECT_EQ(mob.Text, "Select Mob...");
  EXPECT_EQ(mob.Items.size(), 3u);
  const TCRSRecord& t1 = Record(list, "T1");  // no change
  EXPECT_EQ(CRSRecordCell(t1, 7, readOnly).Text, "1501");
  EXPECT_EQ(CRSRecordCell(t1, 7, readOnly).TextColor, 0u);
  const TCRSRecord& t3 = Record(list, "T3");  // its number changed
  // In a changed record the emphasis is set cell by cell: the number that differs is bold and dark
  // red, and the next column stays plain.
  EXPECT_TRUE(CRSRecordCell(t3, 5, readOnly).Bold);
  EXPECT_EQ(CRSRecordCell(t3, 5, readOnly).TextColor, static_cast<TColour>(kCRSDarkRed));
  EXPECT_FALSE(CRSRecordCell(t3, 6, readOnly).Bold);
  // The date of O1 lies outside the import's range, so the mob cell gives the reason instead of a
  // choice and cannot be edited.
  const TCRSCell outside = CRSRecordCell(Record(list, "O1"), 11, readOnly);
  EXPECT_EQ(outside.Text, "Date not in range.");
  EXPECT_EQ(outside.Color, kCRSMobCellColor);
  EXPECT_FALSE(outside.Editable);
  // No loaded line names T8, so it is looked up among the existing records; its mob cell must say
  // something, but the wording is left open here.
  const TCRSCell deleted = CRSRecordCell(Record(Import.Existing, "T8"), 11, readOnly);
  EXPECT_EQ(deleted.Color, kCRSMobCellColor);
  EXPECT_FALSE(deleted.Text.empty());
}
