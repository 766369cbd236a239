// The acquisition editor and its purchase, opening, closing and found forms on Hill Farm: the fields of each view,
// the reproduction rows, the spread, the prices of a purchase, and the opening state's limits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/edit_panel.h"
#include "controls/fields/num_panel.h"
#include "editor_fixture.h"
#include "frames/events/editors/frame_acquire.h"
#include "frames/events/editors/frame_final.h"
#include "frames/events/editors/frame_found.h"
#include "frames/events/editors/frame_initial.h"
#include "frames/events/editors/frame_purchase.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/event_set.h"
#include "model/events/found.h"
#include "model/events/purchase.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using AcquireEditorsTest = EditorFixture;

// Gives the purchase a head count and live weight, and returns the same object so that the call
// can wrap the one that adds the event.
TPurchase& Bought(TPurchase& APurchase, int AHead, float ALiveWt) {
  APurchase.GetAdult().SetNumber(AHead);
  APurchase.GetAdult().SetLiveWt(ALiveWt);
  return APurchase;
}

// The first event of the type in the mob's display set, made by the mob's run.
TMobEvent* FirstOfType(TMob& AMob, int AType) {
  // The month opening and closing events exist only once the mob has been run, so the run comes
  // before the search. The result is null when the set has no such event, which callers must
  // check.
  AMob.GetStockPeriods().GetAllUnits()->ForceRun(false);
  const TEventSet& display = AMob.GetEvents().GetDisplay();
  for (int i = 0; i < display.GetCount(); ++i)
    if (display.GetEvent(i)->GetEventType() == AType) return display.GetEvent(i);
  return nullptr;
}

// What on the editor still takes input: fields that can be edited, enabled tick boxes and a writable comment, shown
// or not (a view switch may show them), each named by its caption or class.
std::vector<std::string> OpenInputs(QWidget& AEditor) {
  // Names are collected instead of a count, so a failed comparison prints exactly which inputs
  // were left open. The searches reach every descendant of the editor, including those on hidden
  // panels.
  std::vector<std::string> open;
  for (QWidget* child : AEditor.findChildren<QWidget*>())
    if (auto* field = dynamic_cast<TEditPanel*>(child); field && field->CanEdit())
      open.push_back("field " + field->GetCaption());
  for (QCheckBox* box : AEditor.findChildren<QCheckBox*>())
    if (box->isEnabled()) open.push_back("box " + box->text().toStdString());
  for (QTextEdit* text : AEditor.findChildren<QTextEdit*>())
    if (!text->isReadOnly()) open.push_back("comment");
  return open;
}

}  // namespace

TEST_F(AcquireEditorsTest, OffspringViewHidesTheAdultRows) {
  // The sex is set on the mob's class, because that is what decides about the reproduction rows.
  // The name of the mob has no say in it.
  Mob("R2 Steers").GetMobClass().GetSex().SetSex(sxSteer);
  auto& purchase = Bought(Add<TPurchase>("R2 Steers", etPurchase, 2025, 9, 3), 10, 400);
  TFramePurchase editor;
  editor.SetSelObject(&purchase);
  // A male mob never shows the reproduction rows.
  EXPECT_TRUE(editor.lblPreg->isHidden());
  EXPECT_TRUE(editor.edtLactPct->isHidden());
  EXPECT_TRUE(editor.lblLambs->isHidden());
  GiveOffspring(Mob("R2 Steers"), purchase);
  // The offspring were added after the event was selected. The editor has to read the event again
  // before the offspring view becomes possible, since it refuses a view it cannot show.
  editor.Refresh();
  editor.SetViewOption(1);
  EXPECT_FALSE(editor.lblLambs->isHidden());
  EXPECT_EQ(editor.lblLambs->text().toStdString(), "(Calves at foot)");
  EXPECT_TRUE(editor.edtWoolWt->isHidden());

  auto& ewes = Bought(Add<TPurchase>("MA Ewes", etPurchase, 2025, 9, 3), 100, 60);
  TFramePurchase sheep;
  sheep.SetSelObject(&ewes);
  // The ewes do show these rows in the adults view, so their absence further down is due to the
  // change of view and not to the sex of the mob.
  EXPECT_FALSE(sheep.lblPreg->isHidden());
  EXPECT_FALSE(sheep.edtWoolWt->isHidden());
  GiveOffspring(Mob("MA Ewes"), ewes);
  sheep.Refresh();
  sheep.SetViewOption(1);
  EXPECT_TRUE(sheep.lblPreg->isHidden());
  EXPECT_TRUE(sheep.cbxLact->isHidden());
  EXPECT_TRUE(sheep.edtWoolWt->isHidden());
  EXPECT_EQ(sheep.lblLambs->text().toStdString(), "(Lambs at foot)");
}

TEST_F(AcquireEditorsTest, ReproductionFigures) {
  auto& purchase = Bought(Add<TPurchase>("MA Ewes", etPurchase, 2025, 9, 3), 100, 60);
  TAcquireRepro& preg = purchase.GetPreg();
  TAcquireRepro& lact = purchase.GetLact();
  // Three settings make a percentage appear: it is shown, it is not missing, and it has a value.
  // The lactation is then displayed without decimals as "135" and the pregnancy with one as
  // "80.0".
  preg.SetShowPct(true);
  preg.SetMissing(false);
  preg.SetPct(80);
  lact.SetShowPct(true);
  lact.SetMissing(false);
  lact.SetPct(135);
  TFramePurchase editor;
  editor.SetSelObject(&purchase);
  EXPECT_EQ(editor.edtLactPct->GetDecimals(), 0);
  EXPECT_EQ(editor.edtLactPct->GetText(), "135");
  EXPECT_EQ(editor.edtPregPct->GetText(), "80.0");

  // Clearing the lactation percentage marks it missing and leaves the pregnancy as it was.
  editor.edtLactPct->SetIsMissing(true);
  editor.edtLactPctValidate();
  EXPECT_TRUE(lact.GetMissing());
  EXPECT_FALSE(preg.GetMissing());
  EXPECT_FLOAT_EQ(preg.GetPct(), 80);

  // Unticking "Pregnant" sets its percentage to 0 and disables the field.
  editor.cbxPreg->setChecked(false);
  editor.cbxPregClick();
  EXPECT_FALSE(preg.GetShowPct());
  EXPECT_FLOAT_EQ(preg.GetPct(), 0);
  // The handler has changed the event, and the state of the field is read after a refresh from it.
  editor.Refresh();
  EXPECT_FALSE(editor.edtPregPct->GetEnabled());
  EXPECT_TRUE(editor.edtPregPct->GetEllipsis());
}

TEST_F(AcquireEditorsTest, SpreadIsStoredAsAFraction) {
  auto& purchase = Bought(Add<TPurchase>("MA Ewes", etPurchase, 2025, 9, 3), 100, 60);
  TFramePurchase editor;
  editor.SetSelObject(&purchase);
  EXPECT_TRUE(editor.edtLiveCV->isHidden());
  // The hint names what the next click will do, so it reads "Show" while the field is hidden and
  // "Hide" once it is visible.
  EXPECT_EQ(editor.pnlCV->toolTip().toStdString(), "Show Spread");
  editor.pnlCVClick();
  EXPECT_FALSE(editor.edtLiveCV->isHidden());
  EXPECT_EQ(editor.pnlCV->toolTip().toStdString(), "Hide Spread");
  // The field works in percent and the event in fractions, so 12 is stored as 12 / 100 = 0.12.
  editor.edtLiveCV->SetValue(12);
  editor.edtLiveCVValidate();
  EXPECT_FLOAT_EQ(purchase.GetAdult().GetLiveCV(), 0.12f);
  editor.edtNumber->SetAsInteger(120);
  editor.edtNumberValidate();
  EXPECT_EQ(purchase.GetAdult().GetNumber(), 120);
}

TEST_F(AcquireEditorsTest, PurchasePrices) {
  auto& purchase = Bought(Add<TPurchase>("MA Ewes", etPurchase, 2025, 9, 3), 100, 60);
  TFramePurchase editor;
  editor.SetSelObject(&purchase);
  EXPECT_FALSE(editor.edtActualPricePerHead->GetReadOnly());
  // A new purchase has no actual price yet. The field can be edited but is marked missing, which
  // is different from a price of 0.
  EXPECT_TRUE(editor.edtActualPricePerHead->GetIsMissing());
  editor.edtActualPricePerHead->SetValue(120);
  editor.edtActualPricePerHeadValidate();
  // The event records which of the three prices the user typed. That one is shown in bold and the
  // others are derived from it: 120 a head for 100 head gives a total of 12000.
  EXPECT_EQ(purchase.GetAdult().GetUserField(), pufPricePerHead);
  EXPECT_TRUE(purchase.GetAdult().GetHasActualPrice());
  editor.Refresh();
  EXPECT_TRUE(editor.edtActualPricePerHead->GetBold());
  EXPECT_FALSE(editor.edtActualPricePerKg->GetBold());
  EXPECT_FLOAT_EQ(editor.edtActualPricePerHead->GetValue(), 120);
  EXPECT_FLOAT_EQ(editor.edtActualPriceTotal->GetValue(), 12000);
  // Clearing the price that was typed takes away the actual price as a whole.
  editor.edtActualPricePerHead->SetIsMissing(true);
  editor.edtActualPricePerHeadValidate();
  EXPECT_FALSE(purchase.GetAdult().GetHasActualPrice());

  editor.resize(594, 343);
  const QImage image = GrabWidget(editor, 594, 343, "purchase_editor");
  const QPoint column = editor.pnlBottomLeft->mapTo(&editor, QPoint(0, 0));
  EXPECT_GT(CountPixels(image, QRect(column, editor.pnlBottomLeft->size()), QColor(255, 255, 255)), 500);

  // Animals not bought on the market carry no prices.
  purchase.SetSource1(psTransfer);
  editor.Refresh();
  // The two sets of prices are emptied in different ways: the first three fields fall to 0, while
  // the actual prices become missing and can no longer be edited.
  for (TNumPanel* field : {editor.edtPricePerKg, editor.edtPricePerHead, editor.edtPriceTotal})
    EXPECT_FLOAT_EQ(field->GetValue(), 0);
  for (TNumPanel* field : {editor.edtActualPricePerKg, editor.edtActualPricePerHead, editor.edtActualPriceTotal}) {
    EXPECT_TRUE(field->GetIsMissing());
    EXPECT_TRUE(field->GetReadOnly());
  }
}

// The opening state is the mob's own initial event, so the number typed here is read back from the
// mob's event list.
TEST_F(AcquireEditorsTest, OpeningStateEditsNumbersNeverItsDateOrShares) {
  TMob& ewes = Mob("MA Ewes");
  TFrameInitial editor;
  editor.SetSelObject(&ewes.GetEvents().GetInitialEvent());
  EXPECT_TRUE(editor.GetEditable());
  EXPECT_FALSE(editor.edtNumber->GetReadOnly());
  EXPECT_FALSE(editor.edtLiveWt->GetReadOnly());
  EXPECT_FALSE(editor.edtWoolWt->GetReadOnly());
  EXPECT_TRUE(editor.edtPregPct->GetReadOnly());
  EXPECT_FALSE(editor.cbxLact->isEnabled());
  EXPECT_TRUE(editor.edtDate->GetReadOnly());
  EXPECT_TRUE(editor.edtSold->isHidden());
  editor.edtNumber->SetAsInteger(820);
  editor.edtNumberValidate();
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 820);

  TFrameInitial locked;
  // The lock is set before an event is selected, the reverse of the order in the base editor's
  // test. The selection must respect a lock that is already there.
  locked.SetLocked(true);
  locked.SetSelObject(&ewes.GetEvents().GetInitialEvent());
  EXPECT_FALSE(locked.GetEditable());
  EXPECT_TRUE(locked.edtNumber->GetReadOnly());
  EXPECT_TRUE(locked.edtWoolWt->GetReadOnly());

  TFrameInitial embedded;
  // Both options are set before the selection, so filling in the event must not show the hidden
  // rows and panels again.
  embedded.SetHideRepro(true);
  embedded.SetHalfHeight(true);
  embedded.SetSelObject(&ewes.GetEvents().GetInitialEvent());
  EXPECT_TRUE(embedded.lblPreg->isHidden());
  EXPECT_TRUE(embedded.edtLactPct->isHidden());
  EXPECT_TRUE(embedded.pnlBottomLeft->isHidden());
}

TEST_F(AcquireEditorsTest, MonthOpeningEditsTheMobsStartingState) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent* opening = FirstOfType(ewes, etMonthInitial);
  ASSERT_NE(opening, nullptr);
  TFrameInitial editor;
  editor.SetSelObject(opening);
  // With CanEdit set, the editor works on the mob's initial event in place of the month opening
  // that was selected. The title and the hidden means belong to that case only, while the checks
  // after the block hold either way.
  if (opening->CanEdit) {
    EXPECT_EQ(editor.GetAcquire(), &ewes.GetEvents().GetInitialEvent());
    // A search that may only match at position 0 is a test for the prefix, so the rest of the
    // title, after the bracket, is left open.
    EXPECT_EQ(editor.Title().GetPageName().rfind("Initial State (", 0), 0u);
    EXPECT_TRUE(editor.GetHideMeans());
    EXPECT_TRUE(editor.edtPostMean->isHidden());
  }
  EXPECT_TRUE(editor.pnlComment->isHidden());
  EXPECT_TRUE(editor.edtDate->GetReadOnly());

  TMobEvent* closing = FirstOfType(ewes, etMonthFinal);
  ASSERT_NE(closing, nullptr);
  // The name final is legal here, as the word has a special meaning only in class and virtual
  // function declarations.
  TFrameFinal final;
  final.SetSelObject(closing);
  EXPECT_FALSE(final.GetEditable());
  EXPECT_TRUE(final.pnlComment->isHidden());
  // The closing state is a result of the run, so its figures are read-only even though no lock has
  // been set.
  for (TNumPanel* field : {final.edtNumber, final.edtLiveWt, final.edtWoolWt, final.edtLiveCV})
    EXPECT_TRUE(field->GetReadOnly());
}

TEST_F(AcquireEditorsTest, FoundAnimalsAndTheEventList) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& found = hill_farm::AddEvent(ewes, etFound, 2025, 9, 3);
  TMobEvent& purchase = hill_farm::AddEvent(ewes, etPurchase, 2025, 10, 3);
  TFrameAllEventsDisplay list;
  list.resize(800, 420);
  list.SetSelObject(&ewes);
  list.SetSelEvent(&found);
  list.ShowEventFrame();
  EXPECT_NE(dynamic_cast<TFrameFound*>(list.GetEditor()), nullptr);
  list.SetSelEvent(&purchase);
  // The same list is used for both events, and the editor is asked for again after each selection
  // so that it matches the type of the new event.
  list.ShowEventFrame();
  EXPECT_NE(dynamic_cast<TFramePurchase*>(list.GetEditor()), nullptr);
}

// With the farm read-only the purchase, found and closing editors take no input in either view, whatever the event
// would otherwise allow.
TEST_F(AcquireEditorsTest, AReadOnlyFarmLocksEveryField) {
  TMob& ewes = Mob("MA Ewes");
  auto& purchase = Bought(Add<TPurchase>("MA Ewes", etPurchase, 2025, 9, 3), 100, 60);
  // A percentage that is not shown has its field disabled. Both are switched on so that the lock
  // has these fields to close as well.
  purchase.GetPreg().SetShowPct(true);
  purchase.GetLact().SetShowPct(true);
  auto& found = Add<TFound>("MA Ewes", etFound, 2025, 10, 3);
  found.GetAdult().SetNumber(4);
  TMobEvent* closing = FirstOfType(ewes, etMonthFinal);
  ASSERT_NE(closing, nullptr);
  // Making the farm read-only does not lock an editor by itself. The loop passes the flag on
  // through SetLocked, so the check before that call still finds open inputs.
  Farm.SetReadOnly(true);
  // The factories let one loop build three different classes through their common base, with a new
  // editor for each case. OpenUnlocked is false for the closing state, which takes no input even
  // without a lock.
  const struct {
    const char* Name;
    std::function<std::unique_ptr<TFrameAcquire>()> Make;
    TMobEvent* Event;
    bool OpenUnlocked;
  } kCases[] = {{"purchase", [] { return std::make_unique<TFramePurchase>(); }, &purchase, true},
                {"found", [] { return std::make_unique<TFrameFound>(); }, &found, true},
                {"closing", [] { return std::make_unique<TFrameFinal>(); }, closing, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TFrameAcquire> editor = c.Make();
    editor->SetSelObject(c.Event);
    // This check gives the next one its meaning: if an editor had no open inputs to begin with,
    // finding none after the lock would prove nothing. For the purchase, OpenUnlocked is true, so
    // the list must not be empty.
    EXPECT_EQ(OpenInputs(*editor).empty(), !c.OpenUnlocked) << "before the lock";
    editor->SetLocked(Farm.GetReadOnly());
    EXPECT_EQ(OpenInputs(*editor), std::vector<std::string>{});
    // Offspring are added after the lock, and both the refresh and the change of view work out the
    // state of the fields again. Neither may open an input that the lock has closed.
    GiveOffspring(ewes, *c.Event);
    editor->Refresh();
    editor->SetViewOption(1);
    EXPECT_EQ(OpenInputs(*editor), std::vector<std::string>{}) << "offspring view";
  }
}
