#pragma once

#include <memory>
#include <string>

#include "model/stock/mob.h"

class TUndoSingle;

// A mob of deer: a TMob that adds the velvet-yield multiplier (AdjustVelvet, 0 to 2) its velvet events scale their
// model yield by, and the velvet money of those events. Created as red deer hinds of the red-deer category, not
// breeding, with AdjustVelvet 1.
//
// Children after the mob's 34 (index/tag): AdjustVelvet 34/29.
class TDeer : public TMob {
  UNDO_CLASS(TDeer, TMob)
public:
  explicit TDeer(TUndoObject* AParent);
  ~TDeer() override;

  float GetAdjustVelvet() const;
  // Stores a value from 0 to 2; any other value is refused, and the mob only reports a change so that an editor
  // shows the stored value again.
  void SetAdjustVelvet(float AValue);

  // Over the non-null velvet events of the display range: income, cost, velvet weight (kg) and head velvetted.
  float GetVelvetIncome() const;
  float GetVelvetingCost() const;
  float GetVelvetWeight() const;
  int32_t GetNumberVelveted() const;

  void DrawTreeIcon(TTreeImage& AImage) override;
  int GetAgeClass(int ACode) const override;
  int GetDisplayLwtDecimals() const override { return 0; }
  int GetDisplayRangeMax() const override { return 300; }
  float GetExpenses() override;
  float GetIncome() override;
  float GetIParam() const override { return 0.00057f; }
  float GetPreferenceGreen() const override { return 0.8f; }
  float GetPreferenceDead() const override { return 0.2f; }
  float GetUnitsPerBin() const override { return 3; }
  int GetOverseerClass() const override;
  float GetTotalVelvet() override { return GetVelvetWeight(); }

  int GetChildCount() const override { return kChildCount + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  // The mob's record; files of versions 5547 to 6201 follow it with an old velvet record (TOldVelvet; 5547 with five
  // more values, passed over), which becomes a velvet event when it exists. The written record is the mob's.
  void ReadStream(TMemoryStream& AStream) override;

private:
  template <class F>
  void ForEachVelvet(F AVisit) const;

  std::unique_ptr<TUndoSingle> FAdjustVelvet;
};
