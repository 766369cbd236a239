/*
 * Answers questions about a summary's items by switching on the selected object's code letter and
 * casting to the class that letter stands for. The casts are unchecked, so a letter must belong to
 * one class only. A new kind of item needs a case in each switch.
 */
#include "reports/summary/modules/report_items.h"

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"

// A missing object gives the zero character, which no case matches, so every switch falls to its
// default before touching FData.
char TReportItems::Code() const { return FData ? FData->GetCode() : '\0'; }

TCalendar* TReportItems::GetCal() const {
  switch (Code()) {
    case 'A': return &static_cast<TFarmData*>(FData)->GetCal();
    case 'F': return &static_cast<TFarm*>(FData)->GetCalendar();
    case 'P': return static_cast<TPlan*>(FData)->GetCal();
    default: return nullptr;
  }
}

int TReportItems::GetItemCount() const {
  switch (Code()) {
    case 'A': return static_cast<TFarmData*>(FData)->GetFarms().IncludedCount();
    case 'F':
    case 'P': return 1;
    default: return 0;
  }
}

TPlan* TReportItems::GetPlan(int AIndex) const {
  switch (Code()) {
    // AIndex counts the included farms only, in step with GetItemCount.
    case 'A': {
      TFarm* farm = static_cast<TFarmData*>(FData)->GetFarms().GetIncluded(AIndex);
      return farm ? farm->GetPlan() : nullptr;
    }
    case 'F': return AIndex == 0 ? static_cast<TFarm*>(FData)->GetPlan() : nullptr;
    case 'P': return AIndex == 0 ? static_cast<TPlan*>(FData) : nullptr;
    default: return nullptr;
  }
}

std::string TReportItems::GetItemName(int AIndex) const {
  switch (Code()) {
    case 'A': {
      TFarm* farm = static_cast<TFarmData*>(FData)->GetFarms().GetIncluded(AIndex);
      return farm ? farm->GetCompareName().GetShortName() : std::string();
    }
    case 'F': return AIndex == 0 ? static_cast<TFarm*>(FData)->GetName() : std::string();
    case 'P': {
      if (AIndex != 0) return {};
      // A plan may have no owner farm; its name is then empty, though it still counts as one item.
      TFarm* farm = static_cast<TPlan*>(FData)->GetOwnerFarm();
      return farm ? farm->GetName() : std::string();
    }
    default: return {};
  }
}

// The letter is tested first, so the cast is reached only for a farm set.
bool TReportItems::IsOffset() const { return IsFarmSet() && static_cast<TFarmData*>(FData)->GetAlignYears(); }
