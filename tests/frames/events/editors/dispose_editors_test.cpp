// The disposal editor and its death and loss forms on Hill Farm: the source, draft and rule lists, the keep rule's
// rows, the views a source or draft opens, the keep amount as stored, the temporary and locked states, the empty/dry
// box and the death's diagnostic comment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTextEdit>

#include <string>
#include <vector>

#include "common/app/feature_set.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "editor_fixture.h"
#include "frames/events/editors/frame_death.h"
#include "frames/events/editors/frame_dispose.h"
#include "frames/events/editors/frame_lost.h"
#include "frames/events/list/frame_all_events_display.h"
#include "model/core/farm_data.h"
#include "model/events/death.h"
#include "model/events/dispose_event.h"
#include "model/events/sale_rule.h"

namespace {

using DisposeEditorsTest = EditorFixture;

using TItems = std::vector<std::string>;

// Makes the event draft above a weight, keep the top 20 and take the next 5. It changes the event
// it is given and returns the same reference, so a test can wrap it round Add() and still hold the
// farm's own event. Each verb is set before its amount because the verb decides whether the amount
// is a head count, a percentage or a weight.
TDeath& KeepTopTwenty(TDeath& ADeath) {
  ADeath.SetRuleType(rtAboveWt);
  ADeath.GetKeep().SetActive(true);
  ADeath.GetKeep().SetVerb(svNumber);
  ADeath.GetKeep().SetAmount(20);
  ADeath.GetSell().SetVerb(svNumber);
  ADeath.GetSell().SetAmount(5);
  return ADeath;
}

}  // namespace

TEST_F(DisposeEditorsTest, KeepRuleRowsAndTheirButton) {
  // With the top 20 kept, the sell list speaks of what is left ("All the Rest", "Next"), and item
  // 1 stands for svNumber, the verb KeepTopTwenty() gave.
  auto& death = KeepTopTwenty(Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3));
  TFrameDeath editor;
  editor.SetSelObject(&death);
  EXPECT_EQ(editor.edtSell->GetItems(), (TItems{"All the Rest", "Next", "Next %", "Above"}));
  EXPECT_EQ(editor.edtSell->GetItemIndex(), 1);
  EXPECT_EQ(editor.edtKeep->GetItems(), (TItems{"None", "Top", "Top %", "Above"}));
  EXPECT_FALSE(editor.edtKeep->isHidden());
  EXPECT_LT(editor.edtKeep->y(), editor.edtSell->y());
  // The keep row takes the slot right under the source row: the top gap, the source's height and
  // the same gap again. A source at y 4 and 22 high would put it at 30.
  EXPECT_EQ(editor.edtKeep->y(), 2 * editor.edtSource->y() + editor.edtSource->height());
  EXPECT_TRUE(editor.edtKeepAmt->GetEllipsis());
  EXPECT_EQ(editor.edtKeepAmt->GetEllipsisText(), "-");
  EXPECT_FALSE(editor.edtSellAmt->GetEllipsis());
  EXPECT_FLOAT_EQ(editor.edtKeepAmt->GetValue(), 20);

  // The button switches the keep part off and, pressed again, on. No Refresh() follows the first
  // click, so the handler itself has to hide the keep row, move the sell row up into its slot,
  // pass the button over with "+" and reword the sell list.
  editor.edtEllipsisClick();
  EXPECT_FALSE(death.GetKeep().GetActive());
  EXPECT_TRUE(editor.edtKeep->isHidden());
  EXPECT_EQ(editor.edtSell->y(), 2 * editor.edtSource->y() + editor.edtSource->height());
  EXPECT_TRUE(editor.edtSellAmt->GetEllipsis());
  EXPECT_EQ(editor.edtSellAmt->GetEllipsisText(), "+");
  EXPECT_EQ(editor.edtSell->GetItems(), (TItems{"All", "Top", "Top %", "Above"}));
  editor.edtEllipsisClick();
  EXPECT_TRUE(death.GetKeep().GetActive());

  // Random order offers no cut-off; "All" shows 0 and cannot be typed in.
  death.SetRuleType(rtRandom);
  // The rule is changed on the event and not through the fields, so the Refresh() below is what
  // brings the editor into line.
  death.GetSell().SetVerb(svAll);
  death.GetKeep().SetActive(false);
  editor.Refresh();
  EXPECT_EQ(editor.edtSell->GetItems(), (TItems{"All", "Number", "Percent"}));
  EXPECT_TRUE(editor.edtSellAmt->GetReadOnly());
  EXPECT_EQ(editor.edtSellAmt->GetText(), "");
  EXPECT_EQ(editor.edtDraft->GetItemIndex(), 0);
  EXPECT_EQ(editor.edtSell->GetCaption(), "Died");
  EXPECT_EQ(editor.edtDraft->GetCaption(), "Deaths");
}

TEST_F(DisposeEditorsTest, RuleEditsAndTheirSuffixes) {
  auto& death = Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3);
  TFrameDeath editor;
  editor.SetSelObject(&death);
  // Setting the item index only moves the list; the validate handler is what writes the rule. Item
  // 1 is rtAboveWt here, item 0 is random order and item 2 is rtBelowWt in the other tests.
  editor.edtDraft->SetItemIndex(1);
  editor.edtDraftValidate();
  EXPECT_EQ(death.GetRuleType(), rtAboveWt);
  // The rule type's change notice refreshes the editor in the program.
  editor.Refresh();
  editor.edtSell->SetItemIndex(3);
  // The handler is passed the field that changed. Item 3 of the sell list becomes svCutOff, whose
  // amount is a weight and so gets "kg"; item 2 below is the percentage, shown with one decimal.
  editor.edtRuleValidate(*editor.edtSell);
  EXPECT_EQ(death.GetSell().GetVerb(), svCutOff);
  editor.Refresh();
  EXPECT_EQ(editor.edtSellAmt->GetSuffix(), "kg");
  editor.edtSell->SetItemIndex(2);
  editor.edtRuleValidate(*editor.edtSell);
  editor.Refresh();
  EXPECT_EQ(editor.edtSellAmt->GetSuffix(), "%");
  EXPECT_EQ(editor.edtSellAmt->GetDecimals(), 1);
  // 12.5 fits the single decimal the field now allows, and it is stored as a percentage because
  // the verb was switched just before.
  editor.edtSellAmt->SetValue(12.5f);
  editor.edtAmountValidate(*editor.edtSellAmt);
  EXPECT_FLOAT_EQ(death.GetSell().GetPercent(), 12.5f);
}

TEST_F(DisposeEditorsTest, DraftingByWeightShowsTheAdults) {
  TMob& ewes = Mob("MA Ewes");
  auto& death = Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3);
  TFrameDeath editor;
  editor.SetSelObject(&death);
  // The offspring view can only be chosen once the event has offspring, so they are given before
  // SetViewOption(1).
  GiveOffspring(ewes, death);
  editor.Refresh();
  editor.SetViewOption(1);
  // The test stops here if the offspring view did not open, since the final check for view 0 would
  // then pass without the draft change having done anything.
  ASSERT_EQ(editor.GetViewOption(), 1);
  editor.edtDraft->SetItemIndex(2);
  editor.edtDraftValidate();
  EXPECT_EQ(death.GetRuleType(), rtBelowWt);
  EXPECT_EQ(editor.GetViewOption(), 0);
}

// Source 3 (lambs) has to open the offspring view 1, and source 1 (dry ewes) the adults view 0.
TEST_F(DisposeEditorsTest, SourceOpensItsView) {
  TMob& ewes = Mob("MA Ewes");
  const struct {
    int source;
    int view;
  } kCases[] = {{3, 1}, {1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    auto& death = Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3);
    death.SetSourceIndex(c.source);
    TFrameDeath editor;
    editor.SetSelObject(&death);
    GiveOffspring(ewes, death);
    // The editor starts on the opposite view, 0 for lambs and 1 for dry ewes, so the expected view
    // can only come from the refresh reading the source.
    editor.SetViewOption(1 - c.view);
    editor.Refresh();
    EXPECT_EQ(editor.GetViewOption(), c.view);
    // The stored source keeps its item whether or not the mob can be mated now.
    EXPECT_GE(editor.edtSource->GetItems().size(), 2u);
    // The caption is looked up through the selected index, so the check follows what the user sees
    // and does not depend on how many sources the list offers.
    EXPECT_EQ(editor.edtSource->GetItems()[static_cast<size_t>(editor.edtSource->GetItemIndex())],
              c.source == 3 ? "Lambs" : "Dry ewes");
  }
}

// A negative keep has to become zero on both ways into the event: through the field's own handler,
// and through TidyUp() while the text is still being typed.
TEST_F(DisposeEditorsTest, NegativeKeepIsStoredAsZero) {
  auto& death = KeepTopTwenty(Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3));
  TFrameDeath editor;
  editor.SetSelObject(&death);
  editor.edtKeepAmt->SetValue(-5);
  editor.edtKeepAmtValidate();
  EXPECT_EQ(death.GetKeep().GetNumber(), 0);

  // Puts 20 back, so that the second zero can only come from the typed "-7" and not be left over
  // from the first half.
  death.GetKeep().SetAmount(20);
  editor.Refresh();
  editor.resize(594, 343);
  // Keyboard focus needs a shown, active window and a turn of the event loop. TidyUp() is meant to
  // pick up the field being typed in, so the test stops if the focus did not arrive.
  editor.show();
  editor.activateWindow();
  editor.edtKeepAmt->SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(editor.edtKeepAmt->Focused());
  // The text goes straight into the inner edit without a validate, which leaves the entry pending
  // until TidyUp().
  editor.edtKeepAmt->Edit().setText(QStringLiteral("-7"));
  editor.TidyUp();
  EXPECT_EQ(death.GetKeep().GetNumber(), 0);
}

TEST_F(DisposeEditorsTest, TemporaryAndLockedDisposalsAreReadOnly) {
  auto& temporary = KeepTopTwenty(Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3));
  // Set before the event is selected, because nothing refreshes the editor afterwards. The test
  // never calls SetLocked(), so the lock has to come from the event.
  temporary.Temporary = true;
  TFrameDeath editor;
  editor.SetSelObject(&temporary);
  EXPECT_TRUE(editor.GetLocked());
  // The fields are list and number panels, and a braced list needs one element type, hence the
  // casts to their common base.
  for (TEditPanel* field : {static_cast<TEditPanel*>(editor.edtSource), static_cast<TEditPanel*>(editor.edtDraft),
                            static_cast<TEditPanel*>(editor.edtSell), static_cast<TEditPanel*>(editor.edtSellAmt),
                            static_cast<TEditPanel*>(editor.edtKeep), static_cast<TEditPanel*>(editor.edtKeepAmt)})
    EXPECT_TRUE(field->GetReadOnly());
  EXPECT_FALSE(editor.edtEmptyDry->isEnabled());

  // An event made the same way but not temporary leaves its editor open, which ties the lock to
  // the flag and not to the rule or the form.
  auto& lost = KeepTopTwenty(Add<TDeath>("MA Ewes", etDeath, 2025, 10, 3));
  TFrameDeath unlocked;
  unlocked.SetSelObject(&lost);
  EXPECT_FALSE(unlocked.edtDraft->GetReadOnly());
  EXPECT_FALSE(unlocked.edtSellAmt->GetReadOnly());
  EXPECT_FALSE(unlocked.edtKeepAmt->GetReadOnly());
}

TEST_F(DisposeEditorsTest, EmptyDryBoxOnlyWhenOffered) {
  auto& death = Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3);
  TFrameDeath editor;
  editor.SetSelObject(&death);
  EXPECT_TRUE(editor.edtEmptyDry->isHidden());
  death.ShowSellDry = true;
  editor.Refresh();
  EXPECT_FALSE(editor.edtEmptyDry->isHidden());
  // click() toggles the box and sends the clicked signal, so this also covers the connection to
  // the handler. It would do nothing on a disabled box.
  editor.edtEmptyDry->click();
  EXPECT_TRUE(death.GetSellDry1());
}

TEST_F(DisposeEditorsTest, LostCaptions) {
  // A loss is a plain TDisposeEvent. Add() casts by reference, so naming a type the event does not
  // have would throw std::bad_cast.
  auto& lost = Add<TDisposeEvent>("MA Ewes", etLost, 2025, 9, 3);
  TFrameLost editor;
  editor.SetSelObject(&lost);
  EXPECT_EQ(editor.edtSell->GetCaption(), "Lost");
  EXPECT_EQ(editor.edtDraft->GetCaption(), "Lost");
}

TEST_F(DisposeEditorsTest, DiagnosedReproductionLossKeepsItsCommentLaterDeathsStoreTheirs) {
  // Switched on before the event is selected, as the diagnostic is part of what the editor then
  // shows. The checks in between are EXPECTs, so a failed one still reaches the line that switches
  // it off.
  Env.Set().GetFeatures().Diagnostic().SetActive(true);
  auto& repro = Add<TDeath>("MA Ewes", etDeath, 2025, 9, 3);
  repro.SetComment("Weaning loss");
  repro.Repro = true;
  repro.Diagnostic = "12.0% of 900 lambs";
  auto& ordinary = Add<TDeath>("MA Ewes", etDeath, 2025, 10, 3);
  TFrameDeath editor;
  editor.SetSelObject(&repro);
  // The run works the loss out again and writes how.
  EXPECT_FALSE(repro.Diagnostic.empty());
  // The expected text is built from the event's present Diagnostic, because the wording set above
  // may have been replaced by the run.
  EXPECT_EQ(editor.edtComment->toPlainText().toStdString(), "Weaning loss\n" + repro.Diagnostic);
  editor.edtComment->setPlainText(QStringLiteral("typed"));
  // The box shows comment and diagnostic joined together, so storing it would write the diagnostic
  // into the comment. Neither leaving the box nor TidyUp() may change "Weaning loss".
  editor.edtCommentExit();
  editor.TidyUp();
  EXPECT_EQ(repro.GetComment(), "Weaning loss");

  // The same editor moves on to an ordinary death and has to store comments again, so the refusal
  // must not outlast the event it was for.
  editor.SetSelObject(&ordinary);
  editor.edtComment->setPlainText(QStringLiteral("Found dead"));
  editor.edtCommentExit();
  EXPECT_EQ(ordinary.GetComment(), "Found dead");
  Env.Set().GetFeatures().Diagnostic().SetActive(false);
}

TEST_F(DisposeEditorsTest, TheEventListShowsTheDeathEditor) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& death = hill_farm::AddEvent(ewes, etDeath, 2025, 9, 3);
  TFrameAllEventsDisplay list;
  list.resize(800, 420);
  // The mob is set first, then one of its events; ShowEventFrame() then builds the editor. The
  // cast gives null for an editor of another class as well as for none.
  list.SetSelObject(&ewes);
  list.SetSelEvent(&death);
  list.ShowEventFrame();
  EXPECT_NE(dynamic_cast<TFrameDeath*>(list.GetEditor()), nullptr);
}
