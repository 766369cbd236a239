#pragma once

#include <cstdint>
#include <memory>

#include "model/events/event_timing.h"
#include "model/events/mate_module.h"

class TMissingInteger;
class TUndoBoolean;
class TUndoByte;
class TUndoDate;
class TUndoInteger;
class TUndoSingle;

// The form in which the user's tailing override was entered.
enum TBirthUserField : uint8_t { ufTailLoss = 0, ufTailPct = 1, ufTailNum = 2 };

// What an imported birth record tells the birth module that it is counted in: the number of young it records.
class TImportedBirthCount {
public:
  virtual ~TImportedBirthCount() = default;
  virtual int32_t GetImportedBirthCount() const = 0;
};

// Birth and tailing of a mating: the user's tailing override (one amount in one of three forms), the recorded number
// tailed, the sum of the imported birth records of this mating and the tail date (stored in the mating's own year).
// Losses are percent of the foetuses, tailing percentages percent of the mated dams present at tailing.
//
// Children after the name: "MatedNum" (kept, used by nothing), "UserAmount", "UserField", "TailDate",
// "TailNumActual", "TailNumFarmIQ", "FarmIQIntact". Legacy form: MatedNum, TailDate, UserAmount, UserField,
// TailNumActual, TailNumFarmIQ, FarmIQIntact.
class TMateBirth : public TMateModule {
  UNDO_CLASS(TMateBirth, TMateModule)
public:
  explicit TMateBirth(TUndoObject* AParent);
  ~TMateBirth() override;

  int32_t GetMatedNum() const;
  float GetUserAmount() const;
  void SetUserAmount(float AValue);
  TBirthUserField GetUserField() const;
  void SetUserField(TBirthUserField AValue);
  // Through the view, without validation.
  double GetTailDate() const;
  void SetTailDate(double AValue);
  double GetStoredTailDate() const;
  void SetStoredTailDate(double AValue);
  // Recounts the imported births first while they are not up to date; then their sum when present, else the stored
  // number.
  int32_t GetTailNumActual();
  int32_t GetStoredTailNumActual() const;
  void SetTailNumActual(int32_t AValue);
  TMissingInteger& GetTailNumFarmIQ() const { return *FTailNumFarmIQ; }
  bool GetFarmIQIntact() const;
  void SetFarmIQIntact(bool AValue);
  // Sums the live imported birth events of the mob for which this module's mating is the nearest.
  void RecountTailNumFarmIQ();

  float GetTailLossUser();
  float GetTailPctUser();
  int32_t GetTailNumUser();
  void SetTailLossUser(float AValue);
  void SetTailPctUser(float AValue);
  void SetTailNumUser(float AValue);

  float GetTailLoss();
  float GetTailLossModel() const;
  float GetTailLossActual();
  float GetTailLossPredicted();
  float GetTailPct();
  float GetTailPctModel() const;
  float GetTailPctActual();
  float GetTailPctPredicted();
  int32_t GetTailNum();
  int32_t GetTailNumModel() const;
  int32_t GetTailNumPredicted();

  // The mated count of the tailing stage.
  int32_t GetMatedCount() const;
  int GetTailMonthCode() const;
  bool GetTailedThisYear() const;
  bool GetTailedThisYearOrBefore() const;
  TEventTiming GetBirthTiming();
  TEventTiming GetTailTiming() const;
  // Brings the tail date within four months after birth.
  void EnsureValidTailDate();

  void CopyFrom(const TMateBirth& ASource, int AYears);
  void Scale(double AFactor);

  int GetChildCount() const override { return TMateModule::GetChildCount() + 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void SetOverride(float AAmount, TBirthUserField AField);
  float PregPct() const;
  // The user's tail percentage, the model's tail loss and tail percentage, for a pregnancy percentage already asked.
  float TailPctUserAt(double APregPct);
  float TailLossModelAt(double APregPct) const;
  float TailPctModelAt(double APregPct) const;

  std::unique_ptr<TUndoInteger> FMatedNum;
  std::unique_ptr<TUndoSingle> FUserAmount;
  std::unique_ptr<TUndoByte> FUserField;
  std::unique_ptr<TUndoDate> FTailDate;
  std::unique_ptr<TUndoInteger> FTailNumActual;
  std::unique_ptr<TMissingInteger> FTailNumFarmIQ;
  std::unique_ptr<TUndoBoolean> FFarmIQIntact;
};
