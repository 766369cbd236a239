/*
 * Fills a new block's Overseer inputs when it is given a template, and turns its stored codes and
 * tonnages into captions, irrigation days and numbered supplement slots. Source and BlockClass
 * must be set before SetTemplate, which reads both to decide where the inputs come from. The other
 * methods only derive their result from the fields at the time of the call, so later changes to a
 * field show up in them.
 */
#include "export/overseer/new_block.h"

#include <array>
#include <initializer_list>

#include "common/day_number.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "common/text/month_names.h"
#include "export/overseer/overseer_block.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/pastoral_block.h"

namespace {

// Codes count from 1, so topography 3 gives "Easy hill"; 0 and codes beyond the list give an empty
// string.
std::string Caption(int ACode, std::initializer_list<const char*> ANames) {
  if (ACode < 1 || ACode > static_cast<int>(ANames.size())) return "";
  return *(ANames.begin() + (ACode - 1));
}

// The template is not const because looking up a field may add it. That happens only when the plan
// has no value of its own.
void TakeInteger(int& AValue, const TMissingInteger* AInput, TOverseerBlock& ATemplate, const char* AField) {
  if (AInput && AInput->GetExists())
    AValue = AInput->GetValue();
  else
    AValue = ATemplate.FindOrCreateByName(AField).Old().AsInteger();
}

void TakeNumber(float& AValue, const TMissingSingle* AInput, TOverseerBlock& ATemplate, const char* AField) {
  if (AInput && AInput->GetExists())
    AValue = AInput->GetValue();
  else
    AValue = static_cast<float>(ATemplate.FindOrCreateByName(AField).Old().AsFloat());
}

}  // namespace

void TNewBlock::SetTemplate(TOverseerBlock* ATemplate) {
  // Returning early keeps values changed since the template was first set.
  if (ATemplate == FTemplate) return;
  FTemplate = ATemplate;
  // The pointer is already stored at this point, so a fodder block still has its template but
  // takes no inputs, and clearing the template leaves the earlier inputs in place.
  if (!ATemplate || BlockClass == bcFodder) return;
  // Without a source every input pointer is null and all values come from the template.
  const TOverseerBlockFields* inputs = Source ? &Source->GetOverseer() : nullptr;
  TOverseerBlock& t = *ATemplate;
  TakeInteger(Topography, inputs ? &inputs->GetTopography() : nullptr, t, "num_slope");
  TakeNumber(KmFromCoast, inputs ? &inputs->GetKmFromCoast() : nullptr, t, "Coast");
  TakeNumber(Rainfall, inputs ? &inputs->GetRainfall() : nullptr, t, "Rain");
  TakeNumber(Temperature, inputs ? &inputs->GetTemperature() : nullptr, t, "MeanTemp");
  TakeNumber(IrrigRate, inputs ? &inputs->GetIrrigRate() : nullptr, t, "irr");
  TakeInteger(IrrigMonth1, inputs ? &inputs->GetIrrigMonth1() : nullptr, t, "StartIrrMonth");
  TakeInteger(IrrigMonth2, inputs ? &inputs->GetIrrigMonth2() : nullptr, t, "EndIrrMonth");
  TakeInteger(SoilOrder, inputs ? &inputs->GetSoilOrder() : nullptr, t, "num_soilorder");
  TakeNumber(FertP, inputs ? &inputs->GetFertP() : nullptr, t, "olsenp");
  TakeNumber(FertK, inputs ? &inputs->GetFertK() : nullptr, t, "qtK");
  TakeNumber(FertCa, inputs ? &inputs->GetFertCa() : nullptr, t, "QTCa");
  TakeNumber(FertMg, inputs ? &inputs->GetFertMg() : nullptr, t, "QTMg");
  TakeNumber(FertNa, inputs ? &inputs->GetFertNa() : nullptr, t, "QTna");
  TakeNumber(FertS, inputs ? &inputs->GetFertS() : nullptr, t, "PESo");
}

std::string TNewBlock::FodderAsString() const {
  return Caption(FodderCode,
                 {"Turnips Barkant", "Turnips Globe", "Kale", "Rape", "Swedes", "Oats leafy", "Triticale", "Maize"});
}

std::string TNewBlock::TopographyAsString() const {
  return Caption(Topography, {"Flat", "Rolling", "Easy hill", "Steep hill"});
}

std::string TNewBlock::SoilOrderAsString() const {
  return Caption(SoilOrder, {"Allophanic", "Brown", "Gley", "Granular", "Melanic", "Organic", "Oxidic", "Pallic",
                             "Podzols", "Pumice", "Recent", "Semiarid", "Ultic"});
}

std::string TNewBlock::IrrigMonth1AsString() const { return TMonthNames::English().GetShortName(IrrigMonth1); }
std::string TNewBlock::IrrigMonth2AsString() const { return TMonthNames::English().GetShortName(IrrigMonth2); }

// Months 9 to 4 give day 1 here and day 30 from IrrigDay2.
int TNewBlock::IrrigDay1() const { return IrrigMonth1 >= 1 && IrrigMonth1 <= 12 ? 1 : 0; }

int TNewBlock::IrrigDay2() const {
  // A year that is not a leap year: irrigation to the end of February ends on the 28th.
  return IrrigMonth2 >= 1 && IrrigMonth2 <= 12 ? DaysInMonth(2023, IrrigMonth2) : 0;
}

float TNewBlock::GetSuppSold(int AK) const {
  const std::array<float, 3> sold = {SoldHay, SoldBaleage, SoldSilage};
  // Only kinds with a tonnage advance k. With hay 0, baleage 5 and silage 3, the first is 5, the
  // second 3 and the third 0. GetSuppType must count in the same order so that type and tonnage of
  // one k belong together.
  int k = 0;
  for (float tonnes : sold)
    if (tonnes != 0 && ++k == AK) return tonnes;
  return 0;
}

int TNewBlock::GetSuppType(int AK) const {
  const std::array<float, 3> sold = {SoldHay, SoldBaleage, SoldSilage};
  int k = 0;
  for (int type = 1; type <= 3; ++type)
    if (sold[static_cast<size_t>(type - 1)] != 0 && ++k == AK) return type;
  return 0;
}
