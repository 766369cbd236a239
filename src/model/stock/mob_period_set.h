#pragma once

#include <cstdint>

#include "model/periods/period_set.h"
#include "model/stock/mob_period.h"

class TMating;

// A selection of one mob's periods (all of them, the display range's, one month or one ten-day part) and the
// aggregates the stock reports read from it. The list owns the periods; the set refers to them in date order.
//
// Day means divide by the set's Days and head-day means weight each period by Number × Days, their running sums
// rounded to single precision after each addition. Every getter of an empty set, and of a set without stock where it
// divides by head-days, gives 0, false or null.
class TMobPeriodSet : public TPeriodSet {
public:
  using TPeriodSet::TPeriodSet;

  TMobPeriod* First() const { return GetAny() ? static_cast<TMobPeriod*>(GetFirst()) : nullptr; }
  TMobPeriod* Last() const { return GetAny() ? static_cast<TMobPeriod*>(GetLast()) : nullptr; }
  TMobPeriod* GetPeriod(int AIndex) const { return static_cast<TMobPeriod*>(GetItem(AIndex)); }

  bool Any() const;
  bool AnyShed() const;
  bool AnyField() const;
  bool AnyInitial() const;
  bool AnyAtStart() const;
  bool AnyAtClose() const;

  float AvgNumber() const;
  float AvgNumField() const;
  float AvgNumShed() const;
  float AvgLiveWt() const;
  float AvgLiveWtGain() const;
  float AvgBodyWtGain2() const;
  float AvgPotDailyDMForLWGPerHead() const;
  float GetAvgDailyDMPerHead(TEnergyFactor AWhat) const;
  float GetAvgDailyMEPerHead(TEnergyFactor AWhat) const;
  // Σ(ME × Number × Days) / Σ(Number × Days): needs no set Days.
  float GetAvgDailyMEPerHead1(TEnergyFactor AWhat) const;
  // ppStart the first period's value, ppFinish the last's, ppMean the mean by days (not by head).
  float GetCapitalValue(TPeriodPos AWhen) const;

  float TotalDM() const;
  float TotalMEField() const;
  float WoolShorn() const;
  float Velvet() const;
  // stInitial from the first period, stFinal from the last, other kinds summed over the periods.
  float GetTotalLiveWt(TStockTransaction ASt) const;
  float GetTotalAdultLiveWt(TStockTransaction ASt) const;
  float MaxDailyDM() const;
  float MaxLiveWt() const;
  float MaxNumber() const;

  // The first period's opening state.
  int32_t InitialNumber() const;
  float InitialLiveWt() const;
  float InitialBodyWt() const;
  float InitialFleeceWt() const;
  float InitialStDev() const;
  int32_t InitialOffspring() const;
  int32_t StartNumber() const;
  float StartLiveWt() const;
  float StartFleeceWt() const;
  float StartPregWt() const;
  float StartBodyWt() const;
  float StartPregBodyWt() const;
  int32_t StartNumberOffspring() const;
  // The last period's closing state.
  int32_t EndNumber() const;
  float EndLiveWt() const;
  float EndBodyWt() const;
  float EndFleeceWt() const;
  float EndPregWt() const;
  float EndPregBodyWt() const;
  int32_t EndNumberOffspring() const;

  // Of the first or last period that holds stock; 0 when none does.
  float FirstAge() const;
  float FirstLwt() const;
  float LastAge() const;
  float LastLwt() const;
  float LastFwt() const;
  // The mating of the last period that refers to one.
  TMating* Mating() const;
  // The first period's answer, or else the last's.
  bool IsPregnant() const;
  bool IsLactating() const;

  // The set as one element of a month dump: MonthCode, Year, Month and Days of its start, one member a line.
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

private:
  template <class F>
  float DayMean(F AValue) const;
  template <class F>
  float HeadDayMean(F AValue) const;
  template <class F>
  float Sum(F AValue) const;
  template <class F>
  float Max(F AValue) const;
  template <class F>
  float FromFirst(F AValue) const;
  template <class F>
  float FromLast(F AValue) const;
  TMobPeriod* FirstStocked() const;
  TMobPeriod* LastStocked() const;
};
