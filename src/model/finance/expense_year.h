#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/part_block.h"
#include "model/core/farm_object.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_kinds.h"

class TExpenseModel;
class TExpensePlanQuery;
class TLifetimeID;
class TUndoBoolean;
class TUndoInteger;

// The internal order of an expense year's 32 categories (their child order).
enum TExpenseCategory : int {
  ecWages, ecMgtWage, ecHealth, ecShearing, ecVelveting, ecConservation, ecCashCrop, ecForageCrop, ecBoughtFeed,
  ecRegrassing, ecGrazing, ecFertExclN, ecNitrogen, ecLime, ecIrrigation, ecWeedPest, ecVehicles, ecFuel, ecRM,
  ecFreight, ecElectricity, ecAdmin, ecMisc, ecInsurance, ecACC, ecRates, ecDepreciation, ecLease, ecInterest,
  ecPrincipal, ecDrawings, ecTaxation
};

// One financial year of a farm's expenses (July to June, named by its first calendar year; the calendar year on a
// United Kingdom farm): 32 categories (TExpenseField), the unit costs of its expense model, and ten computed totals
// made on first request. A new year has the default model, Year 0, each category's own caption, model value and
// timing; Plan (the plan the categories are costed for, not owned) and the in-use flag start empty.
//
// Children: "Name", "System", "Model", "Year", "LifetimeID", then the categories by internal order under their
// property names ("Wages" ... "Taxation"). Tagged ids: System, Model and Year their index, LifetimeID 99, a category
// its index less 1. Every read clears the identity stamp first. The legacy record differs by version (see
// expense_year.cpp); a file before 6409 gives the default model and a Year from today (clock seam).
class TExpenseYear : public TFarmObject {
  UNDO_CLASS(TExpenseYear, TFarmObject)
public:
  static constexpr int kInternalCount = 32;
  static constexpr int kReportCount = 42;

  // Marks the constructor of a year made to be read from a tagged form.
  struct TToBeRead {};

  explicit TExpenseYear(TUndoObject* AParent);
  // A new year but for the irrigation timing's custom percentages, which a stored timing replaces: the reader gives
  // them (SetIrrigationPercentages) when the stored year leaves that timing out (HoldsIrrigationTiming).
  TExpenseYear(TUndoObject* AParent, TToBeRead);
  ~TExpenseYear() override;

  TExpenseModel& GetModel() const { return *FModel; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  bool GetSystem() const;
  void SetSystem(bool AValue);
  int32_t GetYear() const;
  void SetYear(int32_t AValue);
  TExpenseField& GetField(TExpenseCategory ACategory) const { return FFields[ACategory]; }
  // The category at an internal index; nullptr outside 0-31.
  TExpenseField* GetInternalField(int AIndex) const;
  // The category or total of a report row, a total first brought up to date for the month code; nullptr outside
  // 0-41.
  TExpenseField* GetReportField(int AMonthCode, int ARow) const;

  // The plan the categories are costed for (not owned; set by whoever costs the year).
  TExpensePlanQuery* GetPlan() const { return FPlan; }
  void SetPlan(TExpensePlanQuery* APlan) { FPlan = APlan; }
  // The plan, or without one the last plan of the farm when it answers the query; nullptr when neither is there.
  TExpensePlanQuery* GetCostingPlan() const;
  bool GetInUse() const { return FInUse; }
  void SetInUse(bool AValue) { FInUse = AValue; }
  bool GetIsInUse() const override { return FInUse; }
  // Never while System is set or the year is in use.
  bool GetCanDelete() const override;
  // Whether the year's farm is in the United Kingdom (calendar years).
  bool GetUK() const;

  // The owning expense plan's name, a blank and the year range (when there is one).
  std::string GetName() const override;
  // "" up to Year 1000; "2019" on a UK farm, else "2019-20".
  std::string YearRangeAsString() const;
  // "" below Year 1000; "(Jan-Dec 2019)" on a UK farm, else "(Jul 2019 - Jun 2020)".
  std::string DateRangeAsString() const;
  // On: the ten categories with a model value on the model; off: Health, Shearing and Velveting per SU and the
  // other seven per ha (each through the basis setter, so LastDenom keeps the previous basis).
  void SetModelFlags(bool AOn);
  // Whether the tagged form at the stream's position holds the irrigation category's timing; false for a form that
  // cannot be walked. The position is kept.
  bool HoldsIrrigationTiming(TMemoryStream& AStream) const;
  // The irrigation timing's custom percentages of a new year (15 in October, 17 from November to March), without a
  // notice.
  void SetIrrigationPercentages();

  char GetCode() const override { return '%'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 4 + kInternalCount; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  static constexpr int kTotalCount = 10;
  // The total of an index, made on first use and brought up to date for the month code.
  TExpenseField& UpdateTotal(int ATotal, int AMonthCode) const;

  std::unique_ptr<TUndoBoolean> FSystem;
  std::unique_ptr<TExpenseModel> FModel;
  std::unique_ptr<TUndoInteger> FYear;
  std::unique_ptr<TLifetimeID> FLifetimeID;
  TPartBlock<TExpenseField> FFields{kInternalCount};  // in category order
  mutable std::array<std::unique_ptr<TExpenseField>, kTotalCount> FTotals;
  TExpensePlanQuery* FPlan = nullptr;  // not owned
  bool FInUse = false;
};
