#pragma once

#include "frames/events/base/frame_event_properties.h"

class TBirth4;
class TNumPanel;

// The editor of a birth record imported from FarmIQ: the number born, for display only, and a note that the record
// counts towards its dam mob's tailing total but changes nothing else.
class TFrameBirth4 : public TFrameEventProperties {
public:
  explicit TFrameBirth4(QWidget* AOwner = nullptr);
  ~TFrameBirth4() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameBirth4Class();

  void Refresh() override;
  void ClearSelObject() override;

  TCustomPanel* Panel1;
  QLabel* imgHelp;
  QLabel* lblHelp;
  TNumPanel* edtNumber;

private:
  TBirth4* FBirth = nullptr;
};
