#pragma once

class TCorvithCells;
class TGridData;
class TGridRow;
class TReportCellDraw;
struct TRect;

#include "platform/canvas/bitmap.h"

// The owner-drawn cells of the monthly planning grid on the report's Qt canvas: sub-group captions too long for their
// cell in two lines, crop bars across the months a crop grows, and the corner marker of a month with events (mob
// rows) or cover measurements (target cover row). Other cells draw as the grid draws them. A caption written one
// line per row (each line its own cell) is drawn selected on every line while one of them is selected.
class TCorvithPainter {
public:
  TCorvithPainter(TGridData& AData, const TCorvithCells& ACells) : FData(AData), FCells(ACells) {}

  // The data band's OnDrawCell.
  void DrawCell(TReportCellDraw& ACell) const;

  static void DrawCaption(TReportCellDraw& ACell);
  // The crop's bar over the cell of the month from AMonthStart (a day) of ADays days, in the colour of AFeedColor.
  static void DrawCropBar(TReportCellDraw& ACell, double ADate1, double ADate2, double AMonthStart, int ADays,
                          TColour AFeedColor);
  static void DrawMarker(TReportCellDraw& ACell, bool AAny);

private:
  // Whether the cell is the other line of a caption whose selected line is in another row of the same sub-group.
  bool SelectedWithItsCaption(const TReportCellDraw& ACell, const TGridRow& ARow) const;

  TGridData& FData;
  const TCorvithCells& FCells;
};
