#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One supplement of the user's own supplement database of the Overseer model.
class TOverseerUserSupp {
public:
  std::string Name;
};

// The user's supplements from the file "o5custdb.dat" in the user's Documents folder, in file order: the types of
// Overseer's category "User Defined". Only lines holding the marker "SuppName =" (case-sensitive) count; each gives
// the text after the first marker without apostrophes, trimmed (an empty text still makes an entry).
class TOverseerUserSuppList {
public:
  int Count() const { return static_cast<int>(FSupps.size()); }
  TOverseerUserSupp& GetSupp(int AIndex) const { return *FSupps.at(static_cast<size_t>(AIndex)); }
  TOverseerUserSupp& Add();
  void Clear() { FSupps.clear(); }

  // Replaces the list from the user's file; no file leaves it empty. A file that exists but cannot be read raises
  // TReadError naming it.
  void LoadFromFile();
  // Reads the text of a user supplement file already in memory (decoded, line ends and all).
  void LoadFromText(std::string_view AText);
  // The position of the first entry named exactly AName, or -1.
  int IndexByName(const std::string& AName) const;

  // The file's place: the Documents folder of the folders seam joined with "o5custdb.dat".
  static std::string FilePath();

private:
  std::vector<std::unique_ptr<TOverseerUserSupp>> FSupps;
};
