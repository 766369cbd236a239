#pragma once

#include <memory>

#include "model/core/farm_object.h"

class TDailySingle;
class TDietItem;

// The intake of a mob's animals in one place (field or shed) from one diet item: ME eaten per head per day (MJ), the
// same on every day of a ten-day part. Dry matter follows from the item's quality (MJ ME/kg DM), the amount removed
// (offered) from the amount eaten through the item's utilisation. Child after "Name": "ME". Its owner is a TDietItem.
//
// Code and part are a month code and its part (0 the whole month, 1 days 1-10, 2 days 11-20, 3 day 21 to the end).
// A measure is 0 (DM) or 1 (ME), a basis 0 (removed) or 1 (eaten).
class TDietSubItem : public TFarmObject {
  UNDO_CLASS(TDietSubItem, TFarmObject)
public:
  explicit TDietSubItem(TUndoObject* AParent);
  ~TDietSubItem() override;

  TDietItem* GetItem() const;
  TDailySingle& GetME() const { return *FME; }

  float GetMEEaten(int ACode, int APart) const;
  void SetMEEaten(int ACode, int APart, float AValue);
  // ME eaten / quality; 0 when the quality is 0.
  float GetDMEaten(int ACode, int APart) const;
  void SetDMEaten(int ACode, int APart, float AValue);
  float GetMERemoved(int ACode, int APart) const;
  void SetMERemoved(int ACode, int APart, float AValue);
  float GetDMRemoved(int ACode, int APart) const;
  void SetDMRemoved(int ACode, int APart, float AValue);
  // The value of the measure and basis; 0 for any other pair, for which the setter stores nothing.
  float GetIntake(int ACode, int APart, int AMeasure, int ABasis) const;
  void SetIntake(int ACode, int APart, int AMeasure, int ABasis, float AValue);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  float Quality(int ACode, int APart) const;
  float Utilisation() const;

  std::unique_ptr<TDailySingle> FME;  // MJ/head/day
};
