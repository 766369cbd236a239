#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mating_link.h"
#include "model/events/mob_event.h"

class TMating;
class TUndoInteger;
class TUndoSingle;

// The births of a mating: female and male young born and their birth weights (kg). Type 28, sort order 9. The
// system-event pass keeps one per mating at its birth date and sets the plain fields; the mob's run fills the numbers
// from the young present; a user may record one too.
//
// Children after the event's 13 (index/tag): NumFemale 13/12, NumMale 14/13, BirthWtFemale 15/14, BirthWtMale 16/15.
// Legacy record: the event head, then the four in that order, at every version.
class TBirth3 : public TMobEvent {
  UNDO_CLASS(TBirth3, TMobEvent)
public:
  explicit TBirth3(TUndoObject* AParent);
  ~TBirth3() override;

  int32_t GetNumFemale() const;
  void SetNumFemale(int32_t AValue);
  int32_t GetNumMale() const;
  void SetNumMale(int32_t AValue);
  // Males and females; held at the 32-bit limits when a stored pair sums beyond them.
  int32_t GetNumBorn() const;
  // Half to the males (rounded down), the rest to the females.
  void SetNumBorn(int32_t AValue);
  float GetBirthWtFemale() const;
  void SetBirthWtFemale(float AValue);
  float GetBirthWtMale() const;
  void SetBirthWtMale(float AValue);
  // The head-weighted mean of the two weights; their plain mean when nothing is born. Writing sets both.
  float GetBirthWt() const;
  void SetBirthWt(float AValue);
  // The young of the recorded births (TBirth4) of the mob list whose nearest birth event this is.
  int32_t GetRecordedCount() const;

  float WeanPctFemale = 50;  // percent of the young that are female
  int32_t TargetNum = 0;  // young expected at tailing
  TMatingLink Mating;

  bool GetAny() const override { return GetNumBorn() > 0; }
  // "Lambing" for sheep, "Calving" for beef cattle and deer, empty otherwise.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return GetCaption(); }
  TMobEventType GetEventType() const override { return etBirth3; }
  int GetSortOrder() const override { return 9; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FNumFemale;
  std::unique_ptr<TUndoInteger> FNumMale;
  std::unique_ptr<TUndoSingle> FBirthWtFemale;  // kg
  std::unique_ptr<TUndoSingle> FBirthWtMale;  // kg
};
