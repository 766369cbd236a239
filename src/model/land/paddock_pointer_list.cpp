/*
 * Sums and compares figures over referenced paddocks, passing over an entry that yields no
 * TPaddock.
 */
#include "model/land/paddock_pointer_list.h"

#include "model/land/paddock.h"

TPaddock* TPaddockPointerList::GetPaddock(int AIndex) const { return dynamic_cast<TPaddock*>(GetItem(AIndex)); }

float TPaddockPointerList::GetArea() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TPaddock* paddock = GetPaddock(i)) sum += paddock->GetArea();
  return sum;
}

float TPaddockPointerList::GetYPos() const {
  bool any = false;
  float least = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TPaddock* paddock = GetPaddock(i)) {
      const float y = paddock->GetYPos();
      // The flag lets the first paddock set the minimum, so positions that are all above 0 are not
      // beaten by the initial 0.
      if (!any || y < least) least = y;
      any = true;
    }
  return least;
}
