/*
 * Keeps the scan counts, date and done flag as undoable child objects and derives totals,
 * percentage, month and timing from them. Reading the date through GetScanDate can first rewrite
 * the stored one, so the methods built on it are not const. The child order and the stream order
 * differ, and each must stay as it is.
 */
#include "model/events/mate_scan.h"

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "model/events/mating.h"

TMateScan::TMateScan(TUndoObject* AParent)
    : TMateModule(AParent),
      FNumbers{std::make_unique<TUndoInteger>(this), std::make_unique<TUndoInteger>(this),
               std::make_unique<TUndoInteger>(this), std::make_unique<TUndoInteger>(this)},
      FScanDate(std::make_unique<TUndoDate>(this)),
      FScanned(std::make_unique<TUndoBoolean>(this)) {
  FScanned->SetValue(GetCloudMonitoring());
}

TMateScan::~TMateScan() = default;

int32_t TMateScan::GetNumber(int AFoetuses) const {
  const int32_t n = FNumbers[AFoetuses]->GetValue();
  // Masks the value on reading only; CopyFrom and WriteStream pass the stored number on as it is.
  return n < 0 || n > 100000 ? 0 : n;
}

void TMateScan::SetNumber(int AFoetuses, int32_t AValue) { FNumbers[AFoetuses]->SetValue(AValue); }

bool TMateScan::GetScanned() const { return FScanned->GetValue(); }
void TMateScan::SetScanned(bool AValue) { FScanned->SetValue(AValue); }

double TMateScan::GetScanDate() {
  EnsureValidDate();
  return ViewDate(FScanDate->GetValue());
}

void TMateScan::SetScanDate(double AValue) { FScanDate->SetValue(StoredDate(AValue)); }
double TMateScan::GetStoredScanDate() const { return FScanDate->GetValue(); }
void TMateScan::SetStoredScanDate(double AValue) { FScanDate->SetValue(AValue); }

void TMateScan::EnsureValidDate() {
  TMating& mating = GetMating();
  const double date = ViewDate(FScanDate->GetValue());
  const double mate = mating.GetMateDate();
  // Both ends are inclusive, and the comparison uses the view's date, not the stored one.
  if (date >= mate && date <= mating.GetBirthDate()) return;
  int offset = 90;
  if (mating.GetSpecies() == spDeer) offset = 110;
  if (mating.GetSpecies() == spBeef) offset = 115;
  SetScanDate(mate + offset);
}

int32_t TMateScan::GetNumberScanned() const { return GetNumber0() + GetNumber1() + GetNumber2() + GetNumber3(); }

// With 10, 40, 45 and 5 dams at 0 to 3 foetuses, 100 are scanned and 40 + 90 + 15 = 145 young
// expected, a scan of 145 %.
int32_t TMateScan::GetNumberOffspring() const { return GetNumber1() + 2 * GetNumber2() + 3 * GetNumber3(); }

float TMateScan::GetCalculatedScanPct() const {
  const int32_t scanned = GetNumberScanned();
  return scanned == 0 ? 0 : static_cast<float>(GetNumberOffspring() * 100.0 / scanned);
}

int TMateScan::GetMonthCode() { return DateToMonthCode(GetScanDate()); }

bool TMateScan::GetScannedThisYear() {
  // Leaves before GetScanDate, so the date of a scan not done is not rewritten here.
  if (!GetScanned()) return false;
  const double date = GetScanDate();
  return GetMating().RunStart() <= date && date < GetMating().RunEnd();
}

TEventTiming TMateScan::GetTiming() {
  if (!GetScanned()) return etNever;
  const double date = GetScanDate();
  if (date < GetMating().RunStart()) return etPast;
  return date < GetMating().RunEnd() ? etPresent : etFuture;
}

void TMateScan::CopyFrom(TMateScan& ASource, int AYears) {
  SetScanned(ASource.GetScanned());
  // Reading the source's date may correct it in the source too. AYears = 1 moves the copy twelve
  // months back.
  SetScanDate(IncMonth(ASource.GetScanDate(), -12 * AYears));
  for (int i = 3; i >= 0; --i) SetNumber(i, ASource.FNumbers[i]->GetValue());
}

TUndoObject* TMateScan::GetChild(int AIndex) const {
  const int i = AIndex - TMateModule::GetChildCount();
  if (i >= 0 && i < 4) return FNumbers[i].get();
  if (i == 4) return FScanDate.get();
  if (i == 5) return FScanned.get();
  return TMateModule::GetChild(AIndex);
}

std::string TMateScan::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Number0", "Number1", "Number2", "Number3", "ScanDate", "Scanned"};
  const int i = AIndex - TMateModule::GetChildCount();
  return i >= 0 && i < 6 ? kNames[i] : TMateModule::GetChildName(AIndex);
}

void TMateScan::ReadStream(TMemoryStream& AStream) {
  // Streams up to 6131 hold no flag, so reading one would shift the fields after it; their scans
  // count as done.
  if (GetStreamVersion() > 6131)
    FScanned->ReadStream(AStream);
  else
    SetScanned(true);
  // Number3 comes before Number1 and Number2, matching WriteStream.
  FNumbers[0]->ReadStream(AStream);
  FNumbers[3]->ReadStream(AStream);
  FNumbers[1]->ReadStream(AStream);
  FNumbers[2]->ReadStream(AStream);
  FScanDate->ReadStream(AStream);
}

void TMateScan::WriteStream(TMemoryStream& AStream) const {
  FScanned->WriteStream(AStream);
  FNumbers[0]->WriteStream(AStream);
  FNumbers[3]->WriteStream(AStream);
  FNumbers[1]->WriteStream(AStream);
  FNumbers[2]->WriteStream(AStream);
  FScanDate->WriteStream(AStream);
}

void TMateScan::ReadOldNumbers(TMemoryStream& AStream) {
  for (auto& number : FNumbers) number->ReadStream(AStream);
}
