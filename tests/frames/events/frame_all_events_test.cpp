// A mob's event list on Hill Farm: the rows it lists over the display range and in a month, their icons and colours,
// the editor of the selected event made from the registry, the selection across refreshes and model runs, New and
// Delete, and a grab of the list.
#include "frames/events/list/frame_all_events_display.h"

#include <gtest/gtest.h>

#include <QAction>

#include <string>
#include <vector>

#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/list/event_editor_registry.h"
#include "frames/events/rules/event_list_rules.h"
#include "model/links/crs_event.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"
#include "model/events/sale_rule.h"
#include "model/events/shed_move.h"
#include "model/events/unit_move2.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/system_colors.h"
#include "recording_event_editor.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Fixture shared by the list tests: a farm built by hill_farm, a recording editor class for four
// event types, and the frame under test. Member order matters. Farm is a reference taken out of
// Env, so Env must come first, and Frame comes last so that it is destroyed while the editor
// classes, the palette and the farm still exist.
class FrameAllEventsTest : public ::testing::Test {
protected:
  FrameAllEventsTest() {
    // The members, Frame included, are already constructed when this body runs, so the frame is
    // built before the palette, the farm's contents and the editors are in place. Its rows come
    // later, when a test calls SetSelObject.
    SetGlobalPalette(&Palette);
    hill_farm::Build(Farm);
    // The registry is reached through a global function and outlives a single test. Event types
    // left out here, such as etOldScan and the balances, have no editor from this fixture, and one
    // test relies on that.
    GetEventEditors().Register(etSale, Sale.Class);
    GetEventEditors().Register(etWeight, Weigh.Class);
    GetEventEditors().Register(etMate, Mate.Class);
    GetEventEditors().Register(etUnitMove2, UnitMove.Class);
    // The log is static and shared between tests, so it is emptied here; otherwise entries from an
    // earlier test would upset the counts.
    TRecordingEventEditor::Log().clear();
  }
  ~FrameAllEventsTest() override {
    // The registered classes are members of the fixture and die with it, so each type registered
    // in the constructor must be taken out again here. A type added there has to be added to this
    // list too.
    for (int type : {etSale, etWeight, etMate, etUnitMove2}) GetEventEditors().Unregister(type);
    SetGlobalPalette(nullptr);
  }

  // Throws when the name is not on the plan, so a misspelt mob name fails with that name in the
  // message instead of a null dereference later in the test.
  TMob& Mob(const std::string& AName) const {
    if (TMob* mob = Farm.GetPlan()->GetEnterprises().FindMobByName(AName)) return *mob;
    throw std::logic_error("no mob " + AName);
  }

  static TMobEvent& AddEvent(TMob& AMob, int AType, int AYear, int AMonth, int ADay) {
    return hill_farm::AddEvent(AMob, AType, AYear, AMonth, ADay);
  }

  // Captions come back in row order, so entry i belongs to MenuPanel1's item i.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < Frame.MenuPanel1->Count(); ++i) captions.push_back(Frame.MenuPanel1->Items(i)->GetCaption());
    return captions;
  }

  // Null has two meanings: there is no editor, or the editor's selected object is not a mob event.
  TMobEvent* EditorEvent() const {
    return Frame.GetEditor() ? dynamic_cast<TMobEvent*>(Frame.GetEditor()->GetSelObject()) : nullptr;
  }

  // Noon on 17 August 2025, the half being half a day. New events take their date from this day,
  // which the New Weigh test checks.
  TFakeClock Clock{EncodeDate(2025, 8, 17) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm = Env.Set().AddFarm();
  TRecordingEditorClass Sale{"SaleEditor"};
  TRecordingEditorClass Weigh{"WeighEditor"};
  TRecordingEditorClass Mate{"MateEditor"};
  TRecordingEditorClass UnitMove{"UnitMoveEditor"};
  // Keep this last: its destructor then runs ahead of those of the members above it.
  TFrameAllEventsDisplay Frame;
};

}  // namespace

// Compares the rows with the full display set. The set has several openings and closings, yet the
// list has four rows: one opening, the two added events and one closing. It then narrows the same
// list to one month, and finally drops the sub-month balances.
TEST_F(FrameAllEventsTest, ListsTheBalancesAtTheEndsOfTheDisplayRangeOrAMonthsEvents) {
  TMob& ewes = Mob("MA Ewes");
  // The two dates lie in different months, so the later switch to September must keep the weighing
  // and drop the sale.
  AddEvent(ewes, etWeight, 2025, 9, 3);
  AddEvent(ewes, etSale, 2025, 10, 20);
  Frame.SetSelObject(&ewes);
  const std::vector<std::string> rows = Captions();
  ASSERT_EQ(rows.size(), 4u);
  const TEventSet& display = ewes.GetEvents().GetDisplay();
  int openings = 0;
  int closings = 0;
  // Each comparison adds 0 or 1, so these count the balances of either kind, month and sub-month
  // together.
  for (TMobEvent* event : display.GetEvents()) {
    openings += event->GetEventType() == etMonthInitial || event->GetEventType() == etSubMonthInitial;
    closings += event->GetEventType() == etMonthFinal || event->GetEventType() == etSubMonthFinal;
  }
  EXPECT_GT(openings, 1);  // the set holds the balances of every month; the list only the ends'
  EXPECT_GT(closings, 1);
  const std::vector<TEventRef>& refs = Frame.GetRows();
  // Rows hold references that are looked up in a set, not event pointers. The result is
  // dereferenced unchecked, so the row index must exist; the assertion of four rows above
  // guarantees that for 0 to 3.
  const auto typeOfRow = [&](int ARow) { return refs[static_cast<size_t>(ARow)].FindIn(display.GetEvents())->GetEventType(); };
  EXPECT_EQ(typeOfRow(0), etMonthInitial);
  EXPECT_EQ(typeOfRow(1), etWeight);
  EXPECT_EQ(typeOfRow(2), etSale);
  EXPECT_EQ(typeOfRow(3), etMonthFinal);
  // The icon follows the event type: 3 for the opening balance, 16 for the weighing, 1 for the
  // sale.
  EXPECT_EQ(Frame.MenuPanel1->Items(0)->GetImageIndex(), 3);
  EXPECT_EQ(Frame.MenuPanel1->Items(1)->GetImageIndex(), 16);
  EXPECT_EQ(Frame.MenuPanel1->Items(2)->GetImageIndex(), 1);

  // A month code is year times 100 plus month, so September 2025 is 202509. The rows are read
  // straight afterwards without a Refresh, so the setter itself has to rebuild them.
  Frame.SetMonthCode(202509);
  bool onlySeptember = true;
  for (const TEventRef& ref : Frame.GetRows()) {
    // The lookup uses the month's own set. A row that is not in it gives null, which the next line
    // turns into a failure instead of a crash.
    const TMobEvent* event = ref.FindIn(ewes.GetEvents().GetMonthByCode(202509, 0)->GetEvents());
    onlySeptember = onlySeptember && event && event->GetMonthCode() == 202509;
  }
  EXPECT_TRUE(onlySeptember);
  EXPECT_GE(Frame.GetRows().size(), 3u);  // the month's opening, the weighing, its closing

  // With this flag set the refreshed list must hold no sub-month opening or closing. The loop
  // checks each remaining row by its type.
  Frame.SetCorvith(true);
  Frame.Refresh();
  for (const TEventRef& ref : Frame.GetRows()) {
    const int type = ref.FindIn(ewes.GetEvents().GetMonthByCode(202509, 0)->GetEvents())->GetEventType();
    EXPECT_NE(type, etSubMonthInitial);
    EXPECT_NE(type, etSubMonthFinal);
  }
}

// Checks the row colour twice, as the item's property and as painted pixels, so a colour that is
// set but never drawn also fails.
TEST_F(FrameAllEventsTest, RowsOfCashmanagerRecordsAreKhakiAndTheSelectionShowsItsEditor) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& sale = AddEvent(ewes, etSale, 2025, 10, 20);
  // The CRS id is what marks the event for the khaki row. It is set before SetSelObject, so the
  // rows are built with it in place.
  sale.GetCRS().GetID().SetValue("CRS-1");
  Frame.SetSelObject(&ewes);
  ASSERT_EQ(Frame.MenuPanel1->Count(), 3);
  EXPECT_EQ(Frame.MenuPanel1->Items(1)->GetColor(), RGBColor(201, 201, 146));

  // Selecting an event and showing its editor are two steps: SetSelEvent names the event,
  // ShowEventFrame makes or reuses the editor for it.
  Frame.SetSelEvent(&sale);
  Frame.ShowEventFrame();
  EXPECT_EQ(EditorEvent(), &sale);
  EXPECT_FALSE(Frame.pnlPlot->isHidden());
  const QImage image = GrabWidget(Frame, 600, 360, "event_list_crs_row");
  // The panel's position is mapped into the frame because the image is of the whole frame. The
  // column lies 60 pixels in from the panel's left edge.
  const QPoint row = Frame.MenuPanel1->mapTo(&Frame, QPoint(60, 0));
  int khaki = 0;
  // Walks 80 pixels down that column and counts exact matches, so more than five khaki pixels
  // prove the row was painted without fixing its height or position.
  for (int y = row.y(); y < row.y() + 80; ++y) khaki += PixelAt(image, row.x(), y) == QColor(201, 201, 146);
  EXPECT_GT(khaki, 5);
}

// Follows one frame through three switches: between two weighings the editor object stays, from
// weighing to sale it is replaced, and from sale to an event without an editor it is removed.
TEST_F(FrameAllEventsTest, EditorsAreReusedByClassAndReplacedAfterTheirTidyUp) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& first = AddEvent(ewes, etWeight, 2025, 9, 3);
  TMobEvent& second = AddEvent(ewes, etWeight, 2025, 9, 20);
  TMobEvent& sale = AddEvent(ewes, etSale, 2025, 10, 20);
  TMobEvent& scan = AddEvent(ewes, etOldScan, 2025, 11, 2);
  // The column is set while no editor exists yet, so the editor made later has to receive it on
  // creation.
  Frame.SetSelCol(4);
  Frame.SetSelObject(&ewes);
  TRecordingEventEditor::Log().clear();

  Frame.SetSelEvent(&first);
  Frame.ShowEventFrame();
  TFrameDisplay* editor = Frame.GetEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(dynamic_cast<TRecordingEventEditor*>(editor)->GetSelCol(), 4);
  // A second weighing has the same editor class, so the pointer must stay equal and just the
  // selected object changes. The single "create WeighEditor" entry confirms that nothing was
  // rebuilt.
  Frame.SetSelEvent(&second);
  Frame.ShowEventFrame();
  EXPECT_EQ(Frame.GetEditor(), editor);
  EXPECT_EQ(EditorEvent(), &second);
  EXPECT_EQ(TRecordingEventEditor::Count("create WeighEditor"), 1);

  TRecordingEventEditor::Log().clear();
  Frame.SetSelEvent(&sale);
  Frame.ShowEventFrame();
  // The whole log is compared, so the order counts: the old editor is tidied, then freed, before
  // the new one is created. A tidy after the free would work on a dead object.
  EXPECT_EQ(TRecordingEventEditor::Log(),
            (std::vector<std::string>{"tidy WeighEditor", "free WeighEditor", "create SaleEditor"}));
  TRecordingEventEditor::Log().clear();
  // An old scan has no editor: the editor area shows, empty.
  Frame.SetSelEvent(&scan);
  Frame.ShowEventFrame();
  EXPECT_EQ(Frame.GetEditor(), nullptr);
  EXPECT_FALSE(Frame.pnlPlot->isHidden());
  // The outgoing editor gets its tidy-up even when no other editor takes its place.
  EXPECT_EQ(TRecordingEventEditor::Count("tidy SaleEditor"), 1);
}

TEST_F(FrameAllEventsTest, AMatingEventAfterASaleReplacesTheSaleEditorAfterItsTidyUp) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& sale = AddEvent(ewes, etSale, 2025, 10, 20);
  ewes.GetMatings()->AddMating();
  // Adding a mating does not by itself give the test an event to select; this update makes the
  // list's system events, among them the mating event searched for below.
  ewes.GetEvents().UpdateSystemEvents();
  Frame.SetSelObject(&ewes);
  TMobEvent* mate = nullptr;
  // With several mating events the last one in list order is kept.
  for (TMobEvent* event : ewes.GetEvents().GetAll().GetEvents())
    if (event->GetEventType() == etMate) mate = event;
  ASSERT_NE(mate, nullptr);
  Frame.SetSelEvent(&sale);
  Frame.ShowEventFrame();
  // Cleared after the sale editor is up, so the comparison below sees the switch alone.
  TRecordingEventEditor::Log().clear();
  Frame.SetSelEvent(mate);
  Frame.ShowEventFrame();
  EXPECT_EQ(TRecordingEventEditor::Log(),
            (std::vector<std::string>{"tidy SaleEditor", "free SaleEditor", "create MateEditor"}));
  EXPECT_EQ(EditorEvent(), mate);
}

// There are two sources of the lock. The frame's own lock reaches an editor that is already
// showing, while the plan's lock is checked after another ShowEventFrame.
TEST_F(FrameAllEventsTest, TheEditorIsLockedWithTheListOrThePlan) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& weighing = AddEvent(ewes, etWeight, 2025, 9, 3);
  Frame.SetSelObject(&ewes);
  Frame.SetSelEvent(&weighing);
  Frame.ShowEventFrame();
  ASSERT_NE(Frame.GetEditor(), nullptr);
  EXPECT_FALSE(Frame.GetEditor()->GetLocked());
  Frame.SetLocked(true);
  EXPECT_TRUE(Frame.GetEditor()->GetLocked());
  EXPECT_FALSE(Frame.btnNew2->GetEnabled());
  EXPECT_FALSE(Frame.btnDelete2->GetEnabled());
  Frame.SetLocked(false);
  EXPECT_FALSE(Frame.GetEditor()->GetLocked());
  // The frame has just been unlocked, so a locked editor after this can come from the plan alone.
  Farm.GetPlan()->SetLocked(true);
  Frame.ShowEventFrame();
  EXPECT_TRUE(Frame.GetEditor()->GetLocked());
}

TEST_F(FrameAllEventsTest, AUnitMoveRowShowsItsAlternativeCaptionForColumnNine) {
  TMob& ewes = Mob("MA Ewes");
  // The cast is unchecked and relies on an event of type etUnitMove2 being a TUnitMove2.
  auto& move = static_cast<TUnitMove2&>(AddEvent(ewes, etUnitMove2, 2025, 9, 3));
  Frame.SetSelObject(&ewes);
  // Row 0 is the opening balance, so the move is row 1.
  EXPECT_EQ(Captions()[1], move.GetDatedShortCaption());
  // The caption depends on the selected column, and the rows are rebuilt by the Refresh that
  // follows before it is read again.
  Frame.SetSelCol(9);
  Frame.Refresh();
  EXPECT_EQ(Captions()[1], move.GetDatedAltCaption());
  EXPECT_EQ(Frame.MenuPanel1->Items(1)->GetImageIndex(), 34);
}

TEST_F(FrameAllEventsTest, ARunThatRegeneratesTheSelectedBalanceSelectsTheFirstRow) {
  TMob& ewes = Mob("MA Ewes");
  AddEvent(ewes, etWeight, 2025, 9, 3);
  Frame.SetSelObject(&ewes);
  Frame.SelectRow(Frame.MenuPanel1->Count() - 1);  // the closing balance, a system event
  // This pointer must not be used once the system events are made again below, as the event it
  // names may be gone by then. The later checks ask the frame for its selection afresh.
  TMobEvent* closing = Frame.GetSelEvent();
  ASSERT_NE(closing, nullptr);
  EXPECT_EQ(closing->GetEventType(), etMonthFinal);
  // A shorter run drops the closing balance of June 2026 and the run makes the events again.
  for (TMonthRange* range : {&Farm.GetCalendar().GetRun(), &Farm.GetCalendar().GetDisplay()}) range->SetCount(11);
  ewes.GetEvents().UpdateSystemEvents();
  // The selection refers to a closing balance that the shorter range no longer has, so the lookup
  // finds nothing and the list falls back to row 0.
  Frame.Refresh();
  ASSERT_GT(Frame.MenuPanel1->Count(), 0);
  // The highlighted item and the selected event are checked separately, as the two must agree.
  EXPECT_TRUE(Frame.MenuPanel1->Items(0)->GetSelected());
  ASSERT_NE(Frame.GetSelEvent(), nullptr);
  EXPECT_EQ(Frame.GetSelEvent()->GetEventType(), etMonthInitial);
}

// Deletes twice from a two-row list: first with a row left to move to, then with none, where the
// selection, the editor and the editor area must all go.
TEST_F(FrameAllEventsTest, DeleteSelectsTheNextRowOrNoneAndRaisesOnChangeOnce) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& first = AddEvent(ewes, etWeight, 2025, 9, 3);
  AddEvent(ewes, etWeight, 2025, 9, 20);
  int changes = 0;
  Frame.OnChange = [&](TFrameEvents&) { ++changes; };
  // The filter leaves out the balances, so the list holds the two weighings alone and the second
  // delete really empties it.
  Frame.SetFilter(FilterBit(etWeight));
  Frame.SetSelObject(&ewes);
  ASSERT_EQ(Frame.MenuPanel1->Count(), 2);
  Frame.SetSelEvent(&first);
  // Taken as a copy before the delete, since GetRows returns a reference to a list that the delete
  // changes.
  const TEventRef second = Frame.GetRows()[1];
  Frame.DeleteEvent();
  EXPECT_EQ(changes, 1);
  ASSERT_NE(Frame.GetSelEvent(), nullptr);
  EXPECT_TRUE(second.Names(*Frame.GetSelEvent()));
  Frame.Refresh();
  ASSERT_EQ(Frame.MenuPanel1->Count(), 1);
  // The remaining event was selected by the previous delete, so no SetSelEvent is needed here.
  Frame.DeleteEvent();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Frame.GetSelEvent(), nullptr);
  EXPECT_EQ(Frame.GetEditor(), nullptr);
  // With nothing selected the editor area is hidden. This differs from a selected event that has
  // no editor, where the area stays in view but empty.
  EXPECT_TRUE(Frame.pnlPlot->isHidden());
}

// A mating event is made from a mating, so the delete has to remove the mating itself. Unlike the
// delete of a weighing, this one is expected to leave OnChange unraised.
TEST_F(FrameAllEventsTest, DeletingAMatingEventRemovesTheMatingAndItsEventsWithoutOnChange) {
  TMob& ewes = Mob("MA Ewes");
  ewes.GetMatings()->AddMating();
  ewes.GetEvents().UpdateSystemEvents();
  int changes = 0;
  Frame.OnChange = [&](TFrameEvents&) { ++changes; };
  Frame.SetFilter(FilterBit(etMate));
  Frame.SetSelObject(&ewes);
  ASSERT_GE(Frame.MenuPanel1->Count(), 1);
  // No test line selects a row, so this also shows that SetSelObject selects one by itself.
  ASSERT_EQ(Frame.GetSelEvent()->GetEventType(), etMate);
  const int matings = ewes.GetMatings()->GetCount();
  Frame.DeleteEvent();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(ewes.GetMatings()->GetCount(), matings - 1);
  bool anyMate = false;
  // Searches all the mob's events, not the rows, so an event left behind cannot be hidden by the
  // list's filter.
  for (TMobEvent* event : ewes.GetEvents().GetAll().GetEvents()) anyMate = anyMate || event->GetEventType() == etMate;
  EXPECT_FALSE(anyMate);
  EXPECT_EQ(Frame.GetSelEvent(), nullptr);
}

TEST_F(FrameAllEventsTest, DeleteOfASystemEventOnlyUnderTheDiagnosticFeature) {
  TMob& ewes = Mob("MA Ewes");
  Frame.SetSelObject(&ewes);
  Frame.SelectRow(0);
  ASSERT_NE(Frame.GetSelEvent(), nullptr);
  ASSERT_FALSE(Frame.GetSelEvent()->GetCanDelete());
  EXPECT_FALSE(Frame.btnDelete2->GetEnabled());
  Env.Set().GetFeatures().Diagnostic().SetActive(true);
  // The row is selected again after the feature is switched on, so that the button's state is
  // worked out afresh.
  Frame.SelectRow(0);
  EXPECT_TRUE(Frame.btnDelete2->GetEnabled());
  Env.Set().GetFeatures().Diagnostic().SetActive(false);
}

TEST_F(FrameAllEventsTest, AFilterOfWeighingAndShearingOnABeefMobMakesNewTheWeighingCommand) {
  TMob& steers = Mob("R2 Steers");
  // Each type is one bit and the filter is their union. Shearing does not apply to a beef mob, so
  // weighing is the one kind left and the button becomes that command, with neither arrow nor
  // menu.
  Frame.SetFilter(FilterBit(etWeight) | FilterBit(etShear));
  Frame.SetSelObject(&steers);
  EXPECT_EQ(Frame.btnNew2->GetCaption(), "New Weigh");
  EXPECT_FALSE(Frame.btnNew2->GetArrow());
  EXPECT_EQ(Frame.btnNew2->GetPopupMenu(), nullptr);
  EXPECT_EQ(Frame.btnNew2->width(), GetPersist().ButtonWidth(80));
  EXPECT_TRUE(Frame.btnNew2->GetEnabled());
  const int before = Frame.MenuPanel1->Count();
  QWidget& button = *Frame.btnNew2;
  // Calls the click handler directly, without a mouse event. The new row must be in the panel when
  // it returns, as no Refresh follows.
  Frame.btnNew2->GetOnClick()(button);
  EXPECT_EQ(Frame.MenuPanel1->Count(), before + 1);
  ASSERT_NE(Frame.GetSelEvent(), nullptr);
  EXPECT_EQ(Frame.GetSelEvent()->GetEventType(), etWeight);
  // The clock stands at noon, 17 August plus 0.5, but the event gets the whole day without the
  // half.
  EXPECT_EQ(Frame.GetSelEvent()->GetEventDate(), EncodeDate(2025, 8, 17));
}

TEST_F(FrameAllEventsTest, NewDisabledByTheFilterOrBeforeTheMobExists) {
  TMob& ewes = Mob("MA Ewes");
  // Each of these types, when it is the whole filter, leaves New with nothing to make.
  // SCOPED_TRACE adds the type to a failure message.
  for (int type : {etMonthInitial, etMonthFinal, etBirth}) {
    SCOPED_TRACE(type);
    Frame.SetFilter(FilterBit(type));
    Frame.SetSelObject(&ewes);
    EXPECT_FALSE(Frame.btnNew2->GetEnabled());
  }
  // Zero means no filter, not a filter that lets nothing through, so New is enabled again.
  Frame.SetFilter(0);
  Frame.Refresh();
  EXPECT_TRUE(Frame.btnNew2->GetEnabled());
}

TEST_F(FrameAllEventsTest, NewEventsTakeTheirDefaults) {
  TMob& ewes = Mob("MA Ewes");
  int changes = 0;
  Frame.OnChange = [&](TFrameEvents&) { ++changes; };
  Frame.SetSelObject(&ewes);

  // NewEvent also selects what it made, so GetSelEvent returns the new event, and the cast then
  // checks that its class fits the kind asked for.
  Frame.NewEvent(niPurchase);
  auto* purchase = dynamic_cast<TAcquire*>(Frame.GetSelEvent());
  ASSERT_NE(purchase, nullptr);
  TMobPeriodState period;
  // The purchase takes the live weight at the start of the mob's period on that date. The spread
  // is compared with PurchaseLiveCV for the mob's age on the same date, not with a fixed figure.
  ASSERT_TRUE(ewes.GetMobPeriodOn(purchase->GetEventDate(), period));
  EXPECT_EQ(purchase->GetAdult().GetLiveWt(), period.StartLiveWt);
  EXPECT_FLOAT_EQ(purchase->GetAdult().GetLiveCV(), PurchaseLiveCV(ewes.GetAgeByDate(purchase->GetEventDate())));

  Frame.NewEvent(niWeaning);
  auto* weaning = dynamic_cast<TAcquire*>(Frame.GetSelEvent());
  ASSERT_NE(weaning, nullptr);
  // Weaning is the same class as a purchase but starts from a fixed spread of 0.15, whatever the
  // age.
  EXPECT_FLOAT_EQ(weaning->GetAdult().GetLiveCV(), 0.15f);

  ewes.SetOwnership(osGrazedOff);
  Frame.NewEvent(niTransferOut);
  auto* transferOut = dynamic_cast<TDisposeEvent*>(Frame.GetSelEvent());
  ASSERT_NE(transferOut, nullptr);
  EXPECT_EQ(transferOut->GetSell().GetVerb(), svAll);

  Frame.NewEvent(niMoveOut);
  auto* moveOut = dynamic_cast<TShedMove*>(Frame.GetSelEvent());
  ASSERT_NE(moveOut, nullptr);
  EXPECT_EQ(moveOut->GetDirection(), sdMoveOut);
  // Four NewEvent calls give four notifications. The handler was set before SetSelObject, so this
  // also shows that selecting the mob raised none.
  EXPECT_EQ(changes, 4);
}

TEST_F(FrameAllEventsTest, TheNewMenuFollowsTheSettingAndTheMob) {
  TMob& ewes = Mob("MA Ewes");
  GetPersist().SetAsBool("OffFarmTransfers", false);
  Frame.SetSelObject(&ewes);
  // Called directly in place of opening the menu, since this is where the actions are shown,
  // hidden or enabled.
  Frame.mnuNewPopup();
  EXPECT_TRUE(Frame.NewAction(niShear)->isVisible());
  // A kind that does not suit the stock is hidden, whereas a transfer barred by the setting stays
  // in the menu but disabled.
  EXPECT_FALSE(Frame.NewAction(niVelvet)->isVisible());
  EXPECT_FALSE(Frame.NewAction(niTransferIn)->isEnabled());
  // The changed setting takes effect at the next popup, so the menu is prepared again before the
  // check.
  GetPersist().SetAsBool("OffFarmTransfers", true);
  Frame.mnuNewPopup();
  EXPECT_TRUE(Frame.NewAction(niTransferIn)->isEnabled());
  EXPECT_TRUE(Frame.NewAction(niWeaning)->isEnabled());
  EXPECT_EQ(Frame.btnNew2->GetCaption(), "New");
  EXPECT_TRUE(Frame.btnNew2->GetArrow());
}

// The window freezes its painting while it changes views: the list and its editor, shown meanwhile, paint again once
// the window thaws, and after a resize too.
TEST_F(FrameAllEventsTest, TheListAndItsEditorPaintOnceTheWindowAroundThemThaws) {
  TMob& ewes = Mob("MA Ewes");
  TMobEvent& sale = AddEvent(ewes, etSale, 2025, 10, 20);
  QWidget window;
  // The window owns the frame through Qt's parent link and deletes it at the end of the test.
  auto* frame = new TFrameAllEventsDisplay(&window);
  // In Qt, disabling updates on a parent also disables its children, and enabling them again
  // restores every child that was not disabled explicitly. The editor is created during the
  // freeze, so it must end up enabled as well.
  window.setUpdatesEnabled(false);
  frame->SetSelObject(&ewes);
  frame->SetSelEvent(&sale);
  frame->ShowEventFrame();
  window.setUpdatesEnabled(true);
  ASSERT_NE(frame->GetEditor(), nullptr);
  EXPECT_TRUE(frame->updatesEnabled());
  EXPECT_TRUE(frame->GetEditor()->updatesEnabled());
  frame->resize(700, 420);
  const QImage image = GrabWidget(*frame, 600, 360, "event_list_after_thaw");
  const QPoint row = frame->MenuPanel1->mapTo(frame, QPoint(60, 0));
  int khakiOrWhite = 0;
  // The pixel at 1, 1 serves as the background sample. Any different colour in the column counts,
  // so this tests that something was painted, not which colour.
  for (int y = row.y(); y < row.y() + 80; ++y) khakiOrWhite += PixelAt(image, row.x(), y) != PixelAt(image, 1, 1);
  EXPECT_GT(khakiOrWhite, 5);
}
