// The planning grid filled by its cells in a plain report grid, painted at a fixed size: group colours, the current
// month, a crop bar, event markers and a caption split in two lines, probed in the PNG.
#include "frames/properties/corvith/corvith_painter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLayout>

#include "platform/canvas/system_colors.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell_draw.h"
#include "frames/properties/corvith/model/corvith_cells.h"
#include "model/feed/crop.h"
#include "model/feed/feed.h"
#include "frames/properties/corvith/corvith_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

class CorvithPainter : public CorvithScene {
protected:
  // The grid in a report of one group: the header row and the data rows, as the planning view fills them.
  QImage Paint(int AWidth, int AHeight, const std::string& AName) {
    FCells.Refresh();
    FCells.SetCurrentMonth(202309);
    TQuorReportGroup& group = FReport.GetGroups(0);
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(FCells.ColCount());
    group.Data().SetRowCount(FData.RowCount());
    group.Data().SetColCount(FCells.ColCount());
    FReport.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      if (ACell.BandType() == btColHeader) {
        ACell.SetColor(RGBColor(224, 224, 224));
        FCells.GetHeaderCell(ACell);
      } else if (ACell.BandType() == btData) {
        FCells.GetDataCell(ACell);
      }
    };
    group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { FPainter.DrawCell(ACell); };
    FReport.setAttribute(Qt::WA_DontShowOnScreen);
    FReport.resize(AWidth, AHeight);
    FReport.show();
    if (FReport.layout()) FReport.layout()->activate();
    QApplication::processEvents();
    FReport.Invalidate();
    QImage scratch(AWidth, AHeight, QImage::Format_RGB32);
    FReport.render(&scratch);
    return GrabWidget(FReport, AWidth, AHeight, AName);
  }
  // A point of a data cell's rectangle in the grabbed image, ADx and ADy from its top-left corner (negative: from
  // its right or bottom edge).
  QColor At(const QImage& AImage, int ARow, int ACol, int ADx, int ADy) {
    const TRect r = FReport.GetGroups(0).Data().GetCellRect(ACol, ARow, false);
    const QPoint origin = FReport.PaintPanel().mapTo(&FReport, QPoint(0, 0));
    const int x = (ADx >= 0 ? r.Left + ADx : r.Right + ADx) + origin.x();
    const int y = (ADy >= 0 ? r.Top + ADy : r.Bottom + ADy) + origin.y();
    return PixelAt(AImage, x, y);
  }
  int IndexOf(const TGridRow& ARow) const {
    for (int r = 0; r < FData.RowCount(); ++r)
      if (FData.GetRow(r) == &ARow) return r;
    return -1;
  }

  TQuorReport FReport;
  TCorvithCells FCells{FData};
  TCorvithPainter FPainter{FData, FCells};
};

TEST_F(CorvithPainter, GridOnScreen) {
  Flags().ShowCrops = true;
  Flags().ShowNum = true;
  Flags().ShowLwt = true;
  LoadAll();
  const QImage image = Paint(1100, 560, "corvith_grid");
  const int area = IndexOf(Row("Area", rtArea));
  EXPECT_EQ(At(image, area, 0, 3, 3), QColor(192, 220, 192)) << "the land group's colour";
  const int steers = IndexOf(Row("Steers", rtMobNum));
  EXPECT_EQ(At(image, steers, 0, 3, 3), QColor(176, 192, 192)) << "the third enterprise's colour";
  EXPECT_EQ(At(image, area, 5, 3, 3), QColor(255, 255, 0)) << "September, the current month";
  EXPECT_EQ(At(image, area, 4, 3, 3), QColor(255, 253, 230)) << "a past month";
  EXPECT_EQ(At(image, area, 6, 3, 3), QColor(255, 255, 255)) << "a future month";

  // The barley grows all December (column 8): the bar in the feed's colour across the cell's middle.
  const int crop = IndexOf(Row("Barley Grain", rtCrop));
  const TColour barley = Row("Barley Grain", rtCrop).Crop()->GetFeed()->GetColor();
  const QColor feed(static_cast<int>(barley & 0xFF), static_cast<int>(barley >> 8 & 0xFF),
                    static_cast<int>(barley >> 16 & 0xFF));
  EXPECT_EQ(At(image, crop, 8, 20, 9), feed);
  EXPECT_NE(At(image, crop, 13, 20, 9), feed) << "May: harvested";

  // The steers' events: weighed in November (column 7), nothing in October (column 6): a silver corner marker.
  EXPECT_EQ(At(image, steers, 7, -2, 2), QColor(192, 192, 192));
  EXPECT_NE(At(image, steers, 6, -2, 2), QColor(192, 192, 192));
}

TEST_F(CorvithPainter, LongCaptionTakesTwoLines) {
  LoadAll();
  const int ewes = IndexOf(Row("Hill Country Ewes", rtMobNum));
  // Dark text in the top quarter of the caption cell, clear of its frame and button.
  const auto topText = [this, ewes](const QImage& AImage) {
    const TRect r = FReport.GetGroups(0).Data().GetCellRect(1, ewes, true);
    const QPoint origin = FReport.PaintPanel().mapTo(&FReport, QPoint(0, 0));
    return CountDarkPixels(AImage, QRect(r.Left + origin.x() + 3, r.Top + origin.y() + 2, r.Right - r.Left - 24, 6), 100);
  };
  // Wide, the caption fits on one line across the middle of its two rows.
  EXPECT_EQ(topText(Paint(1100, 420, "corvith_grid_wide_caption")), 0);
  // Narrow, "Hill" goes in the upper half and "Country Ewes" in the lower.
  EXPECT_GT(topText(Paint(560, 420, "corvith_grid_split_caption")), 0);
}

}  // namespace
