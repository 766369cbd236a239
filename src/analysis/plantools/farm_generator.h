#pragma once

class TEnterprise;
class TMob;
class TFarm;

// Builds the standard farm and the standard enterprises in code. A plain object: its only state is StartCode, the
// month code (year × 100 + month) of the first month of the run of the farm it last added an enterprise to, under
// which every mob it makes is named.
//
// Errors raised by the model's setters pass to the caller; every suspension taken is lifted first.
class TFarmGenerator {
public:
  // Adds the standard enterprise of kind AKind (0 to 14, see standard_enterprise_kinds.h) to the farm's plan, at the
  // size ACount, its dates in the July-to-June year that starts in July of AStartYear whatever the farm's own run.
  // The enterprise is built suspended from the kind's tables, scaled by ACount over the kind's base count, and its
  // transfers are resolved. Another kind adds an enterprise with the defaults of a new one and no mobs. A builder
  // that throws leaves the enterprise in the plan as far as it got.
  TEnterprise& AddStandardEnterprise(TFarm& AFarm, int AKind, int ACount, int AStartYear);

  // Replaces the farm's content with the standard farm: a long-term farm named "Farm" (HasDefaultName set), run and
  // shown July AStartYear to June AStartYear + 1, with the farm defaults, unsaved and not converted, with only the two
  // monthly heifer grazing contracts and one 100 ha pastoral block growing at the standard monthly rates; no
  // enterprises.
  void FillStandardFarm(TFarm& AFarm, int AStartYear);

  // Scales the enterprise's mobs by AFactor as a new standard enterprise is scaled: each mob's matings and events by
  // the model's operations, and its deaths of each source to the factor times their number before, rounded halves
  // to even.
  static void ScaleEnterprise(TEnterprise& AEnterprise, float AFactor);
  // One mob of it scaled so. The factor is single precision, widened for the model's scale operations: 59 % of 50
  // deaths gives 29 (0.58999997 × 50), where a factor computed in double would give 30.
  static void ScaleMob(TMob& AMob, float AFactor);

  int GetStartCode() const { return FStartCode; }

private:
  int FStartCode = 0;
};
