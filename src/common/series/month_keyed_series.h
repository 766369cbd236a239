#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/persist/undo_object.h"
#include "common/series/month_keyed_item.h"

// The shared body of the series keyed by month code and sub-code (TUndoMonthly, TMonthArray): it owns its entries,
// at most one per month code and sub-code, in the order they were added, and finds them through an index of slots.
// Entries are never freed while the series lives: clearing and dropping mark them invalid, and setting the same code
// and sub-code later revives the same entry. Readers treat an invalid or absent entry as holding no value.
//
// The index: codes 190000-210000 get slot (year − base year) × 48 + (month − 1) × 4 + sub-code + 1, so each year has 48
// slots and slot 1 is January, sub-code 0, of the base year; every other code shares slot 0. The base year is set by
// the first in-range code and only moves down (rebuilding the index) or with MoveYear. When two entries share a slot
// the later one placed wins, so look-ups of codes outside the range find at most the last such entry. A month or
// sub-code so far out that its slot would leave the years of the range (or fall below slot 1) is placed in slot 0 too,
// so stored data cannot make the index grow without bound.
//
// The series answers every tree operation itself; asked for its children through the generic interface it raises
// std::logic_error "Array GetChildCount" or "Array GetChild", so generic walks treat it as a leaf.
//
// Stored forms: legacy: the number of valid entries (4 bytes), then each valid entry's legacy form; tagged: that
// number as a compact integer, then each valid entry's generic tagged object form. Reading merges records with the same
// code and sub-code into one entry (the last wins) and raises TReadError on damaged data.
class TMonthKeyedSeries : public TUndoObject {
  UNDO_CLASS(TMonthKeyedSeries, TUndoObject)
public:
  explicit TMonthKeyedSeries(TUndoObject* AParent);
  ~TMonthKeyedSeries() override;

  int GetSubCount() const { return FSubCount; }
  // Whether the read that made the series still goes on: the entries it makes need no record of how they began, as
  // with the items of a list (TUndoList).
  bool GetMadeInCurrentRead() const;
  void SetSubCount(int AValue) { FSubCount = AValue; }

  // Entries, valid or not, in the order they were added.
  int GetItemCount() const { return static_cast<int>(FList.size()); }
  TMonthKeyedItem* GetItem(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)).get(); }
  // The entry in the slot of (ACode, ASubCode), or nullptr.
  TMonthKeyedItem* FindSubItem(int ACode, int ASubCode) const;
  // The entry found, or a new one with this code and sub-code appended; made valid either way.
  TMonthKeyedItem* ProvideItem(int ACode, int ASubCode);
  // Adds an entry (parent: this series) at the end and places it in the index.
  TMonthKeyedItem* AppendItem(std::unique_ptr<TMonthKeyedItem> AItem);
  void RebuildIndex() const;
  // The slot of a code and sub-code; may lower the base year and rebuild the index first.
  int IndexSlot(int ACode, int ASubCode) const;
  int GetHashMinYear() const { return FHashMinYear; }

  int GetValidCount() const;
  // The AIndex-th valid entry in list order (from 0), or nullptr.
  TMonthKeyedItem* GetValidItem(int AIndex) const;
  // True when an entry (AMonthCode, s) is valid for some s from 1 to SubCount.
  bool AnyNonZeroSubCodes(int AMonthCode) const;
  // Walking the index from the first slot up (or the last down): the month code of the first valid entry whose code is
  // above 0; 0 when none.
  int GetEarliestNonEmptyCode() const;
  int GetLatestNonEmptyCode() const;

  // Marks every entry invalid.
  virtual void Clear();
  // Mark invalid every entry whose month code is below (above) ACode.
  void DropBefore(int ACode);
  void DropAfter(int ACode);
  // Adds AYears × 100 to every entry's month code, valid or not, and AYears to the base year (the index stays put).
  void MoveYear(int AYears);
  // Clear, then copy every valid entry of ASource into the entry of the same code and sub-code (created when absent).
  // ASource must hold entries of the same kind.
  void CopyFrom(const TMonthKeyedSeries& ASource);
  // Clear, then map ASource's valid entries into the year starting at ADestStartCode: an entry ASrcStartCode or up to
  // 11 months later goes to the first code of its month at or after ADestStartCode, one 12 or more months later a year
  // after that; entries before ASrcStartCode, mapped after ADestEndCode or with a month outside 1-12 are left out.
  void UpdateFrom(const TMonthKeyedSeries& ASource, int ASrcStartCode, int ADestStartCode, int ADestEndCode);

  int GetChildCount() const override;
  TUndoObject* GetChild(int AIndex) const override;
  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  // Undoes every entry, then rebuilds the index, as codes may have changed back.
  void Undo(double ABackTo) override;
  void RecoverMemory() override;

protected:
  // The entry in the slot of (ACode, 0), or nullptr; the monthly series make it public, month arrays leave look-ups by
  // month code alone to their descendants.
  TMonthKeyedItem* FindItem(int ACode) const { return FindSubItem(ACode, 0); }
  // A new entry of the item class with this series as parent (or none), not yet in the list.
  std::unique_ptr<TMonthKeyedItem> NewItem(TUndoObject* AParent);
  // The entry of (ACode, ASubCode) or a new one with that code and sub-code appended; validity untouched.
  TMonthKeyedItem* FindOrAppend(int ACode, int ASubCode);
  // Places an entry of the list in the slot of its code and sub-code.
  void IndexItem(TMonthKeyedItem* AItem) const;
  // Whether snapshots reach the entries (a series may keep no history).
  virtual bool GetTakesSnapshots() const { return true; }
  // The parent of the scratch entry of the legacy reader.
  virtual TUndoObject* LegacyScratchParent() { return this; }
  // Copies each record read into the entry of its code and sub-code.
  void ReadRecords(TMemoryStream& AStream, bool ATagged);

  uint8_t FDataType = 0;
  uint32_t FMadeInRead;  // the serial of the notice hold active when the series was made; 0 for none
  std::vector<std::unique_ptr<TMonthKeyedItem>> FList;
  int FSubCount = 3;
  // The index is derived from the entries' codes: look-ups keep it up to date, so it may change in const calls.
  mutable std::vector<TMonthKeyedItem*> FHashList;
  mutable int FHashMinYear = 0;
  const TUndoClassInfo* FClass = nullptr;
};
