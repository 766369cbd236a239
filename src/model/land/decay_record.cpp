/*
 * Keeps a decay record's day span in step with its month code and part, and turns the entered
 * percent into a daily mass from that span and the run-time cover. The two setters and both read
 * methods end in UpdateDates, and GetDailyDecay relies on the day count it leaves behind.
 */
#include "model/land/decay_record.h"

#include "common/month_code.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"

namespace {

const char* const kDecayRecordChildNames[] = {"MonthCode", "SubCode", "DecayPct"};

}  // namespace

TDecayRecord::TDecayRecord(TUndoObject* AParent)
    : TUndoObject(AParent),
      FMonthCode(std::make_unique<TUndoInteger>(this)),
      FSubCode(std::make_unique<TUndoInteger>(this)),
      FDecayPct(std::make_unique<TUndoSingle>(this)) {}

TDecayRecord::~TDecayRecord() = default;

int TDecayRecord::GetMonthCode() const { return FMonthCode->GetValue(); }

void TDecayRecord::SetMonthCode(int AValue) {
  FMonthCode->SetValue(AValue);
  UpdateDates();
}

int TDecayRecord::GetSubCode() const { return FSubCode->GetValue(); }

void TDecayRecord::SetSubCode(int AValue) {
  FSubCode->SetValue(AValue);
  UpdateDates();
}

float TDecayRecord::GetDecayPct() const { return FDecayPct->GetValue(); }

void TDecayRecord::SetDecayPct(float AValue) { FDecayPct->SetValue(AValue); }

// The test keeps a record whose span was never set from dividing by zero. A cover of 1550, 20
// percent and a 31-day month give 1550 × 20 / 3100 = 10.
float TDecayRecord::GetDailyDecay() const {
  if (FDays <= 0) return 0;
  return static_cast<float>(double{FCover} * GetDecayPct() / (FDays * 100.0));
}

void TDecayRecord::UpdateDates() {
  const int code = GetMonthCode();
  const int month = MonthCodeMonth(code);
  const int year = MonthCodeYear(code);
  // A damaged month or part leaves the span as it was rather than producing dates of no month.
  if (code == 0 || month < 1 || month > 12 || year < 1 || year > 9999) return;
  const int part = GetSubCode();
  if (part < 0 || part > 3) return;
  FDate1 = SubMonthStartDay(code, part);
  FDate2 = SubMonthEndDay(code, part);
  // Both ends count, so part 3 of February 2024 runs from the 21st to the 29th and gives 9 days.
  FDays = FDate2 - FDate1 + 1;
}

TUndoObject* TDecayRecord::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FMonthCode.get();
    case 1: return FSubCode.get();
    case 2: return FDecayPct.get();
    default: return nullptr;
  }
}

std::string TDecayRecord::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 3 ? kDecayRecordChildNames[AIndex] : std::string();
}

// The base class cannot call this class's setters, which are not virtual, so the span has to be
// worked out once the children are read.
void TDecayRecord::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  UpdateDates();
}

char TDecayRecord::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoObject::ReadJSON(AStream);
  UpdateDates();
  return result;
}
