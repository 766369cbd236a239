#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

class TEventList;
class TEventSet;

// A mob's event sets by month code and sub-code, made on first use and kept (emptied, not freed) between refreshes.
class TEventSets {
public:
  explicit TEventSets(TEventList* AParent);
  ~TEventSets();
  TEventSets(const TEventSets&) = delete;
  TEventSets& operator=(const TEventSets&) = delete;

  TEventList* GetParent() const { return FParent; }
  // The set of that month code and sub-code (0 the whole month, 1-3 its thirds), added when missing.
  TEventSet* GetItem(int ACode, int ASubCode);
  int GetCount() const { return static_cast<int>(FSets.size()); }
  // Empties every set but keeps them.
  void ClearContents();
  // Frees every set.
  void Clear();
  void SortByDate();

private:
  TEventList* FParent;
  std::vector<std::unique_ptr<TEventSet>> FSets;
  std::unordered_map<int64_t, TEventSet*> FByKey;
};
