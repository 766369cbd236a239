#pragma once

#include <cstdint>

#include "common/persist/undo_list.h"

class TPastureSite;

// An owning list of growth curves (TPastureSite items): a region's sites in the growth library, or the pasture curves
// a farm keeps (its child "PastureCurves").
class TPastureSiteList : public TUndoList {
  UNDO_CLASS(TPastureSiteList, TUndoList)
public:
  // The farm's bound for lists of its items (FarmListBound).
  TReadBound GetReadBound() const override;
  explicit TPastureSiteList(TUndoObject* AParent);
  ~TPastureSiteList() override;

  // The site at AIndex: std::out_of_range outside the list.
  TPastureSite* GetSite(int AIndex) const;
  // The first colour of the numbered-item series (IndexToColor from 0) that no site of the list uses; the colour of
  // index 20, black, when each of the first twenty is taken.
  int32_t GetNextColor() const;
};
