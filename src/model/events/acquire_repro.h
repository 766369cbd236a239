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
  // The count slot of a child index from 3 to 6.
  std::unique_ptr<TUndoInteger>& CountSlot(int AIndex) const;
  TUndoBoolean& ScannedLeaf() const;
  TUndoInteger& CountLeaf(int AIndex) const;
  int32_t GetCount(int AIndex) const;
  const TUnmadeForm* UnmadeForm(int AIndex) const override;

  TUndoBoolean FExists{this};
  TUndoSingle FPct{this};  // fraction
  mutable std::unique_ptr<TUndoBoolean> FScanned;  // unmade until used
  mutable std::unique_ptr<TUndoInteger> FDries;  // unmade until used, as the other three counts
  mutable std::unique_ptr<TUndoInteger> FSingles;
  mutable std::unique_ptr<TUndoInteger> FTwins;
  mutable std::unique_ptr<TUndoInteger> FTriplets;
  bool FShowPct = false;
};
