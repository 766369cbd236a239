#pragma once

#include <cstddef>
#include <vector>

class TMob;

// The mobs of a plan as the supplement list walks them: every mob of every enterprise, in enterprise order, each with
// its intake, its all-units mob periods and its half-month rations. The plan's enterprise list answers it; tests use a
// fake.
class TPlanMobsQuery {
public:
  virtual ~TPlanMobsQuery() = default;
  virtual int GetPlanMobCount() const = 0;
  virtual TMob& GetPlanMob(int AIndex) const = 0;
  // Every mob in that order, for a walk over them all: an answer that finds a mob by its place walks the mobs before
  // it, and a walk by place would then cost the square of the mobs.
  virtual std::vector<TMob*> GetPlanMobs() const {
    std::vector<TMob*> mobs;
    const int count = GetPlanMobCount();
    mobs.reserve(static_cast<size_t>(count));
    for (int m = 0; m < count; ++m) mobs.push_back(&GetPlanMob(m));
    return mobs;
  }
};
