/*
 * Groups six fields that share one span of time and passes child lookups and additions on to them.
 * A period has no parent node, so its tree is found through whichever of the two back pointers the
 * constructor set.
 */
#include "analysis/prod_period.h"

#include "analysis/prod_data.h"
#include "analysis/prod_period_list.h"

namespace {

// Same order as the getters over FFields, because GetChild uses the same index.
const char* const kFieldNames[TProdPeriod::kFieldCount] = {"LiveWt", "CarcWt", "WoolWt", "VelvWt", "Weight", "Number"};

}  // namespace

TProdPeriod::TProdPeriod(TProdPeriodList* AList) : TDataNode(nullptr), FList(AList) {}

TProdPeriod::TProdPeriod(TProdData* AData) : TDataNode(nullptr), FData(AData) {}

TProdPeriod::~TProdPeriod() = default;

TProdData* TProdPeriod::GetOwner() const {
  if (FData) return FData;
  return FList ? FList->GetData() : nullptr;
}

std::string TProdPeriod::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kFieldCount ? kFieldNames[AIndex] : std::string();
}

TDataNode* TProdPeriod::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < kFieldCount ? &FFields[static_cast<size_t>(AIndex)] : nullptr;
}

void TProdPeriod::IncFrom(const TProdPeriod& AFrom, bool AIsFirst, bool AIsLast) {
  for (size_t i = 0; i < FFields.size(); ++i) FFields[i].IncFrom(AFrom.FFields[i], AIsFirst, AIsLast);
}
