/*
 * Turns a mob's feed and production into methane and nitrous oxide. Feed eaten leads two ways:
 * through digestibility to faecal dry matter and manure methane, and through the diet's nitrogen
 * content, less what the animals retain, to excreted nitrogen. Both are split between pasture and,
 * for dairy, the effluent pond, and pasture nitrogen again into urine and dung. The getters call
 * one another afresh, so inputs may change between reads and no order of calls is needed.
 * Intermediate results pass through 32-bit floats, so regrouping the arithmetic can change the
 * last digits.
 */
#include "analysis/ghg_stock.h"

#include <cmath>
#include <stdexcept>

#include "model/stock/single_precision.h"

namespace ghg_stock_factors {

// With 44/28 already included, these multiply kilograms of nitrogen and give kilograms of nitrous
// oxide: 100 kg of nitrogen × kDirect is about 1.571 kg.
constexpr double kDirect = 0.015714285714285715;          // 0.01 × 44/28
constexpr double kDungDirect = 0.003928571428571429;      // 0.0025 × 44/28
constexpr double kOrganicDirect = 0.025535714285714287;   // 0.01625 × 44/28
constexpr double kVolatilisation = 0.0015714285714285715;  // 0.001 × 44/28
constexpr double kLeaching = 0.000825;                     // 0.07 × 0.0075 × 44/28
constexpr double kLagoonVolatilisation = 0.0055;
constexpr double kEffluentShare = 0.073;  // of a dairy herd's faeces and excreted nitrogen

// Digestibility by calendar month: sheep, beef and dairy; deer of the 1900s; deer from 2000.
constexpr float kDigestibility[3][12] = {
    {0.681f, 0.681f, 0.661f, 0.661f, 0.661f, 0.738f, 0.738f, 0.738f, 0.777f, 0.777f, 0.777f, 0.681f},
    {0.718f, 0.706f, 0.699f, 0.719f, 0.731f, 0.768f, 0.783f, 0.764f, 0.783f, 0.79f, 0.781f, 0.707f},
    {0.689f, 0.687f, 0.669f, 0.674f, 0.676f, 0.744f, 0.748f, 0.744f, 0.778f, 0.78f, 0.778f, 0.687f},
};

}  // namespace ghg_stock_factors

using namespace ghg_stock_factors;

void TGHGStock::Clear() {
  FN2OAnaerobic.Clear();
  FN2OUrine.Clear();
  FN2ODung.Clear();
  FN2OOrganic.Clear();
}

// Deer alone depend on the year, which is checked before the month: 1999 reads the second row of
// the table and 2000 the third.
float TGHGStock::GetDigestibility() const {
  int table = 0;
  if (Species == spDeer) {
    if (Year < 1900 || Year >= 2100) throw std::runtime_error("invalid year");
    table = Year < 2000 ? 1 : 2;
  }
  // Keeps Month - 1 within the 12 columns of the table.
  if (Month < 1 || Month > 12) throw std::runtime_error("invalid month");
  return kDigestibility[table][Month - 1];
}

float TGHGStock::GetMethaneConversionRate() const {
  switch (Species) {
    case spSheep: return IsLamb ? 11.705f : 21.977f;
    case spBeef: return 21.6f;
    case spDeer: return 21.25f;
    case spDairy: return 21.6f;
  }
  return 0;
}

float TGHGStock::GetSheepDMIntakeExponent() const { return IsLamb ? 0.734f : 0.765f; }

float TGHGStock::GetSheepDMFeedFactor() const {
  if (!IsLamb) return 1;
  // Energy per kg of dry matter. With nothing eaten, 10.8 stands in, which avoids dividing by zero
  // and gives a factor of exp(0.54), about 1.716.
  const double q = DMEaten > 0 ? static_cast<double>(MEEaten) / DMEaten : 10.8;
  return Single(std::exp(0.05 * q));
}

// Sheep methane is not proportional to feed: the intake per head and day is raised to a power
// below 1, then multiplied back by days and head. For 100 adult sheep eating 3000 kg in 30 days
// the intake is 1 kg, giving 21.977 / 1000 × 3000, about 65.9 kg. The other species use rate ×
// feed directly.
float TGHGStock::GetCH4Enteric() const {
  const double rate = GetMethaneConversionRate();
  if (Species != spSheep) return Single(rate / 1000 * DMEaten);
  const double headDays = static_cast<double>(Days) * HeadCount;
  // No days or no head would otherwise divide by zero below.
  if (headDays == 0) return 0;
  const double perHeadDay = DMEaten / headDays;
  const double intake = std::pow(perHeadDay, static_cast<double>(GetSheepDMIntakeExponent()));
  return Single(rate / 1000 * GetSheepDMFeedFactor() * intake * Days * HeadCount);
}

float TGHGStock::GetFaecalDM() const { return Single(DMEaten * (1 - static_cast<double>(GetDigestibility()))); }

float TGHGStock::GetFaecalDMLagoon() const {
  return Species == spDairy ? Single(GetFaecalDM() * kEffluentShare) : 0.0f;
}

// Taken as the remainder, so the two parts make up the whole: a dairy herd eating 1000 kg in
// January leaves 319 kg of faecal dry matter, 23.287 to the pond and 295.713 to pasture.
float TGHGStock::GetFaecalDMPasture() const {
  return Single(static_cast<double>(GetFaecalDM()) - GetFaecalDMLagoon());
}

float TGHGStock::GetManureCH4Factor() const {
  switch (Species) {
    case spSheep: return 0.000691f;
    case spBeef: return 0.00098198f;
    case spDeer: return 0.000914788f;
    case spDairy: return 0.00098198f;
  }
  return 0;
}

float TGHGStock::GetCH4Manure() const {
  return Single(static_cast<double>(GetFaecalDMPasture()) * GetManureCH4Factor());
}

// The product starts with a double and runs left to right; the four whole numbers multiplied first
// would overflow an int. Each is its factor × 10000, hence the division by 1e16.
float TGHGStock::GetCH4Anaerobic() const {
  // The pond's factors (0.92 × 0.24 × 0.74 × 0.67) applied as whole numbers and scaled back in single precision.
  const float scaled = Single(static_cast<double>(GetFaecalDMLagoon()) * 9200 * 2400 * 7400 * 6700);
  return scaled / 1e16f;
}

float TGHGStock::GetCH4Total() const {
  return Single(static_cast<double>(GetCH4Enteric()) + GetCH4Manure() + GetCH4Anaerobic());
}

float TGHGStock::GetFeedNitrogen() const {
  switch (Species) {
    case spDeer: return 0.0307f;
    case spDairy: return 0.037f;
    default: return 0.03f;
  }
}

float TGHGStock::GetNIntake() const {
  // The diet's nitrogen content as a double constant, not the 32-bit FeedNitrogen.
  const double content = Species == spDeer ? 0.0307 : Species == spDairy ? 0.037 : 0.03;
  return Single(DMEaten * content);
}

// Sheep keep the initial 0.026.
float TGHGStock::GetNRetainedLWG() const {
  double factor = 0.026;
  if (Species == spBeef || Species == spDairy) factor = 0.0326;
  if (Species == spDeer) factor = 0.0371;
  return Single(LWGain * factor);
}

float TGHGStock::GetNRetainedProduct() const {
  switch (Species) {
    case spSheep: return Single(FWGain * 0.134);
    case spDeer: return Single(VWGain * 0.09);
    // Milk protein over 6.25 is its nitrogen: 62.5 kg holds 10 kg.
    case spDairy: return Single(MilkProtein / 6.25);
    case spBeef: return 0;
  }
  return 0;
}

// Sheep eating 1000 kg take in 30 kg of nitrogen; 100 kg of gain retains 2.6 and 20 kg of fleece
// 2.68, leaving 24.72. When more is retained than eaten the result is 0, not negative.
float TGHGStock::GetNExcreted() const {
  const double n = static_cast<double>(GetNIntake()) - GetNRetainedLWG() - GetNRetainedProduct();
  return n < 0 ? 0.0f : Single(n);
}

float TGHGStock::GetNExcretedLagoon() const {
  return Species == spDairy ? Single(GetNExcreted() * kEffluentShare) : 0.0f;
}

float TGHGStock::GetNExcretedPasture() const {
  return Single(static_cast<double>(GetNExcreted()) - GetNExcretedLagoon());
}

// The urine share rises with the diet's nitrogen content: 0.03 × 10.5 + 0.34 = 0.655 for sheep and
// beef, 0.7285 for dairy.
double TGHGStock::UrineN() const {
  return static_cast<double>(GetNExcretedPasture()) * (static_cast<double>(GetFeedNitrogen()) * 10.5 + 0.34);
}

float TGHGStock::GetNExcretedUrine() const { return Single(UrineN()); }

float TGHGStock::GetNExcretedDung() const {
  const double dung = static_cast<double>(GetNExcretedPasture()) - GetNExcretedUrine();
  return dung < 0 ? 0.0f : Single(dung);
}

// Starts from the unrounded UrineN, not the 32-bit GetNExcretedUrine.
TN2O& TGHGStock::GetN2OUrine() {
  const double urine = UrineN();
  FN2OUrine.Direct = Single(urine * kDirect);
  FN2OUrine.Volatilisation = Single(urine * kVolatilisation);
  FN2OUrine.Leaching = Single(urine * kLeaching);
  return FN2OUrine;
}

TN2O& TGHGStock::GetN2ODung() {
  // Not bounded below, unlike NExcretedDung.
  const double dung = static_cast<double>(GetNExcretedPasture()) - UrineN();
  FN2ODung.Direct = Single(dung * kDungDirect);
  FN2ODung.Volatilisation = Single(dung * kVolatilisation);
  FN2ODung.Leaching = Single(dung * kLeaching);
  return FN2ODung;
}

TN2O& TGHGStock::GetN2OAnaerobic() {
  FN2OAnaerobic.Direct = 0;
  FN2OAnaerobic.Volatilisation = Single(GetNExcretedLagoon() * kLagoonVolatilisation);
  FN2OAnaerobic.Leaching = 0;
  return FN2OAnaerobic;
}

TN2O& TGHGStock::GetN2OOrganic() {
  const double lagoon = GetNExcretedLagoon();
  FN2OOrganic.Direct = Single(lagoon * kOrganicDirect);
  FN2OOrganic.Volatilisation = Single(lagoon * kVolatilisation);
  FN2OOrganic.Leaching = Single(lagoon * kLeaching);
  return FN2OOrganic;
}

// Each call below fills a different member, so the four references stay distinct. The returned
// FN2OTotal is rewritten by the next call; copy it to keep a result.
TN2O& TGHGStock::GetN2OTotal() {
  const TN2O& anaerobic = GetN2OAnaerobic();
  const TN2O& urine = GetN2OUrine();
  const TN2O& dung = GetN2ODung();
  const TN2O& organic = GetN2OOrganic();
  FN2OTotal.Direct = Single(static_cast<double>(anaerobic.Direct) + urine.Direct + dung.Direct + organic.Direct);
  FN2OTotal.Volatilisation = Single(static_cast<double>(anaerobic.Volatilisation) + urine.Volatilisation +
                               dung.Volatilisation + organic.Volatilisation);
  FN2OTotal.Leaching =
      Single(static_cast<double>(anaerobic.Leaching) + urine.Leaching + dung.Leaching + organic.Leaching);
  return FN2OTotal;
}
