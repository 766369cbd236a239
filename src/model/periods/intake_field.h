#pragma once

#include <memory>

#include "model/periods/intake_sub_field.h"
#include "model/periods/intake_types.h"

class TSimpleField;

// Intake eaten (child "Eaten") and removed from the pasture or feed (child "Removed": eaten plus wasted).
class TIntakeField : public TDataNode {
public:
  explicit TIntakeField(TDataNodeParent AParent);
  ~TIntakeField() override;

  TIntakeSubField& GetEaten() const { return *FEaten; }
  TIntakeSubField& GetRemoved() const { return *FRemoved; }
  // Eaten or Removed; null for another value.
  TIntakeSubField* GetByCode(TIntakeUtil AUtil) const;
  // Removed less Eaten, daily per denominator.
  float GetWaste(TIntakeCode ACode, char ALetter) const;
  // fmDM Removed.DM, fmUtilDM Eaten.DM, fmUtilME Eaten.ME, fmUtilStdDM Eaten.StdDM; any other measure raises
  // std::invalid_argument "measure not supported".
  TSimpleField& GetByMeasure(TFeedMeasure AMeasure) const;

  // Eaten's quality; writing sets both parts' (q > 0 only).
  float GetQual() const;
  void SetQual(float AValue);
  // Eaten ME / Removed ME, 1 when nothing was removed. Writing u > 0 sets Removed ME to Eaten ME / u.
  float GetUtil() const;
  void SetUtil(float AValue);

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TInnerNode<TIntakeSubField> FEaten;
  TInnerNode<TIntakeSubField> FRemoved;
};
