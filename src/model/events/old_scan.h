#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mob_event.h"

class TUndoInteger;

// The scanning event of old files: the females scanned empty and with one, two and three foetuses. The event list's
// read clean-up removes it; nothing converts it. Type 5, sort order 60.
//
// Children after the event's 13 (index/tag): NumberDry 13/12, NumberSingle 14/13, NumberTwin 15/14, NumberTriplet
// 16/15. Legacy record: the event head and the four counts (4 bytes each), in every version.
class TOldScan : public TMobEvent {
  UNDO_CLASS(TOldScan, TMobEvent)
public:
  explicit TOldScan(TUndoObject* AParent);
  ~TOldScan() override;

  // The counts in the order dry, single, twin, triplet (0-3); a negative count is refused with a change notice.
  int32_t GetCount(int AIndex) const;
  void SetCount(int AIndex, int32_t AValue);
  int32_t GetNumberScanned() const;
  // Foetuses per hundred scanned; 0 when none were.
  float GetPregPercent() const;
  int32_t Number = 0;

  bool GetAny() const override { return GetNumberScanned() > 0; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Scanning"; }
  TMobEventType GetEventType() const override { return etOldScan; }
  int GetSortOrder() const override { return 60; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FCounts[4];
};
