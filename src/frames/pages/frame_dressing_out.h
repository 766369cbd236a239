#pragma once

#include "frames/base/frame_report.h"

class TDressingOutItem;
class TFarm;
class TReportCellEdit;

// The dressing-out page ("Dressing Out Percentages"): the farm's dressing-out table edited in place, a section each
// for sheep (lambs and sheep, with the lambs' weaning percentage), beef (heifers, cows, bulls, steers) and deer
// (hinds, stags), one row per live-weight band, and in the top-left cell the weight the bands are of. Every edit is
// written into the table when the cell's editor closes. The page shows the farm that owns the selected object (a farm
// selection is itself). On a locked page the weight selector is read-only while the weaning and band percentages stay
// editable.
class TFrameDressingOut : public TFrameReport {
public:
  explicit TFrameDressingOut(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameDressingOut() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameDressingOutClass();

  void Refresh() override;

  TFarm* GetFarm() const { return FFarm; }

  // The item of a cell and its band (1 to 6; -1 the weaning percentage, 0 a caption row); null where the cell holds
  // no item. Column 0 takes the item of column 1.
  TDressingOutItem* ItemOfCell(int ACol, int ARow, int& ABand) const;

private:
  void GetDataCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);

  TFarm* FFarm = nullptr;  // borrowed from the model tree
  int FMaxRow = 21;
};
