#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/dispose_event.h"

class TUndoByte;

// Why animals died. Stored as one byte: 0 "Unspecified", 1 "Killed for Use".
enum TDeathReason : uint8_t { drUnspecified = 0, drKilledForUse = 1 };

// Animals of the mob that die, drafted by the stock-out rules like any stock-out event (at random when made). Type 3;
// sort order 10, or 45 for a death the program generates. The run writes the live and wool weights per head.
//
// Children after the stock-out event's (index/tag): Reason 23/22. Legacy record: from version 6318 the stock-out
// event's, below it the event head and a 4-byte number of deaths (a random rule of that number from the whole mob);
// Reason above 6373, left out of the 6.3.71 layout. Below 6361, or when the farm was last saved by a version whose
// text compares below "6.3.61.9", the rule type becomes random; below 6377 the source is dpsAdult for a dry death,
// else dpsAll.
class TDeath : public TDisposeEvent {
  UNDO_CLASS(TDeath, TDisposeEvent)
public:
  explicit TDeath(TUndoObject* AParent);
  ~TDeath() override;

  TDeathReason GetReason() const;
  void SetReason(TDeathReason AValue);
  // The number that died of the adults (0) or the young (1).
  int32_t GetDied(int APart) const;

  float LiveWt = 0;  // kg per head, set by the run
  float WoolWt = 0;  // kg per head, set by the run
  int32_t Temp = 0;  // a reference number for spreading deaths over months

  TMobEventType GetEventType() const override { return etDeath; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Deaths"; }
  int GetZUZCode() const override { return GetReason() == drKilledForUse ? 1 : 0; }
  int GetSortOrder() const override { return Temporary ? 45 : 10; }

  int GetChildCount() const override { return TDisposeEvent::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // The text of the program version that last saved the farm; empty outside a farm.
  std::string FarmSavedBy() const;

  std::unique_ptr<TUndoByte> FReason;
};
