/*
 * Keeps an area and a list of mob references as two children that follow the base class's own, so
 * the base's numbering stays as it is.
 */
#include "model/stock/mob_system.h"

#include "common/persist/undo_single.h"
#include "model/stock/persist_mob_list.h"

TMobSystem::TMobSystem(TUndoObject* AParent)
    : TFarmObject(AParent),
      FArea(std::make_unique<TUndoSingle>(this)),
      FMobs(std::make_unique<TPersistMobList>(this)) {}

TMobSystem::~TMobSystem() = default;

float TMobSystem::GetArea() const { return FArea->GetValue(); }
void TMobSystem::SetArea(float AValue) { FArea->SetValue(AValue); }

TUndoObject* TMobSystem::GetChild(int AIndex) const {
  // With one base child, index 1 gives own 0 (the area) and index 2 gives own 1 (the mobs); a
  // negative own falls through to the base.
  const int own = AIndex - TFarmObject::GetChildCount();
  if (own == 0) return FArea.get();
  if (own == 1) return FMobs.get();
  return TFarmObject::GetChild(AIndex);
}

std::string TMobSystem::GetChildName(int AIndex) const {
  const int own = AIndex - TFarmObject::GetChildCount();
  if (own == 0) return "Area";
  if (own == 1) return "Mobs";
  return TFarmObject::GetChildName(AIndex);
}
