/*
 * Holds one selectable property with its choice values, which the definition owns and hands out by
 * position, counting either all of them or just the included ones.
 */
#include "export/overseer/field_def.h"

#include <algorithm>

#include "common/number_format.h"

// Members are initialised in declaration order, so Abbrev must stay declared before Caption: it
// reads ACaption before that string is moved away.
TFieldDef::TFieldDef(TOSFieldType AType, std::string ACaption, std::string AOverseerField)
    : Abbrev(ACaption.substr(0, 1)), Caption(std::move(ACaption)), OverseerField(std::move(AOverseerField)),
      FieldType(AType) {}

// Each value has its own heap object, so the returned reference survives later additions, until
// Clear.
TFieldValue& TFieldDef::Add(int AIndex, std::string ACaption) {
  FValues.push_back(std::make_unique<TFieldValue>(AIndex, std::move(ACaption)));
  return *FValues.back();
}

void TFieldDef::AddHML(double AHigh, double AMedium, double ALow, std::string_view AFormat) {
  Add(1, FormatPattern(ALow, AFormat));
  Add(2, FormatPattern(AMedium, AFormat));
  Add(3, FormatPattern(AHigh, AFormat));
}

TFieldValue* TFieldDef::GetIncludedValue(int AIndex) const {
  if (AIndex < 0) return nullptr;
  for (const auto& value : FValues) {
    // The index drops only on included values: with the first of three excluded, index 1 gives the
    // third.
    if (value->Include && AIndex-- == 0) return value.get();
  }
  return nullptr;
}

int TFieldDef::IncludedCount() const {
  return static_cast<int>(std::count_if(FValues.begin(), FValues.end(), [](const auto& v) { return v->Include; }));
}
