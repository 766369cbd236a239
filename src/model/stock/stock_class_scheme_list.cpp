/*
 * Builds the default scheme, reads and writes the user's schemes as files, and tracks which scheme
 * is in use. The constructor puts the default first, and Classic relies on that position; LoadAll
 * then appends the user's schemes behind it. FCurrent points into the owned list, so whatever
 * frees a scheme must move or clear it first. Read errors are held back until every file has been
 * tried, while a write error ends the save at once.
 */
#include "model/stock/stock_class_scheme_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "common/app/app_log.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/read_error.h"
#include "common/series/cut_at_first_dot.h"
#include "model/core/farm_data.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme.h"
#include "platform/ini/ini_write_error.h"

namespace fs = std::filesystem;

namespace {

// The default scheme's lines, by position; every class after the first starts in July.
const std::vector<std::vector<const char*>> kDefaultLines = {
    {"Ewe Lamb", "Ewe Hogget", "Ewe"},
    {"Ram Lamb", "Ram Hogget", "Ram"},
    {"Wether Lamb", "Wether Hogget", "Wether"},
    {"Mixed Lamb", "Mixed Hogget", "Mixed Sheep"},
    {"Heifer Calf", "1-Year Heifer", "2-Year Heifer", "Cow"},
    {"Bull Calf", "1-Year Bull", "2-Year Bull", "Bull"},
    {"Steer Calf", "1-Year Steer", "2-Year Steer", "Steer"},
    {"Mixed Calf", "Mixed Beef"},
    {"Hind Fawn", "1-Year Hind", "2-Year Hind", "Hind"},
    {"Stag Fawn", "1-Year Stag", "2-Year Stag", "3-Year Stag", "Stag"},
    {"Mixed Fawn", "Mixed Deer"},
    {},
    {},
    {},
};

constexpr int kDefaultMonth = 7;

// Ignores case, so "Hill.INI" counts too. The unsigned char matters because std::tolower is
// undefined for negative values.
bool HasIniExtension(const fs::path& APath) {
  std::string ext = APath.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ini";
}

// Without farm data there is no log and nothing is written; SaveAll still raises the error to its
// caller.
void LogError(const std::exception& AError) {
  if (TFarmData* set = FindFarmData()) set->GetAppLog().LogToFile(AError.what());
}

}  // namespace

TStockClassSchemeList::TStockClassSchemeList() { FCurrent = BuildDefaultScheme(); }

TStockClassSchemeList::~TStockClassSchemeList() = default;

TStockClassScheme* TStockClassSchemeList::GetScheme(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FSchemes[static_cast<size_t>(AIndex)].get() : nullptr;
}

TStockClassScheme* TStockClassSchemeList::Add() {
  FSchemes.push_back(std::make_unique<TStockClassScheme>(this));
  return FSchemes.back().get();
}

TStockClassScheme* TStockClassSchemeList::BuildDefaultScheme() {
  TStockClassScheme* scheme = Add();
  scheme->SetName(kDefaultName);
  scheme->SetLocked(true);
  // The table needs one entry per line, even an empty one. The three dairy lines get no rules, so
  // their sexes read as "?" under this scheme.
  for (int i = 0; i < scheme->Count(); ++i)
    for (const char* name : kDefaultLines[static_cast<size_t>(i)]) scheme->GetLine(i)->Add1(name, kDefaultMonth);
  return scheme;
}

void TStockClassSchemeList::Clear() {
  // Cleared first, so that it does not point at a freed scheme.
  FCurrent = nullptr;
  FSchemes.clear();
}

void TStockClassSchemeList::DeleteScheme(TStockClassScheme* AScheme) {
  if (AScheme && AScheme == Classic()) throw std::logic_error("The default stock class scheme cannot be deleted.");
  // Must come before the erase, which frees the scheme FCurrent may point to.
  if (AScheme == FCurrent) FCurrent = Classic();
  // Matches by address, so a null pointer or a scheme of another list frees nothing.
  const auto found = std::find_if(FSchemes.begin(), FSchemes.end(), [&](const auto& s) { return s.get() == AScheme; });
  if (found != FSchemes.end()) FSchemes.erase(found);
}

void TStockClassSchemeList::SetCurrentByName(std::string_view AName) {
  for (const auto& scheme : FSchemes)
    if (scheme->GetName() == AName) {
      // Set before the name is stored: if storing throws, the new scheme is still current for this
      // run.
      FCurrent = scheme.get();
      GetPersist().SetAsString(kSettingKey, AName);
    }
}

std::string TStockClassSchemeList::FolderPath() {
  return (fs::path(GetProductInfo().AppDir()) / kFolderName).string();
}

// Each call appends, so a second call would add the same files again.
void TStockClassSchemeList::LoadAll() {
  const fs::path folder = FolderPath();
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code, so that one entry whose type cannot be read is skipped without ending
    // the loop through ec.
    std::error_code typeError;
    if (it->is_regular_file(typeError) && HasIniExtension(it->path())) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting gives the list a stable order.
  std::sort(files.begin(), files.end());

  // Holds the first failure while the remaining files load; later failures are dropped.
  std::optional<TReadError> first;
  for (const fs::path& file : files) {
    try {
      LoadFrom(file.string());
    } catch (const TReadError& e) {
      if (!first) first = e;
    }
  }
  if (first) throw *first;
}

TStockClassScheme* TStockClassSchemeList::LoadFrom(const std::string& AFileName) {
  TStockClassScheme* scheme = Add();
  // "Hill.old.ini" becomes "Hill". The scheme is already in the list here, so it stays there even
  // when the load below throws.
  scheme->SetName(CutAtFirstDot(fs::path(AFileName).filename().string()));
  scheme->LoadFromFile(AFileName);
  return scheme;
}

void TStockClassSchemeList::SaveAll() const {
  const fs::path folder = FolderPath();
  std::error_code ec;
  fs::create_directories(folder, ec);  // a folder that cannot be made fails the first write below
  for (const auto& scheme : FSchemes) {
    if (scheme->GetLocked()) continue;
    // The file follows the scheme's present name, not the file it was loaded from.
    const std::string fileName = (folder / (scheme->FileSafeName() + ".ini")).string();
    try {
      // A name with nothing a file name can hold would be written as ".ini" and read back without a name.
      if (scheme->FileSafeName().empty()) throw TIniWriteError(fileName);
      scheme->SaveToFile(fileName);
    } catch (const TIniWriteError& e) {
      LogError(e);
      throw;
    }
  }
}

// The first call builds only the default scheme; the user's files come in with LoadAll.
TStockClassSchemeList& GetStockClassSchemes() {
  static TStockClassSchemeList list;
  return list;
}
