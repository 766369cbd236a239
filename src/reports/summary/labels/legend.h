#pragma once

#include <string>
#include <utility>

#include "reports/summary/labels/legend_item.h"
#include "reports/summary/labels/pm_list.h"

// The entries of a report's legend, in order; the legend owns them. How they are laid out and drawn is the
// caller's.
class TLegend {
public:
  // A new entry with the caption and colour and Tag 0, appended and returned for the caller to mark.
  TLegendItem& Add(std::string ACaption, TColour AColor) {
    TLegendItem& item = FList.AddItem();
    item.SetCaption(std::move(ACaption));
    item.SetColor(AColor);
    return item;
  }
  // std::out_of_range outside 0 to Count − 1.
  TLegendItem& GetItem(int AIndex) const { return FList.GetItem(AIndex); }
  int Count() const { return FList.Count(); }
  bool Any() const { return FList.Any(); }
  void Clear() { FList.Clear(); }

private:
  TPMList<TLegendItem> FList;
};
