/*
 * Does the arithmetic on a green, stem and dead triple, pool by pool or through the total.
 * Intermediate results are taken in double and rounded to float when stored or returned. SetTotal
 * is the one place that rescales to a given total, and SubtractPools relies on it after clamping;
 * WeightedAverage works on a temporary triple, so its operands are unchanged.
 */
#include "model/periods/pools.h"

#include <cmath>

#include "common/number_format.h"
#include "platform/prompt/message_prompt.h"

namespace {

float Scaled(float AValue, double AFactor) { return static_cast<float>(AValue * AFactor); }

// Fixed notation with ADecimals decimals of the value taken to 7 significant digits.
std::string Fixed7(float AValue, int ADecimals) {
  double rounded = AValue;
  // Zero has no finite logarithm, and infinities and NaN cannot be scaled, so these go to the
  // formatter as they are.
  if (rounded != 0 && std::isfinite(rounded)) {
    // The scale leaves seven digits before the point: for 1234.5678 the exponent is 3, the scale
    // 1000, and the result 1234.568.
    const double scale = std::pow(10.0, 6 - std::floor(std::log10(std::fabs(rounded))));
    rounded = std::nearbyint(rounded * scale) / scale;
  }
  const int decimals = ADecimals < 0 ? 0 : ADecimals > 18 ? 18 : ADecimals;
  return FormatPattern(rounded, decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0");
}

}  // namespace

float TPools::GetTotal() const {
  return static_cast<float>(static_cast<double>(FGreen) + FStem + FDead);
}

// With green 6, stem 3 and dead 1, a new total of 20 gives a factor of 2 and pools of 12, 6 and 2.
// The old total is taken before any pool changes, so all three get the same factor.
void TPools::SetTotal(float AValue) {
  const double total = static_cast<double>(FGreen) + FStem + FDead;
  // A total near zero or below has no usable proportions, and dividing by it could give huge
  // factors.
  if (total > 0.000001) {
    const double factor = AValue / total;
    FGreen = Scaled(FGreen, factor);
    FDead = Scaled(FDead, factor);
    FStem = Scaled(FStem, factor);
  } else {
    FGreen = AValue;
    FDead = 0;
    FStem = 0;
  }
}

float TPools::GetNonStem() const { return static_cast<float>(static_cast<double>(FGreen) + FDead); }

float TPools::GetPctGreen() const {
  const double total = GetTotal();
  return total > 0 ? static_cast<float>(FGreen * 100.0 / total) : 0.0f;
}

float TPools::GetPctDead() const {
  const double total = GetTotal();
  return total > 0 ? static_cast<float>(FDead * 100.0 / total) : 0.0f;
}

float TPools::GetPctStem() const {
  const double total = GetTotal();
  return total > 0 ? static_cast<float>(FStem * 100.0 / total) : 0.0f;
}

void TPools::SetPools(float AGreen, float AStem, float ADead) {
  FGreen = AGreen;
  FStem = AStem;
  FDead = ADead;
}

void TPools::Clear() { SetPools(0, 0, 0); }

void TPools::FixNegatives() {
  if (FGreen < 0) FGreen = 0;
  if (FDead < 0) FDead = 0;
  if (FStem < 0) FStem = 0;
}

void TPools::ScaleBy(float AFactor) {
  FGreen = Scaled(FGreen, AFactor);
  FDead = Scaled(FDead, AFactor);
  FStem = Scaled(FStem, AFactor);
}

void TPools::AssignPools(const TPools& APools) { SetPools(APools.FGreen, APools.FStem, APools.FDead); }

// Each result reads only the matching pools of A and B, so either may be this object.
void TPools::AssignProduct(const TPools& A, const TPools& B) {
  FGreen = Scaled(A.FGreen, B.FGreen);
  FDead = Scaled(A.FDead, B.FDead);
  FStem = Scaled(A.FStem, B.FStem);
}

void TPools::MultiplyPools(const TPools& APools) {
  FGreen = Scaled(FGreen, APools.FGreen);
  FDead = Scaled(FDead, APools.FDead);
  FStem = Scaled(FStem, APools.FStem);
}

void TPools::DividePools(const TPools& APools) {
  if (APools.FGreen > 0) FGreen = static_cast<float>(static_cast<double>(FGreen) / APools.FGreen);
  if (APools.FDead > 0) FDead = static_cast<float>(static_cast<double>(FDead) / APools.FDead);
  if (APools.FStem > 0) FStem = static_cast<float>(static_cast<double>(FStem) / APools.FStem);
}

void TPools::SubtractPools(const TPools& APools) {
  // Both totals are read before the pools change, because the clamp would otherwise alter the
  // difference to be kept.
  const double total = GetTotal();
  const double other = APools.GetTotal();
  FGreen = static_cast<float>(static_cast<double>(FGreen) - APools.FGreen);
  FDead = static_cast<float>(static_cast<double>(FDead) - APools.FDead);
  FStem = static_cast<float>(static_cast<double>(FStem) - APools.FStem);
  FixNegatives();
  // Clamping adds back what a pool lacked, and this takes it from the others. Green 5, stem 3,
  // dead 2 less green 1, stem 4, dead 1 gives 4, -1, 1, clamped to 4, 0, 1; rescaling from 5 to
  // the wanted 4 leaves 3.2, 0 and 0.8.
  SetTotal(static_cast<float>(total - other));
}

// Values of green 10 and dead 6 over masses of 3 and 1 give (30 + 6) / 4 = 9. A sum of products
// that is not positive also gives 0.
float TPools::WeightedAverage(const TPools& AMass) const {
  TPools products;
  products.AssignProduct(*this, AMass);
  const double total = products.GetTotal();
  const double mass = AMass.GetTotal();
  return total > 0 && mass != 0 ? static_cast<float>(total / mass) : 0.0f;
}

std::string TPools::DebugText(int ADecimals) const {
  return " Green " + Fixed7(FGreen, ADecimals) + " Stem " + Fixed7(FStem, ADecimals) + " Dead  " +
         Fixed7(FDead, ADecimals);
}

void TPools::Debug(int ADecimals) const {
  GetMessagePrompt().Show(DebugText(ADecimals), TPromptKind::Information, {TPromptButton::OK});
}
