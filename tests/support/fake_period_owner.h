#pragma once

#include <map>
#include <vector>

#include "common/persist/undo_object.h"
#include "model/periods/calendar_source.h"
#include "model/periods/denom_source.h"

// An owner of period lists for tests: answers denominators from a table (0 for a letter not in it), records every
// question, and gives the calendar it is handed (none by default).
class TFakePeriodOwner : public TUndoObject, public TDenomSource, public TCalendarSource {
  UNDO_CLASS(TFakePeriodOwner, TUndoObject)
public:
  struct TCall {
    char Code;
    int Date1, Date2, Unit;
    bool operator==(const TCall&) const = default;
  };

  explicit TFakePeriodOwner(TUndoObject* AParent = nullptr) : TUndoObject(AParent) {}

  float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) override {
    Calls.push_back({ACode, ADate1, ADate2, AUnit});
    const auto it = Denoms.find(ACode);
    return it == Denoms.end() ? 0.0f : it->second;
  }
  TCalendar* GetCal() const override { return Cal; }

  std::map<char, float> Denoms;
  std::vector<TCall> Calls;
  TCalendar* Cal = nullptr;
};
