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
// The system-event pass makes two reproduction deaths per mating, "Losses to tailing." and "Losses to weaning.", with
// the plain Repro fields; the run completes each with BuildReproDeath, which turns the mating's loss rate into young
// that die or, when fewer young are present than the stage must end with, into young "found".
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

  // Reproduction deaths: plain, not stored; set by the system-event pass (and BuildReproDeath).
  bool Repro = false;  // made by the system-event pass for a mating
  bool ReproTailing = false;  // the tailing death; false for the weaning death
  float ReproLoss = 0;  // percent: the mating's loss rate over the stage
  int32_t ReproDied = 0;  // young of the mating that died in the stage so far
  int32_t ReproWeaned = 0;  // young of the mating that left the mob alive in the stage so far
  // The number the stage must end with; -1 when the mating is not in compatibility mode and has no recorded number.
  int32_t ReproTarget = 0;
  int32_t ReproResid = 0;  // ReproTarget - ReproWeaned
  std::string Diagnostic;  // how the loss was worked out
  // Young found to meet the target; 0 unless the death is a reproduction death.
  int32_t GetReproFound() const { return Repro ? FReproFound : 0; }
  // The "Losses to weaning." death of a mating.
  bool GetIsWeanDeath() const { return Repro && !ReproTailing; }

  // Completes a reproduction death for the young present (AOffspringPresent): the rule takes the young. In
  // compatibility mode all die but ReproResid; otherwise the loss rate over the stage's young (present, died and
  // weaned; rounded halves to even) less those already dead. Numbers below 0 are taken as 0, since the rules refuse
  // them. When fewer young are present than ReproResid, the shortfall is found and the comment says so.
  void BuildReproDeath(int32_t AOffspringPresent);
  // The carcass weight per head of the dead (kg) from the run's live and wool weights, by the mob's pricing for its
  // sex and age at the event; at weaning for young, and for adults when the mob has just weaned. 0 without pricing.
  float GetReportCarcassWt() const;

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
  int32_t FReproFound = 0;
};
