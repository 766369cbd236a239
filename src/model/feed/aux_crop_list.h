#pragma once

#include "common/persist/aux_list.h"

class TCrop;

// A sorted view of some of a crop list's crops (the visible ones), owning none of them.
class TAuxCropList : public TAuxList {
public:
  TCrop* GetCrop(int AIndex) const;
  // By Date1, then MapPos1, then Date2, all ascending.
  void Sort();
};
