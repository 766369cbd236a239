#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/acquire.h"

class TFarmlet;
class TUndoInteger;

// A move of the whole mob from one management unit (farmlet) to another. With the mob's initial unit the unit moves
// define the unit the mob is in on each day, so any change to one marks the mob's allocation for rebuilding. Type 34,
// sort order 1. SourceIndex, the unit the mob was in before the move, is written by the run and never stored.
//
// Children after the stock-in event's 20 (index/tag): DestIndex 20/19. The legacy record is the stock-in event's:
// DestIndex is kept only in the tagged and JSON forms.
class TUnitMove2 : public TAcquire {
  UNDO_CLASS(TUnitMove2, TAcquire)
public:
  explicit TUnitMove2(TUndoObject* AParent);
  ~TUnitMove2() override;

  int32_t GetDestIndex() const;
  void SetDestIndex(int32_t AValue);
  int32_t SourceIndex = 0;
  // The plan's unit at DestIndex (SourceIndex); none outside the plan's units or outside a plan.
  TFarmlet* GetDest() const;
  TFarmlet* GetSource() const;
  // "Move From " and the source unit's name (empty when there is none).
  std::string GetAltCaption() const;
  std::string GetDatedAltCaption() const;

  // The change notice, then the mob's allocation is marked for rebuilding.
  void Change() override;
  bool GetAny() const override { return true; }
  // "Move To " and the destination unit's name (empty when there is none).
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Moved "; }
  TMobEventType GetEventType() const override { return etUnitMove2; }
  int GetSortOrder() const override { return 1; }

  int GetChildCount() const override { return TAcquire::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  TFarmlet* UnitAt(int32_t AIndex) const;

  std::unique_ptr<TUndoInteger> FDestIndex;
};
