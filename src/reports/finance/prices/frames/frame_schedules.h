#pragma once

#include "frames/base/frame_list.h"

// The farm's price sets ("Schedules", a UK farm's "Beef & Lamb Prices"): the sets of the farm that owns the selected
// object on the left (an automatic set with its own picture), the selected set in a TFrameSchedule on the right,
// New, Duplicate and Delete, and a three-line disclaimer under the list. A duplicate is neither automatic nor a
// system set and takes the copied name without its number when no set bears it. An automatic set cannot be deleted.
class TFrameSchedules : public TFrameList {
public:
  explicit TFrameSchedules(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSchedulesClass();

  void Refresh() override;
  // A copy of the selected set with fresh identity stamps, not automatic and not a system set, named from the
  // copied name with the bare name tried first.
  void DuplicateItem(QObject* ASender) override;
  // The base rows, an automatic set's with picture 7.
  void LoadList() override;
  // The price sets of the farm.
  TStoreList* GetList() override;

  // The disclaimer's rows: the plural schedule label + ":", the notice, an empty row.
  std::string DisclaimerText(int ARow) const;

  TQuorReport* QuorReportDisclaimer;  // owned by the frame
};
