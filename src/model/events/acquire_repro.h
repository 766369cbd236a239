#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_single.h"
#include "common/persist/unmade_child.h"

class TUndoInteger;

// The pregnancy or lactation state of the animals an acquisition brings: missing (then DefPct, set by the mob's run,
// stands in), a percentage entered (stored as a fraction), or scanning counts of females dry and with one, two or three
// foetuses. Children (tagged id = index): Exists 0, Pct 1, Scanned 2, Dries 3, Singles 4, Twins 5, Triplets 6.
// Legacy record: Exists and the stored fraction (5 bytes); the counts are not in it. Scanned and the four counts, which
// the run's month events never set, are unmade slots until one is set or asked for as a child.
class TAcquireRepro : public TUnmadeFormOwner<TUndoObject> {
  UNDO_CLASS(TAcquireRepro, TUndoObject)
public:
  explicit TAcquireRepro(TUndoObject* AParent);
  ~TAcquireRepro() override;

  // Percent: DefPct while missing; from the counts when scanned (0 without females); else the stored fraction × 100.
  // Never below 0.
  float GetPct() const;
  // Stores value / 100 and clears Scanned; Exists stays as it is.
  void SetPct(float AValue);
  // Whether SetPct(AValue) would change nothing.
  bool HoldsPct(float AValue) const;
  bool GetMissing() const;
  void SetMissing(bool AValue);
  bool GetDry() const { return GetPct() == 0; }
  bool GetScanned() const;
  void SetScanned(bool AValue);
  int32_t GetDries() const;
  int32_t GetSingles() const;
  int32_t GetTwins() const;
  int32_t GetTriplets() const;
  void SetCounts(int32_t ADries, int32_t ASingles, int32_t ATwins, int32_t ATriplets);
  bool GetShowPct() const;
  // Writing false also writes Pct 0.
  void SetShowPct(bool AValue);
  // Pct with one decimal and "%".
  std::string GetPctAsString() const;

  float DefPct = 0;  // percent

  int GetChildCount() const override { return 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // The unmade Scanned slot and the four count slots (Dries, Singles, Twins, Triplets), in one block made with the
  // first of them: most states are never scanned, and an acquisition carries two states.
  struct TScan;
  // The block for reading: a state without one reads a block that no state writes.
  const TScan& Scan() const;
  // The block for making a slot in, made when there is none.
  TScan& MadeScan() const;
  // The count slot of a child index from 3 to 6, for reading.
  const std::unique_ptr<TUndoInteger>& CountSlot(int AIndex) const;
  TUndoBoolean& ScannedLeaf() const;
  TUndoInteger& CountLeaf(int AIndex) const;
  int32_t GetCount(int AIndex) const;
  const TUnmadeForm* UnmadeForm(int AIndex) const override;

  TUndoBoolean FExists{this};
  TUndoSingle FPct{this};  // fraction
  mutable std::unique_ptr<TScan> FScan;  // made with its first slot
  bool FShowPct = false;
};
