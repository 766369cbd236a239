/*
 * Gives typed access to a list of growth curves and picks, where it can, a colour none of them
 * has, trying the colour series in order against the whole list.
 */
#include "model/land/pasture_site_list.h"

#include "common/draw/color_utils.h"
#include "model/core/farm_list.h"
#include "model/land/pasture_site.h"

TPastureSiteList::TPastureSiteList(TUndoObject* AParent) : TUndoList(AParent, &TPastureSite::ClassInfo()) {}

TPastureSiteList::~TPastureSiteList() = default;

TPastureSite* TPastureSiteList::GetSite(int AIndex) const { return static_cast<TPastureSite*>(GetItem(AIndex)); }

int32_t TPastureSiteList::GetNextColor() const {
  constexpr int kLastIndex = 20;
  for (int index = 0; index < kLastIndex; ++index) {
    const auto color = static_cast<int32_t>(IndexToColor(index));
    bool used = false;
    for (int i = 0; i < GetCount() && !used; ++i) {
      const TPastureSite* site = GetSite(i);
      used = site && site->GetColor() == color;
    }
    // With the colours of index 0 and 1 taken, that of index 2 is returned; a removed site's
    // colour becomes free again.
    if (!used) return color;
  }
  return static_cast<int32_t>(IndexToColor(kLastIndex));
}

TUndoList::TReadBound TPastureSiteList::GetReadBound() const { return FarmListBound(GetItemClass()); }
