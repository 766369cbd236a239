#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"
#include "model/stock/sex_type.h"

class TImportEventList;
class TMob;
class TUndoInteger;
class TUndoString;

// One animal group as the outside farm-records service reports it, staged for the import: its attributes (texts as
// received: breed, fertility, group name and identifier, season born, sex, species, use), its current head count
// and the transactions read for it. The setters store the service's word "null" as empty text; reading a stored
// form keeps what the file holds.
//
// Children, by id: 0 "Breed", 1 "Fertility", 2 "GroupName", 3 "SeasonBorn", 4 "Sex", 5 "Species", 6 "Use",
// 7 "Balance", 8 "Events", 9 "GroupID". Legacy record: children 0-6, the balance (only in streams above version
// 7003), the transactions; the group identifier is not in it.
class TImportMob : public TUndoObject {
  UNDO_CLASS(TImportMob, TUndoObject)
public:
  static constexpr int kChildren = 10;

  explicit TImportMob(TUndoObject* AParent);
  ~TImportMob() override;

  std::string GetBreed() const;
  void SetBreed(std::string_view AValue);
  std::string GetFertility() const;
  void SetFertility(std::string_view AValue);
  std::string GetGroupName() const;
  void SetGroupName(std::string_view AValue);
  std::string GetGroupID() const;
  void SetGroupID(std::string_view AValue);
  std::string GetSeasonBorn() const;
  void SetSeasonBorn(std::string_view AValue);
  std::string GetSex() const;
  void SetSex(std::string_view AValue);
  std::string GetSpecies() const;
  void SetSpecies(std::string_view AValue);
  std::string GetUse() const;
  void SetUse(std::string_view AValue);
  int32_t GetBalance() const;  // head
  void SetBalance(int32_t AValue);
  TImportEventList& GetEvents() const { return *FEvents; }

  // Whether AOther is the same group across imports (exact comparisons): equal breed and fertility; then equal
  // identifiers when this group has one (an identifier that differs, or is missing in AOther, makes them differ),
  // else equal group names; then equal season born, sex, species and use. Not symmetric when only one group has an
  // identifier.
  bool IsSameAs(const TImportMob& AOther) const;

  // The name a mob of this group is given: breed, use, season born (followed by " Born", left out when the group
  // name already holds it), group name, sex and fertility (left out when "Fertile"), each after one blank; the
  // species when all are empty. The species and words the name already says are then taken out again (a name that
  // says "Ewe" loses the sex, "Wether" the fertility, and so on); what is left may keep a blank where a word was. A
  // name of nothing but blanks is "Unknown".
  std::string GetName() const;
  // The name for the dams' mob of an offspring group: breed, use and group name, then " Ewes", " Cows" or " Hinds"
  // by species, with the species, sex, fertility, "Born"/"born" and every year from 2000 to this year taken out and
  // double blanks made single once; it keeps the blank before its first part. "Dams" when nothing is left.
  std::string GetName1() const;

  // Fertility "Neutered"; sex "Female" or "Male" and not neutered.
  bool GetIsNeuter() const;
  bool GetIsFemale() const;
  bool GetIsMale() const;
  // The season born as a whole number; 0 when empty or not a number.
  int GetYearBorn() const;
  // No year born, or "MIXED AGE" in the upper-cased group name.
  bool GetIsMixedAge() const;

  // The property grid's rows 0-8: caption and value ("Species" ... "Balance"); empty text for any other row.
  static std::string GetNameByRow(int ARow);
  std::string GetValueByRow(int ARow) const;

  // This group's identifier, when it has one, equals AOther's; else the group names are equal.
  bool IsSameGroup(const TImportMob& AOther) const;
  // Whether the group may join a mob of that sex (TSexType), by the group's species.
  bool IsCompatibleSex(int ASex) const;
  // The season born (0 when unreadable) lies within a year of the birth date's calendar year.
  bool IsCompatibleAge(double ABirthDate) const;
  // Clears every attribute that differs from AOther's (breed, fertility, group name and id, season, sex, species,
  // use).
  void CombineWith(const TImportMob& AOther);
  // Sets up a newly made mob from the group: its name at the run's first month (Name for adults, Name1 for the dams'
  // mob of an offspring group), its class's sex by species (mixed, then female, male or neutered as the group says,
  // female for offspring), mixed age for a mixed-age or offspring group or one born four or more years before the
  // run, else its start age in months from 1 September of the year born, and its sire and dam breed when the group's
  // breed names one of the breeds (upper case compared, the last equal one winning).
  void ApplyPropertiesTo(TMob& AMob, bool AOffspring) const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoString> FBreed;
  std::unique_ptr<TUndoString> FFertility;
  std::unique_ptr<TUndoString> FGroupName;
  std::unique_ptr<TUndoString> FGroupID;
  std::unique_ptr<TUndoString> FSeasonBorn;
  std::unique_ptr<TUndoString> FSex;
  std::unique_ptr<TUndoString> FSpecies;
  std::unique_ptr<TUndoString> FUse;
  std::unique_ptr<TImportEventList> FEvents;
  std::unique_ptr<TUndoInteger> FBalance;
};
