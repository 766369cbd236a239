#pragma once

#include <cstdint>
#include <string>

#include "common/day_number.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "support/enterprise_plan.h"

// A real plan for the reproduction report, run and display July 2022 - June 2023, with a builder of a mob's mating:
// its mating date, dams mated at every stage, mating weight and pregnant head (the user's).
class TReproPlan : public TEnterprisePlan {
public:
  TReproPlan() : TEnterprisePlan(202207, 12) {}

  static TMating& AddMating(TMob& AMob, double AMateDate, int32_t AMated, float AMateWt = 60, float APregnant = 0) {
    TMating& mating = *AMob.GetMatings()->AddMating();
    mating.SetMateDate(AMateDate);
    for (TMatingCount* stage :
         {&mating.GetNumbers().GetMate(), &mating.GetNumbers().GetTail(), &mating.GetNumbers().GetWean()})
      stage->SetMatedCount(AMated);
    mating.GetNumbers().GetMateWt().SetUserWeight(AMateWt);
    if (APregnant > 0) mating.GetMate().SetPregNumUser(APregnant);
    return mating;
  }
  static double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }
};
