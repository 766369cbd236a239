/*
 * Reduces the mob periods of one set to single figures: means weighted by days or by head and
 * days, sums, maxima, and the values at the set's two ends. Small functions that read one period
 * are handed to shared reducers, which walk the periods in order and keep their running sums in
 * single precision. The head-weighted means rest on AvgNumber, itself a mean over days. A set
 * without periods gives 0, false or null, except that WriteJSON then takes its month from the
 * set's code.
 */
#include "model/stock/mob_period_set.h"

#include <algorithm>
#include <string>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "model/stock/single_precision.h"

// A period's value counts once for each of its days: 100 head for 10 days and 40 head for 20 days
// give (1000 + 800) / 30 = 60.
template <class F>
float TMobPeriodSet::DayMean(F AValue) const {
  // An empty set has no days: its means are 0 rather than a division by zero.
  if (GetDays() <= 0) return 0;
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TMobPeriod& p = *GetPeriod(i);
    // The product is worked out in double and the running sum rounded to single at each step, so
    // another order of adding, or rounding only at the end, can change the last digits.
    sum = Single(sum + static_cast<double>(AValue(p)) * p.GetDays());
  }
  return Single(static_cast<double>(sum) / GetDays());
}

template <class F>
float TMobPeriodSet::HeadDayMean(F AValue) const {
  // AvgNumber was divided by the days, so multiplying by them gives the head days back: 60 × 30 =
  // 1800. AvgNumber has to stay on DayMean, because a head-weighted version would call itself
  // without end.
  const double headDays = static_cast<double>(AvgNumber()) * GetDays();
  // Periods without stock leave nothing to divide by. The negated test also catches a value that
  // is not a number.
  if (!(headDays > 0)) return 0;
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TMobPeriod& p = *GetPeriod(i);
    // Empty periods add nothing here. With 400 kg over 1000 head days and 445 kg over 800, the
    // mean is 756000 / 1800 = 420, where weighting by the 10 and 20 days alone would give 430.
    sum = Single(sum + static_cast<double>(AValue(p)) * p.GetNumber() * p.GetDays());
  }
  return Single(sum / headDays);
}

template <class F>
float TMobPeriodSet::Sum(F AValue) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum = Single(sum + static_cast<double>(AValue(*GetPeriod(i))));
  return sum;
}

template <class F>
float TMobPeriodSet::Max(F AValue) const {
  // Starting from 0 makes 0 the least possible answer, for an empty set and for one with only
  // negative values.
  float result = 0;
  // The cast lets a function return a whole number: std::max needs both arguments to be of one
  // type.
  for (int i = 0; i < GetCount(); ++i) result = std::max(result, static_cast<float>(AValue(*GetPeriod(i))));
  return result;
}

template <class F>
float TMobPeriodSet::FromFirst(F AValue) const {
  const TMobPeriod* p = First();
  return p ? static_cast<float>(AValue(*p)) : 0;
}

template <class F>
float TMobPeriodSet::FromLast(F AValue) const {
  const TMobPeriod* p = Last();
  return p ? static_cast<float>(AValue(*p)) : 0;
}

// Differs from First, which gives the opening period even when it holds no animals.
TMobPeriod* TMobPeriodSet::FirstStocked() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPeriod(i)->GetAny()) return GetPeriod(i);
  return nullptr;
}

TMobPeriod* TMobPeriodSet::LastStocked() const {
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetPeriod(i)->GetAny()) return GetPeriod(i);
  return nullptr;
}

bool TMobPeriodSet::Any() const { return FirstStocked() != nullptr; }

bool TMobPeriodSet::AnyShed() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPeriod(i)->GetAnyShed()) return true;
  return false;
}

bool TMobPeriodSet::AnyField() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPeriod(i)->GetAnyField()) return true;
  return false;
}

// Reads the count the first period opened with; AnyAtStart reads the count it runs with, and the
// two can differ.
bool TMobPeriodSet::AnyInitial() const { return First() && First()->GetInitialNumber() > 0; }
bool TMobPeriodSet::AnyAtStart() const { return First() && First()->GetNumber() > 0; }
bool TMobPeriodSet::AnyAtClose() const { return Last() && Last()->GetNumber() > 0; }

float TMobPeriodSet::AvgNumber() const {
  return DayMean([](const TMobPeriod& p) { return p.GetNumber(); });
}
float TMobPeriodSet::AvgNumField() const {
  return DayMean([](const TMobPeriod& p) { return p.GetNumField(); });
}
float TMobPeriodSet::AvgNumShed() const {
  return DayMean([](const TMobPeriod& p) { return p.GetNumShed(); });
}
float TMobPeriodSet::AvgLiveWt() const {
  return HeadDayMean([](const TMobPeriod& p) { return p.GetMeanLiveWt(); });
}
float TMobPeriodSet::AvgLiveWtGain() const {
  return HeadDayMean([](const TMobPeriod& p) { return p.GetLiveWtGain(); });
}
float TMobPeriodSet::AvgBodyWtGain2() const {
  return HeadDayMean([](const TMobPeriod& p) { return p.GetBodyWtGain2(); });
}
// The function takes a period that is not const because the intake and energy methods may fill the
// period's caches, even though the set is const.
float TMobPeriodSet::AvgPotDailyDMForLWGPerHead() const {
  return HeadDayMean([](TMobPeriod& p) { return p.GetPotDailyDMForLWGPerHead(ppMean); });
}
float TMobPeriodSet::GetAvgDailyDMPerHead(TEnergyFactor AWhat) const {
  return HeadDayMean([AWhat](TMobPeriod& p) { return p.GetDailyDMPerHead(AWhat, ppMean, false); });
}
float TMobPeriodSet::GetAvgDailyMEPerHead(TEnergyFactor AWhat) const {
  return HeadDayMean([AWhat](TMobPeriod& p) { return p.GetDailyMEPerHead(AWhat, ppMean, false); });
}

// Divides by head days counted directly, where GetAvgDailyMEPerHead gets them back from the
// rounded average number, so the two can differ in the last digits.
float TMobPeriodSet::GetAvgDailyMEPerHead1(TEnergyFactor AWhat) const {
  float energy = 0;
  int64_t headDays = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TMobPeriod& p = *GetPeriod(i);
    // Widening before the multiplication keeps a large mob over many days from overflowing 32
    // bits.
    const int64_t pHeadDays = static_cast<int64_t>(p.GetNumber()) * p.GetDays();
    energy = Single(energy + static_cast<double>(p.GetDailyMEPerHead(AWhat, ppMean, false)) * pHeadDays);
    headDays += pHeadDays;
  }
  return headDays > 0 ? Single(energy / static_cast<double>(headDays)) : 0;
}

float TMobPeriodSet::GetCapitalValue(TPeriodPos AWhen) const {
  switch (AWhen) {
    case ppStart: return First() ? First()->GetCapitalValue(ppStart) : 0;
    case ppFinish: return Last() ? Last()->GetCapitalValue(ppFinish) : 0;
    case ppMean: break;
  }
  // The value is for the whole mob, not per head, so it is weighted by days alone.
  return DayMean([](TMobPeriod& p) { return p.GetCapitalValue(ppMean); });
}

float TMobPeriodSet::TotalDM() const {
  return Sum([](TMobPeriod& p) { return p.GetTotalDM(); });
}
float TMobPeriodSet::TotalMEField() const {
  return Sum([](TMobPeriod& p) { return p.GetTotalMEField(); });
}
float TMobPeriodSet::WoolShorn() const {
  return Sum([](const TMobPeriod& p) { return p.GetWoolShorn(); });
}
float TMobPeriodSet::Velvet() const {
  return Sum([](const TMobPeriod& p) { return p.GetVelvet(); });
}

float TMobPeriodSet::GetTotalLiveWt(TStockTransaction ASt) const {
  const auto total = [ASt](const TMobPeriod& p) { return p.GetTotalLiveWt(ASt); };
  // Opening and closing weights are states, not movements, so they come from one end of the set.
  // Summing them would count the same animals in every period: 100 head at 450 kg over three
  // periods would give 135000 kg instead of 45000.
  if (ASt == stInitial) return FromFirst(total);
  if (ASt == stFinal) return FromLast(total);
  return Sum(total);
}

float TMobPeriodSet::GetTotalAdultLiveWt(TStockTransaction ASt) const {
  const auto total = [ASt](const TMobPeriod& p) { return p.GetTotalAdultLiveWt(ASt); };
  if (ASt == stInitial) return FromFirst(total);
  if (ASt == stFinal) return FromLast(total);
  return Sum(total);
}

float TMobPeriodSet::MaxDailyDM() const {
  return Max([](TMobPeriod& p) { return p.GetDailyDM(ppMean); });
}
float TMobPeriodSet::MaxLiveWt() const {
  return Max([](const TMobPeriod& p) { return p.GetEndLiveWt(); });
}
float TMobPeriodSet::MaxNumber() const {
  return Max([](const TMobPeriod& p) { return static_cast<float>(p.GetNumber()); });
}

int32_t TMobPeriodSet::InitialNumber() const { return First() ? First()->GetInitialNumber() : 0; }
float TMobPeriodSet::InitialLiveWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetInitialLiveWt(); });
}
float TMobPeriodSet::InitialBodyWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetInitialBodyWt(); });
}
float TMobPeriodSet::InitialFleeceWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetInitialFleeceWt(); });
}
float TMobPeriodSet::InitialStDev() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetInitialStDev(); });
}
int32_t TMobPeriodSet::InitialOffspring() const { return First() ? First()->GetInitialOffspring() : 0; }
int32_t TMobPeriodSet::StartNumber() const { return First() ? First()->GetNumber() : 0; }
float TMobPeriodSet::StartLiveWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetStartLiveWt(); });
}
float TMobPeriodSet::StartFleeceWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetStartFleeceWt(); });
}
float TMobPeriodSet::StartPregWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetStartPregWt(); });
}
float TMobPeriodSet::StartBodyWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetStartBodyWt(); });
}
float TMobPeriodSet::StartPregBodyWt() const {
  return FromFirst([](const TMobPeriod& p) { return p.GetStartPregBodyWt(); });
}
int32_t TMobPeriodSet::StartNumberOffspring() const {
  const TMobPeriod* p = First();
  return p ? p->GetOffspringMale().GetNumber() + p->GetOffspringFemale().GetNumber() : 0;
}

// A period keeps one head count from start to end, so the last period's count is also the closing
// one.
int32_t TMobPeriodSet::EndNumber() const { return Last() ? Last()->GetNumber() : 0; }
float TMobPeriodSet::EndLiveWt() const {
  return FromLast([](const TMobPeriod& p) { return p.GetEndLiveWt(); });
}
float TMobPeriodSet::EndBodyWt() const {
  return FromLast([](const TMobPeriod& p) { return p.GetEndBodyWt(); });
}
float TMobPeriodSet::EndFleeceWt() const {
  return FromLast([](const TMobPeriod& p) { return p.GetEndFleeceWt(); });
}
float TMobPeriodSet::EndPregWt() const {
  return FromLast([](const TMobPeriod& p) { return p.GetEndPregWt(); });
}
float TMobPeriodSet::EndPregBodyWt() const {
  return FromLast([](const TMobPeriod& p) { return p.GetEndPregBodyWt(); });
}
int32_t TMobPeriodSet::EndNumberOffspring() const {
  const TMobPeriod* p = Last();
  return p ? p->GetOffspringMale().GetNumber() + p->GetOffspringFemale().GetNumber() : 0;
}

float TMobPeriodSet::FirstAge() const {
  const TMobPeriod* p = FirstStocked();
  return p ? p->GetAgeMonths(ppFinish) : 0;
}
float TMobPeriodSet::FirstLwt() const {
  const TMobPeriod* p = FirstStocked();
  return p ? p->GetStartLiveWt() : 0;
}
float TMobPeriodSet::LastAge() const {
  const TMobPeriod* p = LastStocked();
  return p ? p->GetAgeMonths(ppFinish) : 0;
}
// A mob that is gone before the set ends still gives the end weight of its last stocked period,
// whereas EndLiveWt reads the last period whether or not it holds stock.
float TMobPeriodSet::LastLwt() const {
  const TMobPeriod* p = LastStocked();
  return p ? p->GetEndLiveWt() : 0;
}
float TMobPeriodSet::LastFwt() const {
  const TMobPeriod* p = LastStocked();
  return p ? p->GetEndFleeceWt() : 0;
}

// Searches backwards, so the mating of the latest period that has one wins. The periods do not own
// it, and neither does the caller.
TMating* TMobPeriodSet::Mating() const {
  for (int i = GetCount() - 1; i >= 0; --i)
    if (TMating* mating = GetPeriod(i)->GetMating()) return mating;
  return nullptr;
}

bool TMobPeriodSet::IsPregnant() const {
  // The set's GetAny asks for periods, not for stock as Any does; it guards the use of First and
  // Last below.
  if (!GetAny()) return false;
  // Only the first and last periods are asked, not those between them.
  return First()->GetIsPregnant() || Last()->GetIsPregnant();
}

bool TMobPeriodSet::IsLactating() const {
  if (!GetAny()) return false;
  return First()->GetIsLactating() || Last()->GetIsLactating();
}

void TMobPeriodSet::WriteJSON(TMemoryStream& AStream, const std::string& /*ATag*/, const std::string& AIndent,
                              const std::string& AComma, const std::string& /*ACode*/) const {
  int year = 0;
  int month = 0;
  // With periods the month is that of the start date, whatever the set's code says.
  if (GetAny()) {
    int day = 0;
    DecodeDate(GetStartDate(), year, month, day);
  } else {
    // A month without periods is written from its own code.
    year = GetCode() / 100;
    // The code holds the year times 100 plus the month: 202407 gives year 2024 and month 7.
    month = GetCode() % 100;
  }
  const std::string member = AIndent + "  \"";
  AStream.WriteString(AIndent + "{\r\n");
  AStream.WriteString(member + "MonthCode\": " + std::to_string(year * 100 + month) + ", \r\n");
  AStream.WriteString(member + "Year\": " + std::to_string(year) + ", \r\n");
  AStream.WriteString(member + "Month\": " + std::to_string(month) + ", \r\n");
  AStream.WriteString(member + "Days\": " + std::to_string(GetDays()) + "\r\n");
  // The caller supplies the separator, so it can pass an empty one after the last object of an
  // array.
  AStream.WriteString(AIndent + "}" + AComma + "\r\n");
}
