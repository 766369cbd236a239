#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TFarm;
class TFarmData;
class TPlan;
class TStoreList;
class TStoreObject;

// The kinds of items an item import copies, in the order the list shows them.
enum TItemImportKind : uint8_t {
  ikBlock,
  ikEnterprise,
  ikSchedule,
  ikContractByAge,
  ikContractByMonth,
  ikContractByDMAge,
  ikContractByDMMonth,
  ikContractByWeightGain,
  ikTaxYear,
  ikExpensePlan,
  ikFeed,
  ikPastureType
};

// One item of the source farm that can be imported: its kind, the caption the list shows, the index of its picture
// in the dialog's icon list and the object itself (owned by the source farm). Blocks and enterprises carry the plan
// that holds them and, when the source has several plans, the caption's prefix: the plan's name and ":".
struct TItemImportEntry {
  TItemImportKind Kind = ikBlock;
  std::string Caption;
  int Icon = 0;
  TStoreObject* Object = nullptr;  // not owned
  TPlan* Plan = nullptr;           // not owned; blocks and enterprises only
  std::string Prefix;
};

// Copies chosen items of another farm file into a current farm: pastoral blocks and enterprises (with their mobs and
// events) into a plan, and price schedules, grazing contracts, tax years, expense plans, feeds and pasture types into
// the farm. The source file is loaded through the farm loader (which converts Parvolin 4 files) into a farm of a
// private set of open farms, owned by the import and freed with it; it never becomes one of the program's open farms.
//
// Load reads the source and lists its items (Entries); the caller shows them, may rename source objects through
// Rename, and imports the chosen ones with Import, which adds an undo-log entry, snapshots the current farm's set and
// undoes back to it when the block-area check is cancelled. Windows are reached through the seams only: the message
// prompt (the start-month warning), the block-area dialog and the destination chooser the caller passes.
class TItemImport {
public:
  static constexpr std::string_view kCaptionHead = "Select Items to Import:  (";
  static constexpr std::string_view kStartMonthHead = "The import source file has a different Start Month (";
  static constexpr std::string_view kStartMonthTail = "). You will need to check the stock reconciliations.";

  // The answer of the destination chooser: true for "Plan", false for "Actual".
  using TChooseDestination = std::function<bool()>;

  explicit TItemImport(TFarm& ACurrent);
  ~TItemImport();
  TItemImport(const TItemImport&) = delete;
  TItemImport& operator=(const TItemImport&) = delete;

  // The folder the last run's file came from, the next run's initial folder; empty at start, kept for the program's
  // run only.
  static const std::string& GetLastFolder();
  static void SetLastFolder(std::string AFolder);

  // Loads AFileName into the private farm (APadding words before the version word, as the cloud caches store
  // files; 0 for a local file), aligns its years with the current farm's and lists its items. The load's TReadError
  // passes to the caller; nothing of the current farm has changed then. Called once per import.
  void Load(const std::string& AFileName, int32_t APadding = 0);

  TFarm* GetSource() const { return FSource; }
  const std::vector<TItemImportEntry>& GetEntries() const { return FEntries; }
  // "Select Items to Import:  (" + the source farm's name + ")".
  const std::string& GetCaption() const { return FCaption; }
  // Whether both farms' runs start in the same calendar month; the source's first run month ("July").
  bool GetSameStartMonth() const { return FSameStartMonth; }
  const std::string& GetSourceStartMonth() const { return FSourceStartMonth; }

  // The edited caption of entry AIndex names its source object (a block's or an enterprise's plan prefix, still in
  // front, is taken off first); the entry's caption is built again. An empty name changes nothing.
  void Rename(int AIndex, std::string_view ACaption);

  // Imports the entries of ASelected (indices into Entries; duplicates and those outside the list are passed by),
  // in list order. Nothing is done for an empty choice. The destination plan of blocks and enterprises is the
  // current farm's only plan; with several, AChoose is asked once: "Plan" gives the farm's last plan, "Actual" its
  // first. Returns false when nothing was imported: none chosen, or the block-area check was cancelled and the run
  // undone.
  bool Import(const std::vector<int>& ASelected, const TChooseDestination& AChoose);

private:
  void FillEntries();
  void AddEntry(TItemImportKind AKind, TStoreObject& AObject, int AIcon, TPlan* APlan, const std::string& APrefix);
  TStoreList* DestinationList(TItemImportKind AKind, TPlan* APlan) const;
  TStoreObject& ImportOne(const TItemImportEntry& AEntry, TStoreList& AList);

  TFarm& FCurrent;
  std::unique_ptr<TFarmData> FSet;
  TFarm* FSource = nullptr;  // owned by FSet
  std::vector<TItemImportEntry> FEntries;
  std::string FCaption;
  bool FSameStartMonth = true;
  std::string FSourceStartMonth;
};
