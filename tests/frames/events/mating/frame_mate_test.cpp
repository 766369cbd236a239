// The mating stage frame on its own and in the mating and scanning event editors: what it loads and writes, its
// flags, the setter rules of its date, and grabs of the full and two-column forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "platform/canvas/system_colors.h"
#include "controls/base/custom_panel.h"
#include "common/month_code.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/mating/frame_mate.h"
#include "frames/events/mating/frame_mate_event.h"
#include "frames/events/mating/frame_scan_event.h"
#include "mating_fixture.h"
#include "model/events/event_list.h"
#include "model/events/mate_scan.h"
#include "model/events/mating_event.h"
#include "model/stock/breed_object.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using FrameMateTest = MatingFixture;

// The system event of AType that the event list makes for the mob's mating.
TMatingEvent& SystemEvent(TMob& AMob, int AType) {
  // Updates first, so that the events match the mating as the test has just set it up. The cast to
  // a reference throws if the event found is not a mating event.
  AMob.GetEvents().UpdateSystemEvents();
  TEventList& events = AMob.GetEvents();
  for (int i = 0; i < events.GetCount(); ++i)
    if (events.GetEvent(i)->GetEventType() == AType) return dynamic_cast<TMatingEvent&>(*events.GetEvent(i));
  throw std::logic_error("no system event " + std::to_string(AType));
}

}  // namespace

// Walks through the three columns with figures that can be checked by hand: lambs are 200 ewes
// times the percentage, and the scan index is the percentage over the weight, so 132 % gives 264
// lambs and 132 / 60 = 2.20.
TEST_F(FrameMateTest, LoadsTheColumnsAndWritesOverridesAndActuals) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TFrameMate frame;
  frame.SetMating(&mating);
  frame.Refresh();
  EXPECT_EQ(frame.edtPregPct->GetText(), "132");
  EXPECT_EQ(frame.edtPregNum->GetText(), "264");
  EXPECT_EQ(frame.edtScanIndex->GetText(), "2.20");
  EXPECT_EQ(frame.edtUserPregPct->GetText(), "");
  EXPECT_EQ(frame.edtPregNum->GetCaption(), "Lambs");
  EXPECT_EQ(frame.edtMateNum->GetCaption(), "Mated Ewes");
  EXPECT_EQ(frame.edtMateNum->GetText(), "200");
  EXPECT_EQ(frame.edtWeight->GetText(), "60.0");

  frame.edtUserPregPct->SetValue(150);
  // The validate call writes the entry to the mating and fills in the rest of the column: 150 % of
  // 200 is 300 lambs, and 150 / 60 is 2.50.
  frame.edtUserPregPctValidate();
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctUser(), 150);
  EXPECT_EQ(frame.edtUserScanIndex->GetText(), "2.50");
  EXPECT_EQ(frame.edtUserPregNum->GetText(), "300");
  EXPECT_TRUE(frame.edtUserPregPct->GetBold());
  // The frame remembers which field was entered last.
  EXPECT_EQ(frame.GetLastUsedControl(), frame.edtUserPregPct);

  frame.edtActualPregPct->SetValue(135);
  // The actual column works the same way: 135 % gives 270 lambs and an index of 2.25. It then
  // takes over the bold type, as an actual outranks an override.
  frame.edtActualPregPctValidate();
  EXPECT_EQ(frame.edtActualPregNum->GetText(), "270");
  EXPECT_EQ(frame.edtActualScanIndex->GetText(), "2.25");
  EXPECT_TRUE(frame.edtActualPregPct->GetBold());
  EXPECT_FALSE(frame.edtUserPregPct->GetBold());

  // Blank writes no value.
  frame.edtUserPregPct->SetIsMissing(true);
  frame.edtUserPregPctValidate();
  // -1 stands for no override, and likewise for no actual below, so a blank is kept apart from an
  // entered zero.
  EXPECT_FLOAT_EQ(mating.GetMate().GetUserAmount(), -1);
  frame.edtActualPregPct->SetIsMissing(true);
  frame.edtActualPregPctValidate();
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctActual(), -1);

  frame.edtUserPregNum->SetValue(250);
  // An entered number is worked back to a percentage: 250 lambs from 200 ewes is 125 %, and 125 /
  // 60 shows as 2.08.
  frame.edtUserPregNumValidate();
  EXPECT_EQ(frame.edtUserPregPct->GetText(), "125");
  EXPECT_EQ(frame.edtUserScanIndex->GetText(), "2.08");
  frame.edtMateNum->SetValue(150);
  frame.edtMateNumValidate();
  EXPECT_EQ(mating.GetNumbers().GetMate().GetMatedCount(), 150);
  frame.edtWeight->SetValue(55);
  frame.edtWeightValidate();
  EXPECT_FLOAT_EQ(mating.GetNumbers().GetMateWt().GetWeight(), 55);
}

TEST_F(FrameMateTest, ASireBreedMatchingNoBreedChangesNothing) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TFrameMate frame;
  frame.SetMating(&mating);
  frame.Refresh();
  const TBreedType before = mating.GetMate().GetSireBreed().GetBreed();
  frame.edtSireBreed->SetText("No Such Breed");
  frame.edtSireBreedValidate();
  EXPECT_EQ(mating.GetMate().GetSireBreed().GetBreed(), before);
  // The name to switch to comes from the field's own list. Two entries are enough to find one that
  // differs from the present breed.
  const std::vector<std::string> items = frame.edtSireBreed->GetItems();
  ASSERT_GE(items.size(), 2u);
  // Choosing the present breed would let the last check pass without any write.
  const std::string other = items[0] == mating.GetMate().GetSireBreed().GetName() ? items[1] : items[0];
  frame.edtSireBreed->SetText(other);
  frame.edtSireBreedValidate();
  EXPECT_EQ(mating.GetMate().GetSireBreed().GetName(), other);
}

// Uses one frame for two matings in turn, so the captions must be set afresh on each load and not
// just on the first.
TEST_F(FrameMateTest, BeefAndDeerShowTheirOwnFields) {
  TMating& beef = AddMating(spBeef, EncodeDate(2021, 11, 6), 80);
  TFrameMate frame;
  frame.SetMating(&beef);
  frame.Refresh();
  EXPECT_TRUE(frame.edtWeight->isHidden());
  EXPECT_TRUE(frame.edtScanIndex->isHidden());
  EXPECT_TRUE(frame.edtUserScanIndex->isHidden());
  // Cattle are pregnancy tested, so two separate labels take the place of the scanning label, and
  // the fields for weight and scan index go.
  EXPECT_FALSE(frame.lblPregnancy->isHidden());
  EXPECT_EQ(frame.lblPregnancy->text(), "Preg.");
  EXPECT_EQ(frame.lblTesting->text(), "Tested");
  EXPECT_TRUE(frame.lblScanning->isHidden());
  EXPECT_EQ(frame.edtPregNum->GetCaption(), "Calves");
  EXPECT_EQ(frame.edtMateNum->GetCaption(), "Mated Cows");
  TMating& deer = AddMating(spDeer, EncodeDate(2021, 4, 1), 60);
  frame.SetMating(&deer);
  frame.Refresh();
  EXPECT_EQ(frame.edtMateNum->GetCaption(), "Mated Hinds");
}

TEST_F(FrameMateTest, DateBoundsMoveTheDateFirst) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TFrameMate frame;
  frame.SetMating(&mating);
  frame.Refresh();
  // The new maximum lies before the mating date of 16 April, so the date is pulled back to 1
  // March.
  frame.SetDateMax(EncodeDate(2021, 3, 1));
  EXPECT_EQ(frame.GetDate(), EncodeDate(2021, 3, 1));
  EXPECT_EQ(frame.GetDateMax(), EncodeDate(2021, 3, 1));
  // Raising the maximum again does not bring the old date back, and a minimum already below the
  // date leaves it alone: it stays at 1 March.
  frame.SetDateMax(EncodeDate(2021, 12, 1));
  frame.SetDateMin(EncodeDate(2020, 1, 1));
  EXPECT_EQ(frame.GetDate(), EncodeDate(2021, 3, 1));
  // A minimum of 10 March lies after the date, which is pushed forward to it.
  frame.SetDateMin(EncodeDate(2021, 3, 10));
  EXPECT_EQ(frame.GetDate(), EncodeDate(2021, 3, 10));
}

TEST_F(FrameMateTest, FlagsGiveTheLookAndWhatShows) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TFrameMate frame;
  frame.SetMating(&mating);
  frame.SetHighlight(true);
  frame.Refresh();
  EXPECT_EQ(frame.GetTextCol(), clWindowText);
  EXPECT_FALSE(frame.edtDate->GetReadOnly());
  frame.SetHighlight(false);
  // Leaves nothing but the date and the caption in view, in grey because the highlight has just
  // been switched off.
  frame.SetDateOnly(true);
  frame.Refresh();
  EXPECT_EQ(frame.GetTextCol(), clGrayText);
  EXPECT_TRUE(frame.edtMateNum->isHidden());
  EXPECT_TRUE(frame.edtPregPct->isHidden());
  EXPECT_TRUE(frame.edtSireBreed->isHidden());
  EXPECT_TRUE(frame.edtScanned->isHidden());
  EXPECT_FALSE(frame.edtDate->isHidden());
  EXPECT_FALSE(frame.lblCaption->isHidden());
  frame.SetDateOnly(false);
  // The two flags are set together: the date then loses its year, as it no longer belongs to one
  // particular year, and the override of the number becomes read-only.
  frame.SetLongTerm(true);
  frame.SetMixedAge(true);
  frame.Refresh();
  EXPECT_EQ(frame.GetDateFormat(), "dd mmm");
  EXPECT_TRUE(frame.edtUserPregNum->GetReadOnly());

  // Two columns: no override column, an override shown in the model field, the actual in the override's place.
  mating.GetMate().SetPregPctUser(150);
  TFrameMate simple;
  simple.SetMating(&mating);
  simple.SetSimpleMode(true);
  simple.Refresh();
  EXPECT_TRUE(simple.edtUserPregPct->isHidden());
  EXPECT_EQ(simple.edtPregPct->GetText(), "150");
  // The actual column stands next to the model column, where the hidden override was; the list is wider.
  EXPECT_EQ(simple.edtActualPregPct->x(), simple.edtPregPct->geometry().right() + 1 + 4);
  // A hidden widget keeps its geometry, so the place of the missing override column can still be
  // compared with that of the actual column.
  EXPECT_LT(simple.edtActualPregPct->x(), simple.edtUserPregPct->x() + simple.edtUserPregPct->width());
  EXPECT_GT(simple.edtSireBreed->width(), frame.edtSireBreed->width());
  EXPECT_TRUE(simple.Label1->isHidden());
}

// Scanning has two stages. Ticking the box shows the scan date and the ellipsis button but leaves
// the actual open to entry; a number entered in the scan then locks it.
TEST_F(FrameMateTest, ScannedDamsLockTheActualAndOfferTheDialog) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TFrameMate frame;
  frame.SetMating(&mating);
  // Set explicitly, so that the click below is certain to turn scanning on and not off.
  mating.GetScan().SetScanned(false);
  frame.Refresh();
  EXPECT_FALSE(frame.edtActualPregPct->GetEllipsis());
  EXPECT_TRUE(frame.edtScanDate->isHidden());
  // click() toggles the box and runs its handlers as a user's click would, so the mating and the
  // other fields must follow without a Refresh.
  frame.edtScanned->click();
  EXPECT_TRUE(mating.GetScan().GetScanned());
  EXPECT_TRUE(frame.edtActualPregPct->GetEllipsis());
  EXPECT_FALSE(frame.edtScanDate->isHidden());
  EXPECT_FALSE(frame.edtActualPregPct->GetReadOnly());
  // This goes to the mating directly, past the frame, which is why a Refresh has to follow before
  // the field is checked.
  mating.GetScan().SetNumber(2, 12);
  frame.Refresh();
  EXPECT_TRUE(frame.edtActualPregPct->GetReadOnly());
}

TEST_F(FrameMateTest, RendersFullAndTwoColumnForms) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  mating.GetMate().SetPregPctUser(150);
  mating.GetScan().SetScanned(true);
  TFrameMate full;
  full.SetMating(&mating);
  full.SetHighlight(true);
  full.Refresh();
  const QImage fullImage = GrabWidget(full, 390, 103, "mating_stage_full");
  // The highlighted frame is white inside its bevel; the bold override shows dark text.
  EXPECT_EQ(PixelAt(fullImage, 150, 45), kHighlight);
  // Looks at the override percentage alone: a strip 50 wide and 21 high, starting at that field's
  // x.
  EXPECT_GT(CountDarkPixels(fullImage, QRect(full.edtUserPregPct->x(), 54, 50, 21), 80), 5);

  TFrameMate simple;
  simple.SetMating(&mating);
  simple.SetSimpleMode(true);
  simple.Refresh();
  const QImage simpleImage = GrabWidget(simple, 334, 103, "mating_stage_simple");
  // Without the highlight the same point has the face colour.
  EXPECT_EQ(PixelAt(simpleImage, 150, 45), kFace);
}

TEST_F(FrameMateTest, TheMatingAndScanningEditorsEditTheEventsMating) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  // Set before the events are made, since the scanning event is looked up further down and
  // SystemEvent throws when there is none.
  mating.GetScan().SetScanned(true);
  TMob& mob = *mating.GetAncestor<TMob>();
  TMatingEvent& mate = SystemEvent(mob, etMate);
  TFrameMateEvent editor;
  editor.SetSelObject(&mate);
  EXPECT_EQ(editor.Stage().GetMating(), &mating);
  // The editor puts the stage into its two-column form and marks it as part of an event. The date
  // is read-only here, unlike in the birth editor, where it can be moved.
  EXPECT_TRUE(editor.Stage().GetSimpleMode());
  EXPECT_TRUE(editor.Stage().GetIsEvent());
  EXPECT_TRUE(editor.Stage().edtDate->GetReadOnly());
  EXPECT_EQ(editor.Stage().GetTextCol(), clGrayText);
  EXPECT_EQ(editor.FLabelForecast->text(), "Predicted");
  EXPECT_EQ(editor.FLabelActual->text(), "Actual");
  EXPECT_EQ(editor.PanelBack->height(), 159);
  EXPECT_EQ(editor.Stage().width(), 334);
  editor.Stage().edtActualPregPct->SetValue(128);
  // The editor keeps no copy of the percentage; the entry goes straight to the mating that the
  // event belongs to.
  editor.Stage().edtActualPregPctValidate();
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctActual(), 128);
  const QImage image = GrabWidget(editor, 369, 220, "mating_event_editor");
  EXPECT_GT(CountDarkPixels(image, QRect(220, 40, 120, 20), 80), 10);  // the headings

  TMatingEvent& scan = SystemEvent(mob, etScan);
  TFrameScanEvent scanEditor;
  scanEditor.SetSelObject(&scan);
  EXPECT_EQ(scanEditor.Stage().GetMating(), &mating);
  scanEditor.SetLocked(true);
  // The frame's lock has to reach the embedded stage, and from there its fields.
  scanEditor.Refresh();
  EXPECT_TRUE(scanEditor.Stage().GetLocked());
  EXPECT_TRUE(scanEditor.Stage().edtUserPregPct->GetReadOnly());
}

TEST_F(FrameMateTest, TheMatingEditorKeepsItsListAndActualsInsideItsFrameAtEitherScale) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TMob& mob = *mating.GetAncestor<TMob>();
  TFrameMateEvent editor;
  editor.SetSelObject(&SystemEvent(mob, etMate));
  // The grab is made at normal and at double pixel density. Widget geometry stays in logical units
  // at both, so just the image coordinates are multiplied by the ratio.
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage image = GrabWidget(editor, 369, 220, ratio == 1 ? "mating_editor_100" : "mating_editor_200", ratio);
    TFrameMate& stage = editor.Stage();
    ExpectFieldsInsideTheStage(stage);
    EXPECT_LT(stage.edtSireBreed->geometry().right(), stage.edtPregNum->x()) << "the list ends before \"Lambs\"";
    // The stage's bevel shows beside each actual field: the field's fill does not reach it.
    const QPoint corner = stage.mapTo(&editor, QPoint(0, 0));
    for (const TNumPanel* actual : {stage.edtActualScanIndex, stage.edtActualPregPct, stage.edtActualPregNum}) {
      // The fields' geometry is relative to Panel1, so each centre is mapped to the stage before
      // the stage's own position in the editor is added.
      const QPoint mid = stage.Panel1->mapTo(&stage, actual->geometry().center());
      // Two pixels in from the stage's right edge, level with the field: a field that is too wide
      // would paint its fill there.
      const QPoint bevel(corner.x() + stage.width() - 2, corner.y() + mid.y());
      EXPECT_NE(PixelAt(image, static_cast<int>(bevel.x() * ratio), static_cast<int>(bevel.y() * ratio)),
                ToQColor(kEditorReadOnlyColor));
    }
  }
}

// Once the dams are scanned the actual pregnancy field carries its ellipsis button: with a three-digit value it still
// shows the whole number, its "%" and the button, in the event editor and in the full form, at 100 % and at 200 %.
TEST_F(FrameMateTest, TheActualPregnancyFieldShowsAThreeDigitValueItsSuffixAndItsButton) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  mating.GetScan().SetScanned(true);
  // Three digits is the tight case, as the number shares the field with its suffix and the button.
  mating.GetMate().SetPregPctActual(128);
  TMob& mob = *mating.GetAncestor<TMob>();
  TFrameMateEvent editor;
  editor.SetSelObject(&SystemEvent(mob, etMate));
  TFrameMate full;
  full.SetMating(&mating);
  full.Refresh();
  // Four cases: the event editor and the full form, each at both densities.
  for (const double ratio : {1.0, 2.0})
    for (const bool simple : {true, false}) {
      SCOPED_TRACE(std::string(simple ? "editor" : "full form") + (ratio > 1 ? " at 200 %" : " at 100 %"));
      TFrameMate& stage = simple ? editor.Stage() : full;
      // The widget that is grabbed: the whole editor in one case, the stage itself in the other.
      // Positions below are mapped to this widget, since the image has its origin there.
      QWidget& shown = simple ? static_cast<QWidget&>(editor) : full;
      const QImage image = GrabWidget(shown, simple ? 369 : 388, simple ? 220 : 103,
                                      std::string("mating_actual_preg_") + (simple ? "editor" : "full") +
                                          (ratio > 1 ? "_200" : "_100"),
                                      ratio);
      ExpectFieldsInsideTheStage(stage);
      TNumPanel& field = *stage.edtActualPregPct;
      // Without the button, or with a read-only field, the width checks below would pass without
      // testing the crowded layout.
      ASSERT_TRUE(field.GetEllipsis());
      ASSERT_FALSE(field.GetReadOnly());
      auto* edit = field.findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->text().toStdString(), "128");
      // The edit is wide enough for the number and the caret, so nothing of it scrolls out.
      EXPECT_GT(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()));
      // Turns a rectangle inside a widget into image pixels: first mapped to the grabbed widget,
      // then multiplied by the ratio. At 200 % a point at 10, 5 becomes 20, 10.
      const auto area = [&](const QWidget& AWidget, QRect ARect) {
        const QPoint at = AWidget.mapTo(&shown, ARect.topLeft());
        return QRect(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio),
                     static_cast<int>(ARect.width() * ratio), static_cast<int>(ARect.height() * ratio));
      };
      const QRect text = area(*edit, edit->rect());
      // The digits' ink spans about the number's whole width: none of them scrolled out of the edit.
      int inkLeft = image.width(), inkRight = -1;
      // The limits start crossed over, left at the image width and right at -1, so an edit without
      // any ink gives a negative span and fails.
      for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
          if (qGray(image.pixel(x, y)) < 100) {
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
          }
      // The ink may be two logical pixels narrower than the text's advance width, because the
      // advance includes the space beside the digits.
      EXPECT_GE(inkRight - inkLeft + 1, (edit->fontMetrics().horizontalAdvance(edit->text()) - 2) * ratio);
      // Right of the edit: the "%" box and the button's dots, inside the field.
      const int restLeft = edit->geometry().right() + 1;
      // Trimmed by two pixels at the top, right and bottom, so that the field's border is not
      // counted as dark text.
      const QRect rest = area(field, QRect(restLeft, 2, field.width() - restLeft - 2, field.height() - 4));
      // The strip is split in the middle: the left half must show the suffix, the right half the
      // dots of the button.
      EXPECT_GT(CountDarkPixels(image, QRect(rest.left(), rest.top(), rest.width() / 2, rest.height()), 100), 4)
          << "the \"%\"";
      EXPECT_GT(CountDarkPixels(image, QRect(rest.center().x(), rest.top(), rest.width() / 2, rest.height()), 100), 2)
          << "the ellipsis";
    }
}

TEST_F(FrameMateTest, AnEditorWhoseMatingIsGoneShowsNoStage) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TMob& mob = *mating.GetAncestor<TMob>();
  TMatingEvent& mate = SystemEvent(mob, etMate);
  TFrameMateEvent editor;
  editor.SetSelObject(&mate);
  EXPECT_FALSE(editor.Stage().isHidden());
  // The mating is deleted while the editor still has its event selected, so the next Refresh finds
  // no mating. The reference taken at the top must not be used from here on.
  mob.GetMatings()->DeleteItem(0);
  editor.Refresh();
  EXPECT_EQ(editor.Stage().GetMating(), nullptr);
  EXPECT_TRUE(editor.Stage().isHidden());
  // Its fields write nowhere.
  editor.Stage().edtActualPregPct->SetValue(128);
  // Nothing is compared after this call. The check is that validating a field without a mating
  // returns without a crash or an exception.
  editor.Stage().edtActualPregPctValidate();
}
