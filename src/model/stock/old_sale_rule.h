#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TUndoByte;
class TUndoSingle;

// The verb, destination and rule type of the sale records of old files. Stored as one byte each; the values are
// those of TSaleVerb, TSaleDest and TSaleRuleType.
enum TOldSaleVerb : uint8_t { osvNone = 0, osvNumber = 1, osvPercent = 2, osvCutOff = 3, osvAll = 4 };
enum TOldSaleDest : uint8_t { osdStore = 0, osdWorks = 1, osdTransfer = 2 };
enum TOldSaleRuleType : uint8_t { ortAbove = 0, ortBelow = 1, ortRandom = 2 };

// One drafting rule of an old half-monthly sale record (TOldSale): a verb and an amount (head, percent or a cut-off
// weight in kg). The rule type is set by the owning sale and not stored. Children "Verb", "Amount"; legacy record:
// Verb (1 byte), then Amount (4 bytes).
//
// Text notation: a number of head as its amount, a percentage with "%", a cut-off with " kg"; prefixed by nothing
// (top), "-" (bottom) or "^" (random), a cut-off by ">" or "<" ("-20", "^10%", ">300 kg"). The display text reads
// "top 20", "bottom 10%", "above 300 kg".
class TOldSaleRule : public TUndoObject {
  UNDO_CLASS(TOldSaleRule, TUndoObject)
public:
  explicit TOldSaleRule(TUndoObject* AParent);
  ~TOldSaleRule() override;

  float GetAmount() const;
  void SetAmount(float AValue);
  TOldSaleVerb GetVerb() const;
  void SetVerb(TOldSaleVerb AValue);
  TOldSaleRuleType GetRuleType() const { return FRuleType; }
  void SetRuleType(TOldSaleRuleType AValue) { FRuleType = AValue; }

  // False for no verb and for a number or percentage of 0; a cut-off of 0 and "all" count.
  bool GetAny() const;
  void Clear();
  // An amount of 0 empties the rule unless it is a cut-off; an empty rule has amount 0.
  void Normalise();
  std::string GetAsString() const;
  std::string GetAsDisplayString() const;
  // Reads the text notation; an amount that is not a number raises TConvertError, leaving the verb set so far and
  // the amount as it was.
  void Parse(std::string_view AText);

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::string Text(bool ADisplay) const;

  std::unique_ptr<TUndoSingle> FAmount;
  TOldSaleRuleType FRuleType = ortAbove;
  std::unique_ptr<TUndoByte> FVerb;
};
