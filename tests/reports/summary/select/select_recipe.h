#pragma once

#include <memory>
#include <string>

#include "reports/summary/select/denom_select.h"

// A denominator selector made as a report frame makes one: created for its page key, the frame's items hidden, then
// its default given.
inline std::unique_ptr<TDenomSelect> MakeDenomSelect(const std::string& APage, const std::string& AHidden = "",
                                                     const std::string& ADefault = "") {
  auto select = std::make_unique<TDenomSelect>(APage);
  for (char code : AHidden) select->GetByCode(code)->SetVisible(false);
  select->SetDefault(ADefault);
  return select;
}

// How many entries of the menu are visible.
inline int VisibleEntries(const TSelectMenu& AMenu) {
  int count = 0;
  for (const auto& entry : AMenu.GetEntries())
    if (entry.Visible) ++count;
  return count;
}
