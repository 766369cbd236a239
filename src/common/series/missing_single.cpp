#include "common/series/missing_single.h"

#include <cmath>
#include <stdexcept>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"

TMissingSingle::TMissingSingle(TUndoObject* AParent)
    : TMissingObject(AParent), FValue(this) {}

const std::string& TMissingSingle::GetFormat() const {
  static const std::string kWhole = "0";
  return FFormat ? *FFormat : kWhole;
}

void TMissingSingle::SetFormat(std::string AFormat) {
  FFormat = AFormat == "0" ? nullptr : std::make_unique<std::string>(std::move(AFormat));
}

void TMissingSingle::SetValue(float AValue) {
  FValue.SetValue(AValue);
  SetExists(true);
}

std::string TMissingSingle::GetAsString() const {
  return GetMissing() ? std::string() : FormatPattern(GetValue(), GetFormat());
}

void TMissingSingle::SetAsString(std::string_view AText) {
  if (IsBlank(AText)) {
    SetMissing(true);
    return;
  }
  // Converted before anything is stored, so a text that is not a number leaves flag and value as they were.
  SetValue(static_cast<float>(value_text::ParseNumber(AText)));
}

void TMissingSingle::Annul() {
  TMissingObject::Annul();
  FValue.SetValue(0);
}

void TMissingSingle::Assign(const TMissingObject& AOther) {
  const auto* other = dynamic_cast<const TMissingSingle*>(&AOther);
  if (!other) throw std::invalid_argument("TMissingSingle.Assign needs a TMissingSingle");
  FValue.SetValue(other->GetValue());
  TMissingObject::Assign(AOther);
}

void TMissingSingle::ReadValueOnly(TMemoryStream& AStream) {
  const float value = AStream.ReadSingle();
  // A NaN is not stored (as for any stored float) and counts as absent.
  if (!std::isnan(value)) FValue.SetValue(value);
  SetExists(value > 0);
}

void TMissingSingle::WriteValueOnly(TMemoryStream& AStream) const { FValue.WriteStream(AStream); }

TUndoObject* TMissingSingle::GetChild(int AIndex) const {
  // The value is a part of the object; a caller that holds it const still reaches it to walk the tree.
  return AIndex == 1 ? const_cast<TUndoSingle*>(&FValue) : TMissingObject::GetChild(AIndex);
}

void TMissingSingle::ReadStream(TMemoryStream& AStream) {
  TMissingObject::ReadStream(AStream);
  FValue.ReadStream(AStream);
}

void TMissingSingle::WriteStream(TMemoryStream& AStream) const {
  TMissingObject::WriteStream(AStream);
  FValue.WriteStream(AStream);
}

char TMissingSingle::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  char delimiter = ReadJSONItem(AStream, content);
  if (content == "null") {
    SetExists(false);
    FValue.SetValue(0);
    return delimiter;
  }
  if (delimiter != '{' || !content.empty())
    throw TReadError("A value that may be missing is neither null nor an object.");
  // The members are taken by position: the flag first, then the value.
  delimiter = ReadJSONItem(AStream, content);
  if (delimiter == '}') return '\0';
  delimiter = GetChild(0)->ReadJSON(AStream);
  if (delimiter == '}') return '\0';
  delimiter = ReadJSONItem(AStream, content);
  if (delimiter == '}') return '\0';
  delimiter = FValue.ReadJSON(AStream);
  // Members after the second are passed over up to the object's end.
  while (delimiter != '}') {
    delimiter = ReadJSONItem(AStream, content);
    if (delimiter != ':') continue;
    const char ended = SkipJSONValue(AStream);
    if (ended != '\0') break;
  }
  return '\0';
}

void TMissingSingle::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                               const std::string& AComma, const std::string& /*ACode*/) const {
  std::string out = AIndent;
  if (!ATag.empty()) out += "\"" + ATag + "\": ";
  if (GetMissing() && GetValue() == 0) {
    out += "null";
  } else {
    out += "{\r\n";
    out += AIndent + "  \"exists\": " + (GetExists() ? "true" : "false") + ",\r\n";
    out += AIndent + "  \"value\": " + FValue.JSONContent() + "\r\n";
    out += AIndent + "}\r\n";
  }
  out += AComma + "\r\n";
  AStream.WriteString(out);
}
