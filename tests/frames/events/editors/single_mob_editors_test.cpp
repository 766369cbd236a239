// The editors of the events that move no animals, on Hill Farm: weighing, management, shearing, adjustment and
// velvetting, their fields as loaded and as written back, their locked state, and grabs of a shearing and a
// management event.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include <string>

#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "editor_fixture.h"
#include "frames/events/editors/frame_adjust.h"
#include "frames/events/editors/frame_mgte_event.h"
#include "frames/events/editors/frame_shear.h"
#include "frames/events/editors/frame_velvet.h"
#include "frames/events/editors/frame_weight.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/plot/hist_panel.h"
#include "model/events/adjust_field.h"
#include "model/events/adjust_not_used.h"
#include "model/events/mgt_event.h"
#include "model/events/shear.h"
#include "model/events/weight.h"
#include "model/stock/velvet.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using SingleMobEditorsTest = EditorFixture;

}  // namespace

TEST_F(SingleMobEditorsTest, WeighingDifferenceByTheMobsDecimals) {
  // Steers are shown in whole units and ewes to one decimal. A difference that rounds to zero is
  // left blank, so 0.4 is blank for steers and 0.04 for ewes. Otherwise the sign is always
  // written: 1.4 gives +1, -7.7 gives -8 and -0.26 gives -0.3.
  const struct {
    const char* mob;
    float delta;
    const char* text;
  } kCases[] = {{"R2 Steers", 0.4f, ""},  {"R2 Steers", 1.4f, "+1"}, {"R2 Steers", -7.7f, "-8"},
                {"MA Ewes", 0.04f, ""},   {"MA Ewes", -0.26f, "-0.3"}, {"MA Ewes", 1.23f, "+1.2"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.mob << " " << c.delta);
    auto& weighing = Add<TWeight>(c.mob, etWeight, 2025, 9, 3);
    TFrameWeight editor;
    editor.SetSelObject(&weighing);
    // Set after the event was selected, so the text checked below comes from this value through
    // Refresh.
    weighing.Delta = c.delta;
    editor.Refresh();
    EXPECT_EQ(editor.edtDelta->GetText(), c.text);
    // Made a std::string first, because comparing two const char pointers would compare addresses
    // and not the text.
    EXPECT_EQ(editor.edtLiveWt->GetDecimals(), std::string(c.mob) == "MA Ewes" ? 1 : 0);
    EXPECT_TRUE(editor.cbxActual->isHidden());
    EXPECT_TRUE(editor.edtSold->isHidden());
  }
}

// Loading an event sets the tick box in code. If that were taken for a user's change, going from
// one weighing to the other would write the wrong flag into one of them.
TEST_F(SingleMobEditorsTest, ShowingAWeighingNeverChangesAutoCalibrate) {
  auto& on = Add<TWeight>("MA Ewes", etWeight, 2025, 9, 3);
  on.SetOperative(true);
  auto& off = Add<TWeight>("MA Ewes", etWeight, 2025, 10, 3);
  TFrameWeight editor;
  editor.SetSelObject(&on);
  EXPECT_TRUE(editor.edtOperative->isChecked());
  editor.SetSelObject(&off);
  EXPECT_FALSE(editor.edtOperative->isChecked());
  // Back to the first weighing, so the box has changed in both directions before the two events
  // are checked.
  editor.SetSelObject(&on);
  EXPECT_TRUE(on.GetOperative());
  EXPECT_FALSE(off.GetOperative());
  // Only a click writes it.
  editor.edtOperative->click();
  // The box was ticked for this weighing, so one click turns the flag off.
  EXPECT_FALSE(on.GetOperative());

  editor.edtLiveWt->SetValue(66.5f);
  editor.edtLiveWtValidate();
  EXPECT_FLOAT_EQ(on.GetLiveWeight(), 66.5f);
}

TEST_F(SingleMobEditorsTest, TreatmentAndProductAreCapitalisedBatchAsTyped) {
  auto& treatment = Add<TMgtEvent>("MA Ewes", etMgte, 2025, 9, 3);
  TFrameMgteEvent editor;
  editor.SetSelObject(&treatment);
  // Only a plain letter is raised. A leading digit has no capital, and the accented e, two bytes
  // in UTF-8, is left as typed.
  const struct {
    const char* typed;
    const char* stored;
  } kCases[] = {{"drench", "Drench"}, {"3-in-1", "3-in-1"}, {"\xC3\xA9lan", "\xC3\xA9lan"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    editor.edtTreatment->SetText(c.typed);
    editor.edtTreatmentValidate();
    EXPECT_EQ(treatment.GetTreatment(), c.stored);
    editor.edtProduct->SetText(c.typed);
    editor.edtProductValidate();
    EXPECT_EQ(treatment.GetProduct(), c.stored);
    // The batch goes through the same three inputs but is compared with what was typed, so
    // "drench" stays in lower case.
    editor.edtBatch->SetText(c.typed);
    editor.edtBatchValidate();
    EXPECT_EQ(treatment.GetBatch(), c.typed);
  }
}

TEST_F(SingleMobEditorsTest, ExpiryTickAndSafeDate) {
  auto& treatment = Add<TMgtEvent>("MA Ewes", etMgte, 2025, 9, 3);
  treatment.SetTreatment("Drench");
  treatment.SetProduct("Matrix");
  treatment.SetRate(12.5f);
  TFrameMgteEvent editor;
  editor.SetSelObject(&treatment);
  // A new treatment has no expiry date and no withholding days, so the box is unticked and the
  // safe date is disabled.
  EXPECT_TRUE(treatment.GetExpiryDate().GetMissing());
  EXPECT_FALSE(editor.edtExpiryDate->GetChecked());
  EXPECT_FALSE(editor.edtSafeDate->GetEnabled());

  // Each call of the handler flips the state. The first sets the expiry one year after the
  // treatment, 3 September 2025 to 3 September 2026, and the second makes it missing again.
  editor.edtExpiryDateTick();
  EXPECT_TRUE(treatment.GetExpiryDate().GetExists());
  EXPECT_EQ(treatment.GetExpiryDate().GetAsDate(), EncodeDate(2026, 9, 3));
  // The handler changes the treatment; the tick and the date are checked on the panel after a
  // Refresh.
  editor.Refresh();
  EXPECT_TRUE(editor.edtExpiryDate->GetChecked());
  EXPECT_EQ(editor.edtExpiryDate->GetDate(), EncodeDate(2026, 9, 3));
  editor.edtExpiryDateTick();
  EXPECT_TRUE(treatment.GetExpiryDate().GetMissing());

  // Withholding days are what give a safe date, so entering 14 enables the field and fills it.
  editor.edtWithholdingDays->SetAsInteger(14);
  editor.edtWithholdingDaysValidate();
  editor.Refresh();
  EXPECT_TRUE(editor.edtSafeDate->GetEnabled());
  EXPECT_FALSE(editor.edtSafeDate->GetText().empty());

  editor.resize(594, 343);
  const QImage image = GrabWidget(editor, 594, 343, "management_editor");
  // Panel3 holds the left column, and its corner is mapped to the editor because the grab covers
  // all of it.
  const QPoint column = editor.Panel3->mapTo(&editor, QPoint(0, 0));
  // The fields' white boxes fill the left column.
  EXPECT_GT(CountPixels(image, QRect(column, editor.Panel3->size()), QColor(255, 255, 255)), 2000);
}

TEST_F(SingleMobEditorsTest, ShearingActualsMayBeBlankAndCrutchingRelabels) {
  auto& shearing = Add<TShear>("MA Ewes", etShear, 2025, 11, 10);
  // Only the fleece weight is given a value, so the actual price still starts out blank.
  shearing.GetActualFleeceWeight().SetValue(4.2f);
  TFrameShear editor;
  editor.SetSelObject(&shearing);
  EXPECT_FALSE(editor.edtActualFleeceWt->GetIsMissing());
  EXPECT_EQ(editor.lblShorn->text().toStdString(), "Shorn");
  EXPECT_EQ(editor.lblShearing->text().toStdString(), "Shearing $/hd");
  EXPECT_TRUE(editor.edtActualPrice->GetIsMissing());

  // Clearing the field makes the stored weight missing rather than zero, and it comes back from
  // the Refresh as an empty text.
  editor.edtActualFleeceWt->SetIsMissing(true);
  editor.edtActualFleeceWtValidate();
  EXPECT_TRUE(shearing.GetActualFleeceWeight().GetMissing());
  editor.Refresh();
  EXPECT_TRUE(editor.edtActualFleeceWt->GetIsMissing());
  EXPECT_EQ(editor.edtActualFleeceWt->GetText(), "");

  // The opposite way: a number that was missing exists once a value has been validated.
  editor.edtActualNumberShorn->SetValue(750);
  editor.edtActualNumberShornValidate();
  EXPECT_EQ(shearing.GetActualNumberShorn().GetValue(), 750);
  EXPECT_TRUE(shearing.GetActualNumberShorn().GetExists());

  // Row 2 of the type list is crutching. The handler sets the flag on the event, and the two
  // labels follow with the Refresh.
  editor.edtType->SetItemIndex(2);
  editor.edtTypeValidate();
  EXPECT_TRUE(shearing.GetCrutching());
  editor.Refresh();
  EXPECT_EQ(editor.lblShorn->text().toStdString(), "Crutched");
  EXPECT_EQ(editor.lblShearing->text().toStdString(), "Crutching $/hd");

  editor.resize(594, 343);
  const QImage image = GrabWidget(editor, 594, 343, "shearing_editor");
  const QPoint plot = editor.pnlPlotEwes->mapTo(&editor, QPoint(0, 0));
  // Counts the plot's pale yellow within the panel's own rectangle, so the same colour elsewhere
  // in the editor does not help.
  EXPECT_GT(CountPixels(image, QRect(plot, editor.pnlPlotEwes->size()), QColor(255, 255, 224)), 1000);
}

TEST_F(SingleMobEditorsTest, AdjustmentActions) {
  auto& adjustment = Add<TAdjustNotUsed>("MA Ewes", etAdjustNotUsed, 2025, 9, 3);
  adjustment.GetNumber().SetAction(aaAdd);
  adjustment.GetNumber().SetAmount(12);
  TFrameAdjust editor;
  editor.SetSelObject(&adjustment);
  // Row 1 of the number list stands for aaAdd. The live weight has no action yet, so it is on row
  // 0 and its value box is disabled.
  EXPECT_EQ(editor.edtNumAction->GetItemIndex(), 1);
  EXPECT_TRUE(editor.edtNumValue->GetEnabled());
  EXPECT_EQ(editor.edtLwtAction->GetItemIndex(), 0);
  EXPECT_FALSE(editor.edtLwtValue->GetEnabled());
  EXPECT_EQ(editor.edtLwtValue->GetDecimals(), 1);
  EXPECT_EQ(editor.edtLwtAction->GetItems(), (std::vector<std::string>{"None", "Reset to"}));

  // The weight list has just two rows, so row 1 here means aaReset, whose value is 3, while in the
  // number list aaReset is row 3. A row can therefore not be used as the action without a mapping
  // for each list.
  editor.edtLwtAction->SetItemIndex(1);
  editor.edtLwtActionValidate();
  EXPECT_EQ(adjustment.GetWeight().GetAction(), aaReset);
  EXPECT_EQ(static_cast<int>(adjustment.GetWeight().GetAction()), 3);
  editor.edtNumAction->SetItemIndex(3);
  editor.edtNumActionValidate();
  EXPECT_EQ(adjustment.GetNumber().GetAction(), aaReset);
  // The weight's value box is enabled by the Refresh, now that its action is no longer None.
  editor.Refresh();
  EXPECT_TRUE(editor.edtLwtValue->GetEnabled());
}

// Each editor is locked before it gets its event, so the lock has to survive the loading of the
// fields.
TEST_F(SingleMobEditorsTest, LockedEditorsChangeNothing) {
  auto& weighing = Add<TWeight>("MA Ewes", etWeight, 2025, 9, 3);
  TFrameWeight weight;
  weight.SetLocked(true);
  weight.SetSelObject(&weighing);
  EXPECT_TRUE(weight.edtLiveWt->GetReadOnly());
  // A tick box is disabled, where the text fields are made read-only.
  EXPECT_FALSE(weight.edtOperative->isEnabled());

  auto& treatment = Add<TMgtEvent>("MA Ewes", etMgte, 2025, 9, 3);
  TFrameMgteEvent mgte;
  mgte.SetLocked(true);
  mgte.SetSelObject(&treatment);
  // The fields have different classes, and a braced list in a range-for needs one element type,
  // hence the casts to the shared base.
  for (TEditPanel* field : {static_cast<TEditPanel*>(mgte.edtTreatment), static_cast<TEditPanel*>(mgte.edtProduct),
                            static_cast<TEditPanel*>(mgte.edtNumberTreated), static_cast<TEditPanel*>(mgte.edtRate),
                            static_cast<TEditPanel*>(mgte.edtWithholdingDays),
                            static_cast<TEditPanel*>(mgte.edtBatch), static_cast<TEditPanel*>(mgte.edtExpiryDate)})
    EXPECT_TRUE(field->GetReadOnly());
  // Calls the handler directly, as a tick would. Unlocked it would set a date; locked it must
  // leave the expiry missing.
  mgte.edtExpiryDateTick();
  EXPECT_TRUE(treatment.GetExpiryDate().GetMissing());

  auto& adjustment = Add<TAdjustNotUsed>("MA Ewes", etAdjustNotUsed, 2025, 9, 3);
  TFrameAdjust adjust;
  adjust.SetLocked(true);
  adjust.SetSelObject(&adjustment);
  for (TEditPanel* field :
       {static_cast<TEditPanel*>(adjust.edtNumAction), static_cast<TEditPanel*>(adjust.edtNumValue),
        static_cast<TEditPanel*>(adjust.edtLwtAction), static_cast<TEditPanel*>(adjust.edtLwtValue),
        static_cast<TEditPanel*>(adjust.edtFwtAction), static_cast<TEditPanel*>(adjust.edtFwtValue)})
    EXPECT_TRUE(field->GetReadOnly());

  auto& shearing = Add<TShear>("MA Ewes", etShear, 2025, 11, 10);
  TFrameShear shear;
  shear.SetLocked(true);
  shear.SetSelObject(&shearing);
  for (TNumPanel* field : {shear.edtActualNumberShorn, shear.edtActualFleeceWt, shear.edtActualPrice,
                           shear.edtActualCost})
    EXPECT_TRUE(field->GetReadOnly());
  // The type list is disabled as a whole, unlike the number fields above.
  EXPECT_FALSE(shear.edtType->GetEnabled());

  auto& velvetting = Add<TVelvet>("Stags", etVelvet, 2025, 11, 10);
  TFrameVelvet velvet;
  velvet.SetLocked(true);
  velvet.SetSelObject(&velvetting);
  for (TNumPanel* field : {velvet.edtActualVelvetWt, velvet.edtActualNumber, velvet.edtActualPrice,
                           velvet.edtActualCost}) {
    EXPECT_TRUE(field->GetReadOnly());
    // Locking must not take away the colour that these fields use while read-only.
    EXPECT_EQ(field->GetReadOnlyColor(), static_cast<TColour>(0xE0FFFF));
  }
  // The same editor is unlocked with its event still loaded, and after the Refresh an entered
  // price reaches the event again.
  velvet.SetLocked(false);
  velvet.Refresh();
  EXPECT_FALSE(velvet.edtActualPrice->GetReadOnly());
  velvet.edtActualPrice->SetValue(25.5f);
  velvet.edtActualPriceValidate();
  EXPECT_FLOAT_EQ(velvetting.GetActualPricePerKg(), 25.5f);
}

TEST_F(SingleMobEditorsTest, TheEventListShowsEachEditorForItsEvent) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& shearing = hill_farm::AddEvent(ewes, etShear, 2025, 11, 10);
  TMobEvent& treatment = hill_farm::AddEvent(ewes, etMgte, 2025, 9, 3);
  TFrameAllEventsDisplay list;
  list.resize(800, 420);
  list.SetSelObject(&ewes);
  list.SetSelEvent(&shearing);
  list.ShowEventFrame();
  EXPECT_NE(dynamic_cast<TFrameShear*>(list.GetEditor()), nullptr);
  // The display already holds the shearing editor, so this checks that it is replaced when an
  // event of another type is selected.
  list.SetSelEvent(&treatment);
  list.ShowEventFrame();
  EXPECT_NE(dynamic_cast<TFrameMgteEvent*>(list.GetEditor()), nullptr);
}
