/*
 * Holds one total for a node's span of days and works out daily means and per-unit figures from it
 * when asked. The static overloads do the arithmetic on a bare values record, and the member
 * functions of the same names supply the node's days and hand them to StepValues. Merging and
 * splitting treat the total as spread evenly over the days, so they depend on GetDays matching the
 * span the total covers. StringByName and ListAllColumns give access to the figures by name.
 */
#include "model/periods/simple_field.h"

#include <stdexcept>

namespace {

// Only an exact zero is caught here; a negative denominator still divides, whereas the getters
// that test for a value above 0 return 0 for it.
float Quotient(double ANumerator, double ADenominator) {
  return ADenominator == 0 ? 0.0f : static_cast<float>(ANumerator / ADenominator);
}

}  // namespace

float TSimpleField::GetDaily() const {
  const double days = GetDays();
  return days > 0 ? static_cast<float>(FTotal / days) : 0.0f;
}

float TSimpleField::GetByCode(char ACode) const { return Quotient(FTotal, GetDenom(ACode)); }

float TSimpleField::GetDailyByCode(char ACode) const {
  // A total of 600 over 30 days with a denominator of 10 gives 600 / 300 = 2. Zero days or a zero
  // denominator makes the product 0, and so the result.
  return Quotient(FTotal, static_cast<double>(GetDays()) * GetDenom(ACode));
}

float TSimpleField::GetByCode1(char ACode, bool ADaily) const {
  return ADaily ? GetDailyByCode(ACode) : GetByCode(ACode);
}

float TSimpleField::GetPer(float ADenom) const { return Quotient(FTotal, ADenom); }

float TSimpleField::GetDailyPer(float ADenom) const {
  return Quotient(FTotal, static_cast<double>(GetDays()) * ADenom);
}

// The area is looked up at this node's own position; PerGrazeArea holds the division so that it
// can also be given an area directly.
float TSimpleField::GetPerGrazeHa() const { return PerGrazeArea(GetGrazeArea(GetPosition())); }

float TSimpleField::PerGrazeArea(double AArea) const { return AArea > 0 ? static_cast<float>(FTotal / AArea) : 0.0f; }

float TSimpleField::GetPerCurrentMilker() const {
  const double count = GetCurrentMilkerCount(GetPosition());
  return count > 0 ? static_cast<float>(FTotal / count) : 0.0f;
}

float TSimpleField::GetDailyPerCurrentMilker() const {
  // One test on the product covers both a node without days and a position without milkers.
  const double d = static_cast<double>(GetDays()) * GetCurrentMilkerCount(GetPosition());
  return d > 0 ? static_cast<float>(FTotal / d) : 0.0f;
}

float TSimpleField::GetPerKelbrim() const {
  const double count = GetKelbrimCount(GetPosition());
  return count > 0 ? static_cast<float>(FTotal / count) : 0.0f;
}

float TSimpleField::GetDailyPerKelbrim() const {
  const double d = static_cast<double>(GetDays()) * GetKelbrimCount(GetPosition());
  return d > 0 ? static_cast<float>(FTotal / d) : 0.0f;
}

double TSimpleField::SplitDays(float ADays) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative days.
  if (!(ADays > 0)) throw std::logic_error("Only a node of at least one day can be split.");
  return ADays;
}

// Adds ADays' worth of the source's daily mean. A source total of 60 over 30 days is 2 a day, so a
// 10-day node gains 20. A source without days adds nothing.
void TSimpleField::AddShare(TValues& AInto, const TValues& ASource, const TAddFromPass& /*APass*/, float ADays,
                            float ASourceDays) {
  // The source's daily value, as its node reads it.
  const double sourceDays = ASourceDays;
  // The mean is rounded to float before it is multiplied, as GetDaily rounds it; multiplying in
  // double throughout could give a slightly different total.
  const float daily = sourceDays > 0 ? static_cast<float>(ASource.Total / sourceDays) : 0.0f;
  AInto.Total = static_cast<float>(static_cast<double>(AInto.Total) + static_cast<double>(daily) * ADays);
}

// The totals are simply summed, with no weighting by days, because each already covers its own
// whole span.
void TSimpleField::AddAdjacent(TValues& AInto, const TValues& ASource) {
  AInto.Total = static_cast<float>(static_cast<double>(AInto.Total) + ASource.Total);
}

// Keeps the share AKeep / ADays of the total: 60 over 30 days cut to 10 days leaves 20. ADays is
// the length before the cut. If SplitDays throws, the total has not been changed.
void TSimpleField::KeepFirst(TValues& AValues, float AKeep, float ADays) {
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AKeep / static_cast<float>(SplitDays(ADays)));
}

void TSimpleField::ScaleBy(TValues& AValues, float AFactor) {
  AValues.Total = static_cast<float>(static_cast<double>(AValues.Total) * AFactor);
}

void TSimpleField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TSimpleField>(ASource);
  // This node's days set how much is taken, and the source's days set its daily mean; swapping the
  // two would scale the share wrongly.
  StepValues(*this,
             [&](TValues& AValues) { AddShare(AValues, source.GetValues(), APass, GetDays(), source.GetDays()); });
}

void TSimpleField::AddAdjacent(const TDataNode& ASource, bool /*AIsFirst*/, bool /*AIsLast*/) {
  const auto& source = SameShape<TSimpleField>(ASource);
  StepValues(*this, [&](TValues& AValues) { AddAdjacent(AValues, source.GetValues()); });
}

void TSimpleField::Clear() { FTotal = 0; }

// Only the total is taken over; the days used by the daily figures remain those of this node.
void TSimpleField::CopyFrom(const TDataNode& ASource) { FTotal = SameShape<TSimpleField>(ASource).FTotal; }

void TSimpleField::KeepFirst(float ADays) {
  // GetDays must still return the full length here, so shorten the node's span only after this
  // call.
  StepValues(*this, [&](TValues& AValues) { KeepFirst(AValues, ADays, GetDays()); });
}

void TSimpleField::KeepLast(float ADays) {
  StepValues(*this, [&](TValues& AValues) { KeepLast(AValues, ADays, GetDays()); });
}

void TSimpleField::ScaleBy(float AFactor) {
  StepValues(*this, [&](TValues& AValues) { ScaleBy(AValues, AFactor); });
}

// Matches the whole path without regard to case, and without a leading dot. An empty path means
// the total, and "mean" is another word for "daily".
bool TSimpleField::StringByName(std::string_view APath, std::string& AOutput) const {
  const std::string word = node_text::Lower(APath);
  float value;
  if (word.empty() || word == "total")
    value = FTotal;
  else if (word == "daily" || word == "mean")
    value = GetDaily();
  else if (word == "dailypertotalha")
    value = GetDailyPerTotalHa();
  else if (word == "dailyperfarmha")
    value = GetDailyPerFarmHa();
  else if (word == "dailypereffectiveha")
    value = GetDailyPerEffectiveHa();
  else if (word == "dailypergrazeha")
    value = GetDailyPerGrazeHa();
  else if (word == "dailyperhead")
    value = GetDailyPerHead();
  else if (word == "dailypermilker")
    value = GetDailyPerMilker();
  else if (word == "dailypermaxmilker")
    value = GetDailyPerMaxMilker();
  else if (word == "dailypernetmilker")
    value = GetDailyPerNetMilker();
  else if (word == "pertotalha")
    value = GetPerTotalHa();
  else if (word == "perfarmha")
    value = GetPerFarmHa();
  else if (word == "pereffectiveha")
    value = GetPerEffectiveHa();
  else if (word == "pergrazeha")
    value = GetPerGrazeHa();
  else if (word == "perhead")
    value = GetPerHead();
  else if (word == "permilker")
    value = GetPerMilker();
  else if (word == "permaxmilker")
    value = GetPerMaxMilker();
  else if (word == "pernetmilker")
    value = GetPerNetMilker();
  else {
    // The message goes into the same output as a value would, with the path in its original case,
    // so callers have to test the result to tell them apart.
    AOutput = std::string(APath) + " not found";
    return false;
  }
  AOutput = FormatValue(value);
  return true;
}

void TSimpleField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                  bool AHelp) const {
  if (AHelp) {
    // Help writes one pattern that stands for the whole family of names, in place of a line for
    // each.
    WriteOnMatch(AFile, APrefix + "[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze}Ha}}]", AFilter);
    return;
  }
  // Each entry, less its dot, has to be a word StringByName accepts, or the list would offer a
  // column that cannot be read. The empty entry lists the bare prefix, which reads as the total.
  static const char* const kWords[] = {"",
                                       ".Daily",
                                       ".Mean",
                                       ".DailyPerTotalHa",
                                       ".DailyPerFarmHa",
                                       ".DailyPerEffectiveHa",
                                       ".DailyPerGrazeHa",
                                       ".DailyPerHead",
                                       ".PerTotalHa",
                                       ".PerFarmHa",
                                       ".PerEffectiveHa",
                                       ".PerGrazeHa",
                                       ".PerHead",
                                       ".Total"};
  for (const char* word : kWords) WriteOnMatch(AFile, APrefix + word, AFilter);
}
