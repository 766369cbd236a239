/*
 * Compares the summed area of a plan's pastoral blocks with the area its farm's cloud model gives,
 * and lets the user correct the blocks when the two differ. Execute settles the simple cases
 * itself, then gives a new check the plan and caption and hands it to the installed dialog. The
 * blocks themselves hold the areas: each edit goes into a block, and RefreshHints then works out
 * the title, hint and OK state again.
 */
#include "model/land/block_area_check.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/block_area_dialog.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

namespace {

// An area with its unit: "0.0 ha" below 10 ha, else "0 ha".
std::string AreaWithUnit(double AArea) { return FormatPattern(AArea, AArea < 10 ? "0.0 ha" : "0 ha"); }

float CloudArea(const TPlan& APlan) {
  const TFarm* farm = APlan.GetOwnerFarm();
  return farm ? FarmCloudFarmArea(*farm) : 0;
}

}  // namespace

bool TBlockAreaCheck::Execute(std::string_view ACaption, TBlock& ABlock) {
  TPlan* plan = TPlan::GetOwnerPlan(&ABlock);
  const TFarm* farm = plan ? plan->GetOwnerFarm() : nullptr;
  if (!farm || !FarmCloudHasModel(*farm)) return true;
  const float target = FarmCloudFarmArea(*farm);
  if (target == 0) return true;
  TPastoralBlockList& blocks = plan->GetPastoralBlocks();
  if (blocks.GetCount() == 1) {
    ABlock.SetArea(target);
    return true;
  }
  if (AreasMatch(blocks.GetArea(-1), target)) return true;
  TBlockAreaDialog* dialog = GetBlockAreaDialog();
  if (!dialog) return false;
  // FOK starts false, so a dialog closed without ClickOK counts as cancelled. The check dies when
  // Execute returns, so the dialog must not keep a reference to it.
  TBlockAreaCheck check;
  check.SetPlan(plan);
  check.SetCaption(ACaption);
  dialog->ShowModal(check);
  return check.GetOK();
}

// The step between keys widens at 10 ha: 9.46 and 9.54 both give 95, while 119.6 and 120.4 both
// give 120.
long TBlockAreaCheck::AreaKey(double AArea) {
  return static_cast<long>(RoundToInt64(AArea < 10 ? AArea * 10 : AArea));
}

std::string TBlockAreaCheck::AreaText(double AArea) { return FormatPattern(AArea, AArea < 10 ? "0.0" : "0"); }

void TBlockAreaCheck::SetPlan(TPlan* APlan) {
  FPlan = APlan;
  if (FPlan) {
    FTargetArea = CloudArea(*FPlan);
    FTargetText = AreaWithUnit(FTargetArea);
  }
  RefreshHints();
}

void TBlockAreaCheck::SetCaption(std::string_view ACaption) {
  FCaption = ACaption;
  RefreshHints();
}

int TBlockAreaCheck::GetBlockCount() const { return FPlan ? FPlan->GetPastoralBlocks().GetCount() : 0; }

// Needs a plan and a row below GetBlockCount; the total row has no block.
TPastoralBlock* TBlockAreaCheck::GetBlock(int ARow) const {
  return static_cast<TPastoralBlock*>(FPlan->GetPastoralBlocks().GetBlock(ARow));
}

std::string TBlockAreaCheck::GetBlockName(int ARow) const { return GetBlock(ARow)->GetName(); }

std::string TBlockAreaCheck::GetAreaText(int ARow) const { return AreaText(GetBlock(ARow)->GetArea()); }

float TBlockAreaCheck::GetTotalArea() const { return FPlan ? FPlan->GetPastoralBlocks().GetArea(-1) : 0; }

void TBlockAreaCheck::EditArea(int ARow, float AArea) {
  GetBlock(ARow)->SetArea(AArea);
  RefreshHints();
}

// With a target of 120 and other blocks of 50 and 30, the clicked block gets 40. If the others
// already come to 130 it gets 0, the total stays 130 and OK stays disabled.
void TBlockAreaCheck::ClickBlockName(int ARow) {
  double others = 0;
  for (int i = 0; i < GetBlockCount(); ++i)
    if (i != ARow) others += GetBlock(i)->GetArea();
  GetBlock(ARow)->SetArea(static_cast<float>(std::max(0.0, FTargetArea - others)));
  RefreshHints();
}

void TBlockAreaCheck::RefreshHints() {
  const double total = GetTotalArea();
  FOKEnabled = AreasMatch(total, FTargetArea);
  if (FOKEnabled) {
    FHint.clear();
    FTitle = FCaption;
    return;
  }
  FTitle = "Total farm area should be " + FTargetText + ".";
  FHint = std::string("Edit areas, or click on a block name to ") + (FTargetArea > total ? "increase" : "reduce") +
          " its area by " + AreaWithUnit(std::fabs(FTargetArea - total)) + ".";
}
