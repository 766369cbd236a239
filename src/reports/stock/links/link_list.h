#pragma once

#include <memory>
#include <vector>

#include "reports/stock/links/link.h"

namespace mob_links {

// The outgoing links of one mob on the diagram, owned, in the order they were added.
class TLinkList {
public:
  TLink& Add() { return *FLinks.emplace_back(std::make_unique<TLink>()); }
  void Clear() { FLinks.clear(); }
  int Count() const { return static_cast<int>(FLinks.size()); }
  TLink& GetLink(int AIndex) const { return *FLinks.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<std::unique_ptr<TLink>> FLinks;
};

}  // namespace mob_links
