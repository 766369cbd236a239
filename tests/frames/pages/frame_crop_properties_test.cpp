/*
 * Drives the crop properties page against a small real farm and checks both directions between
 * field and model. A test that plays the user sets a field's value and then calls its Validate,
 * which writes the crop; a test that changes the crop directly calls Page.Refresh before reading
 * the fields. The fixture builds the farm, its feeds and one crop, and shows that crop, so each
 * test starts from a filled page. The comment box differs from the other fields: its text reaches
 * the crop when the box is left or the page is tidied up. The last test carries the edits through
 * a saved file into a second farm and a second page.
 */
#include "frames/pages/frame_crop_properties.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include "common/day_number.h"
#include "common/series/missing_single.h"
#include "controls/base/bevel_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/paddocks/frm_paddock_select.h"
#include "frames/paddocks/paddock_select.h"
#include "model/calendar/calendar.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_pointer_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/dialog/dialog_runner.h"
#include "support/navigator_farm.h"
#include "support/qt/widget_grab.h"
#include "page_scene.h"

namespace {

double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

// Answers the paddock dialog with OK and nothing selected.
class TNoPaddocksRunner : public TDialogRunner {
public:
  // The runner is registered for as long as the object lives, so its scope decides which dialogs
  // it answers.
  TNoPaddocksRunner() { SetDialogRunner(this); }
  ~TNoPaddocksRunner() override { SetDialogRunner(nullptr); }
  // A copy's destructor would clear the registration while the first object was still in use.
  TNoPaddocksRunner(const TNoPaddocksRunner&) = delete;
  TNoPaddocksRunner& operator=(const TNoPaddocksRunner&) = delete;
  // The callback that would run the real dialog is left uncalled, so the test doesn't wait for a
  // user.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    Shown = AClassName;
    return TModalResult::mrOK;
  }
  std::string Shown;
};

// The farm "Home" (run July 2025 to June 2026) whose 30-hectare block "Flats" holds the crop
// "Turnips 1" of Turnips on 5 ha from 1 to 31 March 2026 at 8 tonnes/ha; the farm's feeds are Kale, Turnips,
// Barley (a cash crop), Pasture Silage (conserved) and Meal (bought).
class CropPageTest : public ::testing::Test {
protected:
  // Farm and Block are references bound in the initialiser list, each from the member before it;
  // the feeds must exist before the crop that uses them.
  CropPageTest()
      : Farm(navigator_farm::AddFarm(Scene.Env.Set(), "Home")),
        Block(*static_cast<TPastoralBlock*>(Farm.GetPlan()->GetPastoralBlocks().GetItem(0))) {
    Block.SetArea(30);
    TFeedList& feeds = Farm.GetFeeds();
    // The list is emptied first so that positions are known: Kale is item 0 of the page's feed
    // box, which later tests rely on.
    feeds.Clear();
    Kale = &feeds.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
    Turnips = &feeds.AddFeed("Turnips", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 500, 0, 0, 0);
    Barley = &feeds.AddFeed("Barley", fcCashCrop, "tonnes", 1000, 85, 12, 100, 80, 30, 6, 300, 900, 20, 0, 0);
    Silage = &feeds.AddFeed("Pasture Silage", fcConserved, "bales", 400, 35, 10, 80, 70, 45, 30, 60, 0, 10, 0, 0);
    feeds.AddFeed("Meal", fcBought, "kg", 1, 88, 12, 80, 80, 30, 5, 250, 500, 0, 0, 0);
    Crop = &AddCrop("Turnips 1", Turnips, Day(2026, 3, 1), Day(2026, 3, 31));
    Show(*Crop);
  }
  // The crop gets 5 ha at 8 tonnes/ha, a total of 40. It is added to the block's list, and the
  // caller gets a reference to it there.
  TCrop& AddCrop(const std::string& AName, TFeed* AFeed, double ADate1, double ADate2) {
    auto& crop = *static_cast<TCrop*>(Block.GetCrops().AddItem());
    crop.SetFeed(AFeed);
    crop.SetName(AName);
    crop.SetDate1(ADate1);
    crop.SetDate2(ADate2);
    crop.SetArea(5);
    crop.SetRawYieldPerHa(8);
    crop.ResolvePaddocks();
    return crop;
  }
  // Selecting the crop is followed by a refresh, so the fields can be read straight afterwards.
  void Show(TCrop& ACrop) {
    Page.SetSelObject(&ACrop);
    Page.Refresh();
  }
  // The paddock joins the block, not a crop; a test puts it in the crop's own paddock list when it
  // wants it chosen.
  TPaddock& AddPaddock(const std::string& AName, float AArea) {
    auto& paddock = *static_cast<TPaddock*>(Block.GetPaddocks().AddItem());
    paddock.SetName(AName);
    paddock.SetArea(AArea);
    return paddock;
  }

  // The order of these members matters: Farm is made from Scene and Block from Farm, and Page,
  // declared last, is destroyed before the farm whose crop it shows.
  TPageScene Scene;
  TFarm& Farm;
  TPastoralBlock& Block;
  TFeed* Kale = nullptr;
  TFeed* Turnips = nullptr;
  TFeed* Barley = nullptr;
  TFeed* Silage = nullptr;
  TCrop* Crop = nullptr;
  TFrameCropProperties Page;
};

TEST_F(CropPageTest, FieldsReadTheCrop) {
  EXPECT_EQ(Page.Title().GetPageName(), "Crop Properties");
  // Meal is missing because it is a bought feed; the others keep the farm's order.
  EXPECT_EQ(Page.cbxFeedType->GetItems(), (std::vector<std::string>{"Kale", "Turnips", "Barley", "Pasture Silage"}));
  EXPECT_EQ(Page.cbxFeedType->GetText(), "Turnips");
  EXPECT_EQ(Page.edtName->GetText(), "Turnips 1");
  // Both end days count, so 1 to 31 March is 31 days.
  EXPECT_EQ(Page.edtDays->GetAsInteger(), 31);
  EXPECT_EQ(Page.edtFollowedBy->GetText(), "Another Crop");
  EXPECT_EQ(Page.edtYield->GetSuffix(), "tonnes DM/ha");
  EXPECT_EQ(Page.edtTotalYield->GetText(), "40");
  EXPECT_EQ(Page.edtCropCost->GetCaption(), "Crop Cost $");
  EXPECT_EQ(Page.lblOverride->text().toStdString(), "Actual");
  EXPECT_TRUE(Page.cbxActual->isHidden());
  // Date In may go back to six months before the run starts, while Date Out stops at the run's
  // last day.
  EXPECT_EQ(Page.edtDate1->GetMin(), Day(2025, 1, 1));
  EXPECT_EQ(Page.edtDate2->GetMax(), Day(2026, 6, 30));
  EXPECT_EQ(Page.lblEventHeader->text().toStdString(), Crop->GetDisplayName());
  EXPECT_TRUE(Page.edtActualCrop->GetText().empty());

  // Totals show a decimal only up to 10.
  const struct {
    float yield;
    const char* want;
  } kTotals[] = {{1.7f, "8.5"}, {24, "120"}};
  for (const auto& t : kTotals) {
    Crop->SetRawYieldPerHa(t.yield);
    Page.Refresh();
    EXPECT_EQ(Page.edtTotalYield->GetText(), t.want);
  }

  // A conserved feed is never followed by new pasture: the field goes and the flag with it.
  Crop->SetRegrassing(true);
  Page.Refresh();
  EXPECT_EQ(Page.edtFollowedBy->GetText(), "New Pasture");
  Crop->SetFeed(Silage);
  // This refresh also writes to the model: showing the conserved feed clears the flag set above,
  // as the check on GetRegrassing proves.
  Page.Refresh();
  EXPECT_TRUE(Page.edtFollowedBy->isHidden());
  EXPECT_FALSE(Crop->GetRegrassing());

  // A cash crop shows 100 % dry matter, disabled.
  Crop->SetFeed(Barley);
  Page.Refresh();
  EXPECT_EQ(Page.edtDryMatter->GetText(), "100");
  EXPECT_FALSE(Page.edtDryMatter->GetEnabled());
  EXPECT_FALSE(Page.edtTotalUtilised->GetEnabled());

  const QImage image = GrabWidget(Page, 420, 300, "crop_properties");
  const QRect header(Page.pnlEventHeader->mapTo(&Page, QPoint(0, 0)), Page.pnlEventHeader->size());
  // The bevel is light along the top and left and dark along the bottom and right. The grey levels
  // 233 and 157 are the 0xE9 and 0x9D of the two colours checked below; 224 is the face inside the
  // edge.
  EXPECT_EQ(PixelAt(image, header.left() + 60, header.top()), QColor(233, 233, 233));
  EXPECT_EQ(PixelAt(image, header.left() + 60, header.bottom()), QColor(157, 157, 157));
  EXPECT_EQ(PixelAt(image, header.left(), header.top() + 10), QColor(233, 233, 233));
  EXPECT_EQ(PixelAt(image, header.right(), header.top() + 10), QColor(157, 157, 157));
  EXPECT_EQ(PixelAt(image, header.left() + 2, header.top() + 2), QColor(224, 224, 224));
  EXPECT_EQ(Page.pnlEventHeader->GetBevelShadowColor(), 0x9D9D9Du);
  EXPECT_EQ(Page.pnlEventHeader->GetBevelHighlightColor(), 0xE9E9E9u);
}

TEST_F(CropPageTest, DaysAndDates) {
  const struct {
    const char* name;
    std::function<void(TFrameCropProperties&)> edit;
    double date1;
    double date2;
  } kCases[] = {
      {"30 days",
       [](TFrameCropProperties& APage) {
         // The first day counts, so 30 days from 1 March end on 30 March: Date Out is Date In plus
         // the days less one.
         APage.edtDays->SetValue(30);
         APage.edtDays->Validate();
       },
       Day(2026, 3, 1), Day(2026, 3, 30)},
      {"past the run's end",
       [](TFrameCropProperties& APage) {
         // 400 days would run into 2027, so Date Out stops at the run's last day, 30 June 2026.
         APage.edtDays->SetValue(400);
         APage.edtDays->Validate();
       },
       Day(2026, 3, 1), Day(2026, 6, 30)},
      {"no days",
       [](TFrameCropProperties& APage) {
         // Zero is not taken as a length, and both dates stay as they were.
         APage.edtDays->SetValue(0);
         APage.edtDays->Validate();
       },
       Day(2026, 3, 1), Day(2026, 3, 31)},
      {"date in past date out",
       [](TFrameCropProperties& APage) {
         // 10 April is past the Date Out of 31 March, which moves to a month after the new Date
         // In.
         APage.edtDate1->SetDate(Day(2026, 4, 10));
         APage.edtDate1->Validate();
       },
       Day(2026, 4, 10), Day(2026, 5, 10)},
      {"date out before date in",
       [](TFrameCropProperties& APage) {
         // 20 February is before the Date In of 1 March, which moves to a month before the new
         // Date Out.
         APage.edtDate2->SetDate(Day(2026, 2, 20));
         APage.edtDate2->Validate();
       },
       Day(2026, 1, 20), Day(2026, 2, 20)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The dates are put back for each case, and the page refreshed, so that no edit builds on the
    // one before.
    Crop->SetDate1(Day(2026, 3, 1));
    Crop->SetDate2(Day(2026, 3, 31));
    Page.Refresh();
    c.edit(Page);
    EXPECT_EQ(Crop->GetDate1(), c.date1);
    EXPECT_EQ(Crop->GetDate2(), c.date2);
    // The days follow whichever date moved: 20 January to 20 February, for example, gives 32.
    EXPECT_EQ(Page.edtDays->GetAsInteger(), Crop->GetDays());
    // A future crop stays planned.
    EXPECT_FALSE(Crop->GetActual());
  }
}

TEST_F(CropPageTest, AFeedNamesTheCropUnlessItsNameHasIt) {
  const struct {
    const char* name;
    const char* other;  // another crop of the block, or none
    const char* want;
  } kCases[] = {
      {"Kale 2", nullptr, "Kale 2"},
      {"Turnips 1", nullptr, "Kale"},
      {"Turnips 1", "Kale", "Kale 2"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + (c.other ? " beside " + std::string(c.other) : ""));
    // Emptying the list also removes the fixture's crop, so the rest of the loop uses the crop
    // that AddCrop returns and not the Crop member.
    Block.GetCrops().Clear();
    if (c.other) AddCrop(c.other, Kale, Day(2025, 9, 1), Day(2025, 9, 30));
    TCrop& crop = AddCrop(c.name, Turnips, Day(2026, 3, 1), Day(2026, 3, 31));
    Show(crop);
    // Item 0 is Kale; the choice reaches the crop at Validate.
    Page.cbxFeedType->SetItemIndex(0);
    Page.cbxFeedType->Validate();
    EXPECT_EQ(crop.GetFeed(), Kale);
    EXPECT_EQ(crop.GetName(), c.want);
  }
}

TEST_F(CropPageTest, YieldsAreaAndCosts) {
  // 60 tonnes over 5 ha are stored as 12 tonnes/ha; the crop keeps the yield per hectare, not the
  // total.
  Page.edtTotalYield->SetValue(60);
  Page.edtTotalYield->Validate();
  EXPECT_FLOAT_EQ(Crop->GetRawYieldPerHa(), 12);
  Page.edtArea->SetValue(0);
  Page.edtArea->Validate();
  EXPECT_FLOAT_EQ(Crop->GetArea(), 0);
  EXPECT_EQ(Page.edtArea->GetFieldFont().Color, 0x0000FFu);
  // With no area a typed total is ignored.
  Page.edtTotalYield->SetValue(90);
  Page.edtTotalYield->Validate();
  EXPECT_FLOAT_EQ(Crop->GetRawYieldPerHa(), 12);

  Page.edtActualCrop->SetValue(250);
  Page.edtActualCrop->Validate();
  EXPECT_FALSE(Crop->GetProductionCostActual().GetMissing());
  EXPECT_FLOAT_EQ(Crop->GetProductionCostActual().GetValue(), 250);
  // Emptied, the field stands for no actual cost.
  Page.edtActualCrop->SetIsMissing(true);
  Page.edtActualCrop->Validate();
  EXPECT_TRUE(Crop->GetProductionCostActual().GetMissing());

  // A crop starting on the run's first day, or going on from the same crop on the same strip, has no crop cost of
  // its own.
  EXPECT_TRUE(Page.edtCropCost->GetEnabled());
  // This crop starts on the run's first day, 1 July 2025. The next one has the same feed and
  // starts on 1 September, the day after this one ends, so the two cover both reasons for a
  // disabled cost.
  TCrop& first = AddCrop("Kale 1", Kale, Day(2025, 7, 1), Day(2025, 8, 31));
  TCrop& next = AddCrop("Kale 2", Kale, Day(2025, 9, 1), Day(2025, 10, 31));
  for (TCrop* crop : {&first, &next}) {
    SCOPED_TRACE(crop->GetName());
    Show(*crop);
    EXPECT_FALSE(Page.edtCropCost->GetEnabled());
    EXPECT_TRUE(Page.edtCropCost->GetText().empty());
  }
  // The loop left the second crop on the page. The edit below must go to the first, which is the
  // one growing in July 2025.
  Show(first);

  // Every edit of a current crop marks it actual.
  Farm.GetCalendar().SetMonitoring(true);
  Farm.GetCalendar().SetCurrent1Code(202507);
  EXPECT_FALSE(first.GetActual());
  Page.edtYield->SetValue(6);
  Page.edtYield->Validate();
  EXPECT_TRUE(first.GetActual());
}

TEST_F(CropPageTest, PaddocksAndPaddockMode) {
  EXPECT_FALSE(Page.edtArea->GetEllipsis());
  TPaddock& a = AddPaddock("A", 6);
  AddPaddock("B", 4);
  // The button for choosing paddocks appears once the block has some, and the page notices them on
  // a refresh.
  Page.Refresh();
  EXPECT_TRUE(Page.edtArea->GetEllipsis());
  EXPECT_FALSE(Page.edtArea->GetReadOnly());

  // Choosing no paddock leaves the area and the place alone.
  Crop->SetMapPos1(3);
  {
    // The inner block ends the runner's registration before the rest of the test.
    TNoPaddocksRunner runner;
    Page.edtAreaEllipsisClick();
    EXPECT_EQ(runner.Shown, "TfrmPaddockSelect");
  }
  EXPECT_FLOAT_EQ(Crop->GetArea(), 5);
  EXPECT_FLOAT_EQ(Crop->GetMapPos1(), 3);

  // With a paddock of its own the crop's area can no longer be typed, whereas paddocks that merely
  // exist in the block leave the field open.
  static_cast<TPaddockPointerList*>(Crop->GetPaddocks())->Add(&a);
  Page.Refresh();
  EXPECT_TRUE(Page.edtArea->GetReadOnly());

  // Paddock mode shows the paddock selector and hides the cost fields; leaving the mode reverses
  // both.
  Page.SetPaddockMode(true);
  EXPECT_FALSE(Page.FPaddockSelect->isHidden());
  // The fields are of different classes, so each is cast to QWidget* to give the list one element
  // type.
  for (QWidget* cost : {static_cast<QWidget*>(Page.edtCropCost), static_cast<QWidget*>(Page.edtActualCrop),
                        static_cast<QWidget*>(Page.edtRegrassingCost), static_cast<QWidget*>(Page.edtActualRegrass),
                        static_cast<QWidget*>(Page.edtTotalCost), static_cast<QWidget*>(Page.lblModel),
                        static_cast<QWidget*>(Page.lblOverride)})
    EXPECT_TRUE(cost->isHidden());
  // Paddock A of 6 ha is counted; B is in the block but was not chosen for the crop.
  EXPECT_EQ(Page.FPaddockSelect->FBottom->GetCaption(), "1 Paddocks, 6.0 ha");
  GrabWidget(Page, 420, 300, "crop_properties_paddocks");
  Page.SetPaddockMode(false);
  EXPECT_TRUE(Page.FPaddockSelect->isHidden());
  EXPECT_FALSE(Page.edtCropCost->isHidden());
}

TEST_F(CropPageTest, TheCommentIsWrittenWhenLeftOrTidiedUpOnlyWhenTyped) {
  Crop->SetComment("old");
  Page.Refresh();
  EXPECT_EQ(Page.edtComment->toPlainText().toStdString(), "old");
  // Not typed into: tidying up writes nothing over a comment changed elsewhere.
  Crop->SetComment("elsewhere");
  Page.TidyUp();
  EXPECT_EQ(Crop->GetComment(), "elsewhere");

  Page.Refresh();
  // Changing the text marks it as typed but writes nothing yet; the exit handler called below does
  // that.
  Page.edtComment->setPlainText("sown late");
  EXPECT_EQ(Crop->GetComment(), "elsewhere");
  Page.edtCommentExit();
  EXPECT_EQ(Crop->GetComment(), "sown late");

  // This text is still pending, as the box is not left again, so TidyUp has to write it.
  Page.edtComment->setPlainText("grazed twice");
  Page.TidyUp();
  EXPECT_EQ(Crop->GetComment(), "grazed twice");

  Page.SetLocked(true);
  Page.Refresh();
  EXPECT_TRUE(Page.edtComment->isReadOnly());
  EXPECT_TRUE(Page.edtName->GetReadOnly());
}

// What the page writes is the crop's: a farm saved after edits on the page and opened again shows the same values.
TEST_F(CropPageTest, EditsSurviveASavedAndReopenedFarm) {
  AddPaddock("A", 6);
  AddPaddock("B", 4);
  Page.Refresh();
  Page.cbxFeedType->SetItemIndex(0);
  Page.cbxFeedType->Validate();
  Page.edtDate1->SetDate(Day(2026, 2, 1));
  Page.edtDate1->Validate();
  // 45 days from 1 February take the 28 of February and 17 of March, so Date Out becomes 17 March
  // 2026.
  Page.edtDays->SetValue(45);
  Page.edtDays->Validate();
  Page.SetPaddockMode(true);
  // Index 1 is paddock B of 4 ha, which is why the reopened page shows an area of 4.0 and not the
  // 5 ha the crop began with.
  static_cast<TPaddockPointerList*>(Crop->GetPaddocks())->Add(Block.GetPaddocks().GetPaddock(1));
  Page.edtComment->setPlainText("sown late");
  // The typed comment must reach the crop before the farm is saved.
  Page.TidyUp();

  const std::string path = Scene.Env.Root() + "/crop-page.tvx";
  Farm.SaveToFile(path);
  TFarm& copy = Scene.Env.Set().AddFarm();
  copy.LoadFromFile(path);
  auto& block = *static_cast<TPastoralBlock*>(copy.GetPlan()->GetPastoralBlocks().GetItem(0));
  ASSERT_EQ(block.GetCrops().GetCount(), 1);
  // A new page takes its values from the loaded crop, so nothing left in the first page's fields
  // can make the checks pass.
  TFrameCropProperties page;
  page.SetPaddockMode(true);
  page.SetSelObject(block.GetCrops().GetItem(0));
  page.Refresh();
  EXPECT_EQ(page.cbxFeedType->GetText(), "Kale");
  // Choosing Kale also renamed the crop, since "Turnips 1" does not contain the feed's name.
  EXPECT_EQ(page.edtName->GetText(), "Kale");
  EXPECT_EQ(page.edtDate1->GetDate(), Day(2026, 2, 1));
  EXPECT_EQ(page.edtDate2->GetDate(), Day(2026, 3, 17));
  EXPECT_EQ(page.edtDays->GetAsInteger(), 45);
  EXPECT_EQ(page.FPaddockSelect->FBottom->GetCaption(), "1 Paddocks, 4.0 ha");
  EXPECT_EQ(page.edtArea->GetText(), "4.0");
  EXPECT_EQ(page.edtComment->toPlainText().toStdString(), "sown late");
}

}  // namespace
