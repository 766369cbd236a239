#pragma once

// An event list as the event_list fuzz target and its seed writer see it. An input is a form byte (its value modulo 3:
// 0 legacy, 1 tagged, 2 JSON), a version byte (an index into EventListVersions, modulo its size: the file version the
// legacy readers consult) and the list in that form. The list belongs to a fake mob of a farm whose run and display
// ranges are July 2023 - June 2024.
#include <cstdint>
#include <memory>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "fake_event_mob.h"
#include "test_farm.h"

// The program's own version, the versions of the seeds' older layouts, then the thresholds of the event readers (new
// ones are added at the end, so that the committed seeds keep their versions).
inline constexpr uint16_t EventListVersions[] = {
    8002, 6120, 6300, 6380, 6407, 6371, 5558, 5559, 5560, 5561, 5602, 5603, 6108, 6109, 6117, 6118, 6126, 6127,
    6128, 6207, 6208, 6212, 6213, 6302, 6303, 6317, 6318, 6352, 6353, 6355, 6356, 6360, 6361, 6373, 6374, 6375,
    6376, 6377, 6382, 6383, 6384, 6385, 6386, 6387, 6388, 6389, 6391, 6392, 6393, 6394, 6405, 6406, 6408, 6503,
    6504, 7001, 7002, 7008, 7009, 6359, 6390, 6518, 6134, 6135, 6201, 6202, 6298, 6299, 6301, 6305,
    6306, 6307, 6308, 6309, 6310, 6311, 6312, 6401, 6402, 6500, 6501, 6517};

class TEventListHolder {
public:
  TEventListHolder() {
    FCal.GetRun().SetStart1Code(202307);
    FCal.GetRun().SetCount(12);
    FCal.GetDisplay().SetStart1Code(202307);
    FCal.GetDisplay().SetCount(12);
    FFarm.Cal = &FCal;
    Mob = std::make_unique<TFakeEventMob>(&FFarm);
    Mob->SetName("Ewes");
    Mob->Pricing = &Pricing;
    Mob->OpeningNumber = 100;
  }
  TEventListHolder(const TEventListHolder&) = delete;
  TEventListHolder& operator=(const TEventListHolder&) = delete;

  TEventList& Events() const { return Mob->Events(); }

  TFakeEventPricing Pricing;

private:
  TCalendar FCal{nullptr};
  TTestFarm FFarm;

public:
  std::unique_ptr<TFakeEventMob> Mob;
};
