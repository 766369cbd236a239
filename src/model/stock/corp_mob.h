#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/core/farm_object.h"
#include "model/stock/livestock_species.h"
#include "model/stock/sex_type.h"

class TUndoBoolean;
class TUndoDate;
class TUndoInteger;
class TUndoString;

// One mob of an outside farm-records service that a model mob stands for, with the values as the service gives
// them; the species, sex class and mixed-age flag are derived from them. Children after "Name": "MobId", "MobCode",
// "MobOnAgistment", "MobAgistedFrom", "MobSex", "MobYearBorn", "MobDescription", "MobType", "MobCategory",
// "MobSubCategory", "MobItemCode", "MobTally", "MobEventDate" (the type before the tally, unlike SetMob). Legacy
// record: the name, then the thirteen values in that order.
class TCorpMob : public TFarmObject {
  UNDO_CLASS(TCorpMob, TFarmObject)
public:
  explicit TCorpMob(TUndoObject* AParent);
  ~TCorpMob() override;

  // Sets the thirteen values, each as an undoable change. AMobEventDate is a day number.
  void SetMob(int32_t AMobId, const std::string& AMobCode, bool AMobOnAgistment, const std::string& AMobAgistedFrom,
              const std::string& AMobSex, const std::string& AMobYearBorn, const std::string& AMobDescription,
              const std::string& AMobType, const std::string& AMobCategory, const std::string& AMobSubCategory,
              const std::string& AMobItemCode, int32_t AMobTally, double AMobEventDate);

  int32_t GetMobId() const;
  std::string GetMobCode() const;
  bool GetMobOnAgistment() const;
  std::string GetMobAgistedFrom() const;
  std::string GetMobSex() const;
  std::string GetMobYearBorn() const;
  std::string GetMobDescription() const;
  int32_t GetMobTally() const;
  std::string GetMobType() const;
  std::string GetMobCategory() const;
  std::string GetMobSubCategory() const;
  std::string GetMobItemCode() const;
  double GetMobEventDate() const;

  // "Beef Cattle", "Dairy Cattle" and "Deer", compared exactly; any other type is sheep.
  TSpecies GetSpecies() const;
  // The year born is "X".
  bool GetMixedAge() const;
  // The sex class of the sex code "F", "M", "N" or "X" for the species; the species' mixed sex for a deer "N" and
  // for any other code, which the service does not define.
  TSexType GetSex() const;
  // ASex is the record's sex class or the mixed sex of its species.
  bool IsCompatibleWithSex(TSexType ASex) const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 13; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FMobId;
  std::unique_ptr<TUndoString> FMobCode;
  std::unique_ptr<TUndoBoolean> FMobOnAgistment;
  std::unique_ptr<TUndoString> FMobAgistedFrom;
  std::unique_ptr<TUndoString> FMobSex;
  std::unique_ptr<TUndoString> FMobYearBorn;
  std::unique_ptr<TUndoString> FMobDescription;
  std::unique_ptr<TUndoInteger> FMobTally;
  std::unique_ptr<TUndoString> FMobType;
  std::unique_ptr<TUndoString> FMobCategory;
  std::unique_ptr<TUndoString> FMobSubCategory;
  std::unique_ptr<TUndoString> FMobItemCode;
  std::unique_ptr<TUndoDate> FMobEventDate;
};
