#pragma once

#include <string>

class TMob;

// One row of the mob-sizes page: an enterprise's heading, or one of its mobs (not owned). FEnt is the enterprise's
// place in the plan's list, FIndex its running number on the page (odd numbers are shaded).
class TMobRow {
public:
  TMob* FMob = nullptr;
  int FEnt = -1;
  int FIndex = 0;
  bool FIsHeader = false;
  std::string FEntName;

  bool IsData() const { return !FIsHeader; }
};
