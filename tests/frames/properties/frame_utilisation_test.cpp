// The utilisation patterns page: the farm's patterns beside the selected one's page, "(in use)" and Delete by use,
// the month grid with its edits, the lock and the name kept when the page is left.
#include "frames/properties/frame_utilisation.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/pages/page_cells.h"
#include "frames/properties/frame_utilisations.h"
#include "frames/title/frame_title.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/widget_grab.h"
#include "frames/properties/property_scene.h"

namespace {

using page_cells::Ask;
using page_cells::Edit;

// Dairy and Sheep are the two sides of every check on use: no block refers to Dairy, while the
// plan's first block uses Sheep.
class FrameUtilisationTest : public ::testing::Test {
protected:
  FrameUtilisationTest() {
    TUtilisationList& list = S.Farm.GetUtilisations();
    Dairy = &static_cast<TUtilisation&>(*list.AddItem());
    Dairy->SetName("Dairy");
    Sheep = &static_cast<TUtilisation&>(*list.AddItem());
    Sheep->SetName("Sheep");
    // Months count from 1 here, while the grid's rows count from 0. June is month 6 and so row 5;
    // its 0 is the one value that differs from 60.
    for (int m = 1; m <= 12; ++m) Sheep->SetByMonth(m, 60);
    Sheep->SetByMonth(6, 0);
    S.Plan().GetPastoralBlocks().GetBlock(0)->SetUtilisation(Sheep);
  }

  // A negative row asks for the column header, which is then read at row 0 of the header cells;
  // any other row is a data row, with 0 for January.
  std::string Text(TFrameUtilisation& AFrame, int ACol, int ARow) {
    return Ask(*AFrame.QuorReport, 0, ARow < 0 ? btColHeader : btData, ACol, ARow < 0 ? 0 : ARow)->Text();
  }

  TPropertyScene S;
  TUtilisation* Dairy = nullptr;
  TUtilisation* Sheep = nullptr;
};

TEST_F(FrameUtilisationTest, ThePageListsThePatternsAndShowsTheOneInUse) {
  TFrameUtilisations page;
  EXPECT_EQ(page.Title().GetPageName(), "Utilisation Patterns");
  EXPECT_EQ(page.Title().GetHelpPage(), "utilisations");
  page.SetSelObject(&S.Farm);
  page.Refresh();
  EXPECT_EQ(page.btnNew11->GetCaption(), "New Utilisation Pattern");
  auto* detail = dynamic_cast<TFrameUtilisation*>(page.GetSubFrame());
  ASSERT_NE(detail, nullptr);
  // Dairy was added first, so choosing Sheep shows that use decides and not the order of adding.
  EXPECT_EQ(page.GetSubObject(), Sheep) << "the first pattern in use is chosen";
  EXPECT_EQ(detail->GetUtilisation(), Sheep);
  EXPECT_TRUE(detail->lblInUse->isVisibleTo(detail));
  EXPECT_FALSE(page.btnDelete11->GetEnabled()) << "a pattern in use cannot be deleted";

  // The row is found by its caption, so the test does not depend on how the page orders its
  // patterns.
  for (int i = 0; i < page.MenuPanel1->Count(); ++i)
    if (page.MenuPanel1->Items(i)->GetCaption() == "Dairy") page.ItemSelect(page.MenuPanel1->Items(i));
  // If no row was called Dairy nothing was selected, and the checks below would still be looking
  // at Sheep.
  ASSERT_EQ(page.GetSubObject(), Dairy);
  // The same detail frame is read after the switch, so the page has to give it the new pattern and
  // not build another frame.
  EXPECT_FALSE(detail->lblInUse->isVisibleTo(detail));
  EXPECT_TRUE(page.btnDelete11->GetEnabled());
}

TEST_F(FrameUtilisationTest, TheMonthsShowAndTakeThePatternsValues) {
  TFrameUtilisation frame;
  frame.SetSelObject(Sheep);
  frame.Refresh();
  EXPECT_EQ(frame.Title().GetPageName(), "Properties");
  EXPECT_EQ(frame.edtName->GetText(), "Sheep");
  EXPECT_EQ(Text(frame, 0, -1), "Month");
  EXPECT_EQ(Text(frame, 1, -1), "Utilisation %");
  EXPECT_EQ(Text(frame, 0, 0), "Jan");
  EXPECT_EQ(Text(frame, 0, 11), "Dec");
  EXPECT_EQ(Text(frame, 1, 0), "60");
  EXPECT_EQ(Text(frame, 1, 5), "") << "0 shows blank";
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btData, 1, 0)->Color(), 0xFFFFFFu);
  const QImage image = GrabWidget(frame, 420, 420, "frame_utilisation");
  const QRect grid(frame.QuorReport->mapTo(&frame, QPoint(0, 0)), frame.QuorReport->size());
  // The image covers the whole frame, so the grid's own position is added before a point in the
  // right-hand column is read.
  EXPECT_EQ(PixelAt(image, grid.left() + grid.width() * 3 / 4 + 30, grid.top() + 25), QColor(Qt::white))
      << "a month's value cell";

  EXPECT_FALSE(Edit(*frame.QuorReport, 0, 0, 2, "70")) << "the month column takes no input";
  // Row 2 is March, so the value must land in month 3. February is checked as well, to catch a row
  // that is off by one.
  ASSERT_TRUE(Edit(*frame.QuorReport, 0, 1, 2, "75"));
  EXPECT_FLOAT_EQ(Sheep->GetByMonth(3), 75);
  EXPECT_FLOAT_EQ(Sheep->GetByMonth(2), 60);
}

TEST_F(FrameUtilisationTest, ALockedPageIsCreamAndTakesNoInput) {
  TFrameUtilisation frame;
  frame.SetLocked(true);
  frame.SetSelObject(Sheep);
  frame.Refresh();
  EXPECT_TRUE(frame.edtName->GetReadOnly());
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btData, 1, 0)->Color(), TFrameUtilisation::kLockedCellColour);
  // The edit is refused and the stored 60 stays, so the lock is more than a change of colour.
  EXPECT_FALSE(Edit(*frame.QuorReport, 0, 1, 2, "75"));
  EXPECT_FLOAT_EQ(Sheep->GetByMonth(3), 60);

  const QImage image = GrabWidget(frame, 420, 420, "frame_utilisation_locked");
  const QRect grid(frame.QuorReport->mapTo(&frame, QPoint(0, 0)), frame.QuorReport->size());
  // Somewhere in the value column of the first data rows the cream shows.
  bool cream = false;
  // The right half of the grid is searched down its first 80 pixels, in steps of 4 across, and the
  // search ends at the first cream pixel. Text, lines and row heights therefore do not matter.
  for (int y = grid.top(); y < grid.top() + 80 && !cream; ++y)
    for (int x = grid.center().x(); x < grid.right() && !cream; x += 4)
      cream = PixelAt(image, x, y) == QColor(255, 251, 240);
  EXPECT_TRUE(cream);
}

TEST_F(FrameUtilisationTest, ATypedNameIsKeptWhenThePageIsLeft) {
  TFrameUtilisation frame;
  frame.SetSelObject(Dairy);
  frame.Refresh();
  frame.edtName->SetText("Dairy Platform");
  // Validate is not called after the text is set, so TidyUp itself has to take up the pending
  // name.
  frame.TidyUp();
  EXPECT_EQ(Dairy->GetName(), "Dairy Platform");
}

}  // namespace
