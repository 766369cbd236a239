#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TStockClassScheme;

// The naming schemes the user can choose from, and the one in use. Position 0 always holds the built-in default
// scheme "Tovrel Default" (locked, never saved, never deleted), built with the list and current until another is
// chosen; the user's schemes are INI files in the "StockClasses" folder of the application folder, and the name of
// the scheme in use is the setting "StockClassScheme". Owns its schemes. The program's one list is
// GetStockClassSchemes(), built on first use.
class TStockClassSchemeList {
public:
  static constexpr const char* kDefaultName = "Tovrel Default";
  static constexpr const char* kSettingKey = "StockClassScheme";
  static constexpr const char* kFolderName = "StockClasses";

  TStockClassSchemeList();
  ~TStockClassSchemeList();
  TStockClassSchemeList(const TStockClassSchemeList&) = delete;
  TStockClassSchemeList& operator=(const TStockClassSchemeList&) = delete;

  int Count() const { return static_cast<int>(FSchemes.size()); }
  TStockClassScheme* GetScheme(int AIndex) const;  // nullptr outside 0..Count-1
  TStockClassScheme* Current() const { return FCurrent; }  // nullptr only after Clear
  TStockClassScheme* Classic() const { return GetScheme(0); }

  // A new scheme of fourteen empty lines and no name, at the end.
  TStockClassScheme* Add();
  // Appends the default scheme.
  TStockClassScheme* BuildDefaultScheme();
  // Frees every scheme, the default included; none is current after it.
  void Clear();
  // Makes the default scheme current when AScheme was, then frees AScheme when the list holds it. Its file is left
  // alone. The default scheme at position 0 cannot be deleted: std::logic_error.
  void DeleteScheme(TStockClassScheme* AScheme);
  // Every scheme named exactly AName becomes current in turn, so the last of them wins, and the name is stored in
  // the settings store (TIniWriteError when that fails). No scheme of the name: nothing changes.
  void SetCurrentByName(std::string_view AName);

  // The folder of the user's schemes: the application folder's "StockClasses".
  static std::string FolderPath();
  // Appends one scheme per "*.ini" file of the folder, in name order, named by the file name up to its first ".";
  // creates the folder when missing. A file that cannot be read in full keeps the rules read so far and the others
  // still load; then the first such TReadError is raised.
  void LoadAll();
  // Appends a scheme named by AFileName's name up to its first "." and loads it (TReadError as LoadFromFile).
  TStockClassScheme* LoadFrom(const std::string& AFileName);
  // Saves every scheme that is not locked to "<FileSafeName>.ini" in the folder, in list order, creating the folder
  // when missing. The first write that fails (or a scheme whose file-safe name is empty) stops the save: it is logged
  // and raised as TIniWriteError, and the schemes before it stay saved.
  void SaveAll() const;

private:
  std::vector<std::unique_ptr<TStockClassScheme>> FSchemes;
  TStockClassScheme* FCurrent = nullptr;
};

TStockClassSchemeList& GetStockClassSchemes();
