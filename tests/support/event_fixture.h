#pragma once

#include <memory>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "support/fake_clock.h"
#include "support/fake_event_mob.h"
#include "support/test_farm.h"

// A mob under a farm whose run and display ranges start at AStartCode and last ACount months, for event tests; the
// clock stands in March 2024.
class TEventFixture {
public:
  explicit TEventFixture(int AStartCode = 202307, int ACount = 12) {
    Cal.GetRun().SetStart1Code(AStartCode);
    Cal.GetRun().SetCount(ACount);
    Cal.GetDisplay().SetStart1Code(AStartCode);
    Cal.GetDisplay().SetCount(ACount);
    Farm.Cal = &Cal;
    Mob = std::make_unique<TFakeEventMob>(&Farm);
    Mob->SetName("Ewes");
  }
  TEventFixture(const TEventFixture&) = delete;
  TEventFixture& operator=(const TEventFixture&) = delete;

  TEventList& Events() const { return Mob->Events(); }
  // Sets the calendar's current month (0: none).
  void SetCurrent(int ACode) {
    Cal.SetMonitoring(ACode != 0);
    Cal.SetCurrent1Code(ACode);
  }

  TFakeClock Clock{EncodeDate(2024, 3, 15) + 0.5};
  TCalendar Cal{nullptr};
  TTestFarm Farm;
  std::unique_ptr<TFakeEventMob> Mob;
};
