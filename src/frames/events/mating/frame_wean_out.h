#pragma once

#include <vector>

#include "frames/events/mating/frame_mating_event.h"
#include "frames/events/rules/wean_stage_rules.h"

class QFrame;
class TListPanel;
class TMob;

// The weaning stage of a mating: the weaning date and the young's age at it, the loss to weaning, the weaning
// percentage and the number weaned in the model, override and actual columns, the mean weaning weight, and the mobs
// the female and male young are weaned into. The lists offer the young mobs of the dams' mob list and, at their ends,
// entries that create a new mob of young of a kind; a destination that is no longer listed falls back to "<None>".
// The small buttons of the actual number and of the weights open the weaning numbers and weights dialogs. The
// weaning date can be typed in an event editor too.
class TFrameWeanOut : public TFrameMatingEvent {
public:
  explicit TFrameWeanOut(QWidget* AOwner = nullptr);
  ~TFrameWeanOut() override;

  void Refresh() override;
  void edtDateValidate() override;
  void edtWeanDaysValidate();
  void edtUserWeanLossValidate();
  void edtUserWeanPctValidate();
  void edtUserWeanNumValidate();
  void edtActualWeanNumValidate();
  void edtUserWeanWtValidate();
  void edtActualWeanWtValidate();
  void edtFemaleMobValidate();
  void edtMaleMobValidate();
  // Opens the weaning numbers dialog beside the override number.
  void edtWeanNumEllipsisClick();
  // Opens the weaning weights dialog beside the override weight: the actual weights from the actual field.
  void edtWeanWtEllipsisClick(bool AActual);

  // The mob whose events hold the weaning transfers (the mob the dams are in at weaning); none without a mating.
  TMob* GetMob() const { return FMob; }

  TNumPanel* edtWeanDays;
  QLabel* lblLosses;
  QLabel* lblWeaning;
  TNumPanel* edtWeanLoss;
  TNumPanel* edtUserWeanLoss;
  TNumPanel* edtActualWeanLoss;
  TNumPanel* edtWeanPct;
  TNumPanel* edtUserWeanPct;
  TNumPanel* edtActualWeanPct;
  TNumPanel* edtWeanNum;
  TNumPanel* edtUserWeanNum;
  TNumPanel* edtActualWeanNum;
  TNumPanel* edtWeanWt;
  TNumPanel* edtUserWeanWt;
  TNumPanel* edtActualWeanWt;
  TListPanel* edtFemaleMob;
  TListPanel* edtMaleMob;
  QLabel* Label1;  // the bar beside the override loss, percentage and number
  QLabel* Label2;  // the bar beside the override weight
  QFrame* Bevel2;
  QLabel* lblWintered;

protected:
  void CollectFields(std::vector<TEditPanel*>& AFields) override;

private:
  template <typename TWrite>
  void Write(QWidget* AField, TWrite AWrite);
  // Fills both destination lists from the dams' mob list.
  void FillDestinations();
  // Shows the weaning's destination of one sex in its list, names the weaning transfer after it, and clears a
  // destination the list does not hold.
  void ShowDestination(bool AFemale);
  void DestinationValidate(bool AFemale);

  TMob* FMob = nullptr;
  TWeanDestinationLists FDestinations;
};
