#pragma once

#include <string>

#include "frames/base/frame_report.h"

class TLocalPrices;
class TReportCellEdit;

// The wool and velvet price page ("Wool and Velvet Prices"): the farm's wool prices by wool type (crossbred,
// superfine, ultrafine) and age (lamb, hogget, adult) and its velvet prices by age (spiker, 2-year, adult), edited in
// place and written into the farm's local prices when the cell's editor closes. The prices take what their setters
// accept (wool below 1000, velvet below 10000, neither negative); a refused price leaves the old one, which the page
// shows again. The page shows the farm that owns the selected object; on a locked page the prices are read-only.
class TFrameWoolPrices : public TFrameReport {
public:
  explicit TFrameWoolPrices(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameWoolPrices() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameWoolPricesClass();

  void Refresh() override;
  // Only the data band's span information is reset; the display frame's own resize handling is not run.
  void FrameResize() override;

  TLocalPrices* GetPrices() const { return FPrices; }

private:
  void GetDataCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);

  TLocalPrices* FPrices = nullptr;  // the farm's; borrowed from the model tree
  std::string FDollarSign = "$";    // the currency sign of the farm
  int FMaxRow = 13;
};
