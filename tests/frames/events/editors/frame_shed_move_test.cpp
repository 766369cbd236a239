// The housing-move editor on Hill Farm: what it shows by direction and rule, what each field writes, the comment
// stored on leaving it, and the locked state.
#include "frames/events/editors/frame_shed_move.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextEdit>

#include "common/day_number.h"
#include "platform/canvas/system_colors.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/list/event_editor_registry.h"
#include "frames/base/view_frame.h"
#include "model/events/shed_move.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameShedMoveTest : public ::testing::Test {
protected:
  // Farm is made from Env, so Env must stay declared before it. The editor is the last member and
  // is therefore destroyed first, while the farm and the palette object still exist.
  FrameShedMoveTest() {
    SetGlobalPalette(&Palette);
    hill_farm::Build(Farm);
    Ewes = Farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
    Editor.resize(400, 343);
  }
  ~FrameShedMoveTest() override { SetGlobalPalette(nullptr); }

  // Adds a housing move dated 3 September 2025 to the ewes. The default weight and the three head
  // counts are filled in by hand, so the tests can check exact figures. RefreshSets() comes last,
  // once the date is in place.
  TShedMove& AddMove(TShedMoveDirection ADirection, TShedMoveMeasure AMeasure) {
    auto& move = static_cast<TShedMove&>(*Ewes->GetEvents().AddByType(etShedMove));
    move.SetEventDate(EncodeDate(2025, 9, 3));
    move.SetDirection(ADirection);
    move.SetMeasure(AMeasure);
    move.SetValue(40);
    move.DefaultLiveWt = 52.5f;
    move.NumMoved = 40;
    move.NumShed = 60;
    move.NumTot = 250;
    Ewes->GetEvents().RefreshSets();
    return move;
  }
  // Plays a typed entry: the value is put in the field, then Validate() hands it to the editor's
  // handler, which writes it to the event.
  static void Type(TNumPanel& AField, float AValue) {
    AField.SetValue(AValue);
    AField.Validate();
  }

  TFakeClock Clock{EncodeDate(2025, 8, 17) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm = Env.Set().AddFarm();
  TMob* Ewes = nullptr;
  TFrameShedMove Editor;
};

}  // namespace

TEST_F(FrameShedMoveTest, AMoveOutShowsTheDefaultWeightGreyAndATypedOneBlack) {
  TShedMove& move = AddMove(sdMoveOut, smNumber);
  Editor.SetSelObject(&move);
  EXPECT_EQ(Editor.lblVerb->text().toStdString(), "Move Out");
  EXPECT_EQ(Editor.lblMoved->text().toStdString(), "Number moved out of shed");
  EXPECT_FALSE(Editor.edtLiveWt->isHidden());
  // 52.5 is the move's DefaultLiveWt, shown because no weight has been entered; the grey font
  // tells it from an entered one.
  EXPECT_FLOAT_EQ(Editor.edtLiveWt->GetValue(), 52.5f);
  EXPECT_EQ(Editor.edtLiveWt->GetFieldFont().Color, clInactiveCaption);
  EXPECT_EQ(Editor.edtNewRule->GetText(), "Number");
  EXPECT_TRUE(Editor.edtNewVal->GetEnabled());
  EXPECT_EQ(Editor.edtMoved->GetAsInteger(), 40);
  EXPECT_EQ(Editor.edtNumShed->GetAsInteger(), 60);
  // The grazing number is not set by AddMove(): it is the total less the housed, 250 - 60 = 190.
  EXPECT_EQ(Editor.edtNumGraze->GetAsInteger(), 190);
  EXPECT_EQ(Editor.edtNumTot->GetAsInteger(), 250);
  EXPECT_EQ(Editor.Title().GetPageCaption().find(move.GetDatedCaption()) != std::string::npos, true);
  GrabWidget(Editor, 400, 343, "frame_shed_move_out");

  // An entered weight replaces the default. 48 differs from 52.5, so the field cannot pass by
  // still showing the default, and the font is checked again after the refresh.
  Type(*Editor.edtLiveWt, 48);
  EXPECT_FLOAT_EQ(move.GetLiveWt(), 48);
  EXPECT_FALSE(move.GetActual()) << "no handler marks the event actual";
  Editor.Refresh();
  EXPECT_FLOAT_EQ(Editor.edtLiveWt->GetValue(), 48);
  EXPECT_EQ(Editor.edtLiveWt->GetFieldFont().Color, clBlack);
}

TEST_F(FrameShedMoveTest, MovesInAndSetsShowNoWeightRow) {
  const struct {
    TShedMoveDirection direction;
    const char* verb;
  } kCases[] = {{sdMoveIn, "Move In"}, {sdSetTo, "Set To"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.verb);
    TShedMove& move = AddMove(c.direction, smAll);
    // One editor is used for both directions, so the row must stay hidden when the selection
    // changes from one move to the next.
    Editor.SetSelObject(&move);
    EXPECT_EQ(Editor.lblVerb->text().toStdString(), c.verb);
    EXPECT_TRUE(Editor.edtLiveWt->isHidden());
    EXPECT_TRUE(Editor.lblLiveWt->isHidden());
  }
}

TEST_F(FrameShedMoveTest, TheRuleStoresItsMeasureAndDecidesTheAmount) {
  TShedMove& move = AddMove(sdMoveIn, smNumber);
  Editor.SetSelObject(&move);
  const struct {
    const char* rule;
    TShedMoveMeasure measure;
    bool amount;
  } kCases[] = {{"All", smAll, false}, {"Percent", smPct, true}, {"None", smNone, false}, {"Number", smNumber, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rule);
    Editor.edtNewRule->SetText(c.rule);
    Editor.edtNewRule->Validate();
    EXPECT_EQ(move.GetMeasure(), c.measure);
    EXPECT_EQ(Editor.edtNewVal->GetEnabled(), c.amount);
    EXPECT_EQ(Editor.edtNewVal->GetReadOnly(), !c.amount);
  }
  // The last case left the rule on "Number", so the amount field is open for this entry.
  Type(*Editor.edtNewVal, 25);
  EXPECT_FLOAT_EQ(move.GetValue(), 25);
  EXPECT_FALSE(move.GetActual());
}

TEST_F(FrameShedMoveTest, TheCommentIsStoredOnLeavingItOnly) {
  TShedMove& move = AddMove(sdMoveOut, smNumber);
  Editor.SetSelObject(&move);
  Editor.edtComment->setPlainText("Into the woolshed");
  // TidyUp() must not store the comment, which is the reverse of how the death editor's keep
  // amount behaves; only leaving the box writes it to the event.
  Editor.TidyUp();
  EXPECT_EQ(move.GetComment(), "") << "tidy-up leaves a comment being typed";
  Editor.edtCommentExit();
  EXPECT_EQ(move.GetComment(), "Into the woolshed");
  Editor.Refresh();
  EXPECT_EQ(Editor.edtComment->toPlainText().toStdString(), "Into the woolshed");
  Editor.edtCommentExit();
  EXPECT_EQ(move.GetComment(), "Into the woolshed") << "unchanged text stores nothing";
}

TEST_F(FrameShedMoveTest, ALockedFrameShowsEverythingReadOnly) {
  TShedMove& move = AddMove(sdMoveOut, smNumber);
  Editor.SetSelObject(&move);
  Editor.SetLocked(true);
  EXPECT_TRUE(Editor.edtDate->GetReadOnly());
  EXPECT_TRUE(Editor.edtNewRule->GetReadOnly());
  EXPECT_TRUE(Editor.edtNewVal->GetReadOnly());
  // Locking makes the amount read-only but leaves it enabled, unlike the "All" and "None" rules,
  // which disable it as well.
  EXPECT_TRUE(Editor.edtNewVal->GetEnabled());
  EXPECT_TRUE(Editor.edtComment->isReadOnly());
  const QImage image = GrabWidget(Editor, 400, 343, "frame_shed_move_locked");
  // The grab covers the whole editor, so a point inside the comment box has to be mapped to the
  // editor's coordinates. The comment is empty, so the pixel there is background and not text.
  const QPoint comment = Editor.edtComment->mapTo(&Editor, QPoint(40, 40));
  EXPECT_EQ(PixelAt(image, comment.x(), comment.y()), ToQColor(kEditorReadOnlyColor));
}

TEST(EventEditorRegistryTest, HousingMovesHaveTheirEditor) {
  // The registry hands back a pointer to the frame's class object, and the comparison is by
  // address: the entry must be that very object.
  EXPECT_EQ(GetEventEditors().Find(etShedMove), &TFrameShedMove::FrameShedMoveClass());
}
