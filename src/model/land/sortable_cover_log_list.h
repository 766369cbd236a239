#pragma once

#include <cstdint>

#include "model/land/cover_log_list.h"

// The keys a list of cover logs sorts by.
enum TCoverSort : uint8_t { csBlock = 0, csName = 1, csArea = 2, csCover = 3, csWalk = 4, csTag = 5 };

// A list of cover logs that the cover views sort: by block and name, name, area or cover on Date, walk order, or the
// working tag. Writing SortBy with the current key reverses the order (the tag always sorts ascending). Logs of equal
// key end in no particular order.
class TSortableCoverLogList : public TCoverLogList {
public:
  // Clears the list and adds AList's logs in their order (AList is not built first).
  void FillFromLogList(const TCoverLogList& AList);
  int GetDate() const { return FDate; }
  void SetDate(int AValue) { FDate = AValue; }
  bool GetReverse() const { return FReverse; }
  TCoverSort GetSortBy() const { return FSortBy; }
  void SetSortBy(TCoverSort AValue);
  void Sort();

private:
  int FDate = 0;  // day number
  bool FReverse = false;
  TCoverSort FSortBy = csName;
};
