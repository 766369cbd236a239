#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mob_event.h"

class TAdjustField;
class TUndoByte;

// Why numbers were adjusted. Stored as one byte.
enum TAdjustReason : uint8_t { arNone = 0, arLost = 1, arFound = 2, arReinstated = 3 };

// A recorded correction of a mob's numbers or weights on a date, of its adults (ApplyTo 0) or their offspring (1).
// The event sets count and write its number changes; the mob's run does not apply it. Type 25, sort order 20.
//
// Children after the event's 13 (index/tag): Number 13/12, Weight 14/13 (kg per head), WeightCV 15/14, BCS 16/15,
// BCSCV 17/16, FleeceWt 18/17 (kg per head), Reason 19/18, ApplyTo 20/19. Legacy record: the event head, the six
// fields, Reason and ApplyTo (read above version 6375, left out of the 6.3.71 layout).
class TAdjustNotUsed : public TMobEvent {
  UNDO_CLASS(TAdjustNotUsed, TMobEvent)
public:
  static constexpr int kFields = 6;
  enum TField { afNumber = 0, afWeight, afWeightCV, afBCS, afBCSCV, afFleeceWt };

  explicit TAdjustNotUsed(TUndoObject* AParent);
  ~TAdjustNotUsed() override;

  TAdjustField& GetField(int AIndex) const { return *FFields[AIndex]; }
  TAdjustField& GetNumber() const { return *FFields[afNumber]; }
  TAdjustField& GetWeight() const { return *FFields[afWeight]; }
  TAdjustField& GetFleeceWt() const { return *FFields[afFleeceWt]; }
  TAdjustReason GetReason() const;
  void SetReason(TAdjustReason AValue);
  uint8_t GetApplyTo() const;
  void SetApplyTo(uint8_t AValue);

  float GetDeltaTotNum() const;
  float GetDeltaTotLwt() const;
  float GetDeltaTotFwt() const;
  // kg of carcass, by the farm's dressing-out for the mob's sex and age, without wool.
  float GetDeltaTotCwt() const;

  bool GetAny() const override { return true; }
  // "Lost 4", "Found 2", "Reinstated 1" or "Adjust -3" by the reason, from the number's change.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Adjustment"; }
  TMobEventType GetEventType() const override { return etAdjustNotUsed; }
  int GetSortOrder() const override { return 20; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 8; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TAdjustField> FFields[kFields];
  std::unique_ptr<TUndoByte> FReason;
  std::unique_ptr<TUndoByte> FApplyTo;
};
