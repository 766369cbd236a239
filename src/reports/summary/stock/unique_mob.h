#pragma once

#include <vector>

class TMob;

// One mob named by enterprise and mob name across the compared plans: the mob of that name in each compared plan, in
// the plans' order, null where a plan has none. Holds no mob: the list is rebuilt with the report data.
class TUniqueMob {
public:
  explicit TUniqueMob(std::vector<TMob*> AMobs = {}) : FMobs(std::move(AMobs)) {}

  int Count() const { return static_cast<int>(FMobs.size()); }
  // The mob of compared plan AIndex; null beyond the list.
  TMob* GetMob(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? FMobs[static_cast<size_t>(AIndex)] : nullptr;
  }

private:
  std::vector<TMob*> FMobs;
};
