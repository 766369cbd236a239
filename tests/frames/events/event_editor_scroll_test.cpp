// The event editors inside the planning view's strip of a 1000 and a 1280 pixels wide window: each scrolls to its
// last row instead of being cut.

#include <gtest/gtest.h>

#include <string>

#include "common/day_number.h"
#include "controls/base/custom_panel.h"
#include "controls/base/scroll_box.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/list/event_editor_registry.h"
#include "frames/events/list/frame_all_events_display.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/qt/scroll_reach.h"
#include "support/qt/widget_grab.h"

TEST(EventEditorScroll, EveryEditorOfThePlanningStripScrollsToItsLastRow) {
  TFakeClock clock{EncodeDate(2025, 8, 17) + 0.5};
  TFarmSetEnv env;
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  TFakeScreen screen{1920, 1080};
  // The loop below asks this registry which events have an editor, so it must be filled first.
  RegisterEventEditors(GetEventEditors());
  TFarm& farm = env.Set().AddFarm();
  hill_farm::Build(farm);
  TMob& ewes = *farm.GetPlan()->GetEnterprises().FindMobByName("MA Ewes");
  const int kTypes[] = {etSale, etPurchase, etWeight, etShear, etDeath, etMgte, etTransferOut};
  // The day is 5 plus a remainder from 0 to 19, so it lies between 5 and 24 and is valid in
  // October whatever the type's number is.
  for (const int type : kTypes) hill_farm::AddEvent(ewes, type, 2025, 10, 5 + type % 20);
  // The strip under the planning grid: 200 pixels high, beside the 200 pixels of the cover report.
  const struct {
    const char* name;
    // The window grows by 280 pixels from 1000 to 1280, and the strip by the same 280 from 366 to
    // 646.
    int width;
  } kStrips[] = {{"1000x800", 366}, {"1280x800", 646}};
  for (const auto& strip : kStrips) {
    TFrameAllEventsDisplay frame;
    frame.SetCorvith(true);
    frame.SetMiniature(true);
    frame.SetSelObject(&ewes);
    for (TMobEvent* event : ewes.GetEvents().GetDisplay().GetEvents()) {
      // The mob's list can hold events other than those added above; the ones without an editor
      // are passed over.
      if (!GetEventEditors().Find(event->GetEventType())) continue;
      SCOPED_TRACE(std::string(strip.name) + " event type " + std::to_string(event->GetEventType()));
      frame.SetSelEvent(event);
      frame.ShowEventFrame();
      // Grabbed at the strip's size before the scrolling is measured.
      GrabWidget(frame, strip.width, 200, std::string("planning_strip_editor_") + strip.name);
      // An assertion, because the scroll check below means something only while the box is shown.
      ASSERT_TRUE(frame.boxEditor->isVisibleTo(&frame));
      EXPECT_TRUE(ScrollsToItsLastRow(*frame.boxEditor));
    }
  }
  // The palette is a local of this test, so the global pointer is cleared before it goes out of
  // scope.
  SetGlobalPalette(nullptr);
}
