#pragma once

#include <string>

#include "controls/small/modal_form.h"

class TAcquireRepro;
class TQuorReport;
class TReportCell;

// The small table of an acquisition's pregnancy or lactation figure: rows "Empty", "Single", "Twin", "Triple" and
// "Total" under the heads "Ewes" and "Lambs", and the figure's percentage across the last row. The figure is borrowed
// and must outlive the dialog; it only reads it.
class TfrmReproNum : public TModalForm {
public:
  explicit TfrmReproNum(QWidget* AParent = nullptr);

  TAcquireRepro* GetRepro() const { return FRepro; }
  void SetRepro(TAcquireRepro* ARepro);

  // The text of a cell of the table (the header row is -1).
  std::string CellText(int ARow, int ACol) const;

  // Shows the figure modally under the caption ("Pregnancy" or "Lactation"), its top-left corner at the screen point
  // (AX, AY) (a field's top-right corner) or moved left and up to keep it on the primary screen.
  static TModalResult ShowFigure(const std::string& ACaption, TAcquireRepro& ARepro, int AX, int AY);

  static constexpr int kClientWidth = 164;
  static constexpr int kClientHeight = 146;

  TQuorReport* QuorReport1;  // owned by the form

private:
  void GetCell(TReportCell& ACell);

  TAcquireRepro* FRepro = nullptr;  // not owned
};
