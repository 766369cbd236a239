#pragma once

#include "common/persist/aux_list.h"

class TNitrogen;

// A sorted view of some of a nitrogen list's applications (the visible ones), owning none of them.
class TAuxNitrogenList : public TAuxList {
public:
  TNitrogen* GetNitrogen(int AIndex) const;
  // By Date1, then Days, then name, all ascending.
  void Sort();
};
