#pragma once

#include <cstdint>
#include <span>

// The quantities a farm day list averages over a range of days; the ordinal is the code that reports ask by.
enum TFarmDayCode : uint8_t {
  fdcPotGrowth1,
  fdcPotGrowth2,
  fdcNetGrowth1,
  fdcNetGrowth2,
  fdcNetGrowthStdDM1,
  fdcNetGrowthStdDM2,
  fdcGrossGrowth1,
  fdcGrossGrowth2,
  fdcDecay1,
  fdcDecay2,
  fdcQualityPost,
  fdcCoverPre2,
  fdcCoverPost2,
  fdcCoverMean2,
  fdcCoverPre2ME,
  fdcCoverPost2ME,
  fdcCoverMean2ME,
  fdcNetGrowthME2,
  fdcNBoost,
  fdcGrowthMult,
  fdcLAILoss2
};

// One simulated day of a pasture model run. Series 1 is what the model computed from its inputs; series 2 is the
// fitted series, equal to series 1 until a measured cover is fitted in, whose potential growth rate (GrowthRate2) is
// worked back from the fitted net growth. Masses kg DM/ha, rates kg DM/ha/day, qualities MJ ME/kg DM. Run-time data:
// never stored, not undoable.
class TFarmDay {
public:
  // GreenPct starts at 1, every other value at 0.
  TFarmDay(bool AUK, bool AAllowNegPGR);

  int32_t GetDate() const { return FDate; }
  // A new date forgets the day of the year and month worked out from the old one.
  void SetDate(int32_t AValue) {
    if (AValue == FDate) return;
    FDate = AValue;
    FMonth = 0;
  }
  float GetGreenPct() const { return FGreenPct; }  // 0-1, of the cover before the day's growth
  void SetGreenPct(float AValue) { FGreenPct = AValue; }
  float GetNBoost() const { return FNBoost; }
  void SetNBoost(float AValue) { FNBoost = AValue; }
  float GetCoverPre1() const { return FCoverPre1; }
  void SetCoverPre1(float AValue) { FCoverPre1 = AValue; }
  float GetCoverPost2() const { return FCoverPost2; }
  void SetCoverPost2(float AValue) { FCoverPost2 = AValue; }
  float GetGrowthRate1() const { return FGrowthRate1; }
  void SetGrowthRate1(float AValue) { FGrowthRate1 = AValue; }
  float GetNetGrowth2() const { return FNetGrowth2; }
  void SetNetGrowth2(float AValue) { FNetGrowth2 = AValue; }
  float GetQualityPre() const { return FQualityPre; }
  void SetQualityPre(float AValue) { FQualityPre = AValue; }
  float GetQualityPost() const { return FQualityPost; }
  void SetQualityPost(float AValue) { FQualityPost = AValue; }
  float GetDecay1() const { return FDecay1; }
  void SetDecay1(float AValue) { FDecay1 = AValue; }
  float GetDecay2A() const { return FDecay2A; }
  void SetDecay2A(float AValue) { FDecay2A = AValue; }
  float GetDecay2B() const { return FDecay2B; }
  void SetDecay2B(float AValue) { FDecay2B = AValue; }
  float GetFittedCover() const { return FFittedCover; }  // 0: not fitted
  void SetFittedCover(float AValue) { FFittedCover = AValue; }
  float GetNoLoss() const { return FNoLoss; }
  void SetNoLoss(float AValue) { FNoLoss = AValue; }
  bool GetHasUserDecay() const { return FHasUserDecay; }
  void SetHasUserDecay(bool AValue) { FHasUserDecay = AValue; }
  bool GetUK() const { return FUK; }
  bool GetAllowNegPGR() const { return FAllowNegPGR; }

  int GetDayNumber() const;  // day of the year of Date
  int GetMonth() const;      // calendar month of Date

  float GetCoverPost1() const;     // CoverPre1 + NetGrowth1
  float GetCoverPre2() const;      // CoverPost2 − NetGrowth2
  float GetCoverPre2ME() const;    // MJ ME/ha
  float GetCoverPost2ME() const;   // MJ ME/ha
  float GetDecay2() const;         // Decay2A + Decay2B
  float GetGrowthMult() const;
  float GetNetGrowth1() const;     // potential and nitrogen growth after losses, less Decay1
  float GetGrossGrowth1() const;
  float GetGrossGrowth2() const;
  float GetNetGrowthStdDM1() const;  // kg standard DM/ha (ME / 10.8)
  float GetNetGrowthStdDM2() const;
  float GetNetGrowthME2() const;     // MJ ME/ha
  // The potential rate worked back from the fitted net growth; 0 when negative unless negatives are allowed.
  float GetGrowthRate2() const;
  float GetLAILoss1() const;
  float GetLAILoss2() const;

  // The day's value of a code.
  float GetByCode(TFarmDayCode ACode) const;
  // Adds the day's value of each code to the sum in its place, as GetByCode gives it; the fitted potential rate, which
  // PotGrowth2 and LAILoss2 both read, is worked out once.
  void AddByCodes(std::span<const TFarmDayCode> ACodes, double* ASums) const;

private:
  float LAILoss2With(float AGrowthRate2) const;
  // Works out FDayOfYear and FMonth from FDate when not yet done for it (the losses ask them several times a day).
  void DecodeDateOnce() const;

  int32_t FDate = 0;
  float FGreenPct = 1;
  float FNBoost = 0;
  float FCoverPre1 = 0;
  float FCoverPost2 = 0;
  float FGrowthRate1 = 0;
  float FNetGrowth2 = 0;
  float FQualityPre = 0;
  float FQualityPost = 0;
  float FDecay1 = 0;
  float FDecay2A = 0;
  float FDecay2B = 0;
  float FFittedCover = 0;
  bool FUK = false;
  bool FAllowNegPGR = false;
  float FNoLoss = 0;
  bool FHasUserDecay = false;
  mutable int16_t FDayOfYear = 0;
  mutable int8_t FMonth = 0;  // 0: not worked out for FDate
};
