#pragma once

#include "reports/stock/mobsizes/mob_row.h"
#include "reports/summary/labels/pm_list.h"

// The rows of the mob-sizes page, owned, in page order.
class TMobRowList : public TPMList<TMobRow> {
public:
  TMobRow& AddRow() { return AddItem(); }
  // std::out_of_range outside 0 to Count − 1.
  TMobRow& GetRow(int AIndex) const { return GetItem(AIndex); }
};
