#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mob_event.h"

class TUndoByte;
class TUndoSingle;

// Which way a housing move goes. Stored as one byte.
enum TShedMoveDirection : uint8_t { sdMoveIn = 0, sdMoveOut = 1, sdSetTo = 2 };
// How a housing move's Value counts head. Stored as one byte.
enum TShedMoveMeasure : uint8_t { smNone = 0, smNumber = 1, smPct = 2, smAll = 3 };

// What the housing step answers: the head housed after the move and the mob's live weight per head (kg).
struct TShedMoveResult {
  int32_t Housed = 0;
  float LiveWt = 0;
};

// A housing move: head of the mob go into the shed, come out of it, or the number housed is set. The mob's run
// applies it through Apply, which writes the numbers it met back for display. Type 33, sort order 50; it may always
// be deleted. Its run fields are neither stored nor undone.
//
// Children after the event's 13 (index/tag): Direction 13/12, Measure 14/13, Value 15/14 (head or % of the mob),
// LiveWt 16/15 (kg per head of those coming out; 0 not given). Legacy record after the event head: Direction (read
// from version 6518), Measure, Value; LiveWt is not in it.
class TShedMove : public TMobEvent {
  UNDO_CLASS(TShedMove, TMobEvent)
public:
  explicit TShedMove(TUndoObject* AParent);
  ~TShedMove() override;

  TShedMoveDirection GetDirection() const;
  void SetDirection(TShedMoveDirection AValue);
  TShedMoveMeasure GetMeasure() const;
  void SetMeasure(TShedMoveMeasure AValue);
  float GetValue() const;
  void SetValue(float AValue);
  float GetLiveWt() const;
  void SetLiveWt(float AValue);
  // Direction in, no measure, value and live weight 0; the run fields 0.
  void Clear();

  // The housing step: with AHead head in the mob, AHoused of them housed before the move and a live weight of
  // ALiveWt kg per head, moves the head the event asks for (no more than are housed, or grazing), rewrites a "set to"
  // move as the move in or out by number it amounts to, records the run fields and answers the head housed now and
  // the mob's live weight (changed only by a move out with a live weight). Numbers round halves to even.
  TShedMoveResult Apply(int32_t AHead, int32_t AHoused, float ALiveWt);

  // Written by Apply; not stored.
  int32_t NumMoved = 0;
  int32_t NumShed = 0;
  int32_t NumTot = 0;
  float DefaultLiveWt = 0;  // kg
  int32_t GetNumGraze() const { return NumTot - NumShed; }

  bool GetCanDelete() const override { return true; }
  bool GetAny() const override { return true; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Relocation"; }
  TMobEventType GetEventType() const override { return etShedMove; }
  int GetSortOrder() const override { return 50; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoByte> FDirection;
  std::unique_ptr<TUndoByte> FMeasure;
  std::unique_ptr<TUndoSingle> FValue;
  std::unique_ptr<TUndoSingle> FLiveWt;  // kg
};
