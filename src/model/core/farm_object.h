#pragma once

#include <cstdint>
#include <string>

#include "common/persist/store_object.h"
#include "model/periods/calendar_source.h"
#include "model/periods/denom_source.h"

class TCalendar;
class TPlanQuery;

// The base of nearly every object of a farm's tree. It finds the farm that owns it (the nearest object on its parent
// chain that answers GetIsFarm, itself included) and, through that farm, the farm's calendar and planning mode. The
// first farm found is cached for the object's life (model objects are never moved to another parent: copies go through
// the streams); while there is none, every call looks again. Without a farm there is no calendar (nullptr) and the
// plan is short-term.
//
// GetDenom, the denominator a result is divided by, is answered by the classes that can be asked for it (the farm,
// the plan, the species groups); on any other class it is a programming error (std::logic_error).
class TFarmObject : public TStoreObject, public TCalendarSource, public TDenomSource {
  UNDO_CLASS(TFarmObject, TStoreObject)
public:
  explicit TFarmObject(TUndoObject* AParent) : TStoreObject(AParent) {}

  // The farm overrides it.
  virtual bool GetIsFarm() const { return false; }
  // The plan questions this object answers: a class that implements TPlanQuery overrides it with itself.
  virtual TPlanQuery* GetPlanQuery() { return nullptr; }
  // Asked of the farm only: whether its farmlets are shown (TFarm.ShowFarmlets); the farm overrides it.
  virtual bool GetShowFarmlets() const { return true; }
  // Asked of the farm only: marks the derived data of every plan for recalculation; the farm overrides it.
  virtual void TouchAll() {}
  // Marks financial results stale: the farm's override those of every plan, a plan's its own.
  virtual void TouchFinancial() {}
  TFarmObject* GetFarm() const;
  // The farm's calendar; the farm itself overrides it with its own.
  TCalendar* GetCal() const override;
  // LongTerm of the farm's general settings; the farm itself overrides it.
  virtual bool GetLongTerm() const;
  // Whether the farm's cloud link is monitoring (a monitoring farm of the cloud service); the farm itself overrides
  // it. False without a farm.
  virtual bool GetCloudMonitoring() const;
  // The farm's identifier in the cloud service, 0 when it has none; the farm itself overrides it.
  virtual int32_t GetCloudFarmID() const;
  // The program version that last saved the farm's file (empty when unknown); the farm itself overrides it.
  virtual std::string GetSavedBy() const;
  float GetDenom(char ACode, int ADate1, int ADate2, int AFarmlet) override;

  // The nearest farm on the chain AObject, parent, ... root; nullptr if none.
  static TFarmObject* FindFarm(const TUndoObject* AObject);

private:
  mutable TFarmObject* FFarm = nullptr;  // not owned
};
