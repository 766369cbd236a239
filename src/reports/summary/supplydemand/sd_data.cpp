/*
 * Splits diet and feed figures into the parts of supply and demand. Fill reads the intake code and
 * the housing, so both must be set before it.
 */
#include "reports/summary/supplydemand/sd_data.h"

#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"

void TSDData::SetTag(int AValue) {
  // The tag carries the code above its last digit: 23 gives 2. A code out of range leaves the
  // former one in place.
  const int code = AValue / 10;
  if (code >= icDM && code <= icSU) FCode = static_cast<TIntakeCode>(code);
}

std::string TSDData::CaptionUnits() const {
  static const char* const kUnits[] = {"DM", "Std DM", "ME", "SU"};
  return FCode <= icSU ? kUnits[FCode] : "";
}

std::string TSDData::CaptionHousing() const {
  static const char* const kHousing[] = {"All", "Shed", "Field"};
  return FHousing <= ihField ? kHousing[FHousing] : "";
}

void TSDData::Clear() {
  FSupply.Clear();
  FDemand.Clear();
}

void TSDData::Fill(const TDietField& ADM, const TFeedData& AFeed, bool ATotal, char ADenom) {
  Clear();
  const auto value = [&](const TIntakeSubField& AField) {
    return ATotal ? AField.GetTotalByCode(FCode, ADenom) : AField.GetByCode(FCode, ADenom);
  };
  const float pastureEaten = value(ADM.GetPasture().GetEaten());
  const float pastureRemoved = value(ADM.GetPasture().GetRemoved());
  const float suppEaten = value(ADM.GetSupplement().GetEaten());
  const float suppRemoved = value(ADM.GetSupplement().GetRemoved());
  FSupply.SetPast(value(AFeed.GetNetGrowth1()));
  FSupply.SetCrop(value(AFeed.GetCropResidual1()));
  FSupply.SetSupp(suppRemoved);
  // Waste is what was removed but not eaten: 10 pasture and 5 supplement removed, 8 and 4 eaten,
  // leave 3. The sum runs in double and is rounded to float once.
  FSupply.SetWaste(static_cast<float>(double{pastureRemoved} + suppRemoved - pastureEaten - suppEaten));
  FDemand.SetPast(pastureEaten);
  FDemand.SetSupp(suppEaten);
  FDemand.SetDeficit(value(ADM.GetDeficit().GetEaten()));
  if (FHousing == ihShed) {
    FSupply.SetPast(0);
    FSupply.SetCrop(0);
    FDemand.SetPast(0);
  }
  // The deficit is shown as its own part, so it is taken out of pasture: 10 eaten with a deficit
  // of 3 gives 7. In the shed pasture is already 0, and the clamp keeps it from going negative.
  const float past = FDemand.GetPast() - FDemand.GetDeficit();
  FDemand.SetPast(past < 0 ? 0 : past);
}
