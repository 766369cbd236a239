#pragma once

#include <memory>
#include <vector>

#include "reports/stock/production/production_bar.h"

// The product bars of the production report in the order they were added, owned.
class TProductionBarList {
public:
  TProductionBarList() = default;
  TProductionBarList(const TProductionBarList&) = delete;
  TProductionBarList& operator=(const TProductionBarList&) = delete;
  ~TProductionBarList() { Clear(); }

  // A new bar appended to the list.
  TProductionBar& Add();
  // Frees every bar, the last first.
  void Clear();
  // The bar at AIndex from 0; none outside 0 .. Count - 1.
  TProductionBar* GetBar(int AIndex) const;
  int GetCount() const { return static_cast<int>(FList.size()); }

private:
  std::vector<std::unique_ptr<TProductionBar>> FList;
};
