#pragma once

#include <memory>
#include <string>

#include "frames/base/frame_report.h"
#include "frames/pages/cap_val_data.h"

// The capital value page of an enterprise or a species group ("Capital Value"): mob by mob, the number, live weight
// and capital value of the stock at the opening and the close of the display range, with their change and a total
// row. The rows are built afresh at each refresh (TCapValData); the page edits nothing. A selection of another kind
// keeps the rows shown before.
class TFrameCapValue1 : public TFrameReport {
public:
  explicit TFrameCapValue1(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameCapValue1() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCapValue1Class();

  void Refresh() override;

  const TCapValData& GetData() const { return *FData; }
  int GetMaxRow() const { return FMaxRow; }

private:
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void GetTotalCell(TReportCell& ACell);
  // The frame sides every body cell shares: the outer and group edges of its column.
  void ShowColumnSides(TReportCell& ACell) const;
  // The number look of columns 1 to 11.
  void InitNumberCell(TReportCell& ACell) const;

  std::string FWideStr;  // the longest mob name
  int FMaxRow = 0;       // the last data row
  int FMaxCol = 11;
  std::unique_ptr<TCapValData> FData;
  std::string FDollarSign = "$";  // the currency sign of the selection's farm
};
