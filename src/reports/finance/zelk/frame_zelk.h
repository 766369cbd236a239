#pragma once

#include <memory>

#include "frames/base/frame_report.h"

class QLabel;
class TCalendar;
class TFarmContext;
class TPlan;
class TReportCellDraw;
class TZelkData;
class TfrmZELKPopUp;

// The ZELK KPI cards of a farm's current plan or of a plan ("ZELK KPIs"): the cards of each group in a band of its
// colour, staggered, under the title and the two logos. The cards are filled with the capital valued at tax values,
// the plan's own method held and put back afterwards. A click on a card opens its detail window; a view chosen there
// is shown through OnShowView for the plan's farm or the first fitting enterprise. The tab shown is the one the last
// page of this class showed, for the program run. For any other object the page shows no cards.
class TFrameZELK : public TFrameReport {
public:
  static constexpr int kMaxCol = 19;

  explicit TFrameZELK(QWidget* AOwner = nullptr);
  // Remembers the tab shown; the grid's cursor goes back to the arrow.
  ~TFrameZELK() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameZELKClass();

  // The inherited step, then activity 124 of the current farm's cloud model when it has one.
  void SetSelObject(TUndoObject* AObject) override;
  void Refresh() override;

  const TZelkData& GetData() const { return *FData; }
  TPlan* GetPlan() const { return FPlan; }

  // The grid's rules, as it calls them.
  void HeaderCell(TReportCell& ACell);
  void HeaderDraw(TReportCellDraw& ACell);
  void DataCell(TReportCell& ACell);
  void DataDraw(TReportCellDraw& ACell);
  void DataClick(int ACol, int ARow);
  void GridMouseMove(int AX, int AY);
  // After the detail window: the view of report AIndex of the card at (ACol, ARow), for its object.
  void ShowReport(int ACol, int ARow, int AIndex);

  QLabel* Label1;

private:
  std::unique_ptr<TZelkData> FData;
  TPlan* FPlan = nullptr;            // the model's
  TCalendar* FCal = nullptr;         // the model's
  TFarmContext* FContext = nullptr;  // the model's
  TfrmZELKPopUp* FPopUp = nullptr;   // while the detail window is open
};
