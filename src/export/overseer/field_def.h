#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/overseer/field_value.h"

// The kind of block property an Overseer field definition stands for.
enum TOSFieldType {
  ftNull = 0,        // no property
  ftBlockInt = 1,    // an integer code on each block
  ftBlockFloat = 2,  // a number on each block
  ftSprayEff = 3,    // the spray-effluent code on each block
};

// One entry of the catalogue of block properties a user can choose from a short list: the Overseer property it
// stands for, a caption, a short abbreviation and its owned, ordered choice values.
class TFieldDef {
public:
  TFieldDef(TOSFieldType AType, std::string ACaption, std::string AOverseerField);

  // A new value appended, included.
  TFieldValue& Add(int AIndex, std::string ACaption);
  // Index 1 the low number, 2 the medium and 3 the high, each written with the number pattern AFormat ("0", "0.0").
  void AddHML(double AHigh, double AMedium, double ALow, std::string_view AFormat);
  void Clear() { FValues.clear(); }

  int Count() const { return static_cast<int>(FValues.size()); }
  TFieldValue& GetValue(int AIndex) const { return *FValues.at(static_cast<size_t>(AIndex)); }
  // The AIndex-th value (from 0) among the included ones; none beyond the last.
  TFieldValue* GetIncludedValue(int AIndex) const;
  int IncludedCount() const;

  bool Numeric() const { return FieldType == ftBlockFloat; }

  std::string Abbrev;  // by default the caption's first character
  std::string Caption;
  std::string OverseerField;  // the block property's name; empty for "<None>"
  TOSFieldType FieldType;

private:
  std::vector<std::unique_ptr<TFieldValue>> FValues;
};
