#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TPersistMobList;
class TUndoSingle;

// A named grouping of mobs of a plan across its enterprises, with the area of land it uses (ha), so that its margin,
// stock and feed demand can be seen per hectare. In unit-based views it is unit 1000 + its index in the plan's list.
// Children: Name (0), "Area" (1), "Mobs" (2, stored mob references).
class TMobSystem : public TFarmObject {
  UNDO_CLASS(TMobSystem, TFarmObject)
public:
  explicit TMobSystem(TUndoObject* AParent);
  ~TMobSystem() override;

  float GetArea() const;  // ha
  void SetArea(float AValue);
  TPersistMobList& GetMobs() const { return *FMobs; }

  char GetCode() const override { return 'K'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoSingle> FArea;
  std::unique_ptr<TPersistMobList> FMobs;
};
