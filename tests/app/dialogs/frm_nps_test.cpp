/*
 * Takes the survey dialog through its pages: a score, the reasons for it, an optional comment and
 * the thanks. The tags come from a canned reply, the requests sent are kept for inspection, and
 * page changes wait on fake timers that the tests advance by hand. Grid clicks are checked both by
 * calling the handlers with column and row and by sending mouse clicks to positions found in a
 * grabbed image. The last test goes through the static entry points instead, and checks what they
 * store in the settings.
 */
#include "app/dialogs/frm_nps.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/cloud_status.h"
#include "common/app/tovrel_persist.h"
#include "common/app/version_info.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_survey_connect.h"
#include "support/fake_timer_factory.h"
#include "support/qt/mouse_input.h"
#include "support/qt/widget_grab.h"
#include "support/temp_settings_store.h"

namespace {

// Two positive and five negative reasons.
const char* const kNPSReply =
    R"([{"IsPositive": true, "TagID": 3, "Tag": "Feed budgets"}, {"IsPositive": true, "TagID": 17, "Tag": "Reports"},)"
    R"({"IsPositive": false, "TagID": 21, "Tag": "Speed"}, {"IsPositive": false, "TagID": 22, "Tag": "Price"},)"
    R"({"IsPositive": false, "TagID": 23, "Tag": "Support"}, {"IsPositive": false, "TagID": 24, "Tag": "Training"},)"
    R"({"IsPositive": false, "TagID": 25, "Tag": "Ease of use"}])";

// Gives every test a signed-in cloud user, a connection that answers with the tags above, and fake
// timers, clock and cursor.
class NPSDialogTest : public ::testing::Test {
protected:
  NPSDialogTest() {
    FCloud.SetUserID(42);
    SetCloudStatus(&FCloud);
    FConnect.Reply = kNPSReply;
  }
  // The global status points at a member, so it is cleared here, before the members are destroyed.
  ~NPSDialogTest() override { SetCloudStatus(nullptr); }

  // The methods of the requests sent, with their paths.
  std::vector<std::string> Requests() const {
    // Keeps the part of the address from its last slash, giving entries such as "GET /tags".
    std::vector<std::string> sent;
    for (const auto& request : FConnect.Sent)
      sent.push_back(request.Method + " " + request.URL.substr(request.URL.rfind('/')));
    return sent;
  }
  // The visible page's object name.
  static std::string Page(const TfrmNPS& ADialog) {
    // The dialog itself is never shown in these tests, so isVisible would be false for all pages;
    // isVisibleTo asks whether the page would show if the dialog did.
    for (QWidget* page : {ADialog.pnlScore, ADialog.pnlTags, ADialog.pnlCustom, ADialog.pnlThanks})
      if (page->isVisibleTo(&ADialog)) return page->objectName().toStdString();
    return "";
  }

  TTempSettingsStore FStore{"tovrel_nps_dialog"};
  TFakeCloudStatus FCloud;
  TFakeSurveyConnect FConnect;
  TFakeTimerFactory FTimers;
  TFakeBusyCursor FCursor;
  TFakeClock FClock{46000.5};
};

TEST_F(NPSDialogTest, AScoreDrawsItsCircleAndLeadsToItsReasons) {
  TfrmNPS dialog;
  // The connection must be set before Initialise, which sends the tags request.
  dialog.Data().SetConnect(&FConnect);
  ASSERT_TRUE(dialog.Initialise());
  EXPECT_EQ(Page(dialog), "pnlScore");
  // Integer division makes the middle 378, so the buttons start at 257 and 499.
  EXPECT_EQ(dialog.btnLater->x(), (878 - 121) / 2 - 121);
  EXPECT_EQ(dialog.btnNever->x(), (878 - 121) / 2 + 121);
  GrabWidget(dialog, TfrmNPS::kClientWidth, TfrmNPS::kClientHeight, "nps_score_page");
  dialog.ScoreClick(8);
  const QImage image = GrabWidget(dialog, TfrmNPS::kClientWidth, TfrmNPS::kClientHeight, "nps_score_8");
  // Navy only in the column of 8 (columns of equal width across the inner 878 pixels, from x = 1).
  int navyIn = 0;
  int navyOut = 0;
  QPoint centre;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 185; y < 460; ++y)
      if (PixelAt(image, x, y) == QColor(0, 0, 0x80)) {
        // With 12 columns, column 8 takes x from 587 to 659: (587 - 1) * 12 / 878 is 8, while 586
        // still gives 7.
        const int col = (x - 1) * 12 / 878;
        ++(col == 8 ? navyIn : navyOut);
        // Sums the navy points; divided by their number below, this gives the middle of the circle
        // as a place to click.
        centre += QPoint(x, y);
      }
  // An assertion, since the count is used as a divisor below.
  ASSERT_GT(navyIn, 50);
  EXPECT_EQ(navyOut, 0);
  EXPECT_EQ(PixelAt(image, 0, 0), QColor(Qt::black));
  // The grid lies flat on the page: white up to its right and bottom edges, the black frame beyond.
  EXPECT_EQ(PixelAt(image, 878, 300), QColor(Qt::white));
  EXPECT_EQ(PixelAt(image, 400, 460), QColor(Qt::white));
  EXPECT_EQ(PixelAt(image, 879, 300), QColor(Qt::black));
  // Clicks on the grid: the circle one column to the left, then the navy one again.
  centre /= navyIn;
  // The point was found in dialog coordinates, but the click is given in those of the grid.
  const QPoint inGrid = dialog.rptScore->mapFrom(&dialog, centre);
  // 878 / 12 is 73 pixels, one column to the left, which lands on 7.
  ClickThroughWindow(*dialog.rptScore, inGrid - QPoint(878 / 12, 0));
  EXPECT_EQ(dialog.Data().GetScore(), 7);
  ClickThroughWindow(*dialog.rptScore, inGrid);
  EXPECT_EQ(dialog.Data().GetScore(), 8);
  // The page turns 200 after a click and not at once, so the score can still be changed, here from
  // 8 to 7 and back.
  FTimers.AdvanceAll(199);
  EXPECT_EQ(Page(dialog), "pnlScore");
  FTimers.AdvanceAll(1);
  EXPECT_EQ(Page(dialog), "pnlTags");
  EXPECT_EQ(dialog.lblTagCaption->text().toStdString(), "What features do you value the most?");
  TQuorReportBand& tags = dialog.rptTags->GetGroups(0).Data();
  // Four tag columns with a gap on either side of each make 9. Each row of tags takes six grid
  // rows below one leading row, so the three tags here, two from the reply and the custom one,
  // need 7.
  EXPECT_EQ(tags.ColCount(), 9);
  EXPECT_EQ(tags.RowCount(), 7);
  // Tags stand in the odd columns, so column 3 holds the second tag, index 1.
  dialog.TagClick(3, 2);  // "Reports"
  EXPECT_TRUE(dialog.Data().Positive().GetTag(1).Selected);
  const QImage tagsImage = GrabWidget(dialog, TfrmNPS::kClientWidth, TfrmNPS::kClientHeight, "nps_tags_page");
  bool green = false;
  for (int x = 0; x < tagsImage.width() && !green; ++x)
    for (int y = 120; y < 460 && !green; ++y) green = PixelAt(tagsImage, x, y) == QColor(0x80, 0xFF, 0x80);
  EXPECT_TRUE(green) << "the selected tag in light green";
  EXPECT_EQ(PixelAt(tagsImage, 878, 300), QColor(Qt::white));
  EXPECT_EQ(PixelAt(tagsImage, 400, 460), QColor(Qt::white));
  dialog.TagClick(2, 2);  // a gap
  dialog.TagClick(3, 0);  // the line above a box
  EXPECT_EQ(dialog.Data().Positive().GetTag(0).Selected, false);
  dialog.btnTagsOK->click();
  EXPECT_EQ(Page(dialog), "pnlThanks");
  GrabWidget(dialog, TfrmNPS::kClientWidth, TfrmNPS::kClientHeight, "nps_thanks_page");
  EXPECT_EQ(Requests(), (std::vector<std::string>{"GET /tags", "POST /responses"}));
  EXPECT_NE(FConnect.Sent[1].Body.find("\"score\": 8"), std::string::npos);
  // The answer carries the tag's ID from the reply, 17, and not its index.
  EXPECT_NE(FConnect.Sent[1].Body.find("\"tags\": [17]"), std::string::npos);
  EXPECT_EQ(dialog.Status(), npOK);
}

TEST_F(NPSDialogTest, TagGridPlacesFourTagsARowWithGapsBetween) {
  TfrmNPS dialog;
  dialog.Data().SetConnect(&FConnect);
  ASSERT_TRUE(dialog.Initialise());
  // A 6 leads to the negative reasons, where 8 and 9 lead to the positive ones.
  dialog.ScoreClick(6);
  FTimers.AdvanceAll(200);
  EXPECT_EQ(dialog.lblTagCaption->text().toStdString(),
            "What was missing or disappointing in your experience with Tovrel?");
  TQuorReportBand& grid = dialog.rptTags->GetGroups(0).Data();
  EXPECT_EQ(grid.ColCount(), 9);
  // Five negative tags and the custom one fill two rows: 1 + 2 * 6 = 13.
  EXPECT_EQ(grid.RowCount(), 13);
  TNPSTagList& negative = dialog.Data().Negative();
  // This takes tag positions, not grid cells: column 1 of row 1 is index 1 * 4 + 1 = 5, the custom
  // tag added after the five from the reply. Column 2 would be index 6, past the end, and gives
  // null.
  EXPECT_EQ(negative.GetByColRow(1, 1), &negative.GetTag(5));
  EXPECT_EQ(negative.GetByColRow(2, 1), nullptr);
  // Grid cell (3, 8) is the same tag: (3 - 1) / 2 = 1 across and (8 - 1) / 6 = 1 down.
  EXPECT_EQ(dialog.TagAt(3, 8), &negative.GetTag(5));
  EXPECT_EQ(dialog.TagAt(5, 8), nullptr);
  EXPECT_EQ(dialog.TagAt(4, 2), nullptr);
  dialog.TagClick(3, 8);
  // Row 1 already belongs to the box, unlike row 0, so this selects "Speed".
  dialog.TagClick(1, 1);
  const QImage image = GrabWidget(dialog, TfrmNPS::kClientWidth, TfrmNPS::kClientHeight, "nps_tags_negative");
  bool red = false;
  for (int x = 0; x < image.width() && !red; ++x)
    for (int y = 120; y < 460 && !red; ++y) red = PixelAt(image, x, y) == QColor(0xFF, 0x8C, 0x8C);
  EXPECT_TRUE(red) << "selected tags in light red";
  // The last gap column draws no edge: no box stands to its right.
  EXPECT_EQ(dialog.TagAt(9, 2), nullptr);
  for (int y = 125; y < 455; ++y) ASSERT_EQ(PixelAt(image, 878, y), QColor(Qt::white)) << y;
  // The custom tag ticked: the custom page, whose memo becomes the comment.
  dialog.btnTagsOK->click();
  EXPECT_EQ(Page(dialog), "pnlCustom");
  dialog.memCustom->setPlainText("a b\nc \"d\"/e");
  GrabWidget(dialog, TfrmNPS::kClientWidth, TfrmNPS::kClientHeight, "nps_custom_page");
  // Set only now, because the tags request had to succeed first.
  FConnect.OK = false;  // the answer's upload fails
  dialog.btnCustomOKClick();
  EXPECT_EQ(Page(dialog), "pnlThanks");
  ASSERT_EQ(FConnect.Sent.size(), 2u);
  // The line break becomes a comma, and the quotes and the slash are dropped.
  EXPECT_NE(FConnect.Sent[1].Body.find(R"("additionalComment": "a b,c de")"), std::string::npos)
      << FConnect.Sent[1].Body;
  // Only "Speed" is listed; the custom tag has no ID here and is represented by the comment.
  EXPECT_NE(FConnect.Sent[1].Body.find(R"("tags": [21])"), std::string::npos) << FConnect.Sent[1].Body;
  EXPECT_EQ(dialog.Status(), npError);
  FTimers.AdvanceAll(1999);
  // A failed upload still thanks the user; the error status lasts until the thanks page's timer
  // fires at 2000 and sets npOK.
  EXPECT_EQ(dialog.Status(), npError);
  FTimers.AdvanceAll(1);
  EXPECT_EQ(dialog.Status(), npOK);
}

TEST_F(NPSDialogTest, EightTagsFillTwoRows) {
  // Seven tags from the reply and the custom one make exactly eight, the case where rounding up
  // could add an empty third row.
  FConnect.Reply = R"([{"IsPositive": true, "TagID": 1, "Tag": "a"}, {"IsPositive": true, "TagID": 2, "Tag": "b"},)"
                   R"({"IsPositive": true, "TagID": 3, "Tag": "c"}, {"IsPositive": true, "TagID": 4, "Tag": "d"},)"
                   R"({"IsPositive": true, "TagID": 5, "Tag": "e"}, {"IsPositive": true, "TagID": 6, "Tag": "f"},)"
                   R"({"IsPositive": true, "TagID": 7, "Tag": "g"}])";
  TfrmNPS dialog;
  dialog.Data().SetConnect(&FConnect);
  ASSERT_TRUE(dialog.Initialise());
  dialog.ScoreClick(9);
  FTimers.AdvanceAll(200);
  // Index 7 is the fourth tag of the second row: column 2 * 3 + 1 = 7, and grid rows 7 and up
  // belong to that row.
  EXPECT_EQ(dialog.TagAt(7, 9), &dialog.Data().Positive().GetTag(7));
  EXPECT_TRUE(dialog.TagAt(7, 9)->Custom);
  EXPECT_EQ(dialog.rptTags->GetGroups(0).Data().RowCount(), 13);
}

TEST_F(NPSDialogTest, LaterAndNeverCloseAtOnce) {
  {
    TfrmNPS dialog;
    dialog.Data().SetConnect(&FConnect);
    ASSERT_TRUE(dialog.Initialise());
    dialog.btnLater->click();
    EXPECT_EQ(dialog.Status(), npLater);
  }
  {
    TfrmNPS dialog;
    dialog.Data().SetConnect(&FConnect);
    ASSERT_TRUE(dialog.Initialise());
    dialog.btnNever->click();
    EXPECT_EQ(dialog.Status(), npNever);
  }
  // Putting the survey off sends nothing beyond the tags request; refusing it also posts a
  // deferral.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"GET /tags", "GET /tags", "POST /deferrals"}));
  EXPECT_EQ(FConnect.Sent[2].Body, R"({ "userId": 42, "productId": 0, "version": ")" + GetVersionString() + "\"}");
}

TEST_F(NPSDialogTest, TheOfferShowsTheSurveyOnlyWhenItsTagsLoad) {
  TFakeDialogRunner runner;
  GetPersist().SetAsInt("NPSSessionCount", 10);
  // Offline, or a failed tags request: nothing shown, nothing stored.
  FCloud.SetOffline(true);
  // Run creates its own dialog, so the fake connection cannot be handed over through Data() as in
  // the other tests.
  EXPECT_EQ(TfrmNPS::Run(nullptr, nullptr), npError);
  FCloud.SetOffline(false);
  FConnect.OK = false;
  EXPECT_EQ(TfrmNPS::Run(nullptr, nullptr), npError);
  // The request now succeeds but its reply cannot be parsed, which counts as a failure too.
  FConnect.Reply = "not json";
  FConnect.OK = true;
  EXPECT_EQ(TfrmNPS::Run(nullptr, nullptr), npError);
  EXPECT_TRUE(runner.Shown().empty());
  EXPECT_EQ(GetPersist().GetAsInt("NPSSessionCount"), 10);
  EXPECT_EQ(GetPersist().GetAsInt("NPSLastDate"), 0);
  EXPECT_FALSE(GetPersist().GetAsBool("NPSBlocked"));

  // Shown, "Don't ask me again": blocked, and the on-demand survey still opens and changes nothing.
  FConnect.Reply = kNPSReply;
  // Run does not give out its dialog, so the callback looks for it among the top-level windows.
  runner.OnShow("TfrmNPS", [] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = dynamic_cast<TfrmNPS*>(widget)) dialog->btnNever->click();
  });
  runner.Answer("TfrmNPS", TModalResult::mrCancel);
  // The runner answers mrCancel, yet the result is npNever: it follows the button pressed and not
  // the modal result.
  EXPECT_EQ(TfrmNPS::Run(nullptr, nullptr), npNever);
  EXPECT_TRUE(GetPersist().GetAsBool("NPSBlocked"));
  // Once blocked, the offer returns no value at all, which callers can tell from npError.
  EXPECT_FALSE(TfrmNPS::Run(nullptr, nullptr).has_value());
  // Shown centred on the screen (kept inside its work area where it does not fit).
  QPoint shownAt(-1, -1);
  runner.OnShow("TfrmNPS", [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = dynamic_cast<TfrmNPS*>(widget)) shownAt = dialog->pos();
  });
  runner.Answer("TfrmNPS", TModalResult::mrCancel);
  TfrmNPS::RunDiagnostic(nullptr, nullptr);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const int centredX = area.x() + (area.width() - TfrmNPS::kClientWidth) / 2;
  const int centredY = area.y() + (area.height() - TfrmNPS::kClientHeight) / 2;
  // If the dialog is 80 wider than the work area, centring would start it 40 to the left of the
  // area, so it is placed 4 inside the edge instead.
  EXPECT_EQ(shownAt.x(), centredX >= area.x() ? centredX : area.x() + 4);
  EXPECT_EQ(shownAt.y(), centredY >= area.y() ? centredY : area.y() + 4);
  // Two showings in all: the failed offers and the blocked one added none.
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmNPS", "TfrmNPS"}));
  EXPECT_TRUE(GetPersist().GetAsBool("NPSBlocked"));
  EXPECT_EQ(GetPersist().GetAsInt("NPSSessionCount"), 10);
}

}  // namespace
