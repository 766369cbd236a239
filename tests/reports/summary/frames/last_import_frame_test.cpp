// The last-import review on Hill Farm after its first FarmIQ import: the mob and event lists with their headings and
// colours, the embedded editor of a superseded sale and its reinstate message following a typed date, the balance
// tab's red caption and both tabs painted offscreen and probed.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <string>

#include "cloud/cloud_connect.h"
#include "common/day_number.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/base/view_frame_class.h"
#include "frames/events/base/frame_event_properties.h"
#include "frames/title/frame_title.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "reports/summary/frames/frame_last_import.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/farmiq_farm.h"
#include "support/qt/widget_grab.h"

namespace last_import_frame_test {

// Checks how the result of an import is shown and how a planned sale it removes can be saved by
// changing its date. The fixture builds the farm and runs the import once, so a test only has to
// hand the farm to a frame. From there the mob list filters the three event lists, and choosing an
// event opens its editor inside the page. The clock is held still, because the caption and the
// earliest reinstating date both depend on it.
class LastImportFrameTest : public ::testing::Test {
protected:
  // A failed import is reported with its own error text. EXPECT is used because a fatal assertion
  // can't be placed in a constructor.
  LastImportFrameTest() {
    farmiq_farm::Build(FFarm);
    EXPECT_TRUE(farmiq_farm::RunFirstImport(FFarm, FData)) << FData.GetError();
  }

  static std::string Caption(TMenuPanel& AList, int AIndex) { return AList.Items(AIndex)->GetCaption(); }

  // 9.5 / 24 of a day is 9:30 am. Declared first, so the fake time already holds while the farm is
  // built and the import runs.
  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv FEnv;
  TFarm FFarm{nullptr};
  TCloudConnect FConnect{nullptr};
  // Takes the connection declared above it, so that order must stay.
  TImportData FData{FConnect};
};

TEST_F(LastImportFrameTest, TheEventsTabListsTheImportsWorkByMob) {
  TFrameLastImport frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Last Import");
  EXPECT_EQ(frame.Title().UID, 283);
  frame.SetSelObject(&FFarm);
  EXPECT_EQ(frame.pnlImportInfo->GetCaption(), "Import from FarmIQ, today 9:30 am");
  // Item 0 is "All", so the mobs start at 1.
  ASSERT_EQ(frame.mplMobs->Count(), 4);
  EXPECT_EQ(Caption(*frame.mplMobs, 0), "All");
  EXPECT_TRUE(frame.mplMobs->Items(0)->GetSelected());
  EXPECT_EQ(Caption(*frame.mplMobs, 1), "MA Ewes");
  EXPECT_EQ(frame.pnlAddedHeading->GetCaption(), "Added (2)");
  EXPECT_EQ(frame.pnlUpdatedHeading->GetCaption(), "Updated (0)");
  EXPECT_EQ(frame.pnlDeletedHeading->GetCaption(), "Deleted (2)");
  EXPECT_EQ(frame.mplAdded->Items(0)->GetColor(),
            static_cast<TColour>(TImportEventID::ListColorBySource(esFarmIQ)));
  // The editor is created when an event is chosen, so none exists yet.
  EXPECT_EQ(frame.GetEditor(), nullptr);
  EXPECT_TRUE(frame.PageControl1->currentIndex() == 0);
  EXPECT_EQ(frame.QuorReport->SelGroup(), 0) << "printing takes the events table";
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 2);

  const QImage events = GrabWidget(frame, 1000, 700, "last_import_events");
  // A FarmIQ event's row in the added list: RGB (204, 230, 236).
  const QPoint row = frame.mplAdded->mapTo(&frame, QPoint(frame.mplAdded->width() / 2, 10));
  // The point lies in the middle of the list's width and 10 pixels down, inside the first row. It
  // was mapped to the page's coordinates because the grab covers the whole page.
  EXPECT_EQ(PixelAt(events, row.x(), row.y()), QColor(204, 230, 236));

  // Only the ewes: their own superseded sale is the one deletion.
  frame.SelectMobItem(1);
  EXPECT_EQ(frame.pnlAddedHeading->GetCaption(), "Added (1)");
  EXPECT_EQ(frame.pnlDeletedHeading->GetCaption(), "Deleted (1)");
  frame.Refresh();
  EXPECT_TRUE(frame.mplMobs->Items(1)->GetSelected()) << "the chosen mob stays chosen";
}

TEST_F(LastImportFrameTest, ASupersededSaleIsEditedInPlaceAndReinstated) {
  TFrameLastImport frame;
  frame.SetSelObject(&FFarm);
  // Item 1 of the deleted list is the superseded planned sale; item 0 is a sale that the import
  // deleted outright.
  frame.SelectEventItem(*frame.mplDeleted, 1);
  ASSERT_NE(frame.GetEditor(), nullptr);
  EXPECT_EQ(frame.GetEditor()->GetFrameClass().Name, "TFrameSale");
  EXPECT_FALSE(frame.GetEditor()->GetLocked());
  EXPECT_FALSE(frame.pnlReinstate->isHidden());
  // The date offered is the day after the clock's 15 March 2026.
  EXPECT_EQ(frame.lblReinstate->text().toStdString(),
            "This planned event will be deleted. \nTo reinstate this event, change its date to 16 Mar 26 or later.");
  GrabWidget(frame, 1000, 700, "last_import_superseded");

  auto* editor = dynamic_cast<TFrameEventProperties*>(frame.GetEditor());
  // The cast gives null for any other kind of frame, so the test stops here before the date field
  // is touched.
  ASSERT_NE(editor, nullptr);
  // 16 March is the earliest date the message allows, so this tests the limit itself. The
  // validation that follows entry is then called by hand.
  editor->edtDate->SetDate(EncodeDate(2026, 3, 16));
  editor->edtDateValidate();
  EXPECT_EQ(frame.lblReinstate->text().toStdString(), "This planned event has been reinstated.") << "at once";
  frame.Refresh();
  // A reinstated event isn't taken off the deleted list; it stays at its place in italics.
  EXPECT_TRUE(frame.mplDeleted->Items(1)->GetItalic());
  EXPECT_EQ(frame.GetEditor(), editor) << "the same event keeps its editor";

  // The T0 sale deleted by the import: its editor, and no reinstate message.
  frame.SelectEventItem(*frame.mplDeleted, 0);
  // The pointer is compared, not the contents: the editor opened for the first sale is kept and
  // used for this one too.
  EXPECT_EQ(frame.GetEditor(), editor);
  EXPECT_TRUE(frame.pnlReinstate->isHidden());
  frame.Reset();
  EXPECT_EQ(frame.GetEditor(), nullptr);
}

TEST_F(LastImportFrameTest, TheBalanceTabIsRedWhileAMatchedMobDoesNotBalance) {
  TFrameLastImport frame;
  frame.SetSelObject(&FFarm);
  EXPECT_FALSE(frame.GetReview().GetMatched().GetBalanced());
  EXPECT_EQ(frame.PageControl1->tabBar()->tabTextColor(1), QColor(255, 0, 0));
  EXPECT_EQ(frame.PageControl1->tabBar()->tabTextColor(0), QColor(0, 0, 0));
  const QImage events = GrabWidget(frame, 1000, 700, "last_import_tabs");
  const QRect tab = frame.PageControl1->tabBar()->tabRect(1);
  // The tab's rectangle is in the tab bar's coordinates, the grab in the page's. Only the corner
  // needs mapping, as the size stays the same.
  const QPoint origin = frame.PageControl1->tabBar()->mapTo(&frame, tab.topLeft());
  int red = 0;
  for (int y = origin.y(); y < origin.y() + tab.height(); ++y)
    for (int x = origin.x(); x < origin.x() + tab.width(); ++x) {
      const QColor c = PixelAt(events, x, y);
      // The limits are loose so that the softened edges of the letters count as red as well.
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
    }
  EXPECT_GT(red, 10) << "the caption is drawn in red";

  frame.ShowTab(1);
  // The report group follows the tab, so printing would now take the balance table.
  EXPECT_EQ(frame.QuorReport->SelGroup(), 1);
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->GetGroups(1).Data().RowCount(), 5);
  const QImage balance = GrabWidget(frame, 1000, 700, "last_import_balance");
  // A difference is painted red on the grid: some pure red text pixels below the tab bar.
  int redText = 0;
  // Starting at 60 keeps the red tab caption out of the count, which would otherwise pass the test
  // by itself.
  for (int y = 60; y < balance.height(); ++y)
    for (int x = 0; x < balance.width(); ++x) {
      const QColor c = PixelAt(balance, x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++redText;
    }
  EXPECT_GT(redText, 5);
}

}  // namespace last_import_frame_test
