// The block-area check's window: its rows and total, the title, hint and OK after edits and clicks, OK and Cancel,
// its size by the rows and the virtual screen, and the check run through the window by the dialog runner.
#include "frames/properties/frm_block_area.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "controls/grid/quor_report.h"
#include "frames/base/header_image.h"
#include "model/core/plan.h"
#include "model/land/block_area_check.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "property_scene.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Hill Farm's pastoral blocks River Flats (60 ha) and Back Hill (40 ha) against a registered farm area of 120 ha.
class FrmBlockAreaTest : public ::testing::Test {
protected:
  FrmBlockAreaTest() {
    S.Cloud.HasModel = true;
    S.Cloud.FarmArea = 120;
    FCheck.SetCaption(TBlockAreaCheck::kEditArea);
  }
  TPastoralBlock& Block(int ARow) {
    return static_cast<TPastoralBlock&>(*S.Plan().GetPastoralBlocks().GetBlock(ARow));
  }
  std::string Title() const { return FForm.Panel1->text().toStdString(); }
  std::string Hint() const { return FForm.lblHint2->text().toStdString(); }

  TPropertyScene S;
  TBlockAreaCheck FCheck;
  TfrmBlockArea FForm{FCheck};
};

TEST_F(FrmBlockAreaTest, RowsHintsAndOKFollowTheCheck) {
  FForm.SetPlan(&S.Plan());
  EXPECT_EQ(FForm.QuorReport1->GetGroups(0).Data().RowCount(), 2);
  EXPECT_EQ(FForm.QuorReport1->GetGroups(0).Total().RowCount(), 1);
  EXPECT_EQ(Title(), "Total farm area should be 120 ha.");
  EXPECT_EQ(Hint(), "Edit areas, or click on a block name to increase its area by 20 ha.");
  EXPECT_FALSE(FForm.btnOK->isEnabled());

  FForm.AreaEdited(1, 30);
  EXPECT_FLOAT_EQ(Block(1).GetArea(), 30);
  EXPECT_EQ(Hint(), "Edit areas, or click on a block name to increase its area by 30 ha.");

  FForm.BlockNameClicked(0);
  EXPECT_FLOAT_EQ(Block(0).GetArea(), 90);
  EXPECT_EQ(Title(), "Edit Area");
  EXPECT_EQ(Hint(), "");
  EXPECT_TRUE(FForm.btnOK->isEnabled());
  FForm.btnOK->click();
  EXPECT_TRUE(FCheck.GetOK());
}

// Cancel and the close picture leave the check's OK false, also with the areas in line.
TEST_F(FrmBlockAreaTest, CancelAndTheClosePictureLeaveOKFalse) {
  Block(0).SetArea(80);
  FForm.SetPlan(&S.Plan());
  ASSERT_TRUE(FForm.btnOK->isEnabled());
  FForm.btnCancel->click();
  EXPECT_FALSE(FCheck.GetOK());
  FForm.imgClose->OnMouseUp(false);
  EXPECT_FALSE(FCheck.GetOK());
  EXPECT_EQ(FForm.result(), QDialog::Rejected);
}

// 400 pixels wide and as tall as the grid without scrolling, the header, the footer and 30 pixels; a short virtual
// screen cuts it to its bottom less 45 pixels.
TEST_F(FrmBlockAreaTest, TheWindowTakesTheHeightOfItsRows) {
  FForm.SetPlan(&S.Plan());
  const int want = FForm.QuorReport1->MinHeightWithoutScrolling() + 71 + 39 + 30;
  EXPECT_EQ(FForm.width(), 400);
  EXPECT_EQ(FForm.height(), want);
  EXPECT_GT(FForm.QuorReport1->MinHeightWithoutScrolling(), 3 * 20);

  TFakeScreen shortScreen(1920, 1080, TWindowBounds{0, 20, 1920, want});
  FForm.SetPlan(&S.Plan());
  EXPECT_EQ(FForm.height(), want + 20 - 45);
}

TEST_F(FrmBlockAreaTest, TheWindowAsDrawn) {
  FForm.SetPlan(&S.Plan());
  const QImage image = GrabWidget(FForm, FForm.width(), FForm.height(), "frm_block_area");
  EXPECT_EQ(PixelAt(image, 0, 0), kBlack);
  EXPECT_EQ(PixelAt(image, FForm.width() - 1, FForm.height() - 1), kBlack);
  EXPECT_EQ(PixelAt(image, 10, 12), QColor(0, 128, 0));  // the title bar
  // The block names are blue.
  const QRect grid(1, 72, 200, FForm.height() - 72 - 40);
  EXPECT_GT(CountPixels(image, grid, QColor(0, 0, 255)), 20);
}

// Through the check: the window shows only where the check needs it; an OK answer counts only while OK is enabled.
TEST_F(FrmBlockAreaTest, TheCheckShowsTheWindowThroughTheDialogRunner) {
  TBlockAreaWindow window;
  SetBlockAreaDialog(&window);
  TFakeDialogRunner runner;
  runner.Answer("TfrmBlockArea", TModalResult::mrOK);
  EXPECT_FALSE(TBlockAreaCheck::Execute(TBlockAreaCheck::kEditArea, Block(0)));
  ASSERT_EQ(runner.Shown().size(), 1u);

  Block(0).SetArea(80);
  EXPECT_TRUE(TBlockAreaCheck::Execute(TBlockAreaCheck::kEditArea, Block(0)));  // in line: no window
  Block(0).SetArea(70);
  runner.Answer("TfrmBlockArea", TModalResult::mrCancel);
  EXPECT_FALSE(TBlockAreaCheck::Execute(TBlockAreaCheck::kEditArea, Block(0)));
  EXPECT_EQ(runner.Shown().size(), 2u);

  S.Cloud.HasModel = false;
  EXPECT_TRUE(TBlockAreaCheck::Execute(TBlockAreaCheck::kEditArea, Block(0)));
  EXPECT_EQ(runner.Shown().size(), 2u);
  SetBlockAreaDialog(nullptr);
}

}  // namespace
