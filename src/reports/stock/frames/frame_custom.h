#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/stock/custom/custom_report_cells.h"
#include "reports/stock/custom/custom_report_item_list.h"

// The custom report: the values the program run's template chooses, month by month over the display range, in a
// block of rows for the farm (on a farm or a plan page) and one for each mob of the selection (an enterprise, farm,
// species group, mob or plan). The page is named after the template's title; "Settings..." edits the template and
// shows the page again. It follows the selected management unit.
class TFrameCustom : public TFrameReport {
public:
  explicit TFrameCustom(QWidget* AOwner = nullptr);
  ~TFrameCustom() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCustomClass();

  void Refresh() override;
  // The settings dialog for the selection's kind, modally; then the page again.
  void btnSettingsClick();

  const TCustomReportItemList& GetItems() const { return *FItems; }

  TPanelButton* btnSettings1;

private:
  void FillItems(TUndoObject* AObject, char ACode);

  std::unique_ptr<TCustomReportItemList> FItems;
  TCustomReportCells FCells;
};
