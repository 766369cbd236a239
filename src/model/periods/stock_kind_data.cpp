#include "model/periods/stock_kind_data.h"

TStockSpeciesData::TStockSpeciesData(TDataNodeParent AParent)
    : TDataNode(AParent), FNumber(this), FDM(this) {}

TStockSpeciesData::~TStockSpeciesData() = default;

std::string TStockSpeciesData::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "Number";
    case 1: return "DM";
    default: return std::string();
  }
}

TDataNode* TStockSpeciesData::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FNumber.get();
    case 1: return FDM.get();
    default: return nullptr;
  }
}
