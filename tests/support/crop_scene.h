#pragma once

#include "common/day_number.h"
#include "fake_land_event_block.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/feed/feed_list.h"

// A 40-hectare TFakeLandEventBlock in a plan of a real farm (for its feed list) whose run is July 2025 to June 2026
// and whose display range is its first six months. The farm's feeds: Kale and Turnips
// (forage, 5 units/ha by default), Barley (cash crop) and Pasture Silage (conserved, fed after harvest).
class TCropScene {
public:
  TCropScene() {
    TCalendar& cal = FFarm.GetCalendar();
    cal.GetRun().SetStart1Code(202507);
    cal.GetRun().SetCount(12);
    cal.GetDisplay().SetStart1Code(202507);
    cal.GetDisplay().SetCount(6);
    TFeedList& feeds = FFarm.GetFeeds();
    Kale = &feeds.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
    Turnips = &feeds.AddFeed("Turnips", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 500, 0, 0, 0);
    Barley = &feeds.AddFeed("Barley", fcCashCrop, "tonnes", 1000, 85, 12, 100, 80, 30, 6, 300, 900, 20, 0, 0);
    Silage = &feeds.AddFeed("Pasture Silage", fcConserved, "bales", 400, 35, 10, 80, 70, 45, 30, 60, 0, 10, 0, 0);
    FBlock.SetArea(40);
  }

  static double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

  TCropList& Crops() { return *FBlock.Crops; }

  TFarm FFarm{nullptr};
  TFakeNitrogenPlan FPlan{&FFarm};
  TFakeLandEventBlock FBlock{&FPlan};
  TFeed* Kale = nullptr;
  TFeed* Turnips = nullptr;
  TFeed* Barley = nullptr;
  TFeed* Silage = nullptr;
};
