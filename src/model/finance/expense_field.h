#pragma once

#include <string>

#include "common/persist/undo_byte.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_single.h"
#include "model/finance/expense_kinds.h"
#include "model/finance/expense_timing.h"

class TExpensePlanQuery;

// One expense category of an expense year (or one of its computed totals): the entered annual amount (Value,
// currency) on its basis (Denom: the model's own value, a total, per stock unit or per hectare), the basis held
// before the last change (LastDenom), and when it is paid (Timing). It turns the entry into an annual total, per-ha
// and per-SU figures and the amount of a month for the plan its year is costed for (the year's plan; without one the
// farm's last plan, if that answers the expense-plan query; without either every plan figure is 0).
//
// Children: "Denom", "LastDenom", "Value", "Timing". Caption, ModelState, IsTotal and a total's figures are not
// stored. Legacy record: Denom, LastDenom (files above 6339), Value, Timing (files above 6406; not written in the
// older layouts).
class TExpenseField : public TUndoObject {
  UNDO_CLASS(TExpenseField, TUndoObject)
public:
  // On a total basis, paid monthly from July; the owners hear of the first values as from their setters.
  TExpenseField(TUndoObject* AParent, std::string ACaption = std::string(), TExpModel AModel = emNone);
  // The same without the notices, for a category made as a part of a year that is being built, which is no change.
  TExpenseField(TUndoObject* AParent, std::string ACaption, TExpModel AModel, TExpenseTiming::TBuiltQuietly);
  ~TExpenseField() override;

  const std::string& GetCaption() const { return FCaption; }
  TExpModel GetModelState() const { return FModelState; }
  bool GetIsTotal() const { return FIsTotal; }
  void SetIsTotal(bool AValue) { FIsTotal = AValue; }
  // A total's figures, written by its year.
  void SetTotalFigures(float ATotal, float APerHa, float APerSU);

  TExpDenom GetDenom() const;
  // A different basis moves the current one to LastDenom; Value stays.
  void SetDenom(TExpDenom AValue);
  TExpDenom GetLastDenom() const;
  float GetValue() const;
  void SetValue(float AValue);
  TExpenseTiming& GetTiming() const { return const_cast<TExpenseTiming&>(FTiming); }
  // Value = the amount, then the basis.
  void SetTotal(float AValue);
  void SetPerHa(float AValue);
  void SetPerSU(float AValue);

  // The plan the figures are worked for: the year's, else the farm's last plan; nullptr when there is none.
  TExpensePlanQuery* GetPlan() const;
  // The annual total for a month code (year × 100 + month).
  float GetTotal(int AMonthCode) const;
  float GetPerHa(int AMonthCode) const;
  float GetPerSU(int AMonthCode) const;
  // The amount falling in the code's month: the plan's model amount for a unit on the model, else the annual total
  // by the timing's multiplier.
  float GetTotalByMonth(int AMonthCode, int AUnit) const;
  // The plan's model amount of ModelState; 0 for emNone or without a plan.
  float GetModelValue(int AMonthCode, int AUnit) const;

  int GetChildCount() const override { return 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;

private:
  // The tagged read of the form every write makes: the four parts in order, each leaf in its own size, the timing's
  // size in one byte. False, with nothing read, for any other form.
  bool ReadWrittenForm(TMemoryStream& AStream);

  // Held in place: an expense year makes 32 categories.
  TUndoByte FDenom;
  TUndoByte FLastDenom;
  TUndoSingle FValue;  // currency, per year, per SU or per ha by Denom
  TExpenseTiming FTiming;
  std::string FCaption;
  TExpModel FModelState;
  bool FIsTotal = false;
  float FTotal = 0;  // currency per year
  float FPerHa = 0;
  float FPerSU = 0;
};
