/*
 * Holds a sale rule as two child values, a verb byte and a single-precision amount, and converts
 * the pair to and from text. Both text getters go through Text, which reads the values together
 * with the rule type. Parse goes the other way but sets only verb and amount, so the owner has to
 * supply the rule type separately. Streams carry the same two values and no rule type.
 */
#include "model/stock/old_sale_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "common/persist/value_text.h"
#include "common/text/text_utils.h"

TOldSaleRule::TOldSaleRule(TUndoObject* AParent)
    : TUndoObject(AParent), FAmount(std::make_unique<TUndoSingle>(this)), FVerb(std::make_unique<TUndoByte>(this)) {}

TOldSaleRule::~TOldSaleRule() = default;

float TOldSaleRule::GetAmount() const { return FAmount->GetValue(); }

void TOldSaleRule::SetAmount(float AValue) { FAmount->SetValue(AValue); }

TOldSaleVerb TOldSaleRule::GetVerb() const { return static_cast<TOldSaleVerb>(FVerb->GetValue()); }

void TOldSaleRule::SetVerb(TOldSaleVerb AValue) { FVerb->SetValue(AValue); }

bool TOldSaleRule::GetAny() const {
  switch (GetVerb()) {
    case osvNone: return false;
    case osvNumber:
    case osvPercent: return GetAmount() != 0;
    default: return true;
  }
}

void TOldSaleRule::Clear() {
  SetVerb(osvNone);
  SetAmount(0);
}

void TOldSaleRule::Normalise() {
  // Percent with 0 ends as none with 0, none with 5 also ends as none with 0, and a cut-off of 0
  // stays a cut-off.
  if (GetAmount() == 0 && GetVerb() != osvCutOff) SetVerb(osvNone);
  if (GetVerb() == osvNone) SetAmount(0);
}

std::string TOldSaleRule::Text(bool ADisplay) const {
  const TOldSaleVerb verb = GetVerb();
  // Both verbs give the empty text, which Parse reads back as osvNone.
  if (verb == osvNone || verb == osvAll) return std::string();
  const float amount = GetAmount();
  // Truncated to whole units; a damaged record's amount beyond any count is held at the 64-bit range.
  const double whole = std::isfinite(amount) ? std::clamp(std::trunc(static_cast<double>(amount)), -9.0e18, 9.0e18) : 0.0;
  // 12.9 prints as 12. The 9.0e18 bound lies below the int64_t maximum of about 9.22e18, so the
  // cast stays defined.
  const std::string number = std::to_string(static_cast<int64_t>(whole));
  std::string prefix;
  if (verb == osvCutOff) {
    if (FRuleType == ortAbove) prefix = ADisplay ? "above " : ">";
    else if (FRuleType == ortBelow) prefix = ADisplay ? "below " : "<";
    // A cut-off with rule type ortRandom reaches this with an empty prefix.
    return prefix + number + " kg";
  }
  if (FRuleType == ortBelow) prefix = ADisplay ? "bottom " : "-";
  else if (FRuleType == ortRandom) prefix = ADisplay ? "random " : "^";
  else if (ADisplay) prefix = "top ";
  return prefix + number + (verb == osvPercent ? "%" : "");
}

std::string TOldSaleRule::GetAsString() const { return Text(false); }

std::string TOldSaleRule::GetAsDisplayString() const { return Text(true); }

// Peels the notation off from the outside until only digits remain: ">300 kg" loses everything
// from the 'k', then the '>' makes it a cut-off, and "300" is left to convert.
void TOldSaleRule::Parse(std::string_view AText) {
  std::string text = TrimBlanks(AText);
  SetVerb(osvNumber);
  if (const size_t k = text.find('k'); k != std::string::npos) text.erase(k);
  // Everything up to and including a sign is dropped, so "-20" gives 20 and FRuleType is left
  // unchanged.
  for (const char sign : {'+', '-', '^'})
    if (const size_t k = text.find(sign); k != std::string::npos) text.erase(0, k + 1);
  if (const size_t k = text.find('%'); k != std::string::npos) {
    SetVerb(osvPercent);
    text.erase(k);
  }
  for (const char cut : {'<', '>'})
    if (const size_t k = text.find(cut); k != std::string::npos) {
      // Runs after the percent test, so a cut-off sign overrides a verb of osvPercent.
      SetVerb(osvCutOff);
      text.erase(0, k + 1);
    }
  text = TrimBlanks(text);
  // Blank text counts as 0 and so ends as osvNone.
  if (text.empty()) text.assign(1, '0');
  double amount = 0;
  // The range is checked while the amount is still a double, because narrowing a value beyond
  // float's range is undefined.
  if (!TryParseNumber(text, amount) || std::fabs(amount) > std::numeric_limits<float>::max())
    throw TConvertError(value_text::Quoted(text) + " is not a valid floating point value.");
  SetAmount(static_cast<float>(amount));
  if (GetAmount() == 0) SetVerb(osvNone);
}

TUndoObject* TOldSaleRule::GetChild(int AIndex) const {
  if (AIndex == 0) return FVerb.get();
  return AIndex == 1 ? FAmount.get() : nullptr;
}

std::string TOldSaleRule::GetChildName(int AIndex) const {
  if (AIndex == 0) return "Verb";
  return AIndex == 1 ? "Amount" : TUndoObject::GetChildName(AIndex);
}

// The order must match WriteStream, as the record holds the two values back to back.
void TOldSaleRule::ReadStream(TMemoryStream& AStream) {
  FVerb->ReadStream(AStream);
  FAmount->ReadStream(AStream);
}

void TOldSaleRule::WriteStream(TMemoryStream& AStream) const {
  FVerb->WriteStream(AStream);
  FAmount->WriteStream(AStream);
}
