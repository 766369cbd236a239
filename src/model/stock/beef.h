#pragma once

#include "model/stock/mob.h"

// A mob of beef cattle: a TMob with the cattle's constants, age classes, nutrient-model classes and icon. Created as
// beef-type heifers (UK beef cattle on a UK farm) of the beef category. It adds nothing to the mob's stored form.
class TBeef : public TMob {
  UNDO_CLASS(TBeef, TMob)
public:
  explicit TBeef(TUndoObject* AParent);

  void DrawTreeIcon(TTreeImage& AImage) override;
  int GetAgeClass(int ACode) const override;
  int GetDisplayLwtDecimals() const override { return 0; }
  int GetDisplayRangeMax() const override { return 1000; }
  float GetIParam() const override { return 0.0004f; }
  float GetPreferenceGreen() const override { return 0.7f; }
  float GetPreferenceDead() const override { return 0.2f; }
  float GetUnitsPerBin() const override { return 10; }
  int GetOverseerClass() const override;
};
