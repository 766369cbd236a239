#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/small/modal_form.h"

class QLabel;
class QListWidget;
class QPushButton;
class TFarmData;
class TItemImport;

// The item import: copies chosen items of another farm file (of this program, or a Parvolin 4 file, converted as it
// loads) into the current farm of the set of open farms (TItemImport holds the rules). Execute asks for the file,
// lists its items (several can be chosen; a caption edited renames the item in the source), and imports the chosen
// ones when the form closes with OK. The source farm lives and dies with the form.
//
// The source comes from the local disk (LocalFile) or else from the cloud: the cloud file dialog in its select mode
// chooses a model, whose current file is read from the cache (one padding word before the farm). A program without a
// cloud layer chooses a local file instead, as its file commands do. ExecuteFile runs the rest for a path already
// chosen, with the padding words a cloud cache stores before a farm.
class TfrmImportPvol : public TModalForm {
public:
  static constexpr const char* kNote = "Shift-click or Ctrl-click to select more than one item.";

  explicit TfrmImportPvol(TFarmData& AFarms, QWidget* AParent = nullptr);
  ~TfrmImportPvol() override;

  bool GetLocalFile() const { return FLocalFile; }
  void SetLocalFile(bool AValue) { FLocalFile = AValue; }
  const std::string& GetFileName() const { return FFileName; }

  // Chooses the source (locally "Import From:", the last import's folder first; else the cloud dialog), then
  // ExecuteFile; a choice cancelled loads and shows nothing. A source that cannot be read raises its TReadError, with
  // nothing imported.
  void Execute();
  void ExecuteFile(const std::string& AFileName, int32_t APadding);

  // The list's selected entries, in list order (indices into the import's entries).
  std::vector<int> SelectedEntries() const;
  TItemImport* GetImport() const { return FImport.get(); }

  void ListView1Click();
  void ListView1Edited(int ARow, const std::string& AText);
  // The import, when the form closes with any result but Cancel and an entry is selected.
  void FormCloseQuery(TModalResult AResult);

  QListWidget* ListView1;
  QLabel* imgNote;
  QLabel* lblNote;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  void FillList();

  TFarmData& FFarms;
  bool FLocalFile = false;
  std::string FFileName;
  std::unique_ptr<TItemImport> FImport;
  bool FFilling = false;
};
