#pragma once

#include <memory>
#include <vector>

#include "analysis/gh_data.h"

// Greenhouse-gas trees, owned, in order (one per farm of a comparison, for instance).
class TGHDataList {
public:
  TGHDataList() = default;
  TGHDataList(const TGHDataList&) = delete;
  TGHDataList& operator=(const TGHDataList&) = delete;

  int GetCount() const { return static_cast<int>(FList.size()); }
  TGHData* GetData(int AIndex) const;  // none outside 0 .. Count - 1
  TGHData& Add();
  void Clear();

private:
  std::vector<std::unique_ptr<TGHData>> FList;
};
