#pragma once

class TMob;

// The mobs of a plan as the supplement list walks them: every mob of every enterprise, in enterprise order, each with
// its intake, its all-units mob periods and its half-month rations. The plan's enterprise list answers it; tests use a
// fake.
class TPlanMobsQuery {
public:
  virtual ~TPlanMobsQuery() = default;
  virtual int GetPlanMobCount() const = 0;
  virtual TMob& GetPlanMob(int AIndex) const = 0;
};
