#pragma once

#include <memory>

#include "fake_clock.h"
#include "fake_land_event_block.h"
#include "model/calendar/calendar.h"
#include "period_builder.h"
#include "test_farm.h"

// A 20-hectare TFakeLandEventBlock in a nitrogen-pricing plan of a test farm whose run is July 2025 to June 2026 and
// whose display range is its first six months, on a clock of 9 December 2025: the scene of the land-event list tests.
class TLandEventScene {
public:
  TLandEventScene() : FCal(MakeTestCalendar(202507, 12, 202507, 6)) {
    FFarm.Cal = FCal.get();
    FBlock.SetArea(20);
  }

  TFakeClock FClock{46000.5};
  std::unique_ptr<TCalendar> FCal;
  TTestFarm FFarm;
  TFakeNitrogenPlan FPlan{&FFarm};
  TFakeLandEventBlock FBlock{&FPlan};
};
