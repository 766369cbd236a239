/*
 * Turns one stored text into numbers, booleans and captions and back, and builds the property line
 * from it. The text is the only copy of the value, so readers parse it on each call and setters
 * replace it. The parent field supplies just the name and the quoting of the line.
 */
#include "export/overseer/overseer_sub_field.h"

#include <array>

#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "export/overseer/overseer_field.h"
#include "export/overseer/overseer_stock_rec.h"

namespace {

// The long caption of the written class number ANumber (index + 1) of a species.
std::string LongClassCaption(int ASpecies, int32_t ANumber) {
  // A text that is not a number reads as 0, which becomes index -1 and so an empty caption.
  return TOverseerStockRec::LongClassName(ASpecies, ANumber - 1);
}

}  // namespace

std::string TOverseerSubField::AsString() const {
  size_t first = 0;
  size_t last = FValue.size();
  if (last > 0 && FValue[0] == '\'') first = 1;
  // Comparing with first stops a lone apostrophe from being removed twice, which would make the
  // length wrap round.
  if (last > first && FValue[last - 1] == '\'') --last;
  return FValue.substr(first, last - first);
}

int32_t TOverseerSubField::AsInteger() const {
  int32_t value = 0;
  return TryParseInt32(FValue, value) ? value : 0;
}

void TOverseerSubField::SetAsInteger(int32_t AValue) { FValue = std::to_string(AValue); }

double TOverseerSubField::AsFloat() const {
  double value = 0;
  return TryParseNumber(FValue, value) ? value : 0;
}

// The rounding is kept in the text: 2.34 under "0.0" is stored as "2.3" and reads back as 2.3. A
// later SetFormat leaves this text as it is.
void TOverseerSubField::SetAsFloat(double AValue) { FValue = FormatPattern(AValue, FFormat); }

bool TOverseerSubField::AsBoolean() const {
  std::string upper = FValue;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // Case does not matter, but anything else, such as "1" or a quoted 'True', reads as false.
  return upper == "TRUE";
}

void TOverseerSubField::SetAsBoolean(bool AValue) { FValue = AValue ? "True" : "False"; }

std::string TOverseerSubField::ValuePair() const {
  const bool quoted = FParent && FParent->GetQuoted();
  const std::string value = quoted ? "'" + FValue + "'" : FValue;
  const std::string name = FParent ? FParent->GetName() : std::string();
  if (name.empty()) return "  " + value;
  return name + " = " + value;
}

std::string TOverseerSubField::TopographyString() const {
  static const std::array<const char*, 4> kNames = {"Flat", "Rolling", "Easy Hill", "Steep Hill"};
  const int32_t code = AsInteger();
  return code >= 1 && code <= 4 ? kNames[static_cast<size_t>(code - 1)] : "?";
}

std::string TOverseerSubField::SheepBreedString() const { return LongClassCaption(0, AsInteger()); }
std::string TOverseerSubField::BeefBreedString() const { return LongClassCaption(1, AsInteger()); }
std::string TOverseerSubField::DeerBreedString() const { return LongClassCaption(2, AsInteger()); }
