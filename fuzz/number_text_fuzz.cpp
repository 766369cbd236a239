// Number texts as the number field reads what was typed: any text reads as a finite single (0 when it does not
// convert), and the text written for a value, at any number of decimals, reads back as that value to within its
// rounding (half a unit of the last decimal, or of the seventh significant digit) and the single's own precision.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(number_text)(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int decimals = data[0] % 10;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const float value = ReadFixed7(text);
  if (!std::isfinite(value)) std::abort();
  const std::string written = FormatFixed7(value, decimals);
  const float back = ReadFixed7(written);
  // The written text is rounded once, to within half a unit of its last digit; reading it back as a single adds up
  // to half a unit in the last place of the single (".583665" at five decimals writes "0.58367", whose nearest single
  // lies 2e-8 above it).
  const double tolerance = std::max(0.5 * std::pow(10.0, -decimals), std::fabs(value) * 1e-6) * 1.0001 +
                           std::fabs(static_cast<double>(back)) * std::numeric_limits<float>::epsilon() + 1e-30;
  if (!(std::fabs(static_cast<double>(back) - value) <= tolerance)) std::abort();
  return 0;
}
