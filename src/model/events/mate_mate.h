#pragma once

#include <cstdint>
#include <memory>

#include "model/events/event_timing.h"
#include "model/events/mate_module.h"

class TBreedObject;
class TUndoByte;
class TUndoSingle;

// The form in which the user's pregnancy override was entered.
enum TPregUserField : uint8_t { ufBreedEffic = 0, ufPregPct = 1, ufPregNum = 2 };

// The mating stage of a mating: the breeds, the user's pregnancy override (one amount in one of three forms) and the
// recorded scanning percentage. Percentages are percent of the mated dams, breeding efficiency percent per kg of
// mating weight, weights kg. -1 means none.
//
// Children after the name: "DamBreed1", "DamBreed2" (the mob class's dam and sire breed, without parent: refreshed
// from the mob before every use and raising no notice), "SireBreed", "UserAmount", "UserField", "PregPctActual".
// Legacy form: SireBreed, UserAmount, UserField, PregPctActual; the reader converts older layouts and overrides.
class TMateMate : public TMateModule {
  UNDO_CLASS(TMateMate, TMateModule)
public:
  explicit TMateMate(TUndoObject* AParent);
  ~TMateMate() override;

  TBreedObject& GetDamBreed1() const { return *FDamBreed1; }
  TBreedObject& GetDamBreed2() const { return *FDamBreed2; }
  TBreedObject& GetSireBreed() const { return *FSireBreed; }
  float GetUserAmount() const;
  void SetUserAmount(float AValue);
  TPregUserField GetUserField() const;
  void SetUserField(TPregUserField AValue);
  float GetPregPctActual() const;
  void SetPregPctActual(float AValue);

  // The override in each form, derived from the stored one; the setters store amount and form together.
  float GetBreedEfficUser() const;
  float GetPregPctUser() const;
  int32_t GetPregNumUser() const;
  void SetBreedEfficUser(float AValue);
  void SetPregPctUser(float AValue);
  void SetPregNumUser(float AValue);

  // Recorded actual, else override, else model.
  float GetPregPct() const;
  float GetPregPctPredicted() const;
  float GetPregPctModel() const;
  int32_t GetPregNum() const;
  int32_t GetPregNumActual() const;
  int32_t GetPregNumModel() const;
  float GetBreedEffic() const;
  float GetBreedEfficModel() const;
  float GetBreedEfficActual() const;

  int32_t GetMateNum() const;  // the mated count of the mating stage
  float GetMateWt() const;     // the effective mating weight
  // Months of the dams at mating; 999 for a mixed-age mob.
  double GetAgeMonthsAtMating() const;
  // Mean fecundity factor of the two dam breeds.
  float GetFecundity() const;
  // The offspring's expected mature weight, kg.
  float GetMatureWt() const;
  bool GetPureBred() const;
  double GetMidWinterDate();
  int GetMonthCode() const;
  TEventTiming GetTiming() const;
  // Dam breeds from the mob's class.
  void UpdateDamBreeds() const;
  // The sire breed from the mob's class.
  void SetSireBreed();
  // A mate date before the mob's earliest one is moved to it.
  void EnsureValidMateDate();

  void CopyFrom(const TMateMate& ASource, int AYears);
  // Number-form overrides scaled and rounded.
  void Scale(double AFactor);

  int GetChildCount() const override { return TMateModule::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void SetOverride(float AAmount, TPregUserField AField);

  std::unique_ptr<TBreedObject> FDamBreed1;
  std::unique_ptr<TBreedObject> FDamBreed2;
  std::unique_ptr<TBreedObject> FSireBreed;
  std::unique_ptr<TUndoSingle> FUserAmount;
  std::unique_ptr<TUndoByte> FUserField;
  std::unique_ptr<TUndoSingle> FPregPctActual;
};
