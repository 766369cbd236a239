// The feed's property sheet: what it loads and renders for each kind of feed, what each field writes, the refused
// class changes, the colour dialog, the lock and the edit kept when the sheet is tidied up.
#include "frames/properties/feeds/frame_feed.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/app/feature_set.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_context.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_message_prompt.h"
#include "support/qt/widget_grab.h"
#include "frames/properties/frm_monthly_popup1.h"
#include "frames/properties/frm_monthly_popup2.h"
#include "frames/properties/monthly_popup_input.h"
#include "frames/properties/feeds/feed_scene.h"

namespace {

// Answers the colour dialog as a user who picks AColour and confirms.
class TColourPicker : public TDialogRunner {
public:
  // Registers itself as the application's dialog runner, and the destructor takes it out again, so
  // the picker answers dialogs for exactly as long as it is in scope.
  explicit TColourPicker(QColor AColour) : FColour(AColour) { SetDialogRunner(this); }
  ~TColourPicker() override { SetDialogRunner(nullptr); }
  // Copying is ruled out because the destructor of a copy would clear the registration while the
  // first picker is still in use.
  TColourPicker(const TColourPicker&) = delete;
  TColourPicker& operator=(const TColourPicker&) = delete;

  // The function that would run the dialog is left uncalled, so nothing waits for a user. The
  // answer is OK for any dialog class, and the name is kept for the test to check.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    Shown.push_back(AClassName);
    // The dialog is not passed in, so it is looked up among all living widgets. This works because
    // the sheet creates it before asking the runner to show it.
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* dialog = qobject_cast<QColorDialog*>(widget)) dialog->setCurrentColor(FColour);
    return TModalResult::mrOK;
  }

  std::vector<std::string> Shown;

private:
  QColor FColour;
};

class FrameFeedTest : public ::testing::Test {
protected:
  // A sheet showing AFeed, as the frame controller or the feeds list gives it; shown again, it refreshes as the
  // window's change notice refreshes it.
  void Show(TFeed* AFeed, bool ALocked = false) {
    // The lock and the feed are both set before the refresh, since the refresh works out the field
    // states from them.
    Frame.SetLocked(ALocked);
    Frame.SetSelObject(AFeed);
    Frame.Refresh();
  }

  // Declared before the sheet, so it is destroyed after it: members go in reverse order, and the
  // sheet never outlives the feeds it points to.
  TFeedScene S;
  TFrameFeed Frame;
};

TEST_F(FrameFeedTest, LoadsAConservedFeedAndWritesNothingBack) {
  S.Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  // Automatic buying is switched on so that filling the check box really changes it. A sheet that
  // took this for a click would write to the feed.
  S.Hay->SetAutoBuy(true);
  // -1 is how a missing crude protein is stored. The sheet must show it as missing, not as a
  // number.
  S.Hay->SetCrudeProtein(-1);
  // Set after the preparations, which are edits themselves. From here on, a write caused by
  // loading would clear the saved state or add an undo entry.
  S.Farm.SetSaved(true);
  const int entries = S.Env.UndoLog().GetCount();
  Show(S.Hay);
  EXPECT_TRUE(S.Farm.GetSaved());
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  EXPECT_TRUE(S.Hay->GetAutoBuy());

  EXPECT_EQ(Frame.Title().UID, 271);
  EXPECT_EQ(Frame.Title().GetPageName(), "");
  EXPECT_EQ(Frame.Title().GetObjectName(), "Hay");
  EXPECT_EQ(Frame.edtName->GetText(), "Hay");
  EXPECT_EQ(Frame.edtFeedType->GetText(), "Conservation");
  EXPECT_TRUE(Frame.edtFeedType->GetReadOnly());
  // The four standard units plus "kg" and "litres", which come from the scene's calf feeds. A unit
  // used by several feeds appears once.
  EXPECT_EQ(Frame.edtUnits->GetItems(),
            (std::vector<std::string>{"bales", "big bales", "kg", "litres", "tonnes", "tonnes DM"}));
  EXPECT_EQ(Frame.edtUnitSize->GetSuffix(), "kg/bale");
  EXPECT_EQ(Frame.edtYield->GetSuffix(), "bales/ha");
  EXPECT_EQ(Frame.edtCashPrice->GetSuffix(), "£/bale");
  EXPECT_EQ(Frame.edtCostPerHa->GetSuffix(), "£/ha");
  EXPECT_EQ(Frame.edtCostPerUnit->GetSuffix(), "£/bale");
  EXPECT_EQ(Frame.edtEnergy->GetSuffix(), "MJ/kgDM");
  EXPECT_EQ(Frame.edtEnergy->GetText(), S.Hay->GetME2().GetAsString());
  EXPECT_FLOAT_EQ(Frame.edtCashPrice->GetValue(), 60);
  EXPECT_TRUE(Frame.edtCashPrice->GetEllipsis());
  EXPECT_TRUE(Frame.edtCrudeProtein->GetIsMissing());
  EXPECT_TRUE(Frame.edtAutoBuy->isChecked());
  EXPECT_TRUE(Frame.cbxResidual->isChecked());
  EXPECT_EQ(Frame.edtPostHarvest->GetText(), "from crop finish");
  // The scene feeds hay to the farm in August, so the sheet reports it as in use.
  EXPECT_TRUE(Frame.lblInUse->isVisibleTo(&Frame));
  EXPECT_FALSE(Frame.lblNote->isVisibleTo(&Frame));
  EXPECT_EQ(Frame.pnlColor->GetCaption(), "Click here to edit...");

  const QImage image = GrabWidget(Frame, 340, 570, "frame_feed_conserved");
  // The colour swatch shows the feed's colour.
  const QRect swatch(Frame.pnlColor->mapTo(&Frame, QPoint(0, 0)), Frame.pnlColor->size());
  // Sampled six pixels in from the left edge at mid height. The swatch's place is mapped to the
  // sheet first, because the picture is of the whole sheet.
  EXPECT_EQ(PixelAt(image, swatch.left() + 6, swatch.center().y()), ToQColor(S.Hay->GetColor()));
}

TEST_F(FrameFeedTest, ACashCropShowsItsNoteAndTakesNoFeedingValues) {
  Show(S.Wheat);
  EXPECT_TRUE(Frame.lblNote->isVisibleTo(&Frame));
  EXPECT_EQ(Frame.lblNote->text().toStdString(), "Not available for feeding to animals.");
  // The list needs its type written out: the fields are handled here through their common base
  // TEditPanel.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{Frame.edtDryMatter, Frame.edtEnergy, Frame.edtUtilisation,
                                                               Frame.edtDigestibility, Frame.edtNDF,
                                                               Frame.edtCrudeProtein})
    EXPECT_FALSE(field->GetEnabled()) << field->GetCaption();
  EXPECT_TRUE(Frame.edtYield->GetEnabled());
  const QImage image = GrabWidget(Frame, 340, 570, "frame_feed_cash_crop");
  // The note is drawn in black somewhere across its line.
  const QRect note(Frame.lblNote->mapTo(&Frame, QPoint(0, 0)), Frame.lblNote->size());
  // Counting dark pixels proves that the text is really painted, which the label's visibility
  // alone does not. The limit of 50 keeps a few stray pixels from passing, without tying the test
  // to a font.
  int dark = 0;
  for (int x = note.left(); x < note.right(); ++x)
    for (int y = note.top(); y < note.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 80) ++dark;
  EXPECT_GT(dark, 50);
}

TEST_F(FrameFeedTest, ALockedSheetTakesNoInputAndNoColour) {
  // In place before the click further down, so that a dialog opened by mistake would be recorded
  // instead of waiting for a user.
  TFakeDialogRunner runner;
  Show(S.FeedCrop, true);
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{Frame.edtName, Frame.edtUnitSize, Frame.edtYield,
                                                               Frame.edtCashPrice})
    EXPECT_TRUE(field->GetReadOnly()) << field->GetCaption();
  EXPECT_FALSE(Frame.edtUnits->GetEnabled());
  // Disabled fields that are read-only show their values in grey.
  EXPECT_TRUE(Frame.edtDryMatter->GetReadOnly());
  EXPECT_FALSE(Frame.edtDryMatter->GetEnabled());
  EXPECT_FALSE(Frame.cbxResidual->isEnabled());
  EXPECT_EQ(Frame.pnlColor->GetCaption(), "");
  const QImage image = GrabWidget(Frame, 340, 570, "frame_feed_locked");
  // The dry matter's box holds grey text, not an empty face.
  const QRect box = Frame.edtDryMatter->geometry();
  const QPoint origin = Frame.edtDryMatter->mapTo(&Frame, QPoint(0, 0));
  // Counts pixels darker than the empty face, right of the caption and two pixels inside the box,
  // so that neither the caption nor the frame is taken for the value.
  int grey = 0;
  for (int y = origin.y() + 2; y < origin.y() + box.height() - 2; ++y)
    for (int x = origin.x() + Frame.edtDryMatter->FieldRect().Left + 2; x < origin.x() + box.width() - 2; ++x)
      if (qGray(image.pixel(x, y)) < 160) ++grey;
  EXPECT_GT(grey, 10);
  // Called directly, as a click on the panel would call it, so the handler itself has to respect
  // the lock.
  Frame.pnlColorClick();
  EXPECT_TRUE(runner.Shown().empty());
  // SetText goes round the keyboard, so the field does hold "Oats" for a moment. Validate must
  // still not write it to the feed.
  Frame.edtName->SetText("Oats");
  Frame.edtName->Validate();
  EXPECT_EQ(S.FeedCrop->GetName(), "Feed Crop 1");
}

TEST_F(FrameFeedTest, TheColourDialogSetsTheColour) {
  Show(S.Kale);
  {
    // The block ends this runner before the picker registers itself. If it lived on, its end could
    // take the picker's registration away.
    TFakeDialogRunner runner;
    runner.Answer("TColorDialog", TModalResult::mrCancel);
    Frame.pnlColorClick();
    EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TColorDialog"});
  }
  // Read after the cancelled dialog, so the comparison below concerns the confirmed choice alone.
  const TColour before = S.Kale->GetColor();
  TColourPicker picker(QColor(10, 20, 30));
  Frame.pnlColorClick();
  EXPECT_EQ(picker.Shown, std::vector<std::string>{"TColorDialog"});
  EXPECT_NE(S.Kale->GetColor(), before);
  // Red is in the lowest byte: 10 is 0A, 20 is 14 and 30 is 1E, which read from blue down to red
  // give 1E140A.
  EXPECT_EQ(S.Kale->GetColor(), 0x1E140Au);
}

TEST_F(FrameFeedTest, ClassChangesRefusedOnTheFarmOrAppliedAtOnce) {
  TFakeMessagePrompt prompt;
  // Without the diagnostic reports the class field is read-only, and none of the changes below
  // could be made.
  S.Env.Set().GetFeatures().DgnReports().SetActive(true);
  Show(S.Hay);
  ASSERT_FALSE(Frame.edtFeedType->GetReadOnly());
  // The items stand in the order of the class values, so a class can serve directly as the item
  // index.
  Frame.edtFeedType->SetItemIndex(fcCashCrop);
  Frame.edtFeedType->Validate();
  EXPECT_EQ(S.Hay->GetFeedClass(), fcConserved);
  // After a refusal the field has to go back to the feed's real class, or the sheet would show a
  // class the feed does not have.
  EXPECT_EQ(Frame.edtFeedType->GetItemIndex(), fcConserved);

  // This feed is grown on a block in the scene, which rules out a feed that is only bought. Hay
  // above was refused for being fed.
  Show(S.FeedCrop);
  Frame.edtFeedType->SetItemIndex(fcBought);
  Frame.edtFeedType->Validate();
  EXPECT_EQ(S.FeedCrop->GetFeedClass(), fcFeed);
  // An ASSERT, since the next lines index the first two messages.
  ASSERT_EQ(prompt.Shown().size(), 2u);
  EXPECT_EQ(prompt.Shown()[0].Text, "Hay cannot be made into a Cash Crop, as it is being fed on this farm.");
  EXPECT_EQ(prompt.Shown()[1].Text,
            "Feed Crop 1 cannot be made into a Buy-only Feed, as it is being produced on this farm.");

  // A forage crop made a conserved feed: bought at once, its note gone.
  Show(S.Kale);
  EXPECT_FALSE(Frame.edtAutoBuy->isVisibleTo(&Frame));
  EXPECT_EQ(Frame.edtCashPrice->GetCaption(), "Sell Price");
  Frame.edtFeedType->SetItemIndex(fcConserved);
  Frame.edtFeedType->Validate();
  EXPECT_EQ(S.Kale->GetFeedClass(), fcConserved);
  EXPECT_TRUE(S.Kale->GetPostHarvest());
  // Seen without another Show: an accepted change of class has to bring the other fields into line
  // by itself.
  EXPECT_TRUE(Frame.edtAutoBuy->isVisibleTo(&Frame));
  EXPECT_EQ(Frame.edtCashPrice->GetCaption(), "Buy/Sell Price");
  EXPECT_TRUE(Frame.edtCashPrice->GetEnabled());
  EXPECT_FALSE(Frame.lblNote->isVisibleTo(&Frame));
  // Still the two earlier messages, so the allowed change went through without one.
  EXPECT_EQ(prompt.Shown().size(), 2u);
}

TEST_F(FrameFeedTest, FieldsWriteTheirValues) {
  Show(S.FeedCrop);
  S.Farm.SetSaved(true);
  // Leaving a field without changing it must not write, or merely tabbing through the sheet would
  // mark the farm as changed.
  Frame.edtName->Validate();  // unchanged
  EXPECT_TRUE(S.Farm.GetSaved());
  Frame.edtName->SetText("lucerne");
  Frame.edtName->Validate();
  // The first letter is raised on the way into the feed, by the same rule that StoredName is
  // tested for.
  EXPECT_EQ(S.FeedCrop->GetName(), "Lucerne");

  // An empty field is a valid entry here and is stored as -1, the mark for a missing value, not as
  // 0 percent.
  Frame.edtCrudeProtein->SetText("");
  Frame.edtCrudeProtein->Validate();
  EXPECT_FLOAT_EQ(S.FeedCrop->GetCrudeProtein(), -1);
  EXPECT_TRUE(Frame.edtCrudeProtein->GetIsMissing());
  Frame.edtCrudeProtein->SetValue(18.5f);
  Frame.edtCrudeProtein->Validate();
  EXPECT_FLOAT_EQ(S.FeedCrop->GetCrudeProtein(), 18.5f);

  const struct {
    TNumPanel* field;
    float value;
    // A pointer to the getter of the matching property, so one loop can check that each field
    // writes its own value and not its neighbour's.
    float (TFeed::*read)() const;
  } kNumbers[] = {{Frame.edtUnitSize, 300, &TFeed::GetUnitSize},   {Frame.edtDryMatter, 45, &TFeed::GetDM},
                  {Frame.edtDigestibility, 72.5f, &TFeed::GetDigestibility},
                  {Frame.edtNDF, 41.5f, &TFeed::GetNDF},           {Frame.edtYield, 12.5f, &TFeed::GetDefYield},
                  {Frame.edtCostPerHa, 320, &TFeed::GetCostHa},    {Frame.edtCostPerUnit, 6.5f, &TFeed::GetCostUnit},
                  {Frame.edtCashPrice, 95, &TFeed::GetCashPriceAvg}};
  for (const auto& c : kNumbers) {
    SCOPED_TRACE(c.field->GetCaption());
    // SetValue fills the field as typing would, and Validate then writes it to the feed as leaving
    // the field would. Both are needed in this order.
    c.field->SetValue(c.value);
    c.field->Validate();
    EXPECT_FLOAT_EQ((S.FeedCrop->*c.read)(), c.value);
  }
  Frame.edtFeedDelay->SetAsInteger(14);
  Frame.edtFeedDelay->Validate();
  EXPECT_EQ(S.FeedCrop->GetFeedDelay(), 14);
  // Item 0 is the choice that does not count the delay from the crop's finish, so it stores false.
  Frame.edtPostHarvest->SetItemIndex(0);
  Frame.edtPostHarvest->Validate();
  EXPECT_FALSE(S.FeedCrop->GetPostHarvest());
  Frame.edtUnits->SetText("tonnes");
  Frame.edtUnits->Validate();
  EXPECT_EQ(S.FeedCrop->GetUnitName(), "tonnes");
  // The suffix is read after a new refresh, because it is worked out from the feed's unit:
  // "tonnes" gives "kg/tonne".
  Show(S.FeedCrop);
  EXPECT_EQ(Frame.edtUnitSize->GetSuffix(), "kg/tonne");

  Frame.cbxResidual->click();
  EXPECT_TRUE(S.FeedCrop->GetHasResidual());
  // The refresh lets the rules see the new residual flag. The field has to be enabled before a
  // value is entered.
  Show(S.FeedCrop);
  EXPECT_TRUE(Frame.edtResidual->GetEnabled());
  Frame.edtResidual->SetValue(1400);
  Frame.edtResidual->Validate();
  EXPECT_FLOAT_EQ(S.FeedCrop->GetResidual(), 1400);
  // The check is relative to the state found, so it does not depend on the default for a feed
  // crop.
  const bool autoBuy = S.FeedCrop->GetAutoBuy();
  Frame.edtAutoBuy->click();
  EXPECT_EQ(S.FeedCrop->GetAutoBuy(), !autoBuy);
}

// Energy and utilisation take one value for the year; a text that is not a number is refused with a message and
// changes nothing, and a series that varies shows its range and cannot be typed over.
TEST_F(FrameFeedTest, EnergyAndUtilisationTakeOneValueOrRefuseText) {
  TFakeMessagePrompt prompt;
  Show(S.Hay);
  Frame.edtEnergy->SetText("11.5");
  Frame.edtEnergy->Validate();
  EXPECT_FLOAT_EQ(S.Hay->GetME2().GetMean(), 11.5f);
  // One typed value goes to the whole year, so the series stays invariant and its mean is exactly
  // that value.
  EXPECT_TRUE(S.Hay->GetME2().GetInvariant());
  Frame.edtUtilisation->SetText("70");
  Frame.edtUtilisation->Validate();
  EXPECT_FLOAT_EQ(S.Hay->GetUtil2().GetMean(), 70);

  Frame.edtEnergy->SetText("eleven");
  Frame.edtEnergy->Validate();
  EXPECT_FLOAT_EQ(S.Hay->GetME2().GetMean(), 11.5f);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "\"eleven\" is not a number: the energy is left as it was.");
  // The refused text is replaced by the stored value, so the sheet does not go on showing
  // something the feed does not hold.
  EXPECT_EQ(Frame.edtEnergy->GetText(), S.Hay->GetME2().GetAsString());
  // The second character is the letter o. A lenient reader would stop there and store 8, so the
  // text has to be refused as a whole.
  Frame.edtUtilisation->SetText("8o");
  Frame.edtUtilisation->Validate();
  EXPECT_FLOAT_EQ(S.Hay->GetUtil2().GetMean(), 70);
  EXPECT_EQ(prompt.Shown().size(), 2u);

  // One month of the year is now 9 and the others 11.5. That is enough to make the series vary,
  // and the field shows a range instead of one number.
  S.Hay->GetME2().SetByMonth(1, 0, 9);
  Show(S.Hay);
  EXPECT_FALSE(S.Hay->GetME2().GetInvariant());
  EXPECT_NE(Frame.edtEnergy->GetText().find(" - "), std::string::npos);
  EXPECT_TRUE(Frame.edtEnergy->GetReadOnly());
  // If the typed 12 were written, it would flatten all twelve months and the mean would become 12.
  // An unchanged mean shows that the pattern survived.
  const float mean = S.Hay->GetME2().GetMean();
  Frame.edtEnergy->SetText("12");
  Frame.edtEnergy->Validate();
  EXPECT_FLOAT_EQ(S.Hay->GetME2().GetMean(), mean);
}

TEST_F(FrameFeedTest, MilkAndFixedCalfFeeds) {
  Show(S.Milk);
  EXPECT_EQ(Frame.edtEnergy->GetSuffix(), "MJ/litre");
  EXPECT_EQ(Frame.edtAutoBuy->text().toStdString(), "Use whole milk when needed");
  EXPECT_FALSE(Frame.edtCashPrice->isVisibleTo(&Frame));
  EXPECT_FALSE(Frame.edtDryMatter->GetEnabled());
  EXPECT_TRUE(Frame.edtName->GetReadOnly());

  Show(S.CalfMeal);
  EXPECT_TRUE(Frame.edtName->GetReadOnly());
  Frame.edtName->SetText("Pellets");
  Frame.edtName->Validate();
  EXPECT_EQ(S.CalfMeal->GetName(), "Calf Meal");
  // Renamed in the feed itself, since the sheet refuses it. Once the name is no longer one of the
  // fixed ones, the next refresh unlocks the field.
  S.CalfMeal->SetName("Calf Feed 1");
  Show(S.CalfMeal);
  EXPECT_FALSE(Frame.edtName->GetReadOnly());
  EXPECT_TRUE(Frame.edtCashPrice->isVisibleTo(&Frame));
}

TEST_F(FrameFeedTest, TheDiagnosticFeatureShowsTheColourValue) {
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  // Written with leading zeros in the caption, so the eight digits show the stored value and not a
  // colour name.
  S.Hay->SetColor(0x80FFFF);
  Show(S.Hay);
  EXPECT_EQ(Frame.pnlColor->GetCaption(), "$0080FFFF");
}

// An edit in progress is kept when the sheet is tidied up (another feed chosen, the page left).
TEST_F(FrameFeedTest, TidyUpKeepsAHalfTypedValue) {
  Show(S.Hay);
  Frame.resize(340, 570);
  // Keyboard focus needs a real, active window, unlike the other tests here. Activation comes from
  // the window system with a delay, hence the wait.
  Frame.show();
  Frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame));
  Frame.edtUnitSize->SetFocus();
  ASSERT_TRUE(Frame.edtUnitSize->Focused());
  // Typed into the inner editor and not validated, so the value is still just text. TidyUp is the
  // one step left that can bring it into the feed.
  Frame.edtUnitSize->Edit().setText("450");
  Frame.TidyUp();
  EXPECT_FLOAT_EQ(S.Hay->GetUnitSize(), 450);
  Frame.hide();
}

// The ellipsis buttons of Energy, Utilisation and Buy/Sell Price open the monthly popups with the field's settings.
TEST_F(FrameFeedTest, EllipsisButtonsOpenTheMonthlyPopups) {
  S.Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  Show(S.Hay);
  // The settings are copied out while the popup is open, so the checks afterwards do not touch a
  // popup that may be gone.
  struct TSeen {
    std::string caption, header;
    float min = 0, max = 0;
    int decimals = 0;
    const void* data = nullptr;
    const TCalendar* cal = nullptr;
  } seen;
  TPopupUser user([&](TMonthlyPopup& APopup) {
    // The whole record is replaced each time. data and cal are not in the list and so fall back to
    // null, which keeps a value of the previous popup from passing.
    seen = {APopup.windowTitle().toStdString(), APopup.FHeader, APopup.FMinVal, APopup.FMaxVal, APopup.FDecimals};
    // The yearly patterns and the dated prices open different popup classes, and each cast
    // succeeds for one of them. The calendar comes with dated prices alone.
    if (auto* pattern = dynamic_cast<TfrmMonthlyPopup2*>(&APopup)) seen.data = pattern->FData;
    if (auto* dated = dynamic_cast<TfrmMonthlyPopup1*>(&APopup)) {
      seen.data = dated->FData;
      seen.cal = dated->FCal;
    }
    return TModalResult::mrOK;
  });
  const struct {
    const char* name;
    std::function<void()> click;
    const char* popup;
    const char* header;
    float min, max;
    int decimals;
    // The address of the feed's own series. Comparing addresses shows that the popup edits the
    // feed directly and not a copy with equal numbers.
    const void* data;
  } kCases[] = {
      {"energy", [&] { Frame.edtEnergyEllipsisClick(); }, "TfrmMonthlyPopup2", "Energy  (MJME/kgDM)", 0, 1000, 1,
       &S.Hay->GetME2()},
      {"utilisation", [&] { Frame.edtUtilisationEllipsisClick(); }, "TfrmMonthlyPopup2", "Utilisation  (%)", 0, 100, 1,
       &S.Hay->GetUtil2()},
      {"price", [&] { Frame.edtCashPriceEllipsisClick(); }, "TfrmMonthlyPopup1", "Buy/Sell Price  (£/bale)", -1e10f,
       1e10f, 2, &S.Hay->GetCashPrices()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the list must hold exactly the one popup this button opened.
    user.Shown.clear();
    c.click();
    EXPECT_EQ(user.Shown, std::vector<std::string>{c.popup});
    EXPECT_EQ(seen.caption, "Hay");
    EXPECT_EQ(seen.header, c.header);
    EXPECT_FLOAT_EQ(seen.min, c.min);
    EXPECT_FLOAT_EQ(seen.max, c.max);
    EXPECT_EQ(seen.decimals, c.decimals);
    EXPECT_EQ(seen.data, c.data);
  }
  // The price case runs last, so seen still holds its popup, the one that sets a calendar.
  EXPECT_EQ(seen.cal, S.Hay->GetCal());
  EXPECT_TRUE(Frame.edtEnergy->GetEllipsis());
  EXPECT_TRUE(Frame.edtUtilisation->GetEllipsis());

  // A cash crop takes no energy: its button opens nothing.
  Show(S.Wheat);
  user.Shown.clear();
  // The handler is called although the field is disabled, so it has to check for itself that the
  // feed takes an energy.
  Frame.edtEnergyEllipsisClick();
  EXPECT_TRUE(user.Shown.empty());
}

// Cancel in the energy popup after three months were changed: every month back as it was; OK keeps them, and a
// pattern that now varies is read-only in the sheet.
TEST_F(FrameFeedTest, TheEnergyPopupsEditsAreUndoneOnCancelAndKeptOnOK) {
  Show(S.Hay);
  TAnnualSingle& energy = S.Hay->GetME2();
  // A copy of the twelve numbers, not a reference, since the popup changes the series itself.
  const std::array<float, 12> before = PatternOf(energy);
  TPopupUser user([&](TMonthlyPopup& APopup) {
    // The feed is suspended while the popup is open and has to be released on every way out, as
    // checked after the cancel.
    EXPECT_TRUE(S.Hay->GetSuspended());
    // Rows count from 0 and start in January, so rows 0, 5 and 9 are January, June and October.
    // Several months are changed to show that Cancel restores more than the last edit.
    EnterValue(APopup, 0, "8");
    EnterValue(APopup, 5, "9");
    EnterValue(APopup, 9, "11.5");
    APopup.btnCancelClick();
    return TModalResult::mrCancel;
  });
  Frame.edtEnergyEllipsisClick();
  EXPECT_EQ(PatternOf(energy), before);
  EXPECT_FALSE(S.Hay->GetSuspended());

  // Replaces the answer of the same popup user, so the next click on the button is handled by this
  // one.
  user.Act = [&](TMonthlyPopup& APopup) {
    EnterValue(APopup, 0, "8");
    EnterValue(APopup, 5, "9");
    APopup.btnOKClick();
    return TModalResult::mrOK;
  };
  Frame.edtEnergyEllipsisClick();
  EXPECT_FLOAT_EQ(energy.GetByMonth(1, 0), 8);
  EXPECT_FLOAT_EQ(energy.GetByMonth(6, 0), 9);
  // December was not edited and keeps the 10 that the scene gave hay, so OK stores the changed
  // months without smoothing the rest.
  EXPECT_FLOAT_EQ(energy.GetByMonth(12, 0), 10);
  Show(S.Hay);
  EXPECT_TRUE(Frame.edtEnergy->GetReadOnly());

  // The price popup over the feed's dated prices, cancelled: the prices stay.
  const float august = S.Hay->GetCashPrices().GetDailyByMonth(202508, 0);
  user.Act = [&](TMonthlyPopup& APopup) {
    // Here the rows follow the dated range, which starts in July 2025, so row 1 is August 2025 and
    // not February.
    EnterValue(APopup, 1, "99");
    // The new price is in the feed before the popup closes. Cancel therefore has to put the old
    // one back; it is not enough to drop the entry.
    EXPECT_FLOAT_EQ(S.Hay->GetCashPrices().GetDailyByMonth(202508, 0), 99);
    APopup.btnCancelClick();
    return TModalResult::mrCancel;
  };
  Frame.edtCashPriceEllipsisClick();
  EXPECT_FLOAT_EQ(S.Hay->GetCashPrices().GetDailyByMonth(202508, 0), august);
}

}  // namespace
