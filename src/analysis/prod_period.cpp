#include "analysis/prod_period.h"

#include "analysis/prod_data.h"
#include "analysis/prod_period_list.h"

namespace {

const char* const kFieldNames[TProdPeriod::kFieldCount] = {"LiveWt", "CarcWt", "WoolWt", "VelvWt", "Weight", "Number"};

}  // namespace

TProdPeriod::TProdPeriod(TProdPeriodList* AList) : TDataNode(nullptr), FList(AList) { MakeFields(); }

TProdPeriod::TProdPeriod(TProdData* AData) : TDataNode(nullptr), FData(AData) { MakeFields(); }

TProdPeriod::~TProdPeriod() = default;

void TProdPeriod::MakeFields() {
  for (auto& field : FFields) field = std::make_unique<TProdField>(this);
}

TProdData* TProdPeriod::GetOwner() const {
  if (FData) return FData;
  return FList ? FList->GetData() : nullptr;
}

std::string TProdPeriod::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kFieldCount ? kFieldNames[AIndex] : std::string();
}

TDataNode* TProdPeriod::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < kFieldCount ? FFields[static_cast<size_t>(AIndex)].get() : nullptr;
}

void TProdPeriod::IncFrom(const TProdPeriod& AFrom, bool AIsFirst, bool AIsLast) {
  for (size_t i = 0; i < FFields.size(); ++i) FFields[i]->IncFrom(*AFrom.FFields[i], AIsFirst, AIsLast);
}
