#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TExpenseYearList;
class TLifetimeID;
class TUndoBoolean;

// A named series of expense years (TExpenseYear, owned through its year list), which the plans of a farm use for
// their expenses. System marks a built-in plan, SystemBL a benchmark plan (refreshed by price updates, never
// repriced from the local prices); neither can be deleted, nor can a plan in use. A change anywhere inside a plan in
// use marks the financial results of every plan of the farm stale (TouchFinancial).
//
// Children: "Name", "System", "SystemBL", "Years", "LifetimeID". Legacy record: the name, System, SystemBL (files
// above 6410), Years. Every read clears the identity stamp first.
class TExpensePlan : public TFarmObject {
  UNDO_CLASS(TExpensePlan, TFarmObject)
public:
  explicit TExpensePlan(TUndoObject* AParent);
  ~TExpensePlan() override;

  bool GetSystem() const;
  void SetSystem(bool AValue);
  bool GetSystemBL() const;
  void SetSystemBL(bool AValue);
  TExpenseYearList& GetYears() const { return *FYears; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }

  // The farm's use query (through the list) answers it; no without one.
  bool GetIsInUse() const override;
  bool GetCanDelete() const override;
  char GetCode() const override { return '%'; }
  void Change() override;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  std::unique_ptr<TUndoBoolean> FSystem;
  std::unique_ptr<TUndoBoolean> FSystemBL;
  std::unique_ptr<TExpenseYearList> FYears;
  std::unique_ptr<TLifetimeID> FLifetimeID;
};
