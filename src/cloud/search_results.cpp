/*
 * Turns the help service's XML reply into a list of results and writes that list as a small HTML
 * page. ReadSearchResults fills the list through Add, and SaveAsHTML writes what HTML builds from
 * it.
 */
#include "cloud/search_results.h"

#include <fstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "common/text/text_utils.h"

TSearchResult& TSearchResultList::Add() {
  // Each result is its own heap object, so the reference returned stays good while later results
  // are added, until Clear.
  FList.push_back(std::make_unique<TSearchResult>());
  return *FList.back();
}

std::string TSearchResultList::HTML() const {
  std::string html =
      "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"tvxhlp.css\" type=\"text/css\"></head>";
  html += "<body><h1>Search Results for " + EscapeHTML(SearchTerm) + "</h1>";
  html += "<ul>\r\r";
  for (const auto& result : FList) {
    if (!result->Valid()) continue;
    html += "<li><a href=\"" + EscapeHTML(result->Code + ".htm") + "\">" + EscapeHTML(result->Title) + "</a>\r\r\r\r";
  }
  html += "</ul></body></html>";
  return html;
}

void TSearchResultList::SaveAsHTML(const std::string& APath) const {
  // The page is built before the file is opened, so a failure in building it leaves an existing
  // file as it was.
  const std::string html = HTML();
  std::ofstream out(APath, std::ios::binary | std::ios::trunc);
  out << html;
  // Closing flushes the buffer, so the check below also sees a write that fails only then.
  out.close();
  if (!out) throw std::runtime_error("Unable to write to " + APath);
}

void ReadSearchResults(const std::string& AReply, TSearchResultList& AResults) {
  AResults.Clear();
  if (AReply.empty()) return;
  pugi::xml_document doc;
  if (!doc.load_buffer(AReply.data(), AReply.size())) return;
  const pugi::xml_node root = doc.document_element();
  for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
    TSearchResult& result = AResults.Add();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      const std::string name = child.name();
      if (name != "Code" && name != "Title") continue;
      const bool nil = std::string(child.attribute("i:nil").value()) == "true";
      const std::string value = nil ? std::string() : std::string(child.text().get());
      (name == "Code" ? result.Code : result.Title) = value;
    }
  }
}
