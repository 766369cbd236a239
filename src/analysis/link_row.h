#pragma once

#include <string>
#include <utility>

// A link of a KPI card to an outside web resource: its caption and its address (host and path, no scheme). A link
// without an address is listed but cannot be opened.
class TLinkRow {
public:
  std::string URL;

  // The caption, or the address when the caption is empty.
  const std::string& GetCaption() const { return FCaption.empty() ? URL : FCaption; }
  void SetCaption(std::string ACaption) { FCaption = std::move(ACaption); }

private:
  std::string FCaption;
};
