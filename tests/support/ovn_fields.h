#pragma once

#include <map>
#include <vector>

#include "analysis/ovn_data.h"

// What a filled indicator set holds, read by walking Items (GetByIndex would make what it asks for).
inline std::vector<int> OvnIndices(const TOvnData& AData) {
  std::vector<int> indices;
  for (int i = 0; i < AData.Count(); ++i) indices.push_back(AData.Items(i).Index);
  return indices;
}

// The field of that Index, or none.
inline const TOvnField* FindOvn(const TOvnData& AData, int AIndex) {
  for (int i = 0; i < AData.Count(); ++i)
    if (AData.Items(i).Index == AIndex) return &AData.Items(i);
  return nullptr;
}
