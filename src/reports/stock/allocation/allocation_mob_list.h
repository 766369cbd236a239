#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TStoreObject;

// A member of the feed allocation report: a mob, an enterprise or a farmlet (Source, the model's, not owned), its
// name and colour, and whether it eats anything in the periods shown.
struct TAllocationMob {
  std::string Name;
  TColour Color = 0;
  TStoreObject* Source = nullptr;
  bool Visible = true;
};

// The members of the feed allocation report in the order they were added (owned), and the visible ones among them in
// the same order (not owned; rebuilt by BuildVisibleList).
class TAllocationMobList {
public:
  TAllocationMob& Add();
  // Frees every member, last first, and empties the visible list.
  void Clear();
  int Count() const { return static_cast<int>(FList.size()); }
  TAllocationMob& GetMob(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  int VisibleCount() const { return static_cast<int>(FVisible.size()); }
  TAllocationMob& GetVisibleMob(int AIndex) const { return *FVisible.at(static_cast<size_t>(AIndex)); }
  void BuildVisibleList();

private:
  std::vector<std::unique_ptr<TAllocationMob>> FList;
  std::vector<TAllocationMob*> FVisible;
};
