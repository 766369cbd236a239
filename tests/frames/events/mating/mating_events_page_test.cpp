// A mob's events page with its mating: the system events of the mating, the weaning transfer and the wean-in it
// makes open their editors from the registry, and an entry typed into one is kept when the selection moves on before
// the field is left, and after saving.
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <string>

#include "controls/fields/num_panel.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/events/mating/frame_birth.h"
#include "frames/events/mating/frame_birth3.h"
#include "frames/events/mating/frame_birth_event.h"
#include "frames/events/mating/frame_mate.h"
#include "frames/events/mating/frame_mate_event.h"
#include "frames/events/mating/frame_scan_event.h"
#include "frames/events/mating/frame_tail.h"
#include "frames/events/rules/wean_stage_rules.h"
#include "mating_fixture.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_scan.h"
#include "model/events/mob_event.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise_list.h"
#include "support/qt/widget_grab.h"

namespace {

using MatingEventsPageTest = MatingFixture;

// Searches the mob's events in list order and returns the first of the given type, or null when
// there is none.
TMobEvent* EventOf(TMob& AMob, int AType) {
  TEventList& events = AMob.GetEvents();
  for (int i = 0; i < events.GetCount(); ++i)
    if (events.GetEvent(i)->GetEventType() == AType) return events.GetEvent(i);
  return nullptr;
}

}  // namespace

// Selects one event after another on the same page and compares the class name of the editor that
// the page then holds.
TEST_F(MatingEventsPageTest, EachMatingEventOpensItsEditor) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  // Set before the system events are updated, as the cases below expect a scan event among them.
  mating.GetScan().SetScanned(true);
  TMob& mob = *mating.GetAncestor<TMob>();
  TFrameAllEventsDisplay page;
  page.SetSelObject(&mob);
  mob.GetEvents().UpdateSystemEvents();
  const struct {
    int type;
    const char* editor;
  } kCases[] = {{etMate, "TFrameMateEvent"}, {etScan, "TFrameScanEvent"}, {etBirth3, "TFrameBirth3"},
                {etTail3, "TFrameTail"}};
  for (const auto& c : kCases) {
    // Names the case in a failure message, since the checks in the loop share the same lines.
    SCOPED_TRACE(c.editor);
    TMobEvent* event = EventOf(mob, c.type);
    ASSERT_NE(event, nullptr);
    page.SetSelEvent(event);
    page.ShowEventFrame();
    ASSERT_NE(page.GetEditor(), nullptr);
    EXPECT_EQ(page.GetEditor()->GetFrameClass().Name, std::string(c.editor));
  }
}

// Follows one weaning from both sides: the transfer out in the ewes' events and the wean-in in the
// events of the new lamb mob.
TEST_F(MatingEventsPageTest, TheWeaningTransferAndTheWeanInOpenTheirEditors) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  TMob& ewes = *mating.GetAncestor<TMob>();
  TMob* lambs = WeanCreateMob(mating, ewes, wmkFemale, true, false);
  ASSERT_NE(lambs, nullptr);
  ewes.GetEvents().UpdateSystemEvents();
  // The order matters: the ewes' events are brought up to date first, and the transfers are
  // resolved from them before the lambs' wean-in is looked up.
  Env.Set().ResolveAllTransfers();

  TFrameAllEventsDisplay page;
  page.SetSelObject(&ewes);
  // The transfer is looked up by the mating's wean date, so the two dates must agree.
  TTransferOut* out = ewes.GetEvents().FindWeanFemale(mating.GetWeanDate());
  ASSERT_NE(out, nullptr);
  page.SetSelEvent(out);
  page.ShowEventFrame();
  ASSERT_NE(page.GetEditor(), nullptr);
  EXPECT_EQ(page.GetEditor()->GetFrameClass().Name, "TFrameTransferOut");

  // The page moves to the lamb mob before one of that mob's events is selected.
  page.SetSelObject(lambs);
  TMobEvent* in = EventOf(*lambs, etWeanIn);
  ASSERT_NE(in, nullptr) << "the weaning transfer made the lambs' wean-in";
  page.SetSelEvent(in);
  page.ShowEventFrame();
  ASSERT_NE(page.GetEditor(), nullptr);
  EXPECT_EQ(page.GetEditor()->GetFrameClass().Name, "TFrameWeanIn");
}

// Types a value without leaving the field, switches to another event, then saves the farm and
// reads it back to see that the value reached both the mating and the file.
TEST_F(MatingEventsPageTest, AnActualTypedBeforeTheSelectionMovesIsKeptAndSaved) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60, 30);
  TMob& mob = *mating.GetAncestor<TMob>();
  TFrameAllEventsDisplay page;
  page.SetSelObject(&mob);
  mob.GetEvents().UpdateSystemEvents();
  page.SetSelEvent(EventOf(mob, etMate));
  page.ShowEventFrame();
  auto* editor = dynamic_cast<TFrameMateEvent*>(page.GetEditor());
  ASSERT_NE(editor, nullptr);
  page.resize(800, 600);
  page.show();
  // Keyboard focus needs a shown and active window, so the page is really displayed and pending
  // events are processed before the focus is checked.
  page.activateWindow();
  TNumPanel& actual = *editor->Stage().edtActualPregPct;
  actual.SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(actual.Focused());
  // Setting the text directly leaves the focus where it is, so at this point nothing has made the
  // field hand over its 137.
  actual.Edit().setText(QStringLiteral("137"));
  // Another event is chosen while the field still has the focus.
  page.SetSelEvent(EventOf(mob, etBirth3));
  page.ShowEventFrame();
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctActual(), 137);

  const std::string path = (std::filesystem::path(TestScratchFolder()) / "mating.tvx").string();
  Farm.SaveToFile(path);
  // The file is read into a second farm, so the check sees what was written and not the values
  // still held by the first.
  TFarm& reopened = Env.Set().AddFarm();
  reopened.LoadFromFile(path);
  TMob* again = reopened.GetPlan()->GetEnterprises().FindMobByName("Ewes");
  ASSERT_NE(again, nullptr);
  // Guards the access to the first mating below.
  ASSERT_GE(again->GetMatings()->GetCount(), 1);
  EXPECT_FLOAT_EQ(again->GetMatings()->GetMating(0)->GetMate().GetPregPctActual(), 137);
}
