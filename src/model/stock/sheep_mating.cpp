/*
 * Turns a mating's records into lamb weights, weaning fleece, birth spread and the energy a ewe
 * needs for pregnancy, milk and her lambs' grazing. The mate record's pregnancy percentage and ewe
 * weight give the birth weight, which feeds the conceptus weight and the pregnancy energy. The
 * energy methods return 0 outside pregnancy or lactation before they choose a formula path. On the
 * milk-yield path one milk curve serves both the ewe's milk energy and the lambs' need, and
 * reading that need can rewrite the mating's growth rates.
 */
#include "model/stock/sheep_mating.h"

#include <algorithm>
#include <cmath>

#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/stock/aus_model_sheep.h"
#include "model/stock/breed_object.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/single_precision.h"

TSheepMating::TSheepMating(TUndoObject* AParent)
    : TMating(AParent), FAusModel(std::make_unique<TAusModelSheep>()) {
  // Only a farm outside the UK has its sire breed set here; a UK farm keeps the one the mate
  // record starts with.
  const bool uk = OnUKFarm(this);
  if (!uk) GetMate().GetSireBreed().SetBreed(brRomney);
  SetLactDays(90);
  const int month = uk ? 10 : 4;
  SetMateDate(EncodeDate(CreationYear(month), month, 16));
}

// Defined here because the unique_ptr needs the complete TAusModelSheep, which the header only
// forward-declares.
TSheepMating::~TSheepMating() = default;

float TSheepMating::GetBirthWt() {
  // Each point above 100 % counts as a ewe with twins. At 150 %, 50 ewes bear 50 singles and 50
  // bear 100 twins, so 33.3 % of lambs are singles. A 60 kg ewe gives w = 5.3 kg; with multiples
  // at 0.86 of that, the mean is about 4.81 kg.
  const double x = std::clamp(static_cast<double>(GetMate().GetPregPct()) - 100, 0.0, 100.0);
  const double singles = (100 - x) * 100 / ((100 - x) + 2 * x);
  const double multiples = 100 - singles;
  const double w = std::clamp(static_cast<double>(GetMate().GetMateWt()) * 0.065 + 1.4, 3.8, 6.0);
  return Single(singles * w / 100 + multiples * (0.86 * w) / 100);
}

float TSheepMating::GetConceptusWt(double ADate) {
  if (!GetIsPregnant(ADate - 1)) return 0;
  const int t = GetDaysSinceMating(ADate);
  // On mating day the curve would already give 0.06 * (birth weight - 1) kg, so days below 1 are
  // held at 0.
  const double c = t < 1 ? 0 : GetBirthWt() * std::exp(0.0216 * t) * 0.06 - 0.06;
  return Single(c * GetMate().GetPregPct() / 100);
}

float TSheepMating::PregPctForEnergy() const {
  const float pct = GetMate().GetPregPct();
  return pct > 200 ? 250.0f : pct;
}

float TSheepMating::GetMEPreg(double ADate, float /*APregPct*/) {
  if (!GetIsPregnant(ADate)) return 0;
  // The farm's requirement model takes precedence over the settings key; the basic formula runs
  // when neither applies.
  if (UseAusModel()) {
    // The ewe's own weights and litter, not the model's creation values.
    FAusModel->SetBodyWt(GetMate().GetMateWt());
    FAusModel->SetMatureWt(GetMate().GetMatureWt());
    FAusModel->SetOffspringNumber(PregPctForEnergy() / 100);
    FAusModel->SetDaysSinceMating(static_cast<float>(GetDaysSinceMating(ADate)));
    return FAusModel->MEPreg();
  }
  if (GetPersist().GetAsBool("AusModel")) return AltPregnancyME(ADate);
  const double t = GetDaysSinceMating(ADate);
  if (t <= 0) return 0;
  // With a 5 kg birth weight, day 100 and 120 %: (3 - 0.16) * 1.2 = 3.41 MJ.
  return Single((GetBirthWt() * 0.00006 * t * t - 0.0016 * t) * PregPctForEnergy() / 100);
}

float TSheepMating::GetMELact(double ADate, float ABodyMEPerHead, float /*ALactPct*/) {
  if (!GetIsLactating(ADate)) return 0;
  if (GetPersist().GetAsBool("AusModel")) return AltLactationME(ADate);
  const int n = GetDaysSinceBirth(ADate);
  const double best = GetWean().GetWeanPctBest();
  const double p = std::max(best, 100.0);
  const double body = ABodyMEPerHead;
  // The energy rises with the weaning percentage and body energy. Best 80 % and body 8 MJ give p =
  // 100 and g = 8.25, above the early floor of 7.5 and below the cap of 16; the last step scales
  // it to 6.6. The floor stays under the cap for any p here, so their order is harmless.
  double g = std::max(0.0, (p - 100) / 10 + 2.5 * body - 3.75 - body);
  if (n < 45 && p * 0.035 + 4 > g) g = p * 0.035 + 4;
  g = std::min(g, p * 0.08 + 8);
  if (best < 100) g = g * best / 100;
  return Single(g);
}

float TSheepMating::GetMEOffspring(double ADate) {
  if (!GetIsLactating(ADate) || !GetPersist().GetAsBool("AusModel")) return 0;
  return AltOffspringME(ADate);
}

int TSheepMating::GetModelBirthSpreadDaysAt(double AMateDate) const {
  const double mate = AMateDate;
  if (mate == FSpreadMateDate) return FSpreadDays;
  int year = 0, month = 0, day = 0;
  DecodeDate(mate, year, month, day);
  // Days since 1 January, held to 50..110, so the spread runs from 32 days down to 10. A mating on
  // 16 April of a common year has n = 105 and a spread of 11 days.
  const double n = std::clamp(std::trunc(mate - EncodeDate(year, 1, 1)), 50.0, 110.0);
  FSpreadDays = static_cast<int>(std::nearbyint(84 * std::pow(10.0, -0.0085 * n)));
  FSpreadMateDate = mate;
  return FSpreadDays;
}

float TSheepMating::WeanFleece(float AWeanWt) {
  // 90 days and 28 kg give 0.37 - 0.75 + 1.148 = 0.77 kg; very light lambs would go negative,
  // hence the floor at 0.
  const double fleece = GetLactDays() / 30.4 * 0.125 - 0.75 + 0.041 * AWeanWt;
  return Single(std::max(0.0, fleece));
}

float TSheepMating::GetWeanFleeceFemale() { return WeanFleece(GetWean().GetWtFemale()); }

float TSheepMating::GetWeanFleeceMale() { return WeanFleece(GetWean().GetWtMale()); }

float TSheepMating::ModelWeanWt() {
  const double scale = (GetMate().GetMatureWt() / 80.0 - 1) * 0.62 + 1;
  const double lactPct = LactPct();
  double w = 20;
  if (lactPct > 0) {
    const double days = GetLactDays();
    const double p = std::max(lactPct, 100.0);
    // A 60 kg dam, 90 days and 150 % give 27.1 kg, of which the litter term takes 2.3.
    w = 0.52 * WeanDamWt() + 0.332 * days - 0.001004 * days * days - 23.5 - (p - 100) * 7 / p;
  }
  // The 10 kg floor applies before scaling, so a 60 kg mature weight (scale 0.845) can still
  // return 8.45 kg.
  return Single(std::max(w, 10.0) * scale);
}

void TSheepMating::SetBirthDate(double ADate) {
  for (int pass = 0; pass < 6; ++pass) {
    // Each pass uses the spread belonging to the mate date the previous pass left; if no pass
    // matches, the last date stands.
    SetMateDate(ADate - GetGestationDays() - GetBirthSpreadDays());
    if (std::trunc(GetBirthDate()) == std::trunc(ADate)) break;
  }
}

// The milk-yield path.

float TSheepMating::MilkYield(int ADays) const {
  const double f = std::min(GetMate().GetPregPct() / 100.0, 2.5);
  const int level = GetPersist().GetAsInt("MilkProd");
  const double a = level == 1 ? 0.1 : level == 2 ? 0.2 : 0;
  // Counting from 1 keeps the logarithm defined on the day of birth.
  const double n1 = ADays + 1.0;
  // The MilkProd bonus vanishes at 100 % because of (f - 1): at 150 % and level 2 it is a factor
  // of 1.12.
  return Single(1.01 * std::exp(0.41 * std::log(n1) - 0.0287 * n1) * 1.4 * (1 - std::exp(-1.26 * f)) *
                (1 + a * 3 * (f - 1) / (f + 1)));
}

float TSheepMating::AltPregnancyME(double ADate) {
  const double t = GetDaysSinceMating(ADate);
  const double decay = std::exp(-0.00643 * t);
  // x follows a Gompertz curve; x * 0.0737 * decay below is its rise per day, so changing a
  // constant here means changing 0.0737 too.
  const double x = std::pow(10.0, 3.32 - 4.984783 * decay);
  return Single((GetBirthWt() * PregPctForEnergy() / 100) * 0.25 * (x * 0.0737 * decay) / 0.13);
}

float TSheepMating::AltLactationME(double ADate) {
  const double kl = GetPersist().GetAsFloat("Kl");
  if (!(kl > 0)) return 0;
  const int n = GetDaysSinceBirth(ADate);
  return Single((0.0025 * n + 4.827) * MilkYield(n) / kl);
}

float TSheepMating::AltOffspringME(double ADate) {
  TTovrelPersist& persist = GetPersist();
  const double km = persist.GetAsFloat("Km");
  const double matureWt = persist.GetAsFloat("MatWt") * 1.2;
  if (!(km > 0) || !(matureWt > 0)) return 0;
  const int n = GetDaysSinceBirth(ADate);
  const double lambWt = std::max(0.0f, GetOffspringWt(ADate));
  const int steepness = persist.GetAsInt("Steepness");
  const double slope = steepness == 1 ? 1.5 : steepness == 2 ? 2 : 1;
  const double pregShare = GetMate().GetPregPct() / 100.0;
  const double years = std::min(n / 365.0, 3.0);
  const double maintenance = 0.26 * std::pow(lambWt, 0.75) * std::exp(-0.03 * years) * 1.07 / km;
  const double milk = (0.0025 * n + 4.827) * 0.8 * MilkYield(n);
  const double maturity = std::min(lambWt / matureWt, 1.0);
  // The lambs' energy need per ewe at growth rate ARate, less the milk energy; a positive result
  // must come from pasture.
  const auto deficit = [&](double ARate) {
    const double a = ARate * 0.92 / (4 * std::pow(matureWt, 0.75)) - 1;
    const double v = a + (20.3 - a) / (1 + std::exp(-6 * (maturity - 0.4))) + 6.7;
    double gain = ARate * v * 0.92;
    if (ARate < 0) gain *= 0.8;
    const double grazing = ((maintenance + gain) / 10.8 * 0.01 + slope * 0.05 / 4.5) * lambWt / km;
    const double heat = 0.09 * (maintenance + gain);
    return (maintenance + grazing + heat + gain) * pregShare - milk;
  };
  double f = deficit(n < 14 ? EarlyLWG : LateLWG);
  if (n < 14 && f > 0) {
    // The lambs cannot take more from pasture than their milk leaves them to find: slow their early growth.
    while (f > 0 && EarlyLWG > 0) {
      const float lower = EarlyLWG - 0.001f;
      if (!(lower < EarlyLWG)) break;  // a value too large to step down would never end
      EarlyLWG = lower;
      f = deficit(EarlyLWG);
    }
    const double earlyWt = GetBirthWt() + 14.0 * EarlyLWG;
    const int days = GetLactDays();
    // Keeps the mean weaning weight on target after the early slowdown. Birth 5 kg and 0.2 kg a
    // day reach 7.8 kg at day 14; 28 kg at day 90 then needs 20.2 / 76 = 0.266 kg a day. Weaning
    // by day 14 leaves no days to divide by.
    LateLWG = days <= 14 ? 0 : Single((GetWean().GetWtMean() - earlyWt) / (days - 14));
  }
  return Single(std::max(0.0, f));
}
