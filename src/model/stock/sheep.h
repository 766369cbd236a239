#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/stock/mob.h"
#include "model/stock/wool_type.h"

class TOldShear;
class TShear;
class TUndoByte;
class TUndoSingle;

// A mob of sheep: a TMob that adds wool. It holds the wool type, a wool-growth multiplier (AdjustWool, 0 to 2), the
// start fleece weight kept for old files (kg per head) and the two shearing records of files before the shearing
// events; the wool and shearing money come from the shearing events of the display range. Created as a flock of
// crossbred Romney ewes (UK sheep on a UK farm) growing wool at 1.5 times the breed's rate.
//
// Children after the mob's 34 (index/tag): OldShear1 34/29, OldShear2 35/30, AdjustWool 36/31, StartFwt 37/32,
// WoolType 38/33.
class TSheep : public TMob {
  UNDO_CLASS(TSheep, TMob)
public:
  static constexpr int kSheepChildCount = 5;

  explicit TSheep(TUndoObject* AParent);
  ~TSheep() override;

  float GetAdjustWool() const;
  // Stores a value from 0 to 2; any other value is refused, and the mob only reports a change so that an editor
  // shows the stored value again.
  void SetAdjustWool(float AValue);
  TWoolType GetWoolType() const;
  void SetWoolType(TWoolType AValue);
  float GetStartFwt() const;  // kg per head
  TOldShear& GetOldShear1() const { return *FOldShear1; }
  TOldShear& GetOldShear2() const { return *FOldShear2; }

  // Over the non-null shearings of the display range: the most head any of them shore, the shearing cost, the wool
  // shorn (kg), the wool shorn per head shorn (kg; 0 when none were shorn) and the wool income.
  int32_t GetNumberSheepShorn() const;
  float GetShearCost() const;
  float GetFleeceTotal() const;
  float GetFleecePerHead() const;

  // Species slots.
  void DrawTreeIcon(TTreeImage& AImage) override;
  int GetAgeClass(int ACode) const override;
  int GetDisplayLwtDecimals() const override { return 1; }
  int GetDisplayRangeMax() const override { return 100; }
  float GetExpenses() override;
  float GetIncome() override;
  float GetIParam() const override { return 0.00057f; }
  float GetPreferenceGreen() const override { return 0.9f; }
  float GetPreferenceDead() const override { return 0.1f; }
  float GetUnitsPerBin() const override { return 1; }
  int GetOverseerClass() const override;
  float GetTotalWool() override { return GetFleeceTotal(); }
  float GetWoolIncome() override;
  bool GetWoolType(TWoolType& AType) const override;

  int GetChildCount() const override { return kChildCount + kSheepChildCount; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  // The mob's record, then the start fleece weight (only in the 6.3.71 layout, the last whose readers read it), the
  // wool type and AdjustWool. Reading follows the file's version: before 6114 the two old shearing records, which
  // become shearings; before 6405 the start fleece weight; from 5171 AdjustWool, which files before 6131 replace by
  // 1.1 for a mixed-age mob and 1.5 for another.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // Calls AVisit for each non-null shearing of the display range.
  template <class F>
  void ForEachShearing(F AVisit) const;

  std::unique_ptr<TUndoSingle> FAdjustWool;
  std::unique_ptr<TOldShear> FOldShear1;
  std::unique_ptr<TOldShear> FOldShear2;
  std::unique_ptr<TUndoSingle> FStartFwt;  // kg per head
  std::unique_ptr<TUndoByte> FWoolType;
};
