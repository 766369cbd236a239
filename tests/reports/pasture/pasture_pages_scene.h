#pragma once

#include <string>

#include "controls/palette/tovrel_palette.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"

// What the unit supplements, pasture type, unit properties and exclusions tests share: the demo farm in the global
// set of open farms, with its settings store and undo log, a fixed clock (1 July 2025, noon), the program's palette
// and a fixed screen.
class TPasturePagesScene {
public:
  TPasturePagesScene() : Farm(Env.Set().AddFarm()) {
    SetGlobalPalette(&Palette);
    BuildDemoFarm(Farm);
  }
  ~TPasturePagesScene() { SetGlobalPalette(nullptr); }
  TPasturePagesScene(const TPasturePagesScene&) = delete;
  TPasturePagesScene& operator=(const TPasturePagesScene&) = delete;

  TPlan& Plan() { return *Farm.GetPlan(); }
  // The last undo-log entry as "action|element|operand"; empty without one.
  std::string LastEntry() {
    const TUndoLog& log = Env.UndoLog();
    if (log.GetCount() == 0) return "";
    const TUndoLogItem& item = *log.GetItem(log.GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }

  TFakeClock Clock{45839.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm;
};
