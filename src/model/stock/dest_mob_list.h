#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_list.h"
#include "model/stock/dest_mob_item.h"

class TUndoBoolean;

// A mob's weaning destination list: rules (TDestMobItem), in order, saying which mob the offspring weaned from the
// mob's births go into. Allotting keeps it well formed: it ends with its first dmrAll rule, which takes every calf
// the rules before it leave. Initialised tells a list the user or the model has set up from one never touched.
//
// Legacy record: the list's items, then Initialised (files after 6340); a list of a file before 6341 held named
// dates only and is converted as it is read (ConvertScheme). Tagged: the items, then Initialised. Initialised takes
// part in the size, snapshots, purges and undo after the items.
class TDestMobList : public TUndoList {
  UNDO_CLASS(TDestMobList, TUndoList)
public:
  explicit TDestMobList(TUndoObject* AParent);
  ~TDestMobList() override;

  bool GetInitialised() const;
  void SetInitialised(bool AValue);

  // Adds a rule and marks the list initialised.
  TDestMobItem* AddMob();
  // The rule at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TDestMobItem* GetMob(int AIndex) const;
  TDestMobItem* GetLastMob() const;
  // From another destination list: empties this one, then adds a copy of every rule (not its wean days). Any other
  // object as the base does.
  void Assign(const TUndoObject& ASource) override;
  // Replaces every rule: for females, the first 28% of ACalves (rounded, halves to even) to AHeiferName; then the
  // rest to ABobbyName. Marks the list initialised.
  void Initialise(bool AIsFemale, int32_t ACalves, std::string_view ABobbyName, std::string_view AHeiferName);
  // Keeps the rules up to the first dmrAll one; appends a dmrAll rule when there is none.
  void TidyUp();
  // Allots ANumber calves weaned on ADate to the rules in order (TidyUp first, so every calf finds a rule).
  void AddCalves(double ADate, int32_t ANumber);
  void ClearDays();
  int32_t GetWeaned() const;
  bool Includes(std::string_view AName) const;
  // The rule whose until-date is ADate (a new one when none) goes to AName.
  void Update(std::string_view AName, double ADate);
  // The mob of the rule with the latest until-date on or before ADate (the first of equals); empty when none.
  std::string GetMobOn(double ADate) const;
  // Some rule's until-date is the day after ADate.
  bool IsEndOfPeriod(double ADate) const;
  // A list of a file before 6341 (named until-dates only): each rule but the last takes the date of the next as a
  // dmrDate rule, the last takes the rest; an empty list gains the catch-all. Marks the list initialised.
  void ConvertScheme();
  // The plan gained a year (12 months; other counts and a list outside a farm do nothing): the last rule becomes a
  // dmrDate rule ending a year before the run's end, the template's rules of the new year are added a year on
  // (marked newly created) and the last rule takes the rest again.
  void Extend(const TDestMobList& ATemplate, int AMonths);
  void TidyUpAfterExtend();
  // Renames each newly created rule after the mob whose extend template bears the rule's name, when there is one.
  void FindWeanMobs();
  // The first year was dropped: the last dmrDate rule in or before month ACode goes, with every rule before it (the
  // first rule at least).
  void DropBefore(int ACode);
  // The last year was dropped: the rules from the first dmrDate rule after month ACode on go; a dmrDate rule ending
  // on the last day of month ACode takes the rest.
  void DropAfter(int ACode);

  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  // The last rule, if any, becomes dmrAll.
  void LastTakesTheRest();

  std::unique_ptr<TUndoBoolean> FInitialised;
};
