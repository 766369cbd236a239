/*
 * Appends links, each its own heap object, so returned references survive growth; a standard
 * link's caption doubles as setting key.
 */
#include "analysis/link_list.h"

#include <string>

#include "common/app/tovrel_persist.h"

TLinkRow& TLinkList::Add() { return *FRows.emplace_back(std::make_unique<TLinkRow>()); }

TLinkRow& TLinkList::AddStandard(std::string_view ACaption) {
  TLinkRow& row = Add();
  row.SetCaption(std::string(ACaption));
  row.URL = GetPersist().GetAsString(ACaption);
  return row;
}

void TLinkList::Clear() {
  while (!FRows.empty()) FRows.pop_back();
}
