#pragma once

#include <QPointer>

#include <vector>

class TDragPanel;

// The other drag panels that hear of a drag on one panel, in order; not owned. A partner that is freed drops out of
// the list by itself.
class TPartnerList {
public:
  void Add(TDragPanel* APanel);
  void Clear() { FList.clear(); }
  int Count() const { return static_cast<int>(FList.size()); }
  // None when that partner has been freed.
  TDragPanel* GetPartner(int AIndex) const;

private:
  std::vector<QPointer<TDragPanel>> FList;
};
