/*
 * Keeps a sum per grazed hectare beside the simple field's Total. Reads through GetPerGrazeHa1 or
 * PerGrazeHa1Within refresh a single period's stored value first, while a set's comes back as
 * stored. The combination methods let the base class handle Total and then update the stored
 * value, so the order of the two steps matters wherever the refresh depends on Total.
 */
#include "model/periods/simple_field1.h"

#include <cassert>
#include <cmath>

namespace {

// NaN counts as equal to NaN here, which == denies; an area that is NaN both ways would otherwise
// trip the assert that uses this.
[[maybe_unused]] bool SameArea(float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); }

}  // namespace

float TSimpleField1::GetPerGrazeHa1() const {
  // A const read still writes the mutable store, so for a single period a value put in by
  // SetStoredPerGrazeHa1 lasts only until the next such read.
  if (GetIsSinglePeriod()) FPerGrazeHa1 = GetPerGrazeHa();
  return FPerGrazeHa1;
}

float TSimpleField1::GetDailyPerGrazeHa1() const {
  const double days = GetDays();
  return days > 0 ? static_cast<float>(GetPerGrazeHa1() / days) : 0.0f;
}

float TSimpleField1::GetByDenom(int AIndex) const {
  switch (AIndex) {
    case 0:
      return GetTotal();
    case 1:
      return GetPerGrazeHa();
    case 2:
      return GetPerGrazeHa1();
    case 3:
      return GetPerFarmHa();
    default:
      return 0;
  }
}

float TSimpleField1::GetDailyByDenom(int AIndex) const {
  switch (AIndex) {
    case 0:
      return GetDaily();
    case 1:
      return GetDailyPerGrazeHa();
    case 2:
      return GetDailyPerGrazeHa1();
    case 3:
      return GetDailyPerFarmHa();
    default:
      return 0;
  }
}

float TSimpleField1::PerGrazeHa1Within(const TDataNode& AAreas) const {
  if (GetIsSinglePeriod()) {
    // AAreas answers in place of this node's own lookup, so a node that keeps its area, as
    // TStockData does, works it out once for the fields below it. The assert holds the two answers
    // equal.
    const float area = AAreas.GetGrazeArea(GetPosition());
    assert(SameArea(area, GetGrazeArea(GetPosition())));
    FPerGrazeHa1 = PerGrazeArea(area);
  }
  return FPerGrazeHa1;
}

float TSimpleField1::DailyPerGrazeHa1Within(const TDataNode& AAreas) const {
  const double days = GetDays();
  return days > 0 ? static_cast<float>(PerGrazeHa1Within(AAreas) / days) : 0.0f;
}

void TSimpleField1::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TSimpleField1>(ASource);
  TSimpleField::AddShare(ASource, APass);
  // The source gives its daily rate times this node's days. For a set holding 5, with 4 days, a
  // source set of 30 over 10 days adds 3 * 4, giving 17.
  FPerGrazeHa1 = static_cast<float>(static_cast<double>(PerGrazeHa1Within(*APass.ReceiverAreas)) +
                                    static_cast<double>(source.DailyPerGrazeHa1Within(*APass.SourceAreas)) * GetDays());
}

void TSimpleField1::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TSimpleField1>(ASource);
  TSimpleField::AddAdjacent(ASource, AIsFirst, AIsLast);
  // Adds quotients, not amounts: 300 on 10 ha and then 300 on 20 ha give 30 + 15 = 45, whatever
  // area the joined period has.
  FPerGrazeHa1 = static_cast<float>(static_cast<double>(GetPerGrazeHa1()) + source.GetPerGrazeHa1());
}

void TSimpleField1::Clear() {
  TSimpleField::Clear();
  FPerGrazeHa1 = 0;
}

void TSimpleField1::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TSimpleField1>(ASource);
  TSimpleField::CopyFrom(ASource);
  FPerGrazeHa1 = source.GetPerGrazeHa1();
}

void TSimpleField1::KeepFirst(float ADays) {
  // Read before the base call changes Total: a single period recomputes this value from Total, so
  // a later read would be cut down twice. Keeping 4 of 10 days turns 30 into 12.
  const double perGrazeHa1 = GetPerGrazeHa1();
  const double days = DaysForSplit();
  TSimpleField::KeepFirst(ADays);
  FPerGrazeHa1 = static_cast<float>(perGrazeHa1 * ADays / days);
}

void TSimpleField1::KeepLast(float ADays) {
  const double perGrazeHa1 = GetPerGrazeHa1();
  const double days = DaysForSplit();
  TSimpleField::KeepLast(ADays);
  FPerGrazeHa1 = static_cast<float>(perGrazeHa1 * ADays / days);
}

void TSimpleField1::ScaleBy(float AFactor) {
  TSimpleField::ScaleBy(AFactor);
  // Scales the stored value directly, since a refreshing read after the base call would already
  // include AFactor.
  FPerGrazeHa1 = static_cast<float>(static_cast<double>(FPerGrazeHa1) * AFactor);
}

bool TSimpleField1::StringByName(std::string_view APath, std::string& AOutput) const {
  if (TSimpleField::StringByName(APath, AOutput)) return true;
  if (APath == "PerUWGrazeHa") {
    AOutput = FormatValue(FPerGrazeHa1);
    return true;
  }
  return false;
}

void TSimpleField1::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                   bool AHelp) const {
  if (AHelp) {
    // This one pattern stands for the base class's words as well, so the base listing is not
    // called for help.
    WriteOnMatch(AFile, APrefix + "[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze|UWGraze}Ha}}]",
                 AFilter);
    return;
  }
  TSimpleField::ListAllColumns(AFile, APrefix, AFilter, false);
  WriteOnMatch(AFile, APrefix + ".PerUWGrazeHa", AFilter);
}
