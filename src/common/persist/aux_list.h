#pragma once

#include <functional>
#include <vector>

class TUndoObject;

// A cached list of references to objects another list owns (the visible members of an owning list), with a flag
// telling whether it is still valid. The owner refills it when it is not intact and touches it on every change that
// may alter it. It owns nothing: freeing it leaves the objects alive.
class TAuxList {
public:
  // Returns a negative number when A comes before B, 0 when they are equal, positive after.
  using TCompare = std::function<int(const TUndoObject* A, const TUndoObject* B)>;

  virtual ~TAuxList() = default;

  int GetCount() const { return static_cast<int>(FList.size()); }
  bool GetAny() const { return !FList.empty(); }
  bool GetNone() const { return FList.empty(); }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }

  void Add(TUndoObject* AObject) { FList.push_back(AObject); }
  // Removes every reference; Intact is left as it is.
  void Clear() { FList.clear(); }
  TUndoObject* GetItem(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }
  // The first position of AObject; -1 if none.
  int IndexOf(const TUndoObject* AObject) const;
  // Sorts with ACompare; the order of equal objects is not defined.
  void Sort(const TCompare& ACompare);
  // Marks the content stale: the owner's next query rebuilds it.
  void Touch() { FIntact = false; }

private:
  std::vector<TUndoObject*> FList;
  bool FIntact = false;
};
