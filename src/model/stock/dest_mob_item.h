#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/persist/undo_object.h"

class TUndoByte;
class TUndoDate;
class TUndoInteger;
class TUndoString;

// How a weaning destination rule picks its calves: all not taken by an earlier rule, a number of calves, or those
// born by a date. Stored as one byte holding the ordinal.
enum TDestMobRule : uint8_t { dmrAll = 0, dmrNumber = 1, dmrDate = 2 };

// Calves weaned into a rule's mob on one day.
struct TWeanDay {
  double Date = 0;
  int32_t Weaned = 0;
};

// One rule of a weaning destination list: the mob the calves go to, the rule, its until-date (the last birth date of
// a dmrDate rule; for the others, the last day calves were allotted) and, for dmrNumber, how many calves it takes.
// While calves are allotted it records the days and numbers (not stored).
//
// Children: "Name", "UntilDate", "Rule", "Number". Legacy record: name, until-date, rule, number; files before 6341
// hold only the name and the until-date.
class TDestMobItem : public TUndoObject {
  UNDO_CLASS(TDestMobItem, TUndoObject)
public:
  explicit TDestMobItem(TUndoObject* AParent);
  ~TDestMobItem() override;

  std::string GetName() const;
  void SetName(std::string_view AValue);
  TDestMobRule GetRule() const;
  void SetRule(TDestMobRule AValue);
  double GetUntilDate() const;
  void SetUntilDate(double AValue);
  int32_t GetNumber() const;
  void SetNumber(int32_t AValue);
  bool GetNewlyCreated() const { return FNewlyCreated; }
  void SetNewlyCreated(bool AValue) { FNewlyCreated = AValue; }

  void AddCalves(double ADate, int32_t ANumber) { FList.push_back({ADate, ANumber}); }
  void ClearDays() { FList.clear(); }
  int GetDayCount() const { return static_cast<int>(FList.size()); }
  const TWeanDay& GetDay(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }
  int32_t GetWeaned() const;
  // The calves of the days from AFrom to ATo, in the order added, up to the first day after ATo.
  int32_t GetWeanedInRange(double AFrom, double ATo) const;

  // Copies name, until-date, rule and number from another item (not its days); any other object as the base does.
  void Assign(const TUndoObject& ASource) override;
  // "dd mmm yy".
  std::string GetUntilDateAsString() const;
  // The until-date's month code; for until-date 0, the first month of the farm's run (0 outside a farm).
  int GetMonthCode() const;
  // "All", "First", "Born by" for the first rule of its list; "Remainder", "Next", "Born by" for the others.
  std::string GetRuleAsString() const;

  int GetChildCount() const override { return 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TUndoByte> FRule;
  std::unique_ptr<TUndoDate> FUntilDate;
  std::unique_ptr<TUndoInteger> FNumber;
  std::vector<TWeanDay> FList;
  bool FNewlyCreated = false;
};
