/*
 * Fills the survey's tag list and turns a grid cell into the tag drawn there.
 */
#include "app/survey/nps_tag_list.h"

TNPSTag& TNPSTagList::Add() { return *FTags.emplace_back(std::make_unique<TNPSTag>()); }

TNPSTag& TNPSTagList::AddCustom() {
  TNPSTag& tag = Add();
  tag.Caption = "Something else...";
  tag.Custom = true;
  return tag;
}

TNPSTag* TNPSTagList::GetByColRow(int ACol, int ARow) const {
  if (ACol < 0 || ARow < 0) return nullptr;
  // Column 1 of row 2 is index 1 + 2 * 4 = 9.
  const long index = long{ACol} + long{ARow} * ColCount;
  return index < Count() ? FTags[static_cast<size_t>(index)].get() : nullptr;
}
