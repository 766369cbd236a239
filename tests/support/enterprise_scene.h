#pragma once

#include <cstdint>
#include <iterator>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/stock/enterprise_list.h"

// The thresholds of the legacy readers of the enterprise list, the enterprise, the mob list and the mobs, with the
// program's version last: what the enterprises fuzz target and its seeds pick from (a seed names its version by
// index).
inline constexpr uint16_t EnterpriseVersions[] = {
    5120, 5121, 5170, 5171, 5530, 5531, 5539, 5540, 5541, 5547, 5548, 5556, 5557, 5559, 5560, 5561, 5566, 5567,
    6108, 6109, 6111, 6112, 6113, 6114, 6117, 6118, 6119, 6120, 6121, 6122, 6127, 6128, 6130, 6131, 6132, 6135,
    6136, 6201, 6202, 6203, 6212, 6213, 6299, 6300, 6302, 6303, 6305, 6306, 6308, 6309, 6310, 6322, 6323, 6325,
    6326, 6327, 6353, 6354, 6371, 6372, 6373, 6378, 6379, 6380, 6381, 6382, 6403, 6404, 6405, 6406, 7001, 7002, 8002};

// The index of AVersion in EnterpriseVersions; the last one when it is not there.
inline uint8_t EnterpriseVersionIndex(uint16_t AVersion) {
  for (size_t i = 0; i < std::size(EnterpriseVersions); ++i)
    if (EnterpriseVersions[i] == AVersion) return static_cast<uint8_t>(i);
  return static_cast<uint8_t>(std::size(EnterpriseVersions) - 1);
}

// A farm whose run and display ranges start in July 2023 and last 12 months, saved by the program's version, with
// two price sets and its plan: what an enterprise list is read under.
struct TEnterpriseScene {
  TEnterpriseScene() {
    for (TMonthRange* range : {&Farm.GetCalendar().GetRun(), &Farm.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(202307);
      range->SetCount(12);
    }
    Farm.SetSavedBy("7.0.1.1");
    static_cast<TPrice*>(Farm.GetSchedules().AddItem())->SetName("Main");
    static_cast<TPrice*>(Farm.GetSchedules().AddItem())->SetName("Store");
  }

  TEnterpriseList& Enterprises() const { return Plan.GetEnterprises(); }

  TFarm Farm{nullptr};
  TPlan& Plan = *Farm.GetPlan();
};
