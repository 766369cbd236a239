#pragma once

#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "reports/stock/report_scene.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

// What the pasture cover tests share: the demo farm in the global set of open farms (with its settings store and
// undo log), the program's palette and a fixed screen, and a clock at 15 January 2026 noon with January 2026 the
// farm's current month, so that the display range (July 2025 to June 2026) has past, present and future months.
class TCoverScene {
public:
  TCoverScene() : Farm(Env.Set().AddFarm()) {
    BuildDemoFarm(Farm);
    Farm.GetCalendar().SetMonitoring(true);
    Farm.GetCalendar().SetCurrent1Code(202601);
  }
  TCoverScene(const TCoverScene&) = delete;
  TCoverScene& operator=(const TCoverScene&) = delete;

  TCalendar& Cal() { return Farm.GetCalendar(); }
  // The last undo-log entry as "action|element|operand".
  std::string LastUndo() {
    const TUndoLogItem* item = Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1);
    return item ? item->GetAction() + "|" + item->Element() + "|" + item->Operand() : "";
  }

  TFakeClock Clock{static_cast<double>(EncodeDate(2026, 1, 15)) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TFarm& Farm;
};
