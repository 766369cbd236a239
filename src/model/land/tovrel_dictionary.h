#pragma once

#include <string>
#include <string_view>
#include <vector>

// One entry of the program's dictionary: a short stored code and the name shown for it.
struct TDictItem {
  std::string Name;
  std::string Code;
};

// Translates between the short codes under which the providers of pasture-cover data are stored and the names shown
// for them. Look-ups compare whole texts exactly, with case; the first match wins and a text without an entry passes
// through unchanged. The program has one read-only instance (GetTovrelDictionary), built on first use, holding "PC"
// "Pasture Coach" and "IQ" "Farm IQ"; it holds no farm data and is never saved.
class TTovrelDictionary {
public:
  // Appends an entry; duplicates are not checked.
  void Add(std::string_view ACode, std::string_view AName);
  std::string GetCodeByName(std::string_view AName) const;
  std::string GetNameByCode(std::string_view ACode) const;
  int GetCount() const { return static_cast<int>(FItems.size()); }
  const TDictItem& GetItem(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<TDictItem> FItems;
};

const TTovrelDictionary& GetTovrelDictionary();
