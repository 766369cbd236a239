#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "analysis/link_row.h"

// The outside links of a KPI card in order, owned. The standard links' addresses are settings of section "GENERAL"
// keyed by the link's caption ("BLNZ Knowledge Hub"), empty unless the user stores one; an adder reads its setting
// when it adds the row, from the installed settings store (std::logic_error when none is installed).
class TLinkList {
public:
  TLinkList() = default;
  ~TLinkList() { Clear(); }
  TLinkList(const TLinkList&) = delete;
  TLinkList& operator=(const TLinkList&) = delete;

  // Appends an empty link.
  TLinkRow& Add();
  // Appends a link with that caption and the address its setting holds.
  TLinkRow& AddStandard(std::string_view ACaption);
  TLinkRow& AddKnowledgeHub() { return AddStandard("BLNZ Knowledge Hub"); }
  TLinkRow& AddEconomic() { return AddStandard("BLNZ Economic Reports"); }
  TLinkRow& AddFeedSmart() { return AddStandard("FeedSmart"); }
  TLinkRow& AddDeerHub() { return AddStandard("Deer Industry New Zealand Deer Hub"); }
  TLinkRow& AddWeaningToMatingSheep() { return AddStandard("BLNZ From Weaning to Mating"); }

  // Frees the links, last first.
  void Clear();
  int Count() const { return static_cast<int>(FRows.size()); }
  TLinkRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<std::unique_ptr<TLinkRow>> FRows;
};
