// The planning grid's crop sheet: the feeds it offers, the feed that renames the crop, a total yield on no area, the
// dates kept in order, a conserved feed's crop without regrassing, the totals' decimals, the cost note, and the
// window the planning view opens it in.
#include "frames/properties/frame_crop_properties1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/small/modal_form.h"
#include "frames/title/frame_title.h"
#include "platform/dialog/dialog_runner.h"
#include "support/qt/widget_grab.h"
#include "frames/properties/feeds/feed_scene.h"

namespace {

// Each test gets its own scene, a reference to the first crop of the plan's first pastoral block,
// and a sheet. Members are built in declaration order, so the scene must stay declared ahead of
// the crop reference and the sheet; it is then also destroyed last.
class FrameCropProperties1Test : public ::testing::Test {
protected:
  FrameCropProperties1Test() : Crop(*S.Plan().GetPastoralBlocks().GetBlock(0)->GetCrops().GetCrop(0)) {}

  // The sheet takes its values from the crop here, so a test that changes the crop directly has to
  // call this again before it reads the fields.
  void Show() {
    Sheet.SetSelObject(&Crop);
    Sheet.Refresh();
  }
  // Picks the item whose caption matches and then calls the validate handler by hand, as setting
  // the index is only half of a user's choice. A caption that is not in the list leaves the index
  // alone, and the handler still runs.
  void ChooseFeed(const std::string& ACaption) {
    const std::vector<std::string> items = Sheet.cbxFeedType->GetItems();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == ACaption) Sheet.cbxFeedType->SetItemIndex(static_cast<int>(i));
    Sheet.cbxFeedTypeValidate();
  }

  TFeedScene S;
  TCrop& Crop;
  TFrameCropProperties1 Sheet;
};

TEST_F(FrameCropProperties1Test, OffersTheGrownFeedsAndRenamesTheCropAfterOne) {
  Crop.SetName("Crop 1");
  Show();
  EXPECT_EQ(Sheet.Title().GetPageName(), "Crop Properties");
  const std::vector<std::string> items = Sheet.cbxFeedType->GetItems();
  EXPECT_EQ(std::find(items.begin(), items.end(), "Barley"), items.end()) << "a bought feed is not grown";
  EXPECT_NE(std::find(items.begin(), items.end(), "Kale"), items.end());
  EXPECT_EQ(Sheet.cbxFeedType->GetText(), "Feed Crop 1");

  ChooseFeed("Kale");
  EXPECT_EQ(Crop.GetFeed(), S.Kale);
  EXPECT_EQ(Crop.GetName(), "Kale");
  // Back to the first feed under a name that already contains "Kale", so the second choice has a
  // feed to change but no reason to rename.
  Crop.SetFeed(S.FeedCrop);
  Crop.SetName("Winter Kale");
  Show();
  ChooseFeed("Kale");
  EXPECT_EQ(Crop.GetFeed(), S.Kale);
  EXPECT_EQ(Crop.GetName(), "Winter Kale") << "a name holding the feed's caption stays";
}

TEST_F(FrameCropProperties1Test, TotalsDatesAndTheCostNote) {
  Show();
  // On 5 ha, 1.7 gives 8.5 and 2 gives 10, both with one decimal, while 2.4 gives 12 with none. A
  // total of exactly 10 therefore still belongs to the range with a decimal.
  const struct {
    float yield;  // per ha, on 5 ha
    const char* total;
  } kTotals[] = {{1.7f, "8.5"}, {2, "10.0"}, {2.4f, "12"}};
  for (const auto& c : kTotals) {
    SCOPED_TRACE(c.total);
    Sheet.edtYield->SetValue(c.yield);
    Sheet.edtYieldValidate();
    EXPECT_EQ(Sheet.edtTotalYield->GetText(), c.total);
  }
  // The reverse direction: a total of 30 over 5 ha must be stored as 6 per ha.
  Sheet.edtTotalYield->SetValue(30);
  Sheet.edtTotalYieldValidate();
  EXPECT_FLOAT_EQ(Crop.GetRawYieldPerHa(), 6);
  // With no area a total cannot be divided into a yield per ha, so the 50 entered below has to
  // leave the 6 from the previous step in place.
  Crop.SetArea(0);
  Show();
  EXPECT_TRUE(Sheet.lblZeroArea->isVisibleTo(&Sheet));
  Sheet.edtTotalYield->SetValue(50);
  Sheet.edtTotalYieldValidate();
  EXPECT_FLOAT_EQ(Crop.GetRawYieldPerHa(), 6) << "no area, no change";

  // Moving the start to 10 January 2026 must carry the end to 10 February, and the sheet must
  // write that end back into its own second date field as well as into the crop.
  Sheet.edtDate1->SetDate(EncodeDate(2026, 1, 10));
  Sheet.edtDate1Validate();
  EXPECT_DOUBLE_EQ(Crop.GetDate2(), IncMonth(EncodeDate(2026, 1, 10), 1));
  EXPECT_DOUBLE_EQ(Sheet.edtDate2->GetDate(), Crop.GetDate2());

  Crop.SetRegrassing(true);
  Show();
  EXPECT_EQ(Sheet.edtFollowedBy->GetText(), "New Pasture");
  // The note needs a cost; the rule itself is the shared crop rules'.
  ASSERT_EQ(Crop.GetProductionCostBest() + Crop.GetRegrassingCostBest(), 0);
  // With both costs at zero there is nothing to note, so the label stays hidden although
  // regrassing is set. The check box still mirrors the crop's setting but cannot be changed.
  EXPECT_FALSE(Sheet.lblRegrassing->isVisibleTo(&Sheet));
  EXPECT_EQ(Sheet.cbxCostApplies->isChecked(), Crop.GetCostApplies());
  EXPECT_FALSE(Sheet.cbxCostApplies->isEnabled());
}

TEST_F(FrameCropProperties1Test, AConservedFeedsCropIsNotFollowedByPasture) {
  Crop.SetRegrassing(true);
  // The sheet has not been given a crop yet, so this call also runs the handler without one. The
  // expectations below rest on the choice made after Show.
  ChooseFeed("Hay");
  Show();
  ChooseFeed("Hay");
  EXPECT_EQ(Crop.GetFeed(), S.Hay);
  EXPECT_FALSE(Crop.GetRegrassing());
  EXPECT_FALSE(Sheet.edtFollowedBy->isVisibleTo(&Sheet));
  const QImage image = GrabWidget(Sheet, 340, 360, "frame_crop_properties1");
  // The image covers the whole sheet, so points inside a child have to be mapped to the sheet's
  // coordinates before a pixel is read.
  const QPoint corner = Sheet.PanelBack->mapTo(&Sheet, QPoint(0, 0));
  EXPECT_EQ(PixelAt(image, corner.x(), corner.y() + 40), QColor(Qt::black)) << "the sheet's outline";
  const QPoint field = Sheet.edtArea->mapTo(&Sheet, QPoint(Sheet.edtArea->width() - 40, 10));
  EXPECT_EQ(PixelAt(image, field.x(), field.y()), QColor(Qt::white)) << "the area takes input";
}

// Answers the crop window as a user who reads it and closes it.
class TCropWindowUser : public TDialogRunner {
public:
  // The object is the installed dialog runner for exactly as long as it lives. The runner is held
  // by pointer, which is why copying is ruled out below.
  TCropWindowUser() { SetDialogRunner(this); }
  ~TCropWindowUser() override { SetDialogRunner(nullptr); }
  TCropWindowUser(const TCropWindowUser&) = delete;
  TCropWindowUser& operator=(const TCropWindowUser&) = delete;

  // Never calls the function it is handed. It records what the open form shows and answers mrOK at
  // once, so the test does not wait for input.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    ClassName = AClassName;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<TModalForm*>(widget)) {
        Title = form->windowTitle().toStdString();
        Size = form->size();
        // Shown stays null when the form holds no such sheet, which makes the comparison with the
        // crop fail instead of passing unnoticed.
        if (auto* sheet = form->findChild<TFrameCropProperties1*>()) Shown = sheet->GetCrop();
      }
    return TModalResult::mrOK;
  }

  std::string ClassName, Title;
  QSize Size;
  TCrop* Shown = nullptr;
};

TEST_F(FrameCropProperties1Test, ThePlanningViewsWindowShowsTheSheet) {
  // Must exist before the window is opened, or its ShowModal would not be the one to answer.
  TCropWindowUser user;
  ShowCropPropertiesWindow(Crop);
  EXPECT_EQ(user.ClassName, "TfrmCropProperties");
  EXPECT_EQ(user.Title, "Properties for " + Crop.GetName());
  EXPECT_EQ(user.Shown, &Crop);
  // The fixture's own sheet serves only as the source of the default size here; the window adds 5
  // pixels to it in each direction.
  EXPECT_EQ(user.Size, QSize(Sheet.GetDefaultWidth() + 5, Sheet.GetDefaultHeight() + 5));
}

}  // namespace
