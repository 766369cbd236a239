#include "model/finance/expense_timing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/tagged_scan.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_single_list.h"
#include "common/text/month_names.h"

namespace {

// Files up to this version hold the twelve percentages alone.
constexpr int kLastBareTimingVersion = 6409;
constexpr int kJuly = 7;
constexpr int kJune = 6;

// The months of a frequency's cycle; 0 for a custom timing.
int StepOf(TExpFreq AFrequency) {
  switch (AFrequency) {
    case efMonth: return 1;
    case efTwoMonth: return 2;
    case efQuarter: return 3;
    case efSixMonth: return 6;
    case efYear: return 12;
    default: return 0;
  }
}

// Calendar months from July to June.
int FinancialMonth(int AIndex) { return (AIndex + 6) % 12 + 1; }

}  // namespace

namespace {

TUndoSingle Carrier(TUndoObject* AParent, size_t /*AIndex*/) { return TUndoSingle(AParent); }

template <size_t... I>
std::array<TUndoSingle, sizeof...(I)> Carriers(TUndoObject* AParent, std::index_sequence<I...>) {
  return {Carrier(AParent, I)...};
}

}  // namespace

TExpenseTiming::TExpenseTiming(TUndoObject* AParent) : TExpenseTiming(AParent, TBuiltQuietly()) { FFrom.Change(); }

TExpenseTiming::TExpenseTiming(TUndoObject* AParent, TBuiltQuietly)
    : TUndoObject(AParent),
      FFrequency(this, efMonth),
      FFrom(this, kJuly),
      FCarriers(Carriers(this, std::make_index_sequence<kMonths>())),
      FPctByMonth(this) {}

TExpenseTiming::~TExpenseTiming() = default;

TExpFreq TExpenseTiming::GetFrequency() const { return static_cast<TExpFreq>(FFrequency.GetValue()); }

void TExpenseTiming::SetFrequency(TExpFreq AValue) {
  if (AValue != GetFrequency()) {
    FFrequency.SetValue(AValue);
    FFrom.SetValue(kJuly);
  }
  if (AValue != efCustom && FPctByMonth.GetCount() > 0) FPctByMonth.Clear();
}

int TExpenseTiming::GetFrom() const { return FFrom.GetValue(); }

void TExpenseTiming::SetFrom(int AMonth) { FFrom.SetValue(AMonth); }

bool TExpenseTiming::GetByMonth(int AMonth) const {
  const int step = StepOf(GetFrequency());
  if (step == 0) return false;
  return ((int64_t{AMonth} - GetFrom()) % step + step) % step == 0;
}

float TExpenseTiming::GetMultiplier(int AMonth) const {
  if (GetFrequency() == efCustom) return static_cast<float>(GetPctByMonth(AMonth) / 100.0);
  if (!GetByMonth(AMonth)) return 0;
  return static_cast<float>(1.0 / (12 / StepOf(GetFrequency())));
}

namespace {

// A month above 12 less 12 until it is not.
int CalendarMonth(int AMonth) { return AMonth > TExpenseTiming::kMonths ? (AMonth - 1) % TExpenseTiming::kMonths + 1 : AMonth; }

}  // namespace

float TExpenseTiming::GetPctByMonth(int AMonth) const {
  AMonth = CalendarMonth(AMonth);
  if (AMonth < 1 || FPctByMonth.GetCount() < AMonth) return 0;
  return FPctByMonth.GetItem(AMonth - 1);
}

void TExpenseTiming::SetPctByMonth(int AMonth, float AValue) {
  if (AValue == GetPctByMonth(AMonth)) return;
  AMonth = CalendarMonth(AMonth);
  if (AMonth < 1) return;
  while (FPctByMonth.GetCount() < AMonth) FPctByMonth.Add(0);
  FPctByMonth.SetItem(AMonth - 1, AValue);
}

void TExpenseTiming::Reconcile() {
  double sum = 0;
  double total = 0;
  bool over = false;
  for (int i = 0; i < kMonths - 1; ++i) {
    const int month = FinancialMonth(i);
    const double stored = GetPctByMonth(month);
    sum += stored;
    over = over || sum > 100;
    double kept = stored;
    if (over) {
      kept = std::max(0.0, 100 - total);
      SetPctByMonth(month, static_cast<float>(kept));
    }
    total += kept;
  }
  SetPctByMonth(kJune, static_cast<float>(std::max(0.0, 100 - total)));
}

std::string TExpenseTiming::AsString() const {
  if (GetFrequency() == efMonth) return "Monthly";
  if (GetFrequency() == efCustom) return "Custom";
  std::string text;
  int due = 0;
  for (int i = 0; i < kMonths; ++i) {
    const int month = FinancialMonth(i);
    if (!GetByMonth(month)) continue;
    if (due == 4) return text + ", ...";
    if (due > 0) text += ", ";
    text += TMonthNames::English().GetShortName(month);
    ++due;
  }
  return text;
}

void TExpenseTiming::Clear() {
  for (int m = 1; m <= kMonths; ++m) FCarriers[static_cast<size_t>(m - 1)].SetValue(m == kJune ? 100.0f : 0.0f);
  FPctByMonth.Clear();
}

TUndoObject* TExpenseTiming::GetChild(int AIndex) const {
  // The children are parts of the timing; a caller that holds it const still reaches them to walk the tree.
  auto* self = const_cast<TExpenseTiming*>(this);
  if (AIndex == 0) return &self->FFrequency;
  if (AIndex == 1) return &self->FFrom;
  if (AIndex >= 2 && AIndex < 2 + kMonths) return &self->FCarriers[static_cast<size_t>(AIndex - 2)];
  if (AIndex == 2 + kMonths) return &self->FPctByMonth;
  return nullptr;
}

std::string TExpenseTiming::GetChildName(int AIndex) const {
  if (AIndex == 0) return "Frequency";
  if (AIndex == 1) return "From";
  if (AIndex >= 2 && AIndex < 2 + kMonths) return "PctByMonth1" + std::to_string(AIndex - 1);
  if (AIndex == 2 + kMonths) return "PctByMonth2";
  return TUndoObject::GetChildName(AIndex);
}

bool TExpenseTiming::GetIncludeChildInJSON(int AIndex) const { return AIndex < 2 || AIndex == 2 + kMonths; }

void TExpenseTiming::PrepareTaggedWrite() const {
  auto* self = const_cast<TExpenseTiming*>(this);
  self->SetSuppressed(true);
  for (int m = 1; m <= kMonths; ++m) {
    TUndoSingle& carrier = self->FCarriers[static_cast<size_t>(m - 1)];
    if (carrier.GetValue() != GetPctByMonth(m)) carrier.SetValue(GetPctByMonth(m));
  }
  if (GetFrequency() != efCustom && FPctByMonth.GetCount() > 0) self->FPctByMonth.Clear();
  self->SetSuppressed(false);
}

int TExpenseTiming::GetSize() const {
  PrepareTaggedWrite();
  return TUndoObject::GetSize();
}

void TExpenseTiming::ReadStream(TMemoryStream& AStream) {
  if (GetStreamVersion() <= kLastBareTimingVersion) {
    AStream.Seek(4 * kMonths);
    return;
  }
  FFrequency.ReadStream(AStream);
  FFrom.ReadStream(AStream);
  for (int m = 1; m <= kMonths; ++m) {
    const float pct = AStream.ReadSingle();
    // A NaN leaves the percentage as it was, as for any stored single.
    if (!std::isnan(pct)) SetPctByMonth(m, pct);
  }
}

void TExpenseTiming::WriteStream(TMemoryStream& AStream) const {
  FFrequency.WriteStream(AStream);
  FFrom.WriteStream(AStream);
  for (int m = 1; m <= kMonths; ++m) AStream.WriteSingle(GetPctByMonth(m));
}

bool TExpenseTiming::ReadWrittenForm(TMemoryStream& AStream) {
  // The count, then each part's size and id before its form: Frequency (a byte), From (4 bytes), the twelve carriers
  // (4 bytes each), the list. The leaves' sizes and ids are checked in place and their values taken as their own
  // readers would, in the same order.
  constexpr size_t kLeaves = 1 + 3 + 6 + kMonths * 6;
  constexpr size_t kBeforeList = kLeaves + 2;
  if (AStream.Remaining() < kBeforeList) return false;
  const uint8_t* form = AStream.Bytes().data() + AStream.Position();
  if (form[0] != GetChildCount() || form[1] != 1 || form[2] != 0 || form[4] != 4 || form[5] != 1) return false;
  for (size_t m = 0; m < kMonths; ++m)
    if (form[10 + 6 * m] != 4 || size_t{form[11 + 6 * m]} != 2 + m) return false;
  const uint8_t listSize = form[kLeaves];
  if (listSize >= 254 || form[kLeaves + 1] != 2 + kMonths || size_t{listSize} > AStream.Remaining() - kBeforeList)
    return false;
  FFrequency.SetValue(form[3]);
  int32_t from = 0;
  std::memcpy(&from, form + 6, sizeof from);
  FFrom.SetValue(from);
  for (size_t m = 0; m < kMonths; ++m) {
    float pct = 0;
    std::memcpy(&pct, form + 12 + 6 * m, sizeof pct);
    // A NaN leaves the percentage as it was, as for any stored single.
    if (!std::isnan(pct)) FCarriers[m].SetValue(pct);
  }
  AStream.Seek(kBeforeList);
  FPctByMonth.ReadStream2(AStream);
  return true;
}

bool TExpenseTiming::ReadTaggedChildren(TMemoryStream& AStream) {
  // A farm holds hundreds of timings, each written as its fifteen parts in order: read so, each goes straight into its
  // part, the written form at once. Any other form (an older or damaged one) is read again from its start by the
  // general reader; the leaves read a second time take the same values again, and the list, which a second read would
  // change, comes last.
  if (ReadWrittenForm(AStream)) return true;
  const size_t start = AStream.Position();
  // The parts are held in place, so their classes are known: a leaf's tagged form is its legacy one.
  const bool inOrder = ReadTaggedPartsInOrder(AStream, GetChildCount(), [&](int AID) {
    if (AID == 0)
      FFrequency.TUndoByte::ReadStream(AStream);
    else if (AID == 1)
      FFrom.TUndoInteger::ReadStream(AStream);
    else if (AID < 2 + kMonths)
      FCarriers[static_cast<size_t>(AID - 2)].TUndoSingle::ReadStream(AStream);
    else
      FPctByMonth.ReadStream2(AStream);
  });
  if (inOrder) return true;
  AStream.SetPosition(start);
  return ReadStream2Holding(AStream, &FPctByMonth);
}

void TExpenseTiming::ReadStream2(TMemoryStream& AStream) {
  if (ReadTaggedChildren(AStream) && GetPctByMonth(1) >= 0) return;
  FPctByMonth.Clear();
  for (const auto& carrier : FCarriers) FPctByMonth.Add(carrier.GetValue());
}

void TExpenseTiming::WriteStream2(TMemoryStream& AStream) const {
  PrepareTaggedWrite();
  TUndoObject::WriteStream2(AStream);
}
