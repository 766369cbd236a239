#pragma once

#include <QPoint>
#include <QRect>

#include <string>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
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

  // Where a data or header cell lies in a grab of AFrame, after the grab laid the grid out.
  static QRect CellInGrab(QWidget& AFrame, TQuorReport& AReport, TBandType AType, int ACol, int ARow) {
    const TRect rect = AReport.GetBand(0, AType)->GetCellRect(ACol, ARow, true);
    const QPoint topLeft = AReport.PaintPanel().mapTo(&AFrame, QPoint(rect.Left, rect.Top));
    return QRect(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
  }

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
