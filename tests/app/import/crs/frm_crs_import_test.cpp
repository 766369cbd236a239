#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

#include "app/import/crs/frame_crs_import_events.h"
#include "app/import/crs/frame_crs_import_existing.h"
#include "app/import/crs/frame_crs_import_incoming.h"
#include "app/import/crs/frame_crs_import_records.h"
#include "app/import/crs/frm_crs_import.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/base/frame_event_properties.h"
#include "frames/events/editors/frame_purchase.h"
#include "frames/events/editors/frame_sale.h"
#include "model/events/event_list.h"
#include "model/events/sale.h"
#include "model/stock/enterprise_list.h"
#include "model/core/plan.h"
#include "support/crs_import_fixture.h"
#include "support/fake_screen.h"
#include "support/farm_stream.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

const QColor kCRSHeadingRGB(221, 218, 210);
const QColor kCRSReadOnlyRGB(255, 255, 224);
const QColor kCRSDarkRedRGB(176, 0, 0);
const QColor kCRSMobCellRGB(255, 230, 192);
const QColor kCRSReviewRGB(254, 247, 214);

const char* const kCRSFullHint =
    "These Cashmanager RURAL events have not yet been assigned to Tovrel mobs. \rAll events need to be assigned "
    "before we can import events.\r\rPrices are exclusive of GST. Date is the Sale/Purchase date as recorded in "
    "Cashmanager RURAL (not the transaction date).";
const char* const kCRSShortHint =
    "\rPrices are exclusive of GST. Date is the Sale/Purchase date as recorded in Cashmanager RURAL (not the "
    "transaction date).";

// The wizard on the fixture's farm, driven as its window would be: activated once, its buttons clicked.
class CRSWizardTest : public CRSFixture {
protected:
  CRSWizardTest() {
    SetGlobalPalette(&Palette);
    Wizard.Farm = &Farm;
  }
  ~CRSWizardTest() override { SetGlobalPalette(nullptr); }

  void Open(const std::vector<std::string>& ALines) {
    Wizard.FileName = WriteFile(ALines);
    Before = TaggedStream(Farm);
    Wizard.setGeometry(100, 100, 860, 575);
    Wizard.FormActivate();
  }
  TFrameCRSImportIncoming& Incoming() { return *Wizard.RecordsFrame()->Incoming; }
  int Row(TCRSRecordList& AList, const std::string& AUID) {
    for (int i = 0; i < AList.Count(); ++i)
      if (AList.GetRecord(i)->UID == AUID) return i;
    return -1;
  }
  // The user's choice of mob for a record of the incoming table.
  void Choose(const std::string& AUID, const std::string& AText) {
    Incoming().ChooseMob(Row(Import().Records, AUID), AText);
  }
  TCRSImport& Import() { return Wizard.Import(); }
  bool HintShown() { return !Wizard.lblHint->isHidden(); }

  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TfrmCRSImport Wizard;
  std::vector<uint8_t> Before;
};

// The window is made while the main window's own activation may still be pending: making it lets no event through,
// or the main window's page would open its undo point in place of the import's.
TEST_F(CRSWizardTest, MakingTheWindowLetsNoPendingEventThrough) {
  bool delivered = false;
  QTimer::singleShot(0, [&] { delivered = true; });
  const TfrmCRSImport other;
  EXPECT_FALSE(delivered);
  QCoreApplication::processEvents();
  EXPECT_TRUE(delivered);
}

const std::vector<std::string> kCRSLines = {crs_farm::kLine1, crs_farm::kLine2, crs_farm::kLine3,
                                            ",,O1,2026-08-01,SALE,SH,MA,100,1,40,SHEEP"};

TEST_F(CRSWizardTest, StepOneShowsBothTablesAndFollowsEveryChoiceOfMob) {
  Open(kCRSLines);
  ASSERT_EQ(Wizard.Stage(), isShowMobs);
  EXPECT_TRUE(Wizard.Expanded());
  EXPECT_EQ(Wizard.windowTitle().toStdString(), "Import from Cashmanager RURAL (1 of 2)");
  EXPECT_EQ(Wizard.btnNext->text().toStdString(), "Next");
  EXPECT_EQ(Wizard.btnBack->text().toStdString(), "Cancel");
  EXPECT_FALSE(Wizard.btnBack->isHidden());
  EXPECT_TRUE(Wizard.btnNext->isDefault());
  EXPECT_TRUE(Wizard.ProgressBar1->isHidden());
  // T2 has no mob yet: "Next" waits and the hint says why.
  EXPECT_FALSE(Wizard.btnNext->isEnabled());
  EXPECT_EQ(Wizard.Hint(), kCRSFullHint);
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(Wizard.RecordsFrame()->Incoming->Title().GetPageName(),
            "Incoming Cashmanager RURAL events (1 Jul - 31 Dec 2025):");
  EXPECT_EQ(Wizard.RecordsFrame()->Existing->Title().GetPageName(), "Other Cashmanager RURAL events already on this farm");
  EXPECT_EQ(Import().Existing.Count(), 2);  // T8 to be deleted, T9 staying

  const QImage image = GrabWidget(Wizard, 860, 575, "crs_import_step1");
  const QRect all = image.rect();
  EXPECT_GT(CountPixels(image, all, kCRSHeadingRGB), 500);  // the two tables' headings
  EXPECT_GT(CountPixels(image, all, kCRSReadOnlyRGB), 5000);
  EXPECT_GT(CountPixels(image, all, kCRSDarkRedRGB), 10);  // T2, new, and the changed number of T3
  EXPECT_GT(CountPixels(image, all, kCRSMobCellRGB), 500);  // O1, out of the run, and the existing events
  EXPECT_GT(CountPixels(image, all, kWhite), 500);  // the mob drop-downs of the records to import
  EXPECT_NE(Incoming().QuorReport->CSV().find("1501"), std::string::npos);
  EXPECT_NE(Incoming().QuorReport->CSV().find("Date not in range."), std::string::npos);

  // Two clicks on "Weight (kg)" sort by weight, the heaviest first.
  Incoming().SortByColumn(6);
  Incoming().SortByColumn(6);
  EXPECT_TRUE(Import().Records.GetSortReverse());
  EXPECT_EQ(Import().Records.GetRecord(0)->UID, "T3");
  EXPECT_NE(Incoming().QuorReport->CSV().find("Weight (kg)\xCB\x86"), std::string::npos);

  Choose("T2", "[Romney] MA Ewes");
  EXPECT_EQ(Mob("MA Ewes").GetCRSStockClass(), "HGT");
  EXPECT_TRUE(Wizard.btnNext->isEnabled());
  EXPECT_EQ(Wizard.Hint(), kCRSFullHint);  // O1, out of the run, has none
  EXPECT_FALSE(HintShown());
  Choose("T2", "Select Mob...");
  EXPECT_EQ(Record(Import().Records, "T2").GetTovrelMob(), nullptr);
  EXPECT_FALSE(Wizard.btnNext->isEnabled());
  EXPECT_TRUE(HintShown());

  // Cancel undoes everything since the window opened: the codes and the marks for deletion.
  Wizard.btnBackClick();
  EXPECT_TRUE(Wizard.Closed());
  EXPECT_FALSE(Wizard.OK());
  EXPECT_EQ(TaggedStream(Farm), Before);
}

TEST_F(CRSWizardTest, NextAppliesBackUndoesAndFinishKeepsTheImport) {
  const TTovrelPersist::TScreenTextOverride text(GetPersist(), 9);
  Open(kCRSLines);
  Choose("T2", "[Romney] MA Ewes");
  Wizard.btnNextClick();
  ASSERT_EQ(Wizard.Stage(), isDone);
  EXPECT_EQ(Wizard.windowTitle().toStdString(), "Import from Cashmanager RURAL (2 of 2)");
  EXPECT_EQ(Wizard.btnNext->text().toStdString(), "Finish");
  EXPECT_FALSE(Wizard.btnNext->isDefault());
  EXPECT_EQ(Wizard.btnBack->text().toStdString(), "Back");
  EXPECT_EQ(Wizard.width(), 880);
  EXPECT_EQ(Wizard.height(), 616);
  ASSERT_NE(Wizard.EventsFrame(), nullptr);
  EXPECT_EQ(Wizard.EventsFrame()->pnlClient1->width(), 528);
  EXPECT_NE(Farm.GetPlan()->GetEnterprises().FindEventByCRSID("T2"), nullptr);

  const QImage image = GrabWidget(Wizard, 880, 616, "crs_import_step2");
  EXPECT_GT(CountPixels(image, image.rect(), kCRSReviewRGB), 2000);
  EXPECT_GT(CountPixels(image, image.rect(), kCRSHeadingRGB), 500);

  // Back: the farm as it was before the import, step 1 with the choice still made.
  Wizard.btnBackClick();
  ASSERT_EQ(Wizard.Stage(), isShowMobs);
  EXPECT_EQ(Wizard.EventsFrame(), nullptr);
  EXPECT_EQ(TaggedStream(Farm), Before);
  EXPECT_EQ(Record(Import().Records, "T2").GetTovrelMob(), &Mob("MA Ewes"));
  EXPECT_TRUE(Wizard.btnNext->isEnabled());

  // Next again applies afresh; Finish deletes the range's planned events and keeps the rest.
  Wizard.btnNextClick();
  ASSERT_EQ(Wizard.Stage(), isDone);
  Wizard.btnNextClick();
  EXPECT_TRUE(Wizard.Closed());
  EXPECT_TRUE(Wizard.OK());
  const TEnterpriseList& enterprises = Farm.GetPlan()->GetEnterprises();
  EXPECT_NE(enterprises.FindEventByCRSID("T2"), nullptr);
  EXPECT_EQ(enterprises.FindEventByCRSID("T8"), nullptr);
  ASSERT_NE(enterprises.FindEventByCRSID("T9"), nullptr);  // outside the range
  EXPECT_FALSE(enterprises.FindEventByCRSID("T1")->GetIsNull());
  EXPECT_EQ(static_cast<TSale*>(enterprises.FindEventByCRSID("T3"))->GetSell().GetNumber(), 12);
}

TEST_F(CRSWizardTest, TheCloseBoxInStepTwoKeepsTheImportWithItsNullEvents) {
  Open(kCRSLines);
  Choose("T2", "[Romney] MA Ewes");
  Wizard.btnNextClick();
  ASSERT_EQ(Wizard.Stage(), isDone);
  Wizard.close();
  EXPECT_TRUE(Wizard.Closed());
  EXPECT_TRUE(Wizard.OK());
  const TEnterpriseList& enterprises = Farm.GetPlan()->GetEnterprises();
  EXPECT_NE(enterprises.FindEventByCRSID("T2"), nullptr);
  ASSERT_NE(enterprises.FindEventByCRSID("T8"), nullptr);
  EXPECT_TRUE(enterprises.FindEventByCRSID("T8")->GetIsNull());
}

TEST_F(CRSWizardTest, AFileOfUnchangedRecordsLeavesNextDisabledAndCancelUndoes) {
  Open({crs_farm::kLine1, ",,T8,2025-12-31,SALE,SH,MA,800,5,40,SHEEP,W01,Meat Co",
        ",,T3,2025-11-20T10:30,SALE,,R2,12000,11,520,BEEF"});
  ASSERT_EQ(Wizard.Stage(), isShowMobs);
  EXPECT_FALSE(Wizard.btnNext->isEnabled());
  EXPECT_EQ(Wizard.Hint(), kCRSShortHint);
  EXPECT_TRUE(HintShown());
  Wizard.btnBackClick();
  EXPECT_TRUE(Wizard.Closed());
  EXPECT_FALSE(Wizard.OK());
  EXPECT_EQ(TaggedStream(Farm), Before);
}

TEST_F(CRSWizardTest, ErrorsLeaveOnlyCloseAndUndo) {
  // A date that is none fails the reading; the window stays the small one, its centre where it was.
  Open({crs_farm::kLine1, ",,T4,2025-13-45,SALE,SH,MA,1,1,1,SHEEP"});
  ASSERT_EQ(Wizard.Stage(), isError);
  EXPECT_FALSE(Wizard.Expanded());
  EXPECT_EQ(Wizard.geometry(), QRect(355, 337, 350, 100));
  EXPECT_EQ(Wizard.lblProgress->text().toStdString(), "Error Loading Records");
  EXPECT_EQ(Wizard.btnNext->text().toStdString(), "Close");
  EXPECT_TRUE(Wizard.btnNext->isEnabled());
  EXPECT_FALSE(Wizard.btnNext->isDefault());
  EXPECT_TRUE(Wizard.btnBack->isHidden());
  EXPECT_TRUE(Wizard.pnlClient->isHidden());
  const QImage image = GrabWidget(Wizard, 350, 100, "crs_import_collapsed");
  EXPECT_GT(CountDarkPixels(image, image.rect(), 80), 50);  // the progress text and the button's caption
  Wizard.btnNextClick();
  EXPECT_TRUE(Wizard.Closed());
  EXPECT_FALSE(Wizard.OK());
  EXPECT_EQ(TaggedStream(Farm), Before);
}

TEST_F(CRSWizardTest, AWeightThatIsNoNumberFailsTheApplyAndCloseUndoes) {
  Open({crs_farm::kLine1, ",,T2,2025-10-02,PURCHASE,LF,HGT,-900,6,abc,SHEEP,S07,Sam Smith"});
  Choose("T2", "[Romney] MA Ewes");
  ASSERT_TRUE(Wizard.btnNext->isEnabled());
  Wizard.btnNextClick();
  ASSERT_EQ(Wizard.Stage(), isError);
  EXPECT_EQ(Wizard.lblProgress->text().toStdString(), "Error Loading Events");
  EXPECT_EQ(Wizard.size(), QSize(350, 100));
  EXPECT_TRUE(Wizard.btnBack->isHidden());
  Wizard.btnNextClick();
  EXPECT_FALSE(Wizard.OK());
  EXPECT_EQ(TaggedStream(Farm), Before);
}

TEST_F(CRSWizardTest, NothingToImportClosesWithTheDeletionsKept) {
  // A file of its heading alone covers this month (March 2026), in which an earlier import left a sale.
  crs_farm::AddCRSSale(Mob("MA Ewes"), 2026, 3, 2, "T5", ",,T5,2026-03-02,SALE,SH,MA,300,3,40,SHEEP", 3);
  Open({});
  ASSERT_EQ(Wizard.Stage(), isShowMobs);
  EXPECT_TRUE(Wizard.btnNext->isEnabled());  // T5 is to be deleted
  Wizard.btnNextClick();
  ASSERT_EQ(Wizard.Stage(), isNoEvents);
  EXPECT_EQ(Wizard.lblProgress->text().toStdString(), "No new Cashmanager events were found.");
  EXPECT_EQ(Import().GetProgress(), 100);
  EXPECT_EQ(Wizard.ProgressBar1->value(), 100);
  EXPECT_EQ(Wizard.btnNext->text().toStdString(), "Close");
  Wizard.btnNextClick();
  EXPECT_TRUE(Wizard.OK());
  EXPECT_EQ(Farm.GetPlan()->GetEnterprises().FindEventByCRSID("T5"), nullptr);
}

TEST_F(CRSWizardTest, TheReviewShowsEachMobsEventsAndTheirEditors) {
  TMobEvent& planned = hill_farm::AddEvent(Mob("MA Ewes"), etSale, 2025, 10, 10);
  Open(kCRSLines);
  Choose("T2", "[Romney] MA Ewes");
  Wizard.btnNextClick();
  ASSERT_EQ(Wizard.Stage(), isDone);
  TFrameCRSImportEvents& review = *Wizard.EventsFrame();
  const TCRSEventGrid& grid = review.Grid();
  // MA Ewes: T1 and T2 added, T8 and the planned sale to be deleted; R2 Steers: T3 updated.
  ASSERT_EQ(grid.Count(), 2);
  EXPECT_EQ(grid.GetMob(0).Name, "[Romney] MA Ewes");
  ASSERT_EQ(grid.RowCount(), 3);
  const std::string csv = review.QuorReport->CSV();
  for (const char* heading : {"Mob", "To be added\\updated", "To be deleted", "CMR Actual Events",
                              "Tovrel Planned Events"})
    EXPECT_NE(csv.find(heading), std::string::npos) << heading;
  // The first added event is selected and shown at once.
  EXPECT_EQ(review.SelEvent(), grid.GetMob(0).Added.front());
  ASSERT_NE(review.Editor(), nullptr);

  int plannedRow = -1, purchaseRow = -1;
  for (int r = 0; r < grid.RowCount(); ++r) {
    if (grid.CellEvent(r, 2) == &planned) plannedRow = r;
    if (grid.CellEvent(r, 1) && grid.CellEvent(r, 1)->GetEventType() == etPurchase) purchaseRow = r;
  }
  ASSERT_GE(plannedRow, 0);
  ASSERT_GE(purchaseRow, 0);
  review.SelectCell(plannedRow, 2);
  ASSERT_NE(dynamic_cast<TFrameSale*>(review.Editor()), nullptr);
  EXPECT_FALSE(review.pnlReinstate->isHidden());
  EXPECT_EQ(review.ReinstateText(), "This planned event will be deleted. \rTo reinstate this event, change its date "
                                    "to 01 Jan 26 or later.");
  const QImage image = GrabWidget(Wizard, 880, 616, "crs_import_review_planned");
  EXPECT_GT(CountPixels(image, image.rect(), kCRSReviewRGB), 2000);
  // The editor moves the sale past the range: reinstated, and kept by "Finish".
  planned.SetEventDate(EncodeDate(2026, 1, 1));
  review.Editor()->OnEditDate(*review.Editor());
  EXPECT_EQ(review.ReinstateText(), "This planned event has been reinstated.");

  review.SelectCell(purchaseRow, 1);
  EXPECT_NE(dynamic_cast<TFramePurchase*>(review.Editor()), nullptr);
  EXPECT_TRUE(review.pnlReinstate->isHidden());
  const TMobEvent* t8 = Farm.GetPlan()->GetEnterprises().FindEventByCRSID("T8");
  for (int r = 0; r < grid.RowCount(); ++r)
    if (grid.CellEvent(r, 2) == t8) review.SelectCell(r, 2);
  EXPECT_EQ(review.ReinstateText().rfind("This previously imported event will be deleted.", 0), 0u);
  // A cell without an event hides the editor.
  review.SelectCell(grid.RowCount() - 1, 2);
  EXPECT_EQ(review.Editor(), nullptr);
  EXPECT_TRUE(review.pnlClient->isHidden());

  Wizard.btnNextClick();
  EXPECT_TRUE(Wizard.OK());
  bool kept = false;
  const TEventSet& events = Mob("MA Ewes").GetEvents().GetAll();
  for (int i = 0; i < events.GetCount(); ++i) kept = kept || events.GetEvent(i) == &planned;
  EXPECT_TRUE(kept);
  EXPECT_FALSE(planned.GetIsNull());
}

TEST_F(CRSWizardTest, AnImportedSaleSellingFewerThanRecordedShowsTheRecordedCountInDarkRed) {
  Open({crs_farm::kLine1, crs_farm::kLine3});
  Wizard.btnNextClick();
  ASSERT_EQ(Wizard.Stage(), isDone);
  auto* t1 = static_cast<TSale*>(Farm.GetPlan()->GetEnterprises().FindEventByCRSID("T1"));
  ASSERT_NE(t1, nullptr);
  t1->GetSell().SetNumber(8);
  Wizard.Refresh();
  const TCRSEventGrid& grid = Wizard.EventsFrame()->Grid();
  EXPECT_EQ(grid.CellText(0, 1), t1->GetDatedCaption() + " [CMR 10]");
  // With another cell selected the caption shows as the table draws it.
  Wizard.EventsFrame()->QuorReport->SelectCell(0, btData, 2, 1, false, true);
  const QImage image = GrabWidget(Wizard, 880, 616, "crs_import_review_recorded");
  // Small text blends into the cell: its red shows as pixels far redder than they are green or blue. The tail of
  // T1's caption has them; T3's row, whose sale sells what was recorded, has none.
  const auto reddish = [&](int ATop, int ABottom) {
    int n = 0;
    for (int y = ATop; y < ABottom; ++y)
      for (int x = 0; x < image.width() / 2; ++x) {
        const QColor c = PixelAt(image, x, y);
        if (c.red() > c.green() + 80 && c.red() > c.blue() + 80) ++n;
      }
    return n;
  };
  EXPECT_GT(reddish(37, 54), 10);  // the first data row, below the two heading rows
  EXPECT_EQ(reddish(55, 72), 0);
}

}  // namespace
