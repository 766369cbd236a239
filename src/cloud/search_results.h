#pragma once

#include <memory>
#include <string>
#include <vector>

// One page the help service's search found: its page name without ".htm" and its title (UTF-8). A result lacking
// either is kept in its list but left off the results page.
class TSearchResult {
public:
  std::string Code;
  std::string Title;
  bool Valid() const { return !Code.empty() && !Title.empty(); }
};

// The results of one help search, in reply order, with the search term as sent (blanks and URL-special characters
// removed).
class TSearchResultList {
public:
  std::string SearchTerm;

  TSearchResult& Add();
  void Clear() { FList.clear(); }
  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }
  // Raises std::out_of_range past the end.
  const TSearchResult& GetItem(int AIndex) const { return *FList.at(static_cast<std::size_t>(AIndex)); }

  // The page of the valid results as a UTF-8 HTML file at APath (replaced): the help style sheet "tvxhlp.css", the
  // heading "Search Results for <term>", one list item per valid result linking "<code>.htm" by its title. Every text
  // is escaped and the link quoted. Raises std::runtime_error naming the file when it cannot be written.
  void SaveAsHTML(const std::string& APath) const;
  // The page's text.
  std::string HTML() const;

private:
  std::vector<std::unique_ptr<TSearchResult>> FList;
};

// Replaces AResults' items by the reply's: one result for every child of the document element, each taking the text
// of its children "Code" and "Title" (a child marked i:nil="true" or without text leaves that field empty). A reply
// that is empty or no XML gives no results; an error part way keeps the results read before it.
void ReadSearchResults(const std::string& AReply, TSearchResultList& AResults);
