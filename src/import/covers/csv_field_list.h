#pragma once

#include <memory>
#include <string>
#include <vector>

#include "import/covers/csv_field.h"

// The columns of a pasture-cover CSV file in column order; owns them.
class TCSVFieldList {
public:
  int GetCount() const { return static_cast<int>(FFields.size()); }
  bool GetAny() const { return !FFields.empty(); }
  // Raises std::out_of_range outside the list.
  TCSVField& GetField(int AIndex) const { return *FFields.at(static_cast<size_t>(AIndex)); }
  TCSVField& Add();
  void Clear() { FFields.clear(); }
  bool FieldUsed(TTovrelField AKind) const;
  // A paddock column and a cover column, and a date column unless every cover takes a fixed date.
  bool Ready(bool AFixedDate) const;
  // The entries of the kind drop-down of field AIndex: "Ignore", then "Paddock Name" and "Cover" (and "Date" before
  // "Cover" without a fixed date), less the kinds another field holds; the field's own kind is always offered.
  std::vector<std::string> KindItems(int AIndex, bool AFixedDate) const;
  // The field takes the kind whose caption is AText; a text of no kind leaves it unchanged.
  void SetKindByCaption(int AIndex, const std::string& AText);

private:
  std::vector<std::unique_ptr<TCSVField>> FFields;
};
