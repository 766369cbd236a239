#include "app/online/cloud_help.h"

#include <fstream>
#include <stdexcept>

#include "common/text/text_utils.h"

namespace {

TCloudHelp* cloudHelp = nullptr;

}  // namespace

TCloudHelp* GetCloudHelp() { return cloudHelp; }

void SetCloudHelp(TCloudHelp* AHelp) { cloudHelp = AHelp; }

void TSearchResultList::SaveAsHTML(const std::string& APath, const std::string& ASearchText) const {
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Search results</title></head><body>\n";
  html += "<h2>Search results for &quot;" + EscapeHTML(ASearchText) + "&quot;</h2>\n";
  if (Items.empty()) html += "<p>No results</p>\n";
  for (const TSearchResult& item : Items) {
    html += "<p><a href=\"" + EscapeHTML(item.Page) + "\">" + EscapeHTML(item.Title) + "</a><br>" +
            EscapeHTML(item.Summary) + "</p>\n";
  }
  html += "</body></html>\n";
  std::ofstream out(APath, std::ios::binary | std::ios::trunc);
  out << html;
  out.close();
  if (!out) throw std::runtime_error("Unable to write to " + APath);
}
