#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoInteger;
class TUndoSingle;

// A user's decay of dead pasture over a month (SubCode 0) or a ten-day part of it (1: days 1-10, 2: 11-20, 3: the
// 21st to the month's end): DecayPct percent of the cover at the start of the span decays over the span, evenly by
// day; −1 means the entry is present without a percent. A TDecayList owns it.
//
// Children (tagged id = index; JSON keys the names with the first letter lowered): MonthCode 0, SubCode 1, DecayPct 2.
// Not stored: the span's dates (recomputed whenever the month or part changes and after every read) and Cover
// (kg DM/ha), which the pasture model sets at the span's start.
class TDecayRecord : public TUndoObject {
  UNDO_CLASS(TDecayRecord, TUndoObject)
public:
  explicit TDecayRecord(TUndoObject* AParent);
  ~TDecayRecord() override;

  int GetMonthCode() const;
  void SetMonthCode(int AValue);
  int GetSubCode() const;
  void SetSubCode(int AValue);
  float GetDecayPct() const;  // %
  void SetDecayPct(float AValue);
  float GetCover() const { return FCover; }  // kg DM/ha
  void SetCover(float AValue) { FCover = AValue; }
  int GetDate1() const { return FDate1; }
  int GetDate2() const { return FDate2; }
  int GetDays() const { return FDays; }
  // Cover × DecayPct / (Days × 100), kg DM/ha/day; negative for an entry without a percent, 0 before the span is set.
  float GetDailyDecay() const;
  // The span of the month code's part; nothing while the month code is 0.
  void UpdateDates();

  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  std::unique_ptr<TUndoInteger> FMonthCode;
  std::unique_ptr<TUndoInteger> FSubCode;
  std::unique_ptr<TUndoSingle> FDecayPct;  // %
  float FCover = 0;  // kg DM/ha
  int FDate1 = 0;
  int FDate2 = 0;
  int FDays = 0;
};
