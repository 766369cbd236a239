/*
 * Drives the paddock dialog with simulated mouse events and reads back the selection, the status
 * line, the buttons and single pixels. The fixture owns the paddocks and adds them to the form's
 * map; Show then sets the mode and lays out the tiles, which has to happen before Centre or Click
 * can aim at one. The tests go through the drag, shift and single selection modes, then the hint,
 * the ways of closing, resizing and a block without paddocks.
 */
#include "frames/paddocks/frm_paddock_select.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controls/base/custom_panel.h"
#include "model/land/paddock.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

namespace {

// The dialog at its design size over four paddocks of 4, 3.5, 5 and 2 ha (a grid of 2 × 2).
class PaddockDialogTest : public ::testing::Test {
protected:
  // Names count from 1 while tiles count from 0, so tile 3 is "Paddock 4" with 2 ha. The map is
  // given plain pointers; the paddocks stay owned by the fixture.
  explicit PaddockDialogTest(int ACount = 4) {
    const float areas[] = {4.0f, 3.5f, 5.0f, 2.0f};
    for (int i = 0; i < ACount; ++i) {
      Paddocks.push_back(std::make_unique<TPaddock>(nullptr));
      Paddocks.back()->SetName("Paddock " + std::to_string(i + 1));
      Paddocks.back()->SetArea(areas[i % 4]);
      Form.Map().Add(Paddocks.back()->GetName(), Paddocks.back().get());
    }
  }
  // The mode is set first because the status text depends on it. LayOut is called directly with
  // the paint box's size, as the form need not be shown yet and Centre reads the tile rectangles.
  void Show(TPdkMultiSelect AMode) {
    Form.SetMultiSelect(AMode);
    Form.ArrangePaddocks();
    Form.UpdateStatus();
    Form.Map().LayOut(Form.PaintBox1->width(), Form.PaintBox1->height());
  }
  // The middle of a tile in paint box coordinates, halves cut off. At the design size the grid
  // lines lie at x 0, 347, 694 and y 0, 260, 520, so tile 3 gives (520, 390).
  QPoint Centre(int ATile) {
    const TPaddockMapItem& tile = Form.Map().GetItem(ATile);
    return QPoint((tile.GetX1() + tile.GetX2()) / 2, (tile.GetY1() + tile.GetY2()) / 2);
  }
  // Press and release fall on the same point with no move between, so this can never turn into a
  // drag.
  void Click(int ATile, Qt::KeyboardModifiers AShift = {}) {
    QTest::mousePress(Form.PaintBox1, Qt::LeftButton, AShift, Centre(ATile));
    QTest::mouseRelease(Form.PaintBox1, Qt::LeftButton, AShift, Centre(ATile));
  }
  std::vector<bool> Selected() const {
    std::vector<bool> result;
    for (int i = 0; i < Form.Map().Count(); ++i) result.push_back(Form.Map().GetItem(i).GetSelected());
    return result;
  }
  std::string Status() const { return Form.lblStatus->text().toStdString(); }

  // Declared before Form, so the form and its map go first on destruction and the map's pointers
  // stay valid until then.
  std::vector<std::unique_ptr<TPaddock>> Paddocks;
  TfrmPaddockSelect Form;
};

// TEST_F needs a fixture without constructor arguments, so the count of 0 is passed on here.
class EmptyPaddockDialogTest : public PaddockDialogTest {
protected:
  EmptyPaddockDialogTest() : PaddockDialogTest(0) {}
};

TEST_F(PaddockDialogTest, DesignLayoutAndGrip) {
  EXPECT_EQ(Form.windowTitle().toStdString(), "Select Paddocks");
  EXPECT_EQ(Form.size(), QSize(695, 563));
  EXPECT_EQ(Form.PaintBox1->geometry(), QRect(0, 0, 695, 522));
  EXPECT_EQ(Form.pnlBottom->geometry(), QRect(0, 522, 695, 41));
  // The grip keeps one pixel free at the right and bottom: 683 + 11 = 694 of 695 and 551 + 11 =
  // 562 of 563. At 500 × 400 the same rule gives 500 - 12 = 488 and 400 - 12 = 388.
  EXPECT_EQ(Form.SizeGrip1->geometry(), QRect(683, 551, 11, 11));
  Form.show();
  Form.resize(500, 400);
  QApplication::processEvents();
  EXPECT_EQ(Form.SizeGrip1->geometry(), QRect(488, 388, 11, 11));
  // QRect::right() is the last column inside the rectangle, here 485, which leaves 14 pixels to
  // the form's edge.
  EXPECT_EQ(Form.btnCancel->geometry().right(), 500 - 15);
}

TEST_F(PaddockDialogTest, DragModeTogglesByClickAndSelectsByDrag) {
  Show(pmsDrag);
  EXPECT_EQ(Status(), "No Paddocks Selected.");
  // isHidden() tells whether the label itself was hidden; isVisible() would be false in any case
  // while the form is not shown.
  EXPECT_FALSE(Form.lblHint->isHidden());
  EXPECT_FALSE(Form.btnOK->isEnabled());
  EXPECT_FALSE(Form.btnClear->isEnabled());
  Click(0);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(Status(), "1 Paddock Selected, 4.0 ha");
  EXPECT_TRUE(Form.lblHint->isHidden());
  EXPECT_TRUE(Form.btnOK->isEnabled());
  Click(1);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, true, false, false}));
  Click(1);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));

  // A press on tile 3 toggles it on; a move of 5 pixels is still a click, past 5 a drag that selects tile 2 and
  // passes over tile 0 and tile 3 without deselecting them.
  const QPoint from = Centre(3);
  QTest::mousePress(Form.PaintBox1, Qt::LeftButton, {}, from);
  QTest::mouseMove(Form.PaintBox1, from + QPoint(5, 0));
  QTest::mouseMove(Form.PaintBox1, Centre(1));  // starts the drag; the next move selects
  QTest::mouseMove(Form.PaintBox1, Centre(2));
  QTest::mouseMove(Form.PaintBox1, Centre(0));
  QTest::mouseMove(Form.PaintBox1, Centre(3));
  QTest::mouseRelease(Form.PaintBox1, Qt::LeftButton, {}, Centre(3));
  // Tiles 0, 2 and 3 give 4 + 5 + 2 = 11 ha. Tile 1 stays out because the move onto it only
  // started the drag.
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(Status(), "3 Paddocks Selected, 11.0 ha");
  // After the release a move selects nothing.
  QTest::mouseMove(Form.PaintBox1, Centre(1));
  EXPECT_FALSE(Form.Map().GetItem(1).GetSelected());

  const QImage image = GrabWidget(Form, 695, 563, "paddock_select_drag");
  // Tile 1 is unselected and tile 0 selected, so these two samples tell the plain fill from the
  // selection fill.
  EXPECT_EQ(PixelAt(image, Centre(1).x(), Centre(1).y() + 20), QColor(197, 215, 185));
  EXPECT_EQ(PixelAt(image, Centre(0).x(), Centre(0).y() + 20), QColor(255, 255, 128));
  const TPaddockMapItem& tile = Form.Map().GetItem(3);
  // Black outline on the tile's edges, the highlight just inside its left and top edges.
  EXPECT_EQ(PixelAt(image, tile.GetX1(), tile.GetY1() + 40), QColor(0, 0, 0));
  EXPECT_EQ(PixelAt(image, tile.GetX2(), tile.GetY1() + 40), QColor(0, 0, 0));
  EXPECT_EQ(PixelAt(image, tile.GetX1() + 1, tile.GetY1() + 40), QColor(255, 255, 255));
  EXPECT_EQ(PixelAt(image, tile.GetX1() + 40, tile.GetY1() + 1), QColor(255, 255, 255));

  Form.btnClear->click();
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(Status(), "No Paddocks Selected.");
}

TEST_F(PaddockDialogTest, ShiftModeKeepsOneUnlessShiftOrCtrlIsHeld) {
  Show(pmsShift);
  Click(0);
  Click(2);
  // The second plain click replaced the first tile instead of adding to it.
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false}));
  Click(1, Qt::ControlModifier);
  Click(3, Qt::ShiftModifier);
  // Ctrl and Shift both add the clicked tile alone; Shift selects no range. The areas are 3.5 + 5
  // + 2 = 10.5 ha.
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(Status(), "3 Paddocks Selected, 10.5 ha");
  Click(3, Qt::ControlModifier);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true, true, false}));
  // A plain click on a selected tile leaves none, on another tile that tile alone.
  Click(1);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false}));
  Click(1);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false}));
  // A drag selects nothing outside pmsDrag.
  QTest::mousePress(Form.PaintBox1, Qt::LeftButton, {}, Centre(0));
  QTest::mouseMove(Form.PaintBox1, Centre(1));
  QTest::mouseMove(Form.PaintBox1, Centre(3));
  QTest::mouseRelease(Form.PaintBox1, Qt::LeftButton, {}, Centre(3));
  // Only the press counted: it replaced tile 1 with tile 0, and the moves over tiles 1 and 3
  // changed nothing.
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(PaddockDialogTest, NoneModeStatusAndTheOKButton) {
  Show(pmsNone);
  EXPECT_EQ(Status(), "No Paddock Selected.");
  Click(0);
  Click(1, Qt::ControlModifier);
  // Ctrl does not add in this mode; tile 1 takes the place of tile 0.
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false}));
  Click(1);
  // The click on the selected tile cleared it, and with nothing selected OK stays off until an
  // empty choice is allowed.
  EXPECT_FALSE(Form.btnOK->isEnabled());
  Form.SetAllowNone(true);
  Form.UpdateStatus();
  EXPECT_TRUE(Form.btnOK->isEnabled());
}

TEST_F(PaddockDialogTest, TheHintByMode) {
  const struct {
    TPdkMultiSelect mode;
    const char* hint;
    bool visible;
  } kCases[] = {
      {pmsShift, " \u2022 use Shift+click or Ctrl+click to select multiple paddocks.", true},
      {pmsDrag, " \u2022 to just define an area and not specific paddocks, click OK.", true},
      {pmsNone, "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hint);
    // A new form for each mode, filled by ShowModal itself; the fake runner answers for the user,
    // so no modal loop waits.
    TfrmPaddockSelect form;
    form.SetMultiSelect(c.mode);
    TFakeDialogRunner runner;
    runner.Answer("TfrmPaddockSelect", TModalResult::mrCancel);
    form.ShowModal();
    EXPECT_EQ(form.lblHint->text().toStdString(), c.hint);
    EXPECT_EQ(!form.lblHint->isHidden(), c.visible);
  }
}

TEST_F(PaddockDialogTest, ABorderLineSelectsNothing) {
  Show(pmsDrag);
  const TPaddockMapItem& tile = Form.Map().GetItem(1);
  // The left line of tile 1 is also the right line of tile 0, and neither tile takes a press on
  // it.
  QTest::mousePress(Form.PaintBox1, Qt::LeftButton, {}, QPoint(tile.GetX1(), Centre(1).y()));
  QTest::mouseRelease(Form.PaintBox1, Qt::LeftButton, {}, QPoint(tile.GetX1(), Centre(1).y()));
  EXPECT_EQ(Form.Map().SelCount(), 0);
}

TEST_F(PaddockDialogTest, OKCancelAndTheCloseBox) {
  Show(pmsDrag);
  Form.btnCancelClick();
  EXPECT_FALSE(Form.GetOK());
  Form.btnOKClick();
  EXPECT_TRUE(Form.GetOK());
  Form.show();
  QApplication::processEvents();
  // GetOK is true from the OK click above, so the false below can only come from closing the form.
  Form.close();
  EXPECT_FALSE(Form.GetOK());
}

TEST_F(PaddockDialogTest, ResizingRearrangesTheGrid) {
  Show(pmsDrag);
  EXPECT_EQ(Form.Map().GetRowCount(), 2);
  EXPECT_EQ(Form.Map().GetColCount(), 2);
  Form.show();
  Form.resize(201, 643);  // a drawing area of 201 × 602
  QApplication::processEvents();
  // 643 less the bottom panel's 41 leaves 602. The resize alone chose the new grid, as Show is not
  // called again.
  EXPECT_EQ(Form.Map().GetRowCount(), 4);
  EXPECT_EQ(Form.Map().GetColCount(), 1);
  GrabWidget(Form, 201, 643, "paddock_select_tall");
}

TEST_F(EmptyPaddockDialogTest, ABlockWithoutPaddocks) {
  Show(pmsDrag);
  EXPECT_EQ(Status(), "No Paddocks Selected.");
  // OK is on although SetAllowNone was not called: with no paddocks there is nothing that could be
  // selected.
  EXPECT_TRUE(Form.btnOK->isEnabled());
  const QImage image = GrabWidget(Form, 695, 563, "paddock_select_empty");
  // With four paddocks this point would lie inside tile 0; here it must not have the tile colour.
  EXPECT_NE(PixelAt(image, 300, 200), QColor(197, 215, 185));
}

}  // namespace
