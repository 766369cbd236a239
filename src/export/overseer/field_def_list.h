#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/overseer/field_def.h"

// The catalogue of block-level Overseer properties of the bulk export: owned, ordered field definitions. Built once
// in full; afterwards only the values' Include flags change.
class TFieldDefList {
public:
  // A new entry appended, its abbreviation the caption's first character.
  TFieldDef& Add(TOSFieldType AType, std::string ACaption, std::string AOverseerField);
  // Appends the whole catalogue: "<None>", soil type, rainfall ... the soil tests.
  void Build();
  void Clear() { FDefs.clear(); }

  int Count() const { return static_cast<int>(FDefs.size()); }
  TFieldDef& GetFieldDef(int AIndex) const { return *FDefs.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<std::unique_ptr<TFieldDef>> FDefs;
};
