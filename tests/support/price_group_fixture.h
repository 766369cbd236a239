#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "support/fake_clock.h"
#include "support/fake_price_group_owner.h"

// A farm whose run and display ranges are July 2023 to June 2024, with a price-group owner under it inside a price
// set whose price calendar shows the same months. Groups made in a test are made with Owner() as their parent.
class PriceGroupFixture : public ::testing::Test {
protected:
  PriceGroupFixture() {
    SetRange(FFarm.GetCalendar().GetRun(), 202307, 12);
    SetRange(FFarm.GetCalendar().GetDisplay(), 202307, 12);
    FOwner = std::make_unique<TFakePriceGroupOwner>(&FFarm);
    SetRange(FOwner->GetPriceCal()->GetRun(), 202307, 12);
    SetRange(FOwner->GetPriceCal()->GetDisplay(), 202307, 12);
  }

  static void SetRange(TMonthRange& ARange, int AStart, int ACount) {
    ARange.SetStart1Code(AStart);
    ARange.SetCount(ACount);
  }

  TFakePriceGroupOwner* Owner() const { return FOwner.get(); }

  TFakeClock FClock{45000.5};
  TFarm FFarm{nullptr};
  std::unique_ptr<TFakePriceGroupOwner> FOwner;
};
