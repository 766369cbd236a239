#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/ovn_data.h"

class TPlan;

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

// The field of that Index; a missing one throws, so that the test names it.
inline const TOvnField& GetOvn(const TOvnData& AData, int AIndex) {
  if (const TOvnField* field = FindOvn(AData, AIndex)) return *field;
  throw std::runtime_error("no indicator " + std::to_string(AIndex));
}

// Fills the set from the plan (the display range as it stands) and gives the indices it then holds.
inline std::set<int> FillOvn(TOvnData& AData, TPlan& APlan) {
  AData.Fill(APlan, false);
  const std::vector<int> indices = OvnIndices(AData);
  return {indices.begin(), indices.end()};
}
