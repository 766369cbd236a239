#pragma once

#include <cmath>
#include <cstdint>

// The index of the last step dated on or before ADay among indices AFirst..ALast of a date-ordered series, or -1.
// ADateAt(i) gives the day of step i; ACount is the number of steps. AFirst below 0 counts as 0; AFirst or ALast past
// the last index count as the last index. An interpolation search narrows the span while it holds more than five
// steps, then a backward scan finishes. Steps out of order (a series read from a text that was not sorted) give some
// index of the span or -1, never a fault.
template <class TDateAt>
int FindStepOnOrBefore(int ACount, const TDateAt& ADateAt, int32_t ADay, int AFirst, int ALast) {
  if (ACount <= 0 || ALast < 0) return -1;
  int i1 = AFirst < 0 ? 0 : AFirst;
  int i2 = ALast;
  if (i1 > ACount - 1) i1 = ACount - 1;
  if (i2 > ACount - 1) i2 = ACount - 1;
  int64_t e = ADateAt(i1);
  if (e == ADay) return i1;
  if (e > ADay) return -1;
  int64_t f = ADateAt(i2);
  if (f <= ADay) return i2;
  while (i2 - i1 > 5) {
    // The product is taken in 64 bits: day spans times index spans overflow 32 bits.
    const double guess =
        static_cast<double>(static_cast<int64_t>(i2 - i1) * (ADay - e)) / static_cast<double>(f - e);
    int g = i1 + 1;
    if (std::isfinite(guess)) {
      const double rounded = std::nearbyint(guess);
      if (rounded >= static_cast<double>(i2 - i1 - 1))
        g = i2 - 1;
      else if (rounded > 1)
        g = i1 + static_cast<int>(rounded);
    }
    const int64_t at = ADateAt(g);
    if (at == ADay) return g;
    if (at < ADay) {
      i1 = g;
      e = at;
    } else {
      i2 = g;
      f = at;
    }
  }
  for (int i = i2; i >= i1; --i)
    if (ADateAt(i) <= ADay) return i;
  return -1;
}
