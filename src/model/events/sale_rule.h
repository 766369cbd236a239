#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TDisposeEvent;
class TUndoBoolean;
class TUndoByte;
class TUndoInteger;
class TUndoSingle;

// What a rule's amount means. Stored as one byte; svDownToNotUsed (sell until this number remains) is converted on
// reading and written only in the 6.3.71 layout.
enum TSaleVerb : uint8_t { svNone = 0, svNumber = 1, svPercent = 2, svCutOff = 3, svAll = 4, svDownToNotUsed = 5 };

// Which animals a stock-out event's rules take. Stored as one byte; the two condition-score types are no longer used.
enum TSaleRuleType : uint8_t {
  rtAboveWt = 0,
  rtBelowWt = 1,
  rtRandom = 2,
  rtAboveCSNotUsed = 3,
  rtBelowCSNotUsed = 4,
  rtEarly = 5,
  rtLate = 6,
  rtEmpty = 7,
};

// How many animals a stock-out event takes (its Sell rule) or leaves (its Keep rule): a number of head, a percentage
// of the group, every animal beyond a cut-off (a weight in kg for the weight types, a date of which only day and month
// count for the calving types) or all of them. Owned by its TDisposeEvent, whose rule type the texts follow.
//
// Children (tagged id = index): Active 0, CutOff 1, Number 2, Percent 3, Verb 4. Legacy record: Active (read above
// version 6384, left out of the 6.3.71 layout), CutOff, Number, Percent, Verb. Out-of-range writes keep the stored
// value and only send a change notice, so an editor shows the old value again.
class TSaleRule : public TUndoObject {
  UNDO_CLASS(TSaleRule, TUndoObject)
public:
  explicit TSaleRule(TUndoObject* AParent);
  ~TSaleRule() override;

  TDisposeEvent* GetOwner() const;

  bool GetActive() const;
  void SetActive(bool AValue);
  TSaleVerb GetVerb() const;
  void SetVerb(TSaleVerb AValue);
  int32_t GetNumber() const;
  // A negative number is refused.
  void SetNumber(int32_t AValue);
  float GetPercent() const;  // %
  // Stored from 0 to 100 inclusive.
  void SetPercent(float AValue);
  float GetCutOff() const;  // kg, or a day number
  // Stored from -1000 to 1000 inclusive.
  void SetCutOff(float AValue);
  // The amount the verb reads: the number (also for svDownToNotUsed), the percent or the cut-off; 0 otherwise.
  float GetAmount() const;
  // Writes the field the verb reads, the number rounded halves to even; other verbs ignore it.
  void SetAmount(float AValue);
  bool GetAny() const;
  std::string GetSuffix() const;
  // "top Wt50", "above 40kg", "12 earliest calving", "all", ... by the verb and the owner's rule type.
  std::string AsString() const;

  // The legacy record with the given verb and number in place of the stored ones (the 6.3.71 layout's older form).
  void WriteStreamAs(TMemoryStream& AStream, TSaleVerb AVerb, int32_t ANumber) const;

  int GetChildCount() const override { return 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TSaleRuleType OwnerRuleType() const;

  std::unique_ptr<TUndoBoolean> FActive;
  std::unique_ptr<TUndoSingle> FCutOff;
  std::unique_ptr<TUndoInteger> FNumber;
  std::unique_ptr<TUndoSingle> FPercent;
  std::unique_ptr<TUndoByte> FVerb;
};
