#include "model/periods/cover_data.h"

TCoverData::TCoverData(TDataNodeParent AParent)
    : TCoverPool(AParent),
      FGreen(this),
      FStem(this),
      FDead(this) {}

TCoverData::~TCoverData() = default;

std::string TCoverData::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 2: return "Green";
    case 3: return "Stem";
    case 4: return "Dead";
    default: return TCoverPool::GetChildName(AIndex);
  }
}

TDataNode* TCoverData::GetChild(int AIndex) const {
  switch (AIndex) {
    case 2: return FGreen.get();
    case 3: return FStem.get();
    case 4: return FDead.get();
    default: return TCoverPool::GetChild(AIndex);
  }
}
