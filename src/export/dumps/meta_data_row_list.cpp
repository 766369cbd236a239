/*
 * Each row has its own heap allocation, so when the vector grows only pointers move and the
 * references handed out by Add stay valid.
 */
#include "export/dumps/meta_data_row_list.h"

#include <stdexcept>
#include <string>

TMetaDataRow& TMetaDataRowList::Add() {
  FRows.push_back(std::make_unique<TMetaDataRow>());
  return *FRows.back();
}

void TMetaDataRowList::Clear() {
  while (!FRows.empty()) FRows.pop_back();
}

const TMetaDataRow& TMetaDataRowList::GetRow(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
  return *FRows[static_cast<size_t>(AIndex)];
}
