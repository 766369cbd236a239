#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "analysis/plantools/farm_generator.h"
#include "analysis/plantools/standard_enterprise_kinds.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/stock/enterprise.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/undo_records.h"

// One standard enterprise of a fixture: its kind (0 to 14) and its size, the kind's base count when left negative.
struct TStandardKindSize {
  int Kind;
  int Count = -1;
};

// Fills AFarm with the standard farm of AYear and adds the standard enterprises of AKinds in order, each dated in the
// same July-to-June year; returns them in that order.
inline std::vector<TEnterprise*> BuildStandardFarm(TFarm& AFarm, int AYear,
                                                   std::initializer_list<TStandardKindSize> AKinds) {
  TFarmGenerator generator;
  generator.FillStandardFarm(AFarm, AYear);
  std::vector<TEnterprise*> enterprises;
  for (const TStandardKindSize& item : AKinds)
    enterprises.push_back(&generator.AddStandardEnterprise(
        AFarm, item.Kind, item.Count < 0 ? StandardBaseCount(item.Kind) : item.Count, AYear));
  return enterprises;
}

// A standard farm of year AYear with the standard enterprises AKinds at their sizes, the current farm of the global
// set of open farms, so that its plan runs; today is 15 March of AYear (the clock fixed), whose calendar year is the
// one the show-day model and the Tools commands take.
class TStandardFarmScene {
public:
  explicit TStandardFarmScene(int AYear, std::initializer_list<TStandardKindSize> AKinds = {})
      : Clock(EncodeDate(AYear, 3, 15) + 0.5), Farm(Env.Set().AddFarm()) {
    Enterprises = BuildStandardFarm(Farm, AYear, AKinds);
  }
  TStandardFarmScene(const TStandardFarmScene&) = delete;
  TStandardFarmScene& operator=(const TStandardFarmScene&) = delete;

  TFakeClock Clock;
  TFarmSetEnv Env;
  TFarm& Farm;
  std::vector<TEnterprise*> Enterprises;
};
