#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mob_event.h"

class TUndoBoolean;
class TUndoInteger;
class TUndoSingle;

// A weighing: the mob's mean live weight (kg) on a date. The mob's run writes the difference from the model's weight
// (Delta) and, when the weighing is operative, calibrates the mob's gain to it. Type 13, sort order 50; a new weighing
// is actual and not operative; it has no merge operation.
//
// Children after the event's 13 (index/tag): Estimate 13/12, LiveWeight 14/13, NumberWeighed 15/14, Operative 16/15.
// Legacy record: the event head, LiveWeight and, from version 6213, Estimate and NumberWeighed; Operative is not in
// it, so a weighing read from it is never operative. The tagged and JSON forms keep Operative.
class TWeight : public TMobEvent {
  UNDO_CLASS(TWeight, TMobEvent)
public:
  explicit TWeight(TUndoObject* AParent);
  ~TWeight() override;

  bool GetEstimate() const;
  void SetEstimate(bool AValue);
  float GetLiveWeight() const;
  void SetLiveWeight(float AValue);
  int32_t GetNumberWeighed() const;
  void SetNumberWeighed(int32_t AValue);
  bool GetOperative() const;
  void SetOperative(bool AValue);
  // kg: 1 for a beef mob, 0.1 for others, set when the weighing is made.
  float GetTolerance() const { return FTolerance; }
  bool GetNearEnough() const;
  bool GetStalled() const;
  bool GetUnableToCalibrate() const;
  bool GetWithinCooey() const;

  float Delta = 0;  // kg, written by the run
  float LastDelta = 0;  // kg, written by the run
  // What the run adds to the mob's gains over CorrectedFrom..this weighing's day to meet its weight, in kg per head
  // per day, on a grid of 1/65536 kg (TMob::CorrectForWeighing); written by the run, 0 before a cluster run.
  float Correction = 0;
  int32_t CorrectedFrom = 0;
  // The pass before's correction, miss and the earlier weighings' carried weight (kg per head), for the response of
  // the miss to the correction; HasPrevious when they are of the same span. Written by the run.
  bool HasPrevious = false;
  float PreviousCorrection = 0;
  float PreviousDelta = 0;
  float PreviousCarried = 0;

  bool GetAny() const override { return true; }
  std::string GetCaption() const override { return "Weigh"; }
  std::string GetDescription() const override { return "Weighing"; }
  TMobEventType GetEventType() const override { return etWeight; }
  int GetSortOrder() const override { return 50; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  std::unique_ptr<TUndoBoolean> FEstimate;
  std::unique_ptr<TUndoSingle> FLiveWeight;  // kg
  std::unique_ptr<TUndoInteger> FNumberWeighed;
  std::unique_ptr<TUndoBoolean> FOperative;
  std::unique_ptr<TUndoBoolean> FAutoCreated;  // no parent; nothing reads it
  float FTolerance = 0.1f;  // kg
};
