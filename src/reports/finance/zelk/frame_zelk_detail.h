#pragma once

#include <functional>

#include <QImage>

#include "frames/base/frame_report.h"

class TCalendar;
class TFarmContext;
class TPlan;
class TReportCellDraw;
class TZelkKpi;

// The detail of one KPI card as its window shows it: the card large with the two logos beside it, "What is it?" (the
// explanation), "How is it calculated?" (the worked calculation, its groups boxed), "Which Tovrel reports give more
// insight?" (up to three of the program's views) and "Learn More" (the outside links). A click on a link opens its
// web address; a click on a view's title chooses it (ReportIndex) and closes the window through OnClose.
class TFrameZELKDetail : public TFrameReport {
public:
  explicit TFrameZELKDetail(QWidget* AOwner = nullptr);
  ~TFrameZELKDetail() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameZELKDetailClass();

  void Refresh() override;
  void RefreshColor() override;

  // The card shown, set by the caller before the first refresh; not owned.
  void SetKpi(const TZelkKpi* AKpi) { FKpi = AKpi; }
  const TZelkKpi* GetKpi() const { return FKpi; }
  // The view chosen: 0, 1 or 2; -1 while none is.
  int ReportIndex() const { return FReportIndex; }
  // Refreshes, then the height the grid needs to show every row without scrolling.
  int RequiredHeight();

  QImage ZELKLogo;
  QImage TovrelLogo;
  std::function<void()> OnClose;

  int DescRow() const { return FDescRow; }
  int CalcRow() const { return FCalcRow; }
  int ReportRow() const { return FReportRow; }
  int LinkRow() const { return FLinkRow; }

  // The grid's rules, as it calls them.
  void DataCell(TReportCell& ACell);
  void DataDraw(TReportCellDraw& ACell);
  void DataClick(int ACol, int ARow);
  // Whether a point of a cell shows the hand: a link row with a link, a view title that exists.
  bool IsLinkCell(int ACol, int ARow) const;

private:
  const TZelkKpi* FKpi = nullptr;
  int FReportIndex = -1;
  int FDescRow = 8;
  int FCalcRow = 0;
  int FReportRow = 0;
  int FLinkRow = 0;
  TPlan* FPlan = nullptr;            // the model's
  TCalendar* FCal = nullptr;         // the model's
  TFarmContext* FContext = nullptr;  // the model's
};
