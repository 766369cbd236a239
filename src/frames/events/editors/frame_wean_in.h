#pragma once

#include "frames/events/editors/frame_acquire.h"

class QFrame;
class TStringPanel;
class TTransferOut;
class TWeanIn;

// The editor of weaned young arriving in their mob: the head count, live weight and its spread, and the birth mob
// they came from. The event is made again from its weaning on every run, so a live weight or spread typed here also
// goes to the weaning transfer that sent the young and, for a mating's weaning, to the weaning's actual weight or
// spread of that sex; the spread itself is kept only there. From a mob of an open farm the date and number follow the
// weaning and cannot be typed; from off the farm they can. A wean-in whose weaning transfer is gone keeps its own
// values only.
class TFrameWeanIn : public TFrameAcquire {
public:
  explicit TFrameWeanIn(QWidget* AOwner = nullptr);
  ~TFrameWeanIn() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameWeanInClass();

  void ClearSelObject() override;
  void Refresh() override;
  void edtNumberValidate() override;
  void edtLiveWtValidate() override;
  void edtWoolWtValidate() override;
  void edtLiveCVValidate() override;

  QFrame* Bevel1a;
  QLabel* imgHelpa;
  QLabel* lblHelp;
  TStringPanel* edtBirthMob;

private:
  // Loads the adult record's number and live weight, the birth mob and what may be typed.
  void ShowWeanIn();
  // The weaning transfer that sent the young, when the source resolves to one.
  TTransferOut* SourceEvent() const;

  TWeanIn* FWeanIn = nullptr;
};
