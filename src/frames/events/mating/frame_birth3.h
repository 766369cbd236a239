#pragma once

#include "frames/events/base/frame_transaction_properties.h"

class TBirth3;

// The editor of the event that marks the mid-point of a mating's births: the mob's weights before and after it, and
// a note that the young's numbers are edited at the tailing event (named with its date). A system event's date and
// comment cannot be changed here.
class TFrameBirth3 : public TFrameTransactionProperties {
public:
  explicit TFrameBirth3(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameBirth3Class();

  void Refresh() override;
  void ClearSelObject() override;

  QLabel* imgHelp;
  QLabel* lblHelp1;

private:
  TBirth3* FBirth = nullptr;
};
