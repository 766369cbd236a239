/*
 * Derives a pasture day's figures from the values stored for it. Series 1 runs forwards, from
 * cover and potential rate through the losses to net growth; series 2 runs backwards, from the
 * fitted closing cover and net growth to the opening cover and potential rate. Of the derived
 * values just the day of the year and the month are cached, so a changed input shows on the next
 * read. Sums are formed in double and rounded to float at each step that has a method.
 */
#include "model/land/farm_day.h"

#include "common/day_number.h"
#include "model/land/growth_multiplier.h"

namespace {

constexpr double kFarmDayStdQuality = 10.8;  // MJ ME/kg DM

// Drops the value to single precision but hands it back as a double.
float FarmDayF(double AValue) { return static_cast<float>(AValue); }

}  // namespace

TFarmDay::TFarmDay(bool AUK, bool AAllowNegPGR) : FUK(AUK), FAllowNegPGR(AAllowNegPGR) {}

// A month of 0 marks the date as not decoded. SetDate resets just the month, so FDayOfYear can be
// stale until this has run and has to be read through GetDayNumber.
void TFarmDay::DecodeDateOnce() const {
  if (FMonth) return;
  int year = 0, month = 0, day = 0;
  DecodeDate(FDate, year, month, day);
  FDayOfYear = static_cast<int16_t>(DayOfYearOf(year, month, day));
  FMonth = static_cast<int8_t>(month);
}

int TFarmDay::GetDayNumber() const {
  DecodeDateOnce();
  return FDayOfYear;
}

int TFarmDay::GetMonth() const {
  DecodeDateOnce();
  return FMonth;
}

float TFarmDay::GetCoverPost1() const { return FarmDayF(static_cast<double>(FCoverPre1) + GetNetGrowth1()); }
// The opening cover is not stored: raising CoverPost2 and NetGrowth2 by the same amount leaves it
// where it was.
float TFarmDay::GetCoverPre2() const { return FarmDayF(static_cast<double>(FCoverPost2) - FNetGrowth2); }
float TFarmDay::GetCoverPre2ME() const { return FarmDayF(static_cast<double>(GetCoverPre2()) * FQualityPre); }
float TFarmDay::GetCoverPost2ME() const { return FarmDayF(static_cast<double>(FCoverPost2) * FQualityPost); }
float TFarmDay::GetDecay2() const { return FarmDayF(static_cast<double>(FDecay2A) + FDecay2B); }

float TFarmDay::GetGrowthMult() const {
  return GrowthMultiplier(FCoverPre1, FarmDayF(static_cast<double>(FCoverPre1) * FGreenPct), GetDayNumber(), FUK);
}

float TFarmDay::GetNetGrowth1() const {
  const float rate = FarmDayF(static_cast<double>(FGrowthRate1) + FNBoost);
  const float grown = ApplyGrowthLosses(rate, FCoverPre1, FarmDayF(static_cast<double>(FCoverPre1) * FGreenPct),
                                        GetDayNumber(), GetMonth(), FUK, FNoLoss);
  return FarmDayF(static_cast<double>(grown) - FDecay1);
}

float TFarmDay::GetGrossGrowth1() const { return FarmDayF(static_cast<double>(GetNetGrowth1()) + FDecay1); }
float TFarmDay::GetGrossGrowth2() const { return FarmDayF(static_cast<double>(FNetGrowth2) + GetDecay2()); }

// Measures the day's change in energy, so a fall in quality counts against growth: going from 2000
// kg at 11 to 2050 kg at 10.8 is 22140 − 22000 = 140 MJ, about 13 standard kg rather than 50.
float TFarmDay::GetNetGrowthStdDM1() const {
  return FarmDayF((static_cast<double>(GetCoverPost1()) * FQualityPost - static_cast<double>(FCoverPre1) * FQualityPre) /
                  kFarmDayStdQuality);
}

float TFarmDay::GetNetGrowthStdDM2() const { return FarmDayF(GetNetGrowthME2() / kFarmDayStdQuality); }

float TFarmDay::GetNetGrowthME2() const {
  return FarmDayF(static_cast<double>(FCoverPost2) * FQualityPost - static_cast<double>(GetCoverPre2()) * FQualityPre);
}

// Undoes the steps of GetNetGrowth1 in reverse. Decay2A is put back before the losses are removed
// and Decay2B after, so Decay2B moves the rate one for one, which TFarmDayList::ApplyCoverEvent
// relies on.
float TFarmDay::GetGrowthRate2() const {
  const float pre = GetCoverPre2();
  const float removed = RemoveGrowthLosses(FarmDayF(static_cast<double>(FNetGrowth2) + FDecay2A), pre,
                                           FarmDayF(static_cast<double>(pre) * FGreenPct), GetDayNumber(), GetMonth(),
                                           FUK, FAllowNegPGR, FNoLoss);
  const float rate = FarmDayF(static_cast<double>(removed) + FDecay2B - FNBoost);
  if (rate < 0 && !FAllowNegPGR) return 0;
  return rate;
}

// Dividing gross growth by the month's factor takes that loss out; what is still short of the
// potential and nitrogen rate is the remaining loss. With a rate of 50, a boost of 10, gross
// growth of 45 and a factor of 0.9 it is 60 − 50 = 10.
float TFarmDay::GetLAILoss1() const {
  return FarmDayF(static_cast<double>(FGrowthRate1) + FNBoost -
                  static_cast<double>(GetGrossGrowth1()) / MonthLossFactor(GetMonth(), FUK));
}

float TFarmDay::GetLAILoss2() const { return LAILoss2With(GetGrowthRate2()); }

float TFarmDay::LAILoss2With(float AGrowthRate2) const {
  return FarmDayF(static_cast<double>(AGrowthRate2) + FNBoost -
                  static_cast<double>(GetGrossGrowth2()) / MonthLossFactor(GetMonth(), FUK));
}

void TFarmDay::AddByCodes(std::span<const TFarmDayCode> ACodes, double* ASums) const {
  // Worked out on first use, so codes that do not read the fitted rate cost nothing extra. The
  // separate flag is needed because 0 is a valid rate.
  float rate2 = 0;
  bool rate2Known = false;
  const auto growthRate2 = [&] {
    if (!rate2Known) rate2 = GetGrowthRate2();
    rate2Known = true;
    return rate2;
  };
  for (size_t c = 0; c < ACodes.size(); ++c) {
    switch (ACodes[c]) {
      case fdcPotGrowth2: ASums[c] += growthRate2(); break;
      case fdcLAILoss2: ASums[c] += LAILoss2With(growthRate2()); break;
      default: ASums[c] += GetByCode(ACodes[c]);
    }
  }
}

float TFarmDay::GetByCode(TFarmDayCode ACode) const {
  switch (ACode) {
    case fdcPotGrowth1: return FGrowthRate1;
    case fdcPotGrowth2: return GetGrowthRate2();
    case fdcNetGrowth1: return GetNetGrowth1();
    case fdcNetGrowth2: return FNetGrowth2;
    case fdcNetGrowthStdDM1: return GetNetGrowthStdDM1();
    case fdcNetGrowthStdDM2: return GetNetGrowthStdDM2();
    case fdcGrossGrowth1: return GetGrossGrowth1();
    case fdcGrossGrowth2: return GetGrossGrowth2();
    case fdcDecay1: return FDecay1;
    case fdcDecay2: return GetDecay2();
    case fdcQualityPost: return FQualityPost;
    case fdcCoverPre2: return GetCoverPre2();
    case fdcCoverPost2: return FCoverPost2;
    case fdcCoverMean2: return FarmDayF((static_cast<double>(GetCoverPre2()) + FCoverPost2) / 2);
    case fdcCoverPre2ME: return GetCoverPre2ME();
    case fdcCoverPost2ME: return GetCoverPost2ME();
    case fdcCoverMean2ME: return FarmDayF((static_cast<double>(GetCoverPre2ME()) + GetCoverPost2ME()) / 2);
    case fdcNetGrowthME2: return GetNetGrowthME2();
    case fdcNBoost: return FNBoost;
    case fdcGrowthMult: return GetGrowthMult();
    case fdcLAILoss2: return GetLAILoss2();
  }
  // Reached for a value outside the enumerators. Having no default label lets a compiler warn when
  // a new code gets no case.
  return 0;
}
