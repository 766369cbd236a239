#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mate_birth.h"
#include "model/events/mob_event.h"

class TBirth3;
class TMobOwnerQuery;
class TUndoInteger;
class TUndoSingle;

// A record of births entered in the mob of the young (by an import or an editor): how many were born and their birth
// weight (kg). Type 29, sort order 9. It is linked, when asked, to its dam mob and to that mob's nearest birth event;
// the mating's birth module counts it in its recorded tailing number.
//
// Children after the event's 13 (index/tag): Number 13/12, Weight 14/13. Legacy record: the event head, Number and
// Weight, at every version.
class TBirth4 : public TMobEvent, public TImportedBirthCount {
  UNDO_CLASS(TBirth4, TMobEvent)
public:
  explicit TBirth4(TUndoObject* AParent);
  ~TBirth4() override;

  int32_t GetNumber() const;
  void SetNumber(int32_t AValue);
  float GetWeight() const;
  void SetWeight(float AValue);
  // The mob of the same mob list whose young this record's mob holds: the first whose own mating weans its females
  // into it. None outside a mob list or when no mob does.
  TMobOwnerQuery* GetDamMob() const;
  // The dam mob's live birth event (TBirth3) dated nearest this record, the first in event order of equals; none
  // without a dam mob.
  TBirth3* GetNearestBirth3() const;
  // "Lambing" for sheep, "Calving" for beef cattle and deer, empty otherwise.
  std::string GetBirthLabel() const;
  // The farm's tailing word for sheep, "Marking" for beef cattle and deer, empty otherwise.
  std::string GetTailLabel() const;

  int32_t GetImportedBirthCount() const override { return GetNumber(); }

  bool GetAny() const override { return true; }
  std::string GetCaption() const override { return "Births Recorded " + std::to_string(GetNumber()); }
  std::string GetDescription() const override { return "Birth Record"; }
  TMobEventType GetEventType() const override { return etBirth4; }
  int GetSortOrder() const override { return 9; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FNumber;
  std::unique_ptr<TUndoSingle> FWeight;  // kg
};
