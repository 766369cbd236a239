#pragma once

#include <cstdint>
#include <memory>

#include "model/events/event_timing.h"
#include "model/events/mate_module.h"

class TMobOwnerQuery;
class TUndoBoolean;
class TUndoByte;
class TUndoInteger;
class TUndoObjectPointer;
class TUndoSingle;

// The form in which the user's weaning override was entered.
enum TWeanUserField : uint8_t { ufWeanLoss = 0, ufWeanPct = 1, ufWeanNum = 2 };

// Weaning of a mating: the user's weaning override (one amount in one of three forms), the recorded numbers and
// weights, the female share, the wean weights (kg; 0 or less = none) and the destination mobs of the weaned females
// and males, references into the mob list that holds the mating's mob. Losses are percent of the tailed young,
// weaning percentages percent of the mated dams present at weaning.
//
// Children after the name: "MatedNum" (kept, used by nothing), "MobFemale", "MobMale", "UserAmount", "UserField",
// "PctFemale", "WtFemaleUser", "WtMaleUser", "VariationMale", "VariationFemale", "WeanNumActual", "WtFemaleActual",
// "WtMaleActual", "HasEvents". Legacy form: MatedNum, MobFemale, MobMale, UserAmount, UserField, WeanNumActual,
// WtFemaleActual, WtMaleActual, PctFemale, WtFemaleUser, WtMaleUser, VariationMale, VariationFemale, HasEvents (not
// in the 6.3.71 layout).
class TMateWean : public TMateModule {
  UNDO_CLASS(TMateWean, TMateModule)
public:
  explicit TMateWean(TUndoObject* AParent);
  ~TMateWean() override;

  float GetUserAmount() const;
  void SetUserAmount(float AValue);
  TWeanUserField GetUserField() const;
  void SetUserField(TWeanUserField AValue);
  float GetPctFemale() const;
  // Clamped to 0..100.
  void SetPctFemale(float AValue);
  float GetWtFemaleUser() const;
  void SetWtFemaleUser(float AValue);
  float GetWtMaleUser() const;
  void SetWtMaleUser(float AValue);
  float GetVariationMale() const;
  void SetVariationMale(float AValue);
  float GetVariationFemale() const;
  void SetVariationFemale(float AValue);
  int32_t GetWeanNumActual() const;
  void SetWeanNumActual(int32_t AValue);
  float GetWtFemaleActual() const;
  void SetWtFemaleActual(float AValue);
  float GetWtMaleActual() const;
  void SetWtMaleActual(float AValue);
  bool GetHasEvents() const;
  void SetHasEvents(bool AValue);

  float GetWeanLossUser();
  float GetWeanPctUser();
  int32_t GetWeanNumUser();
  void SetWeanLossUser(float AValue);
  void SetWeanPctUser(float AValue);
  // Also sets the female share to 50 when the resulting number override is negative.
  void SetWeanNumUser(float AValue);

  float GetWeanLoss();
  float GetWeanLossModel();
  float GetWeanLossActual();
  float GetWeanPctModel();
  float GetWeanPctActual() const;
  float GetWeanPctPredicted();
  float GetWeanPctBest();
  int32_t GetWeanNum();
  int32_t GetWeanNumModel();
  int32_t GetWeanNumPredicted();
  // The numbers the weaning transfers take as actual; -1 for both at exactly 50 % female without a recorded number.
  int32_t GetWeanNumFinalFemale();
  int32_t GetWeanNumFinalMale();
  void SetFinalWeanNums(int32_t AFemales, int32_t AMales);
  int32_t GetNumFemale();
  void SetNumFemale(int32_t AValue);
  int32_t GetNumMale();
  void SetNumMale(int32_t AValue);

  float GetWtFemale() const;
  float GetWtMale() const;
  float GetWtMean() const;
  float GetWtFemaleModel() const;
  float GetWtMaleModel() const;
  float GetWtMeanModel() const;
  float GetWtFemalePredicted() const;
  float GetWtMalePredicted() const;
  float GetWtMeanPredicted() const;
  float GetWtMeanUser() const;
  void SetWtMeanUser(float AValue);
  float GetWtMeanActual() const;
  void SetWtMeanActual(float AValue);
  // Fills a missing (exactly 0) user or actual weight of one sex from the other's prediction.
  void NormaliseOverrides();

  int32_t GetMatedCount() const;
  int32_t GetWinteredCount() const;
  int GetMonthCode();
  TEventTiming GetTiming();
  // kg per head weaned, 0 when nothing is weaned.
  float ReportCarcassWt();
  float ReportFleeceWt();

  // Destination mobs: mobs of the list that holds the mating's mob, answering the mob query.
  TUndoObject* GetMobFemale() const;
  TUndoObject* GetMobMale() const;
  // Touches the mob set so far (a failure is ignored); a new mob's class takes the dam breed and the sire breed of
  // the mating.
  void SetMobFemale(TUndoObject* AMob);
  void SetMobMale(TUndoObject* AMob);
  int32_t GetIndexFemale() const;
  void SetIndexFemale(int32_t AValue);
  int32_t GetIndexMale() const;
  void SetIndexMale(int32_t AValue);
  int32_t GetMobFemaleIndex() const;
  int32_t GetMobMaleIndex() const;
  // A destination not among the list's mobs is cleared, without touching.
  void ValidateWeanMobs();
  void ResetWeanMobs();
  void CopyMobsFrom(const TMateWean& ASource);
  // The stored indices resolved against the mob list.
  void ResolveWeanMobs();
  // Touches both destination mobs that the mob list still holds.
  void TouchWeanMobs();

  void CopyFrom(TMateWean& ASource, int AYears);
  void Scale(double AFactor);

  int GetChildCount() const override { return TMateModule::GetChildCount() + 14; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void SetOverride(float AAmount, TWeanUserField AField);
  void SetMob(TUndoObjectPointer& APointer, TUndoObject* AMob);
  void TallyFinal(int32_t& AFemales, int32_t& AMales) const;
  float TailPct();
  // The user's wean percentage, the model's wean loss and wean percentage, for a tail percentage already asked.
  float WeanPctUserAt(double ATailPct);
  float WeanLossModelAt(double ATailPct);
  float WeanPctModelAt(double ATailPct);

  std::unique_ptr<TUndoInteger> FMatedNum;
  std::unique_ptr<TUndoObjectPointer> FMobFemale;
  std::unique_ptr<TUndoObjectPointer> FMobMale;
  std::unique_ptr<TUndoSingle> FUserAmount;
  std::unique_ptr<TUndoByte> FUserField;
  std::unique_ptr<TUndoSingle> FPctFemale;
  std::unique_ptr<TUndoSingle> FWtFemaleUser;
  std::unique_ptr<TUndoSingle> FWtMaleUser;
  std::unique_ptr<TUndoSingle> FVariationMale;
  std::unique_ptr<TUndoSingle> FVariationFemale;
  std::unique_ptr<TUndoInteger> FWeanNumActual;
  std::unique_ptr<TUndoSingle> FWtFemaleActual;
  std::unique_ptr<TUndoSingle> FWtMaleActual;
  std::unique_ptr<TUndoBoolean> FHasEvents;
};
