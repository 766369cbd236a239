#pragma once

#include "support/farm_set_env.h"
#include "support/model_run_plan.h"

// What the scene's farm needs around it, made before the farm.
struct TModelRunEnv {
  TFarmSetEnv FEnv;
};

// The land of a run on a farm of the global set of open farms (with the settings store and the undo log around it).
class TModelRunScene : public TModelRunEnv, public TModelRunLand {
public:
  explicit TModelRunScene(int AMonths = 12) : TModelRunLand(FEnv.Set().AddFarm(), AMonths) {}
};
