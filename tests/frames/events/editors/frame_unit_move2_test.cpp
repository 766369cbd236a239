// The farmlet-move editor on Farm B (farmlets Hill, Flat and River): the "To" list, the header for column 9, the
// prices by ownership and source, the locked list and a move whose farmlets are gone.
#include "frames/events/editors/frame_unit_move2.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <vector>

#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/list/event_editor_registry.h"
#include "model/events/unit_move2.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/qt/widget_grab.h"
#include "support/transfer_farms.h"

namespace {

using TStrings = std::vector<std::string>;

// Fixture that pairs the transfer farms with one editor. The members are built in declaration
// order, so the clock, palette and fake screen exist before the editor does.
class FrameUnitMove2Test : public ::testing::Test, public TTransferFarms {
protected:
  // The body runs after the members are built, so Palette is complete when the global pointer is
  // set to it.
  FrameUnitMove2Test() {
    SetGlobalPalette(&Palette);
    RegisterEventEditors(GetEventEditors());
    Editor.resize(380, 343);
  }
  // Clears the global pointer while Palette still exists; the members are destroyed only after
  // this body.
  ~FrameUnitMove2Test() override { SetGlobalPalette(nullptr); }

  // A move of Ewe Hoggets from farmlet ASource to ADest.
  TUnitMove2& Move(int ASource, int ADest) {
    // The cast relies on AddEvent creating the class whose ClassInfo it is given.
    auto& move = *static_cast<TUnitMove2*>(EweHoggetsB->GetEvents().AddEvent(&TUnitMove2::ClassInfo()));
    move.SetEventDate(EncodeDate(2025, 10, 1));
    move.SetDestIndex(ADest);
    move.SourceIndex = ASource;
    // Refreshed last, once the date and both farmlets are set.
    EweHoggetsB->GetEvents().RefreshSets();
    return move;
  }

  TFakeClock Clock{EncodeDate(2025, 11, 20) + 0.5};
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFrameUnitMove2 Editor;
};

}  // namespace

TEST_F(FrameUnitMove2Test, TheToListLeavesOutTheSourceUnlessItIsTheDestination) {
  // Farmlets count from 0, so this is a move from Flat (1) to River (2).
  TUnitMove2& move = Move(1, 2);
  Editor.SetSelCol(9);
  Editor.SetSelObject(&move);
  EXPECT_EQ(Editor.edtSourceUnit->GetText(), "Flat");
  // Rows are not farmlet indices once the source is left out: River is row 1 here but farmlet 2.
  EXPECT_EQ(Editor.edtDestUnit->GetItems(), (TStrings{"Hill", "River"}));
  EXPECT_EQ(Editor.edtDestUnit->GetText(), "River");
  EXPECT_EQ(Editor.lblEventHeader->text().toStdString(), "Move From Flat");
  EXPECT_EQ(Editor.edtSourceUnit->GetReadOnlyColor(), B.GetPlan()->GetFarmlets().GetUnit(1)->TreeColor());
  const QImage image = GrabWidget(Editor, 380, 343, "frame_unit_move2");
  // The point is mapped to the editor's coordinates because the grab covers the whole editor, not
  // just the field.
  const QPoint from = Editor.edtSourceUnit->mapTo(&Editor, QPoint(Editor.edtSourceUnit->width() - 20, 10));
  EXPECT_EQ(PixelAt(image, from.x(), from.y()), ToQColor(B.GetPlan()->GetFarmlets().GetUnit(1)->TreeColor()));

  Editor.edtDestUnit->SetText("Hill");
  Editor.edtDestUnit->Validate();
  EXPECT_EQ(move.GetDestIndex(), 0);

  // The lock reaches a move that is already shown, without a Refresh.
  Editor.SetLocked(true);
  EXPECT_TRUE(Editor.edtDestUnit->GetReadOnly());
}

TEST_F(FrameUnitMove2Test, AMoveIntoItsOwnSourceListsEveryFarmlet) {
  TUnitMove2& stay = Move(1, 1);  // the run finds the mob in Flat, where it starts
  Editor.SetSelObject(&stay);
  // Source and destination are both 1, so Flat stays in the list as the current choice.
  EXPECT_EQ(Editor.edtDestUnit->GetItems(), (TStrings{"Hill", "Flat", "River"}));
}

TEST_F(FrameUnitMove2Test, PricesByOwnershipAndSource) {
  TUnitMove2& move = Move(0, 1);
  Editor.SetSelObject(&move);
  EXPECT_FALSE(Editor.edtActualPricePerHead->isHidden());
  // The source changes on the move itself, behind the editor, so a Refresh has to follow.
  move.SetSource1(psTransfer);
  Editor.Refresh();
  EXPECT_FLOAT_EQ(Editor.edtPricePerHead->GetValue(), 0);
  EXPECT_TRUE(Editor.edtActualPricePerHead->GetReadOnly()) << "not from the store";
  // Ownership belongs to the mob, not to the move, and hides the field that was only read-only
  // before.
  EweHoggetsB->SetOwnership(osGrazedOn);
  Editor.Refresh();
  EXPECT_TRUE(Editor.edtActualPricePerHead->isHidden());
  EXPECT_TRUE(Editor.lblModel->isHidden());
}

TEST_F(FrameUnitMove2Test, AMoveWhoseFarmletIsGoneShowsBlankFields) {
  // Only 0 to 2 exist, so 7 is no farmlet. Source 1 is still there, yet both fields go blank.
  TUnitMove2& move = Move(1, 7);
  Editor.SetSelObject(&move);
  EXPECT_EQ(Editor.edtSourceUnit->GetText(), "");
  EXPECT_TRUE(Editor.edtDestUnit->GetItems().empty());
  EXPECT_EQ(Editor.edtDestUnit->GetText(), "");
}
