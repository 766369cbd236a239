#pragma once

#include <memory>
#include <vector>

#include "export/dumps/meta_data_row.h"

// The rows of a metadata dump, owned, in the order they were added.
class TMetaDataRowList {
public:
  TMetaDataRowList() = default;
  TMetaDataRowList(const TMetaDataRowList&) = delete;
  TMetaDataRowList& operator=(const TMetaDataRowList&) = delete;
  ~TMetaDataRowList() { Clear(); }

  // Appends a new empty row and returns it; it stays valid until Clear.
  TMetaDataRow& Add();
  // Frees the rows, last first.
  void Clear();
  int Count() const { return static_cast<int>(FRows.size()); }
  // The row at AIndex, from 0; std::out_of_range outside the list.
  const TMetaDataRow& GetRow(int AIndex) const;

private:
  std::vector<std::unique_ptr<TMetaDataRow>> FRows;
};
