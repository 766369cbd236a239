#pragma once

#include "frames/base/frame_report.h"
#include "reports/finance/timeline/timeline_cells.h"

class QCheckBox;
class TReportCellDraw;

// The timeline of the open farms ("All Farms", the page "timeline" of the farm set): one row per farm with its run as
// a named bar over the months, from January of the first year any run touches to December of the last, the set's
// reporting range shaded and marked. A farm that does not cover the reporting range adds the footnote. With the
// years aligned, each farm's run is shown in the years of the set. The page edits nothing; its check box "Align years
// for reporting" stays hidden (the tool bar's switch does that).
class TFrameAllFarmsProperties : public TFrameReport {
public:
  explicit TFrameAllFarmsProperties(QWidget* AOwner = nullptr);
  ~TFrameAllFarmsProperties() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAllFarmsPropertiesClass();

  void Refresh() override;
  // The box's state becomes the set's aligned years; the aggregate plan's lists go stale and the page refreshes.
  void edtAlignYearsClick();

  const TTimelineCells& GetCells() const { return FCells; }

  QCheckBox* edtAlignYears;

private:
  void DrawYearCell(TReportCellDraw& ACell);
  void DrawBar(TReportCellDraw& ACell);
  // Paints ACount equal parts of the cell (boundaries rounded) from month AFirst on, with rules of ARule between
  // them and at the reporting marks, then the text over them and the frame in black.
  void DrawParts(TReportCellDraw& ACell, int AFirst, int ACount, bool AIsBar, TColour ARule);

  TTimelineCells FCells;
};
