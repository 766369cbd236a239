// The crop plan editor: new crops and their periods, duplicate and delete, keys, a drag as one undo entry and one
// notice, the locked page, the drawing, the table, the views and printing; on the Hill Farm's first pastoral block
// cut to 20 ha, run and display July 2021 to June 2022.
#include "frames/properties/frame_crops.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/draw/color_utils.h"
#include "controls/base/custom_panel.h"
#include "controls/base/rubber_line_overlay.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/plot_panel.h"
#include "frames/pages/frame_crop_properties.h"
#include "frames/properties/land_events_scene.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "model/core/plan.h"
#include "platform/printer/printer.h"
#include "platform/printer/qt/qt_printer.h"
#include "support/fake_printer.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/pixel_count.h"
#include "support/qt/recording_qt_canvas.h"
#include "support/qt/scroll_reach.h"
#include "support/qt/widget_grab.h"

namespace {

// The lowest byte is red and the third is blue, so 0x0000FF becomes pure red.
QColor Colour(TColour AColour) { return QColor(AColour & 0xFF, (AColour >> 8) & 0xFF, (AColour >> 16) & 0xFF); }

// Pairs a land events scene with the crop plan page and turns mouse gestures into short helpers.
// The scene is declared first, so it outlives the page that points into its block.
class FrameCropsTest : public ::testing::Test {
protected:
  // Selects the block, refreshes and grabs the page at 900 by 620. Many tests drop the image and
  // call this just to have the page filled before they read rectangles or send input.
  QImage Show(const std::string& AName) {
    Frame.SetSelObject(&S.Block);
    Frame.Refresh();
    return GrabWidget(Frame, 900, 620, AName);
  }
  // The first entry of the undo log added after ACount entries.
  const TUndoLogItem& EntryAfter(int ACount) { return *S.Env.UndoLog().GetItem(ACount); }
  // Worked out from the crop's present rectangle, so a point taken before a drag is stale after it
  // and has to be asked for again.
  QPoint Centre(TLandEvent& AEvent) {
    const TRect r = Frame.EventRect(AEvent);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void Hover(QPoint AAt) { S.SendMouse(*Frame.PlotPanel1, QEvent::MouseMove, AAt, Qt::NoButton); }
  // Moves the pointer there with no button held first, as a real mouse arrives at a place before
  // it is pressed.
  void Press(QPoint AAt, Qt::MouseButton AButton = Qt::LeftButton) {
    Hover(AAt);
    S.SendMouse(*Frame.PlotPanel1, QEvent::MouseButtonPress, AAt, AButton, AButton);
  }
  // Unlike Hover, this reports the left button as held, which is what makes the move part of a
  // drag.
  void Move(QPoint AAt) { S.SendMouse(*Frame.PlotPanel1, QEvent::MouseMove, AAt, Qt::LeftButton); }
  void Release(QPoint AAt) { S.SendMouse(*Frame.PlotPanel1, QEvent::MouseButtonRelease, AAt, Qt::NoButton); }
  // Captions in the order of the list panel, which can differ from the order in which the crops
  // are stored in the block.
  std::vector<std::string> ListCaptions() {
    std::vector<std::string> captions;
    for (int i = 0; i < Frame.MenuPanel1->Count(); ++i) captions.push_back(Frame.MenuPanel1->Items(i)->GetCaption());
    return captions;
  }

  TLandEventsScene S;
  TFrameCrops Frame;
};

TEST_F(FrameCropsTest, NewCropsTakeTheirFeedsPeriodsAndAQuarterOfTheBlock) {
  // The feed is a pointer to a scene member, resolved later with S.*c.feed. The Hay rows agree
  // with a period of at most four months centred in the display: twelve months leave four on
  // either side, November to February; six leave one, February to May; two are filled entirely.
  // Kale keeps its 182 days, but in the January to June display it starts on 1 January and so ends
  // on 1 July.
  const struct {
    const char* name;
    int displayStart;
    int displayCount;
    TFeed* TLandEventsScene::*feed;
    double date1;
    double date2;
    bool regrassing;
  } kCases[] = {
      {"Kale", 202107, 12, &TLandEventsScene::Kale, TLandEventsScene::Day(2021, 12, 1), TLandEventsScene::Day(2022, 5, 31), false},
      {"Turnips", 202107, 12, &TLandEventsScene::Turnips, TLandEventsScene::Day(2021, 10, 1), TLandEventsScene::Day(2022, 2, 8), true},
      {"Baleage", 202107, 12, &TLandEventsScene::Baleage, TLandEventsScene::Day(2021, 9, 15), TLandEventsScene::Day(2021, 11, 15), false},
      {"another feed", 202107, 12, &TLandEventsScene::Hay, TLandEventsScene::Day(2021, 11, 1), TLandEventsScene::Day(2022, 2, 28), false},
      {"another feed, Jan-Jun", 202201, 6, &TLandEventsScene::Hay, TLandEventsScene::Day(2022, 2, 1), TLandEventsScene::Day(2022, 5, 31), false},
      {"Kale, Jan-Jun", 202201, 6, &TLandEventsScene::Kale, TLandEventsScene::Day(2022, 1, 1), TLandEventsScene::Day(2022, 7, 1), false},
      {"another feed, Jan-Feb", 202201, 2, &TLandEventsScene::Hay, TLandEventsScene::Day(2022, 1, 1), TLandEventsScene::Day(2022, 2, 28), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    while (S.Block.GetCrops().GetCount() > 0) S.Block.GetCrops().DeleteItem(0);
    // The display range decides the dates of a new crop, so it has to be set before the page is
    // shown and the crop is added.
    S.SetDisplay(c.displayStart, c.displayCount);
    Show("crops_new");
    // The log keeps growing through the cases, so each one counts from where it starts.
    const int entries = S.Env.UndoLog().GetCount();
    TFeed* feed = S.*c.feed;
    Frame.NewCropClick(feed);
    ASSERT_EQ(S.Block.GetCrops().GetCount(), 1);
    TCrop& crop = *S.Block.GetCrops().GetCrop(0);
    EXPECT_EQ(crop.GetFeed(), feed);
    EXPECT_EQ(crop.GetDate1(), c.date1);
    EXPECT_EQ(crop.GetDate2(), c.date2);
    EXPECT_EQ(crop.GetRegrassing(), c.regrassing);
    // A quarter of the 20 ha block is 5 ha, and placing it in the middle leaves (20 - 5) / 2 = 7.5
    // ha in front of it.
    EXPECT_FLOAT_EQ(crop.GetMapPos1(), 7.5f);
    EXPECT_FLOAT_EQ(crop.GetArea(), 5);
    EXPECT_EQ(Frame.GetSelEvent(), &crop);
    ASSERT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
    EXPECT_EQ(EntryAfter(entries).GetAction(), "Add");
    EXPECT_EQ(EntryAfter(entries).Element(), feed->GetName() + " Crop");
    EXPECT_EQ(EntryAfter(entries).Operand(), S.Block.GetName());
  }
  // The Turnips crop is followed by regrassing: note [b] in the table.
  S.SetDisplay(202107, 12);
  while (S.Block.GetCrops().GetCount() > 0) S.Block.GetCrops().DeleteItem(0);
  Frame.NewCropClick(S.Turnips);
  // Stops the test here if there are no notes, because back() on an empty vector is undefined.
  ASSERT_FALSE(Frame.GetNotes().empty());
  EXPECT_EQ(Frame.GetNotes().back(), "[b] Crop is followed by new pasture - regrassing cost applies.");
  EXPECT_EQ(Frame.GetMaxCol(), 11);

  // A second new crop over the first moves 10 days later and 20/35 ha lower.
  Frame.NewCropClick(S.Turnips);
  TCrop& second = *S.Block.GetCrops().GetCrop(1);
  // Ten days after 1 October. The length stays at 131 days, as from 1 October to 8 February with
  // both ends counted, so the crop is moved and not shortened.
  EXPECT_EQ(second.GetDate1(), TLandEventsScene::Day(2021, 10, 11));
  EXPECT_EQ(second.GetDays(), 131);
  // The step is a thirty-fifth of the block, 20 / 35 or about 0.571 ha, which puts the second crop
  // near 8.071.
  EXPECT_NEAR(second.GetMapPos1(), 7.5 + 20.0 / 35, 1e-4);
  EXPECT_EQ(second.GetName(), "Turnips 2");
}

TEST_F(FrameCropsTest, TheNewCropMenusOfferTheFeedsNotBoughtByCaption) {
  Show("crops_menus");
  // The expected captions come from the page's own list, so the checks on order, on Barley and on
  // Kale are what tie that list to the rule before the menus are compared with it.
  std::vector<std::string> want;
  for (TFeed* feed : Frame.NewCropFeeds()) want.push_back(feed->GetCaption());
  EXPECT_TRUE(std::is_sorted(want.begin(), want.end()));
  EXPECT_EQ(std::count(want.begin(), want.end(), S.Barley->GetCaption()), 0);
  EXPECT_EQ(std::count(want.begin(), want.end(), "Kale"), 1);
  // The pop-up menu and the submenu of the New item are separate menus and must hold the same
  // feeds in the same order.
  for (QMenu* menu : {Frame.mnuNewCrop, Frame.itmNew->menu()}) {
    std::vector<std::string> captions;
    for (QAction* action : menu->actions()) captions.push_back(action->text().toStdString());
    EXPECT_EQ(captions, want);
  }
  // A feed's item adds a crop of it.
  Frame.mnuNewCrop->actions().front()->trigger();
  ASSERT_EQ(S.Block.GetCrops().GetCount(), 1);
  EXPECT_EQ(S.Block.GetCrops().GetCrop(0)->GetFeed()->GetCaption(), want.front());
}

TEST_F(FrameCropsTest, DuplicateCopiesAndDeleteLeavesTheFirstListedSelected) {
  // Kale is stored first but starts later than Hay, so stored order and listed order differ and
  // the checks below can tell them apart.
  TCrop& kale = S.AddCrop(S.Kale, S.Day(2021, 12, 1), S.Day(2022, 3, 31), 2, 4);
  TCrop& hay = S.AddCrop(S.Hay, S.Day(2021, 9, 1), S.Day(2021, 10, 31), 10, 3);
  // A yield set by hand shows that the copy takes the crop's own value and not one worked out
  // afresh from its feed.
  kale.SetRawYieldPerHa(7);
  Show("crops_duplicate");
  EXPECT_EQ(ListCaptions(), (std::vector<std::string>{hay.GetCaption(), kale.GetCaption()}));
  EXPECT_EQ(Frame.GetSelEvent(), &hay);  // the first listed
  // The original must be the selected crop, since Duplicate works on the selection and Hay was
  // selected by default.
  Frame.MenuPanel1Select(Frame.MenuPanel1->Items(1));
  EXPECT_EQ(Frame.GetSelEvent(), &kale);

  const int entries = S.Env.UndoLog().GetCount();
  Frame.btnDuplicate->Click();
  ASSERT_EQ(S.Block.GetCrops().GetCount(), 3);
  // The copy is appended, so it is the third stored crop whatever its place in the list.
  TCrop& copy = *S.Block.GetCrops().GetCrop(2);
  EXPECT_EQ(Frame.GetSelEvent(), &copy);
  EXPECT_EQ(copy.GetName(), "Kale 2");
  EXPECT_EQ(copy.GetFeed(), S.Kale);
  EXPECT_FLOAT_EQ(copy.GetRawYieldPerHa(), 7);
  EXPECT_FLOAT_EQ(copy.GetArea(), 4);
  EXPECT_EQ(copy.GetDate1(), kale.GetDate1() + 10);  // moved clear of the crop it copies
  EXPECT_EQ(copy.GetDays(), kale.GetDays());
  // A copy needs an identity of its own; with a shared one the two crops could not be told apart
  // by it.
  EXPECT_NE(copy.GetLifetimeID().GetGUID()->GetAsString(), kale.GetLifetimeID().GetGUID()->GetAsString());
  EXPECT_EQ(EntryAfter(entries).GetAction(), "Duplicate");
  EXPECT_EQ(EntryAfter(entries).Element(), kale.GetCaption());
  EXPECT_EQ(EntryAfter(entries).Operand(), S.Block.GetName());

  Frame.itmDelete->trigger();
  EXPECT_EQ(S.Block.GetCrops().GetCount(), 2);
  // The duplicate took the entry at index entries, so the delete is found one further on.
  EXPECT_EQ(EntryAfter(entries + 1).GetAction(), "Delete");
  EXPECT_EQ(EntryAfter(entries + 1).Element(), "Kale 2");
  // The selection goes to the first listed crop, not back to the Kale crop from which the copy was
  // made.
  EXPECT_EQ(Frame.GetSelEvent(), &hay);

  // Without crops: an empty list, no sheet, nothing to duplicate or delete, a table of header and total.
  Frame.DeleteClick();
  // The first delete removed Hay and selected Kale, so a second call without any click in between
  // empties the block.
  Frame.DeleteClick();
  EXPECT_EQ(S.Block.GetCrops().GetCount(), 0);
  EXPECT_EQ(Frame.MenuPanel1->Count(), 0);
  EXPECT_EQ(Frame.GetSelEvent(), nullptr);
  EXPECT_FALSE(Frame.pnlPlot->isVisibleTo(&Frame));
  EXPECT_FALSE(Frame.btnDelete->GetEnabled());
  EXPECT_FALSE(Frame.btnDuplicate->GetEnabled());
  EXPECT_FALSE(Frame.itmDelete->isEnabled());
  EXPECT_FALSE(Frame.itmDuplicate->isEnabled());
  EXPECT_EQ(Frame.QuorReport->GetGroups(1).Data().RowCount(), 0);
  EXPECT_EQ(Frame.QuorReport->GetGroups(1).Total().RowCount(), 1);
  EXPECT_EQ(Frame.QuorReport->GetGroups(1).ColHeader().RowCount(), 2);
}

TEST_F(FrameCropsTest, KeysMoveTheSelectionAndDelete) {
  TCrop& first = S.AddCrop(S.Kale, S.Day(2021, 8, 1), S.Day(2021, 9, 30), 2, 4);
  TCrop& second = S.AddCrop(S.Hay, S.Day(2021, 11, 1), S.Day(2021, 12, 31), 2, 4);
  Show("crops_keys");
  EXPECT_EQ(Frame.GetSelEvent(), &first);
  Frame.PlotPanel1->setFocus();
  QTest::keyClick(Frame.PlotPanel1, Qt::Key_Up);
  EXPECT_EQ(Frame.GetSelEvent(), &first);  // stops at the top
  QTest::keyClick(Frame.PlotPanel1, Qt::Key_Down);
  EXPECT_EQ(Frame.GetSelEvent(), &second);
  QTest::keyClick(Frame.PlotPanel1, Qt::Key_Down);
  EXPECT_EQ(Frame.GetSelEvent(), &second);  // and at the bottom
  QTest::keyClick(Frame.PlotPanel1, Qt::Key_Delete);
  ASSERT_EQ(S.Block.GetCrops().GetCount(), 1);
  // The deleted crop was the last in the list, so the selection must fall back to the one that
  // remains.
  EXPECT_EQ(Frame.GetSelEvent(), &first);
}

TEST_F(FrameCropsTest, ADragIsOneNoticeAfterTheReleaseAndOneUndoEntry) {
  TCrop& crop = S.AddCrop(S.Kale, S.Day(2021, 9, 1), S.Day(2021, 11, 30), 5, 5);
  Show("crops_before_drag");
  // Time is moved on after the setup and before the drag, but not between the drag and the second
  // press further down, which is expected to leave the log as it is.
  S.Clock.AdvanceSeconds(10);
  // Writing the stream fills values the block reads on demand: its notice is let go first.
  const std::string before = S.BlockStream();
  S.Settle();
  // Counted after the stream is written and the notices have settled, so the comparisons below see
  // the drag alone.
  const int entries = S.Env.UndoLog().GetCount();
  const QPoint from = Centre(crop);
  Press(from);
  // A press in the middle of a crop moves it as a whole, so its length has to survive the drag.
  EXPECT_EQ(Frame.Editor().GetDragging(), cdTranslate);
  // The crop is suspended from press to release, and that state must be lifted again or its later
  // changes would stay held back.
  EXPECT_TRUE(crop.GetSuspended());
  // Twenty steps of 4 by 2 pixels end at (80, 40), the point of the release. The change timer runs
  // on after each step, so a notice let out during the drag would be counted.
  for (int i = 1; i <= 20; ++i) {
    Move(from + QPoint(4 * i, 2 * i));
    S.ChangeTimer().Advance(200);
  }
  EXPECT_EQ(S.Notices, 0);
  EXPECT_GT(Frame.Overlay->LineCount(), 0);  // the outline, drawn over the plot
  GrabWidget(Frame, 900, 620, "crops_dragging");
  Release(from + QPoint(80, 40));
  EXPECT_EQ(Frame.Overlay->LineCount(), 0);
  EXPECT_FALSE(crop.GetSuspended());
  // The notice is not sent by the release itself but arrives once the change timer has run on, and
  // the whole drag yields just one.
  S.ChangeTimer().Advance(200);
  EXPECT_EQ(S.Notices, 1);
  EXPECT_GT(crop.GetDate1(), S.Day(2021, 9, 1));
  // 1 September to 30 November is 30 + 31 + 30 = 91 days with both ends counted.
  EXPECT_EQ(crop.GetDays(), 91);
  ASSERT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(EntryAfter(entries).Element(), crop.GetCaption());
  EXPECT_EQ(EntryAfter(entries).Operand(), S.Block.GetName());

  // A second press on the same crop straight after adds no entry.
  const QPoint again = Centre(crop);
  Press(again);
  Release(again);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);

  // Undo restores the crop's dates and place.
  Frame.SetSelObject(nullptr);
  S.UndoTo(entries);
  // Comparing the whole stream also catches a change to anything else in the block, not just to
  // the crop's dates and place.
  EXPECT_EQ(S.BlockStream(), before);
}

TEST_F(FrameCropsTest, ALockedPageOnlySelects) {
  TCrop& first = S.AddCrop(S.Kale, S.Day(2021, 8, 1), S.Day(2021, 9, 30), 2, 4);
  TCrop& second = S.AddCrop(S.Hay, S.Day(2021, 11, 1), S.Day(2021, 12, 31), 8, 4);
  // Locked before the page is shown, so that the first refresh already sees it.
  S.Plan().SetLocked(true);
  Show("crops_locked");
  const std::string before = S.BlockStream();
  S.Settle();
  const int entries = S.Env.UndoLog().GetCount();
  // The second crop is pressed because the first listed one is selected from the start; only this
  // way does a working selection show.
  const QPoint from = Centre(second);
  Press(from);
  EXPECT_EQ(Frame.GetSelEvent(), &second);
  EXPECT_EQ(Frame.Editor().GetDragging(), cdNone);
  // On an open page this would carry the crop 60 pixels along the time axis; here it must change
  // nothing.
  Move(from + QPoint(60, 0));
  Release(from + QPoint(60, 0));
  Press(from, Qt::RightButton);
  EXPECT_FALSE(Frame.mnuEvents->isVisible());
  // Sent directly because the Release helper does not name a button, and this gesture was made
  // with the right one.
  S.SendMouse(*Frame.PlotPanel1, QEvent::MouseButtonRelease, from, Qt::NoButton, Qt::RightButton);
  // Gives a pending notice the time to arrive, as otherwise the count of zero would prove little.
  S.ChangeTimer().Advance(200);
  EXPECT_EQ(S.Notices, 0);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  EXPECT_EQ(S.BlockStream(), before);
  for (TPanelButton* button : {Frame.btnNew, Frame.btnDuplicate, Frame.btnDelete}) EXPECT_FALSE(button->GetEnabled());
  for (QAction* item : {Frame.itmNew, Frame.itmDuplicate, Frame.itmDelete}) EXPECT_FALSE(item->isEnabled());
  // The key and the direct calls below go past the disabled buttons and menu items, so each
  // handler has to respect the lock by itself.
  Frame.PlotPanel1->setFocus();
  QTest::keyClick(Frame.PlotPanel1, Qt::Key_Delete);
  Frame.DuplicateClick();
  Frame.NewCropClick(S.Kale);
  EXPECT_EQ(S.Block.GetCrops().GetCount(), 2);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  EXPECT_EQ(&first, S.Block.GetCrops().GetCrop(0));
}

TEST_F(FrameCropsTest, CropsAreDrawnInTheirFeedsColoursWithTheSelectedFramedTwice) {
  S.Kale->SetColor(0x40A040);
  TCrop& kale = S.AddCrop(S.Kale, S.Day(2021, 8, 1), S.Day(2021, 11, 30), 1, 6);
  TCrop& hay = S.AddCrop(S.Hay, S.Day(2022, 1, 1), S.Day(2022, 4, 30), 9, 8);
  TCrop& empty = S.AddCrop(S.Wheat, S.Day(2021, 12, 1), S.Day(2021, 12, 31), 4, 0);
  const QImage image = Show("crops_plot");
  // Kale starts earliest, so it is listed first and selected, which gives it the double frame
  // checked below.
  EXPECT_EQ(Frame.GetSelEvent(), &kale);
  const QPoint panel = Frame.PlotPanel1->mapTo(&Frame, QPoint(0, 0));
  // Event rectangles are relative to the plot panel while the image shows the whole page, so the
  // panel's offset is added to each point.
  const auto at = [&](int AX, int AY) { return PixelAt(image, panel.x() + AX, panel.y() + AY); };
  const TRect k = Frame.EventRect(kale);
  const TRect h = Frame.EventRect(hay);
  // Five pixels in from the corner lies clear of both frame lines and reads the plain fill, which
  // is the feed's colour lightened by 50.
  EXPECT_EQ(at(k.Left + 5, k.Bottom - 5), Colour(LightenColor(0x40A040, 50)));
  EXPECT_EQ(at(h.Left + 5, h.Bottom - 5), Colour(LightenColor(S.Hay->GetColor(), 50)));
  EXPECT_EQ(at(k.Left, (k.Top + k.Bottom) / 2), Qt::black);
  EXPECT_EQ(at(k.Left + 1, (k.Top + k.Bottom) / 2), Qt::black);   // the selected one framed again inside
  EXPECT_NE(at(h.Left + 1, (h.Top + h.Bottom) / 2), Qt::black);   // the others once
  EXPECT_EQ(at(h.Left, (h.Top + h.Bottom) / 2), Qt::black);
  // The crop without area is not drawn: the plot's green shows where it would be.
  const TRect e = Frame.EventRect(empty);
  EXPECT_EQ(at((e.Left + e.Right) / 2, e.Top - 5), Colour(0xC0DCC0));
  // Every crop's caption is written inside it: some dark pixels of text in the fill.
  int dark = 0;
  // The two pixels left out on each side keep the black double frame from being counted as text.
  for (int y = k.Top + 2; y < k.Bottom - 2; ++y)
    for (int x = k.Left + 2; x < k.Right - 2; ++x) dark += at(x, y).lightness() < 80 ? 1 : 0;
  EXPECT_GT(dark, 10);
}

// The captions as the plot writes them: in a text box of 4 points up to the screen text size, bold for the selected
// crop, with " (no cost)" for a crop that costs nothing to grow (one starting on the run's first day).
TEST_F(FrameCropsTest, CaptionsAreFittedBoldForTheSelectedAndMarkedWhenFree) {
  // 1 July 2021 is the first day of the run, which makes this crop free to grow; the asserts on
  // the costs below confirm it before the captions are compared.
  TCrop& free = S.AddCrop(S.Kale, S.Day(2021, 7, 1), S.Day(2021, 10, 31), 1, 8);
  TCrop& paid = S.AddCrop(S.Hay, S.Day(2022, 1, 1), S.Day(2022, 4, 30), 10, 8);
  TCrop& outside = S.AddCrop(S.Wheat, S.Day(2020, 1, 1), S.Day(2020, 3, 31), 4, 4);  // a pixel wide: not drawn
  Show("crops_captions");
  // All three crops are listed even though one lies outside the display. That one starts in 2020
  // and so comes first, which puts the free crop at index 1 and is why it has to be selected by
  // hand.
  ASSERT_EQ(Frame.GetListed().size(), 3u);
  ASSERT_EQ(Frame.GetListed()[1], &free);
  Frame.MenuPanel1Select(Frame.MenuPanel1->Items(1));
  ASSERT_EQ(Frame.GetSelEvent(), &free);
  ASSERT_EQ(free.GetProductionCostBest(), 0);
  ASSERT_GT(paid.GetProductionCostBest(), 0);
  // The image is only something to paint on; the checks read the texts the canvas recorded, with
  // their position and font.
  QImage image(Frame.PlotPanel1->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  TRecordingQtCanvas canvas(painter);
  Frame.PlotPanel1Paint(canvas);
  painter.end();
  // Joins the texts that begin inside the rectangle and have the wanted weight, with a space
  // between pieces, so a caption split over several lines still compares as one string. The right
  // and bottom edges do not count as inside.
  const auto textsIn = [&](const TRect& ARect, bool ABold) {
    std::string text;
    for (const TRecordingQtCanvas::TText& t : canvas.Texts)
      if (t.X >= ARect.Left && t.X < ARect.Right && t.Y >= ARect.Top && t.Y < ARect.Bottom && t.Font.Bold == ABold) {
        // The box may shrink its text to fit, but each piece must stay between 4 and 8 points.
        EXPECT_GE(t.Font.Size, 4);
        EXPECT_LE(t.Font.Size, 8);
        text += (text.empty() ? "" : " ") + t.Text;
      }
    return text;
  };
  const TRect f = Frame.EventRect(free);
  const TRect p = Frame.EventRect(paid);
  EXPECT_EQ(textsIn(f, true), free.GetCaption() + " (no cost)");  // drawn again on top, bold
  EXPECT_EQ(textsIn(p, false), paid.GetCaption());
  // Bold marks the selection, so a crop that is not selected must have no bold text over it.
  EXPECT_EQ(textsIn(p, true), "");
  EXPECT_LE(Frame.EventRect(outside).Width(), 1);
  EXPECT_EQ(canvas.FindText(outside.GetCaption()), nullptr);
}

TEST_F(FrameCropsTest, ThePageOpensOnThePlotKeepsItsPanelSizesAndPrintsThePlot) {
  S.AddCrop(S.Kale, S.Day(2021, 9, 1), S.Day(2021, 11, 30), 2, 5);
  S.AddCrop(S.Turnips, S.Day(2021, 12, 1), S.Day(2022, 3, 31), 10, 6);
  Show("crops_page");
  EXPECT_TRUE(Frame.pnlPlotBack->isVisibleTo(&Frame));
  EXPECT_FALSE(Frame.PanelFrame->isVisibleTo(&Frame));
  EXPECT_TRUE(Frame.btnPlot->GetDown());
  EXPECT_EQ(Frame.pnlEvents->height(), 116);
  EXPECT_EQ(Frame.MenuPanel1->width(), 121);
  // The strip under the plot holds the sheet for the selected crop; the cast gives null if another
  // kind of page sits there.
  EXPECT_NE(dynamic_cast<TFrameCropProperties*>(Frame.pnlPlot->findChild<TFrameDisplay*>()), nullptr);
  // While the plot is in front there is a picture to print or copy but no table text, so the two
  // text actions are off.
  EXPECT_TRUE(Frame.actPrintPreview->isEnabled());
  EXPECT_TRUE(Frame.actCopyImage->isEnabled());
  EXPECT_FALSE(Frame.actExportCSV->isEnabled());
  EXPECT_FALSE(Frame.actCopyText->isEnabled());

  Frame.btnTable->Click();
  EXPECT_FALSE(Frame.pnlPlotBack->isVisibleTo(&Frame));
  EXPECT_TRUE(Frame.PanelFrame->isVisibleTo(&Frame));
  GrabWidget(Frame, 900, 620, "crops_table");
  Frame.btnPlot->Click();
  EXPECT_TRUE(Frame.pnlPlotBack->isVisibleTo(&Frame));

  // Sizes moved by the splitters are kept for the next page, not below 20 px.
  Frame.pnlEvents->resize(Frame.pnlEvents->width(), 150);
  // Resizing the panel from code does not move the splitter, so its handler is called by hand to
  // have the size kept.
  Frame.Splitter1Moved();
  // Ten pixels is below the limit, so the next page must open its list at 20 instead.
  Frame.MenuPanel1->resize(10, Frame.MenuPanel1->height());
  Frame.Splitter2Moved();
  // A second page in the same run shows that the sizes are kept outside the first page object.
  TFrameCrops next;
  next.SetSelObject(&S.Block);
  next.Refresh();
  EXPECT_EQ(next.pnlEvents->height(), 150);
  EXPECT_EQ(next.MenuPanel1->width(), 20);

  // The plot group as a print block: the crops drawn for output, in their feeds' colours.
  const TRenderedBlock block = Frame.RenderGroupToFile(*Frame.QuorReport, "Crops", "", 0, true);
  ASSERT_GT(block.Height, 0);
  // The block is scaled to 1000 pixels wide in its own proportions. The height is cut to whole
  // pixels, which is why the painter takes separate scales across and down.
  QImage printed(1000, 1000 * block.Height / block.Width, QImage::Format_RGB32);
  printed.fill(Qt::white);
  {
    // Lives in its own scope so that painting has ended before the image is saved and its pixels
    // are counted.
    QPainter painter(&printed);
    painter.scale(1000.0 / block.Width, static_cast<double>(printed.height()) / block.Height);
    painter.drawPicture(0, 0, *block.Picture);
  }
  WriteTestPng(printed, "crops_print_block");
  // A large count of the lightened Kale colour shows that the crop's area was filled, not merely
  // outlined.
  EXPECT_GT(CountPixels(printed, printed.rect(), Colour(LightenColor(S.Kale->GetColor(), 50))), 500);

  const std::string pdf = (std::filesystem::path(TestScratchFolder()) / "crops_print.pdf").string();
  TQtPrinter printer(pdf);
  SetPrinter(&printer);
  Frame.Print();
  // Taken out again before the local printer goes out of scope, so that no pointer to it is left
  // behind.
  SetPrinter(nullptr);
  EXPECT_EQ(PdfPageCount(pdf), 1);
}

}  // namespace

// The sheet under the plot scrolls to its last row in the workspace of a 1000 and a 1280 pixels wide window, where the
// strip under the plot shows only its first rows.
TEST_F(FrameCropsTest, TheSheetUnderThePlotScrollsToItsLastRow) {
  // One crop is enough: it becomes the selected one, and without a selection the sheet would not
  // be shown at all.
  S.AddCrop(S.Kale, S.Day(2021, 9, 1), S.Day(2021, 11, 30), 2, 5);
  // The steps that fill the page are handed over as a function instead of being run here first.
  ExpectSheetScrollsToItsLastRow(Frame, "crops_sheet_scrolled", [&] {
    Frame.SetSelObject(&S.Block);
    Frame.Refresh();
  });
}
