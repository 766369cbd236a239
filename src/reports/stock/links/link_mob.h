#pragma once

#include <string>

#include "reports/stock/links/link_list.h"

class TMob;

namespace mob_links {

// One mob on the circle of the diagram: its name, the model mob (not owned), its outgoing links (owned), its place
// in pixels and its angle on the circle (radians), whether it stands on the left half (its name is then written to
// the left of its icon), and its enterprise's species, which is also the index of its icon.
class TLinkMob {
public:
  std::string FName;
  TLinkList FLinks;
  TMob* FMob = nullptr;
  int FX = 0;
  int FY = 0;
  float FAngle = 0;  // radians
  bool FIsLeft = false;
  int FSpecies = 0;
};

}  // namespace mob_links
