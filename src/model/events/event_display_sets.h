#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TEventData;
class TEventDisplaySet;

// The month views of an event data object, at most one per month code and sub-code, made on first use and kept
// (emptied, not freed) between fills.
class TEventDisplaySets {
public:
  explicit TEventDisplaySets(TEventData* AParent);
  ~TEventDisplaySets();
  TEventDisplaySets(const TEventDisplaySets&) = delete;
  TEventDisplaySets& operator=(const TEventDisplaySets&) = delete;

  TEventData* GetParent() const { return FParent; }
  // The view of that month code and sub-code, added when missing: sub-code 0 runs from the month's first day to its
  // last, 1 from day 1 to 10, 2 from day 11 to 20, 3 from day 21 to the last; any other sub-code (or a code that is
  // no month) gives a view dated 0 to 0.
  TEventDisplaySet* GetItem(int ACode, int ASubCode);
  int GetCount() const { return static_cast<int>(FSets.size()); }
  TEventDisplaySet* GetSet(int AIndex) const { return FSets.at(static_cast<size_t>(AIndex)).get(); }
  // Empties every view but keeps them.
  void ClearContents();
  // Frees every view.
  void Clear();
  void SortByDate();

private:
  TEventData* FParent;
  std::vector<std::unique_ptr<TEventDisplaySet>> FSets;
  std::unordered_map<uint64_t, TEventDisplaySet*> FByKey;  // code in the high half, sub-code in the low
};
