#pragma once

#include <gtest/gtest.h>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "support/fake_clock.h"

// A farm whose run and display ranges are July 2023 to June 2024, with price sets made in its own list.
class PriceSetFixture : public ::testing::Test {
protected:
  PriceSetFixture() {
    for (TMonthRange* range : {&FFarm.GetCalendar().GetRun(), &FFarm.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(202307);
      range->SetCount(12);
    }
  }

  TPriceList& Schedules() { return FFarm.GetSchedules(); }
  TPrice& AddPrice() { return *static_cast<TPrice*>(Schedules().AddItem()); }

  TFakeClock FClock{45000.5};
  TFarm FFarm{nullptr};
};
