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

template <class TStep>
void TCoverData::EachPool(const TDataNode* ASource, TStep&& AStep) const {
  const TCoverData* source = ASource ? &SameShape<TCoverData>(*ASource) : nullptr;
  AStep(*FGreen, source ? source->FGreen.get() : nullptr);
  AStep(*FStem, source ? source->FStem.get() : nullptr);
  AStep(*FDead, source ? source->FDead.get() : nullptr);
}

void TCoverData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  TCoverPool::AddShare(ASource, APass);
  EachPool(&ASource, [&](TCoverPool& APool, const TCoverPool* AFrom) { APool.AddShare(*AFrom, APass); });
}

void TCoverData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  TCoverPool::AddAdjacent(ASource, AIsFirst, AIsLast);
  EachPool(&ASource, [&](TCoverPool& APool, const TCoverPool* AFrom) { APool.AddAdjacent(*AFrom, AIsFirst, AIsLast); });
}

void TCoverData::Clear() {
  TCoverPool::Clear();
  EachPool(nullptr, [](TCoverPool& APool, const TCoverPool*) { APool.Clear(); });
}

void TCoverData::CopyFrom(const TDataNode& ASource) {
  TCoverPool::CopyFrom(ASource);
  EachPool(&ASource, [](TCoverPool& APool, const TCoverPool* AFrom) { APool.CopyFrom(*AFrom); });
}

void TCoverData::KeepFirst(float ADays) {
  TCoverPool::KeepFirst(ADays);
  EachPool(nullptr, [&](TCoverPool& APool, const TCoverPool*) { APool.KeepFirst(ADays); });
}

void TCoverData::KeepLast(float ADays) {
  TCoverPool::KeepLast(ADays);
  EachPool(nullptr, [&](TCoverPool& APool, const TCoverPool*) { APool.KeepLast(ADays); });
}

void TCoverData::ScaleBy(float AFactor) {
  TCoverPool::ScaleBy(AFactor);
  EachPool(nullptr, [&](TCoverPool& APool, const TCoverPool*) { APool.ScaleBy(AFactor); });
}
