#pragma once

#include <cstdint>
#include <memory>

#include "model/events/event_timing.h"
#include "model/events/mate_module.h"

class TUndoBoolean;
class TUndoDate;
class TUndoInteger;

// The pregnancy scan of a mating: the dams found with 0 to 3 foetuses, the scan date (stored in the mating's own
// year) and whether the scan took place, which counts as an actual (true at creation on a farm the cloud service
// monitors). Children after the name: "Number0".."Number3", "ScanDate", "Scanned". Legacy form: Scanned, Number0,
// Number3, Number1, Number2, ScanDate.
class TMateScan : public TMateModule {
  UNDO_CLASS(TMateScan, TMateModule)
public:
  explicit TMateScan(TUndoObject* AParent);
  ~TMateScan() override;

  // 0 when the stored number is negative or above 100000.
  int32_t GetNumber(int AFoetuses) const;
  void SetNumber(int AFoetuses, int32_t AValue);
  int32_t GetNumber0() const { return GetNumber(0); }
  int32_t GetNumber1() const { return GetNumber(1); }
  int32_t GetNumber2() const { return GetNumber(2); }
  int32_t GetNumber3() const { return GetNumber(3); }
  bool GetScanned() const;
  void SetScanned(bool AValue);
  // Validates the stored date first (a side effect), then answers it through the view.
  double GetScanDate();
  void SetScanDate(double AValue);
  double GetStoredScanDate() const;
  void SetStoredScanDate(double AValue);
  // A stored date outside mating to birth becomes the mate date plus the species offset (sheep 90, deer 110, beef
  // 115 days).
  void EnsureValidDate();

  int32_t GetNumberScanned() const;
  int32_t GetNumberOffspring() const;
  bool GetAny() const { return GetNumberScanned() > 0; }
  float GetCalculatedScanPct() const;
  int GetMonthCode();
  bool GetScannedThisYear();
  TEventTiming GetTiming();

  void CopyFrom(TMateScan& ASource, int AYears);

  int GetChildCount() const override { return TMateModule::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // The old inline order of the mating's own legacy record: Number0, Number1, Number2, Number3.
  void ReadOldNumbers(TMemoryStream& AStream);

private:
  std::unique_ptr<TUndoInteger> FNumbers[4];
  std::unique_ptr<TUndoDate> FScanDate;
  std::unique_ptr<TUndoBoolean> FScanned;
};
