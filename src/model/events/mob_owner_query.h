#pragma once

#include <string>

#include "model/stock/livestock_species.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_type.h"

class TCalendar;
class TEventList;
class TEventPricingQuery;

// What a mob's events, its event list and its transfers' remote references ask of the mob that owns them. The mob
// (the event list's parent) implements it; the events find it through their list. Ages are in months (999 for a
// mixed-age mob), weights in kg per head, dates day numbers.
class TMobOwnerQuery {
public:
  virtual ~TMobOwnerQuery() = default;

  virtual TSpecies GetMobSpecies() const = 0;
  virtual TSexType GetMobSex() const = 0;
  virtual bool GetMixedAge() const = 0;
  virtual bool GetFinishing() const = 0;
  virtual float GetMatureLwt() const = 0;
  // The default live weight at a month code.
  virtual float GetDefaultLwt1(int ACode) const = 0;
  virtual int GetAge1(int ACode) const = 0;
  virtual int GetAgeByDate(double ADate) const = 0;
  // The age class at a month code, by which price classes are found.
  virtual int GetAgeClass(int ACode) const = 0;
  // The mob's name at a month code, trimmed, with trailing digits removed.
  virtual std::string GetEssentialName(int ACode) const = 0;
  virtual TOwnership GetOwnership() const = 0;
  // The allocation unit the mob is in on a day.
  virtual int GetUnitOn(double ADate) const = 0;
  // Marks the mob's allocation for rebuilding (after its unit moves changed).
  virtual void TouchAllocation() = 0;
  virtual bool GetIsPregnant(double ADate) const = 0;
  virtual bool GetIsLactating(double ADate) const = 0;
  // The mob whose events a plan extension copies; none when there is none.
  virtual TMobOwnerQuery* GetExtendTemplate() const = 0;
  virtual TEventList* GetMobEvents() const = 0;
  virtual TCalendar* GetMobCalendar() const = 0;
  // How the mob's stock is priced; none when the mob has no price schedule to ask.
  virtual const TEventPricingQuery* GetPricing() const = 0;
};
