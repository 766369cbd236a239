#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "controls/grid/quor_report.h"
#include "controls/grid/paint_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"

// What the page tests share: the global set of open farms with its settings store and undo log, the program's
// palette, a fixed screen and a fixed clock (1 July 2025, noon).
class TPageScene {
public:
  TPageScene() { SetGlobalPalette(&Palette); }
  ~TPageScene() { SetGlobalPalette(nullptr); }
  TPageScene(const TPageScene&) = delete;
  TPageScene& operator=(const TPageScene&) = delete;

  // Where a cell of a band lies in a grab of AFrame (spans included), after the grab laid the grid out.
  static QRect CellInGrab(QWidget& AFrame, TQuorReport& AReport, int AGroup, TBandType AType, int ACol, int ARow) {
    const TRect rect = AReport.GetBand(AGroup, AType)->GetCellRect(ACol, ARow, true);
    const QPoint topLeft = AReport.PaintPanel().mapTo(&AFrame, QPoint(rect.Left, rect.Top));
    return QRect(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
  }

  TFakeClock Clock{45839.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
};
