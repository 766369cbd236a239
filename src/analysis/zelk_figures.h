#pragma once

#include <cstdint>
#include <string>

class TPlan;

// The quantities behind the ZELK KPI cards of one plan over its calendar's display range. Amounts are dollars,
// weights kg, areas ha; sums are single precision, each addition and product formed in double; head counts are
// whole numbers.
struct TZelkFigures {
  // What the matings weaned in the range and the enterprises of one species add up.
  struct TSpeciesFigures {
    float LiveWtGain = 0;  // the enterprises' production trees' live-weight gain, kg
    float MeanHead = 0;    // the enterprises' daily mean head on the farm
    int32_t Mated = 0;     // dams mated, as counted at weaning
    float MateWt = 0;      // Σ dams mated at weaning × mating weight, kg
    int32_t Weaned = 0;
    float WeanWt = 0;      // Σ weaned × mean weaning weight, kg
    // Sheep only.
    int32_t TailMated = 0;  // ewes mated, as counted at tailing
    int32_t Tailed = 0;
    int32_t Scanned = 0;    // Σ ewes mated at weaning × scanning % ÷ 100, each mating's taken to the nearest integer
  };

  double Start = 0;  // first and last day of the display range
  double End = 0;
  int32_t Days = 0;  // End − Start + 1
  std::string Range;  // "Jul 25 - Jun 26"
  std::string DollarSign = "$";

  float Revenue = 0;    // stock and feed revenue
  float Expenses = 0;   // total cash expenditure
  float EFS = 0;        // revenue less the operating expenses
  float MgtWage = 0;    // the management wage
  float EBIT = 0;       // EFS less the management wage
  float Area = 0;       // every block of every unit

  float CarcassGain = 0;  // the whole plan's production tree
  float FleeceGain = 0;
  float VelvetGain = 0;
  float NetProduction = 0;  // the three gains

  TSpeciesFigures Sheep;
  TSpeciesFigures Beef;
  TSpeciesFigures Deer;

  // Lambs (sheep younger than 12 months) sold to works, and lambs born, by the sheep enterprises' mobs.
  int32_t LambsSold = 0;
  float LambsSoldLiveWt = 0;   // kg
  float LambsSoldAge = 0;      // Σ head × age at the sale, months
  int32_t LambsBorn = 0;
  float LambsBornWt = 0;       // Σ born × birth weight, kg
  float MeanSaleLiveWt = 0;    // 0 without lambs sold
  float MeanSaleAge = 0;       // days; 0 without lambs sold
  float MeanBirthWt = 0;       // 0 without lambs born

  // Which species groups the card set has: the plan holds stock of them.
  bool AnyBeef = false;
  bool AnySheep = false;
  bool AnyDeer = false;

  // Forces the plan's model run and money and gathers every figure; it changes none of the plan's inputs. A plan
  // that belongs to no farm raises std::runtime_error.
  static TZelkFigures Gather(TPlan& APlan);
};
