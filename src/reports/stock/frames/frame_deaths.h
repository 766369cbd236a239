#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/stock/events/death_cells.h"
#include "reports/stock/events/death_record_list.h"

// The deaths report ("Deaths"): adult stock of the selected enterprise, farm, species group, mob or plan that died,
// was lost or was found again, one row per event by date, with the total. It follows the selected management unit
// and reads the events as they stand (the model is not run).
class TFrameDeaths : public TFrameReport {
public:
  explicit TFrameDeaths(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameDeaths() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameDeathsClass();

  void Refresh() override;

  const TDeathRecordList& GetData() const { return *FData; }

private:
  std::unique_ptr<TDeathRecordList> FData;
  TDeathCells FCells;
};
