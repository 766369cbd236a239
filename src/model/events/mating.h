#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/cache_single.h"
#include "common/persist/owner_lookup.h"
#include "model/core/farm_object.h"
#include "model/events/mating_tallies.h"
#include "model/stock/livestock_species.h"

class TMateBirth;
class TMateMate;
class TMateScan;
class TMateWean;
class TMatingNumbers;
class TMissingInteger;
class TMobOwnerQuery;
class TOldMating;
class TUndoBoolean;
class TUndoDate;
class TUndoInteger;

// One yearly breeding cycle of a mob of breeding females: mating, scan, birth and tailing, weaning. Its parent is the
// mob's mating list, whose parent is the mob that stores it (the nearest object above answering the mob query). It
// owns its four stage modules, its stage numbers and its tallies. Abstract: the species matings supply the model
// constants and the energy model.
//
// Dates are day numbers stored in the mating's own year; YearsBack (view state set by whoever hands the mating out)
// shifts every date getter of the mating and its modules back by 12 x YearsBack calendar months and every setter
// forward by as much. Some reads change state and are therefore not const: BirthDate fills a tail date of 0, the scan
// date validates itself, the actual tail number may recount imported births.
//
// Children after the name (tagged ids 1-10): "Mate", "Scan", "Birth", "Wean", "LactDays", "MateDate", "Numbers",
// "CompatibilityMode", "GestationDays", "BirthSpreadDays". The legacy record is 4 reserved bytes, the numbers, the
// four modules, LactDays, MateDate and CompatibilityMode (not in the 6.3.71 layout); its reader converts every older
// layout. No operation raises an error of its own; the readers raise the read error of the persistence layer.
class TMating : public TFarmObject {
  UNDO_CLASS(TMating, TFarmObject)
public:
  // Reads "ShowMatingModes" from the settings store, which must be installed.
  explicit TMating(TUndoObject* AParent);
  ~TMating() override;

  // A number no other mating of this session ever gets: the events' links check it (TMatingLink).
  uint64_t GetSerial() const { return FSerial; }
  // Whether a mating lives at that address and is the one of that serial.
  static bool IsLive(const TMating* AMating, uint64_t ASerial);

  // Species slots.
  virtual float GetBirthWt() = 0;  // kg
  virtual float GetConceptusWt(double ADate) = 0;
  virtual float GetMEPreg(double ADate, float APregPct) = 0;
  virtual float GetMELact(double ADate, float ABodyMEPerHead, float ALactPct) = 0;
  virtual float GetMEOffspring(double ADate) = 0;
  // GetMEOffspring while the mating is lactating on ADate, else 0; a species whose GetMEOffspring asks that itself
  // skips the second asking.
  virtual float GetMEOffspringWhileLactating(double ADate) {
    return GetIsLactating(ADate) ? GetMEOffspring(ADate) : 0;
  }
  // The same for a species whose young take no energy of their own: 0, the stage asked only while the tail date it
  // would set is missing (its only lasting effect): every period asks it of every apparent mating.
  float NoOffspringMEWhileLactating(double ADate);
  virtual int GetModelBirthSpreadDays() const = 0;
  // GetModelBirthSpreadDays for AMateDate, the mating's own view mate date: a species whose spread follows the mate
  // date takes it from the caller, which has just read it.
  virtual int GetModelBirthSpreadDaysAt(double /*AMateDate*/) const { return GetModelBirthSpreadDays(); }
  virtual int GetModelGestationDays() const = 0;
  virtual TSpecies GetSpecies() const = 0;
  virtual float ModelWeanSurvival() const = 0;  // percent, tailing to weaning
  virtual float GetWeanWtSexFactor() const = 0;
  virtual float GetWeanFleeceFemale() { return 0; }  // kg
  virtual float GetWeanFleeceMale() { return 0; }    // kg
  virtual float ModelWeanWt() = 0;  // kg
  // Stores the mate date Date - GestationDays - BirthSpreadDays.
  virtual void SetBirthDate(double ADate);

  TMateMate& GetMate() const { return *FMate; }
  TMateScan& GetScan() const { return *FScan; }
  TMateBirth& GetBirth() const { return *FBirth; }
  TMateWean& GetWean() const { return *FWean; }
  TMatingNumbers& GetNumbers() const { return *FNumbers; }
  TMatingTallies& GetTallies() { return FTallies; }
  const TMatingTallies& GetTallies() const { return FTallies; }
  TMissingInteger& GetGestationDaysStored() const { return *FGestationDays; }
  TMissingInteger& GetBirthSpreadDaysStored() const { return *FBirthSpreadDays; }

  // The mob that stores the mating; none outside a mob.
  TMobOwnerQuery* GetMob() const;

  // Dates and lengths (whole days).
  double GetMateDate() const;
  void SetMateDate(double ADate);
  double GetStoredMateDate() const;
  double GetMeanMateDate() const;
  double GetBirthDate();
  double GetWeanDate();
  int32_t GetWeanDateInt();
  void SetWeanDate(double ADate);
  int32_t GetLactDays() const;
  void SetLactDays(int32_t AValue);
  int32_t GetLactDays1();
  int GetGestationDays() const;
  int GetBirthSpreadDays() const;
  bool GetCompatibilityMode() const;
  void SetCompatibilityMode(bool AValue);

  // Stage tests and day counts; in a long-term run of a mixed-age mob the date is first folded by whole years.
  bool GetIsPregnant(double ADate);
  bool GetIsPregnantB(double ADate) { return GetIsPregnant(ADate); }
  bool GetIsLactating(double ADate);
  bool GetIsLactating1(double ADate);
  bool GetIsLactating1B(double ADate);
  bool GetIsLactating2B(double ADate);
  bool GetCouldBeLactating(double ADate);
  bool GetCouldBeLactating2(double ADate);
  int GetDaysSinceMating(double ADate);
  int GetDaysSinceBirth(double ADate);

  // Year and range tests.
  bool MatedThisYear() const;
  bool MatedThisYearOrBefore() const { return true; }
  bool BornThisYear();
  bool BornThisYearOrBefore();
  bool WeanedThisYear();
  bool WeanedThisYearOrBefore();
  bool InRunRange();
  bool InDisplayRange();
  bool Prior();
  bool Post() const;
  bool IsHoggetMating() const;
  bool MixedAge() const;
  bool UseAusModel() const;

  // Growth (kg per day) and weights (kg).
  float LactLWG();
  float LactLWGMale();
  float LactLWGFemale();
  float GetLambLwtOn(int32_t ADay);
  float GetLambLwtMaleOn(int32_t ADay);
  float GetLambLwtFemaleOn(int32_t ADay);
  float NinetyDayWt();
  float OneOneFiveDayWt();
  float TwoHundredDayWt();
  float WeanStdWt();
  float GetOffspringWt(double ADate);
  TMobOwnerQuery* WeanDamMob();
  float WeanDamWt();
  float GetWeanDam150DayWt();

  // Rates, percent.
  float LactPct();
  float OverallLoss();
  float SurvivalScanToWean();
  float TailLoss1();
  float WeanLoss1();

  // Texts.
  std::string DamLabel() const;
  std::string FemalePrefix() const;
  std::string MalePrefix() const;
  std::string NeuterPrefix() const;
  std::string OffspringLabel() const;
  std::string OffspringLabel1() const;
  std::string BirthLabel() const;
  std::string ScanLabel() const;
  std::string ScannedLabel() const;
  std::string ScanningLabel() const;
  std::string TailedLabel() const;
  std::string TailingLabel() const;
  std::string DatedCaption() const;

  // Maintenance.
  void MoveYear(int AYears);
  void EnsureMatedInCurrentYear();
  void CopyOneYearBackTo(TMating& AOther);
  void ConvertFromOldMating(const TOldMating& AOld, int AIndex);
  void StripActuals();
  bool AnyActuals() const;
  void Scale(double AFactor);
  void ResetLWGs();
  void ResolveWeanMobs();
  void Touch() { Change(); }

  // View and run state, never stored.
  int YearsBack = 0;
  bool OldMated = true;
  bool Converted = false;
  bool NewPastMating = false;
  int32_t MateEventUID = 0, ScanEventUID = 0, BirthEventUID = 0, Birth3EventUID = 0, TailEventUID = 0,
          Tail3EventUID = 0, TailDeathUID = 0, WeanEventFemaleUID = 0, WeanEventMaleUID = 0, WeanOutEventFemaleUID = 0,
          WeanOutEventMaleUID = 0, WeanDeathFemaleUID = 0, WeanDeathMaleUID = 0;
  float EarlyLWG = 0;  // kg per day, the first 14 days of life
  float LateLWG = 0;   // kg per day, after

  // A run holds the apparent matings of its mob and changes none of what this mating's stage dates follow (the mate
  // date, the gestation, spread and lactation days, the tail date once set, the farm's long-term and the mob's
  // mixed-age settings): while a hold stands the pregnancy and lactation tests take the dates once for each view
  // (YearsBack) rather than at every test. Holds nest; the debug build checks every held test against a full one.
  void HoldStages();
  void ReleaseStages();

  // The view date of a stored date, and the stored date of a view date.
  double ViewDate(double AStored) const;
  double StoredDate(double AView) const;
  double RunStart() const;
  double RunEnd() const;

  // Besides passing the notice on: both weight caches stale, both destination mobs touched.
  void Change() override;
  char GetCode() const override { return 'R'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 10; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

protected:
  // The species' birth weight and model wean weight, valid until the next change notice.
  TCacheSingle& BirthWtCache() { return FBirthWtCache; }
  TCacheSingle& WeanWtCache() { return FWeanWtCache; }
  // The creation year of a mate date in month AMonth: the run range's first year, or the next when the month comes
  // before the range's first month.
  int CreationYear(int AMonth) const;

private:
  uint64_t FSerial;
  // The birth date of a mating whose view mate date is AMateDate (with the tail-date side effect of GetBirthDate),
  // and the weaning date of a birth date: the stage tests read each date once. The birth date is inline in this
  // file's stage tests while it is held and the tail date set; the rest works it out (in the debug build, every
  // time, checked against the held date).
  inline double BirthDateFrom(double AMateDate);
  double WorkOutBirthDate(double AMateDate);
  bool HeldBirthStands(double AMateDate) const;
  int BirthSpreadDaysAt(double AMateDate) const;
  double WeanDateFrom(double ABirthDate) const;
  double Fold(double ADate, double AReference) const;
  // Inline in this file's stage tests, which ask it for every date.
  inline bool LongTermMixedAge() const;
  float LambLwt(int32_t ADay, float AWeight, float ALWG);
  void ReadOldInlineFields(TMemoryStream& AStream, int AVersion);

  std::unique_ptr<TMateMate> FMate;
  std::unique_ptr<TMateScan> FScan;
  std::unique_ptr<TMateBirth> FBirth;
  std::unique_ptr<TMateWean> FWean;
  std::unique_ptr<TUndoInteger> FLactDays;
  std::unique_ptr<TUndoDate> FMateDate;
  std::unique_ptr<TMatingNumbers> FNumbers;
  std::unique_ptr<TUndoBoolean> FCompatibilityMode;
  std::unique_ptr<TMissingInteger> FGestationDays;
  std::unique_ptr<TMissingInteger> FBirthSpreadDays;
  TMatingTallies FTallies;
  float FWeanDam150DayWt = 0;
  TCacheSingle FBirthWtCache;
  TCacheSingle FWeanWtCache;
  // The mob up the parent chain, kept until any object changes its parent: the stage tests and the breed and age
  // answers of the mating's modules ask it for every mob period.
  TOwnerLookup<TMobOwnerQuery> FMob;
  TMobOwnerQuery* FindMob() const;
  // The birth date last worked out, with what it follows: the view mate date it was asked for and the stored
  // gestation and spread days (a species' model days follow the mate date at most). The stage tests ask it again and
  // again for one mate date; any other mate date or stored days work it out again.
  struct THeldBirth {
    bool Known = false;
    double MateDate = 0;
    bool GestationExists = false;
    int32_t Gestation = 0;
    bool SpreadExists = false;
    int32_t Spread = 0;
    double Birth = 0;
  };
  THeldBirth FHeldBirth;
  // The stage dates of one view, taken under a hold: the view mate date, the birth and weaning dates it gives and
  // whether the tests fold dates onto the anniversaries.
  struct THeldStages {
    bool Known = false;
    int YearsBack = 0;
    bool Folds = false;
    double Mate = 0;
    double Birth = 0;
    double Wean = 0;
  };
  // The held dates of the view the mating shows now while a hold stands (taken first, through the full reads and
  // their tail-date side effect, when not yet taken for it); otherwise nullptr.
  const THeldStages* HeldStages();
  bool IsPregnantWorkedOut(double ADate);
  bool IsLactatingWorkedOut(double ADate);
  int FStageHolds = 0;
  THeldStages FHeldStages;
};
