#pragma once

#include "frames/events/mating/frame_mating_event.h"

class QCheckBox;
class TListPanel;

// The mating stage of a mating: the mating date, the dams mated and their live weight, the sire breed, whether and
// when the dams were scanned (pregnancy-tested), and the scan index, pregnancy percentage and pregnancy number in
// the model, override and actual columns. One override stands for all three (the form typed last); the actual
// pregnancy percentage is typed, or comes from the scanning dialog of its small button once scan counts exist.
class TFrameMate : public TFrameMatingEvent {
public:
  explicit TFrameMate(QWidget* AOwner = nullptr);
  ~TFrameMate() override;

  void Refresh() override;
  void edtDateValidate() override;
  void edtScanDateValidate();
  void edtScannedClick();
  void edtMateNumValidate();
  void edtWeightValidate();
  void edtSireBreedValidate();
  void edtUserScanIndexValidate();
  void edtUserPregPctValidate();
  void edtActualPregPctValidate();
  void edtUserPregNumValidate();
  // Opens the scanning dialog beside the override percentage.
  void edtPregPctEllipsisClick();

  TNumPanel* edtWeight;
  TListPanel* edtSireBreed;
  TNumPanel* edtScanIndex;
  TNumPanel* edtUserScanIndex;
  TNumPanel* edtActualScanIndex;
  TNumPanel* edtPregPct;
  TNumPanel* edtUserPregPct;
  TNumPanel* edtActualPregPct;
  TNumPanel* edtPregNum;
  TNumPanel* edtUserPregNum;
  TNumPanel* edtActualPregNum;
  QCheckBox* edtScanned;
  TDatePanel* edtScanDate;
  QLabel* lblScanning;
  QLabel* lblPregnancy;
  QLabel* lblTesting;
  QLabel* Label1;  // the bar beside the override column
  QLabel* Label2;  // the dams' age at mating
  QLabel* lblMidWinter;

protected:
  void CollectFields(std::vector<TEditPanel*>& AFields) override;

private:
  // Writes through AWrite, then marks the field used and loads the frame again.
  template <typename TWrite>
  void Write(QWidget* AField, TWrite AWrite);
};
