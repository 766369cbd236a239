#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/compare_name.h"
#include "model/core/farm_object.h"
#include "model/finance/expense_plan_use_query.h"
#include "model/feed/feed_use_query.h"
#include "model/finance/stock_user_query.h"
#include "model/land/pasture_type_use_query.h"
#include "model/land/utilisation_use_query.h"
#include "model/stock/livestock_species.h"
#include "platform/canvas/bitmap.h"

class TCalendar;
class TCloudInfo;
class TImportFarmID;
class TContactList;
class TAnnualFinancial;
class TContractLists;
class TDairyShareList;
class TFarmData;
class TCorpFarm;
class TDressingOut;
class TExclusions;
class TExpensePlanList;
class TFarmSettings;
class TFarmContext;
class TFeedList;
class TForecast;
class TGeneral;
class TLocalPrices;
class TMilkContractList;
class TNoteList;
class TPlan;
class TPastureList;
class TTarget;
class TPastureSiteList;
class TPastureTypeList;
class TPlanList;
class TPriceList;
class TTaxYearList;
class TTovrelHeader;
class TUndoBoolean;
class TUndoByte;
class TUndoInteger;
class TUndoString;
class TUtilisationList;
class TBirthSpreadList;

// One farm: what one farm file holds. It owns its plans (one in use, Plan), its calendar, general settings,
// contacts, context and the other farm-level records, and answers what views and commands ask of a whole farm: its
// names, whether it is saved, read-only or the active one of farms sharing its name, its calendar codes and the object
// last selected in it.
//
// Children: 40, by index, with fixed tagged ids (no child has id 20; Import has 119, DairyShares1 120) and names;
// see the table in farm.cpp. The tagged and JSON readers skip a child the table does not know.
//
// Saved state: every change notice that reaches the farm makes it unsaved; Saved and SavedBy have no parent, so
// setting them (and the general settings' file path and remember switch) does not. A read-only farm, or any farm in a
// read-only session, always reads Saved true and its plans locked.
//
// A farm normally lives in a set of open farms (TFarmData, through its list of open farms): a farm created while the
// set has TempUK starts both ranges in January, a change of either range makes the set align its calendars, CalDelta
// follows the set's aligned years and a rename (outside a read) makes the set resolve transfers again. A farm with no
// set is active and unique unless it sits in a list of farms, has CalDelta 0 and aligns nothing.
// Readers throw TReadError; StreamVersion is set for a read and put back to ProgramVersion when it ends, also when
// the read fails.
class TFarm : public TFarmObject,
              public TFeedUseQuery,
              public TPastureTypeUseQuery,
              public TUtilisationUseQuery,
              public TStockUserQuery,
              public TExpensePlanUseQuery {
  UNDO_CLASS(TFarm, TFarmObject)
public:
  explicit TFarm(TUndoObject* AParent);
  ~TFarm() override;

  // Set at start-up when another instance runs and the user goes on read-only: every farm then reads ReadOnly.
  static bool GetReadOnlySession();
  static void SetReadOnlySession(bool AValue);

  // Resets the farm to an empty new one; the cloud link and the import record stay.
  void Clear();
  // Forgets the farm's identity: names, scenario, the general settings' identifier, the file names and the cloud
  // link's farm id, model id, month code, status, monitoring (the calendar follows), cloud flag and prices-updated
  // date.
  void ClearMetadata();

  TPlan* GetPlan();  // the last plan; one is added to an empty list
  TPlan* FindPlan() const;  // the last plan; nullptr for an empty list, to which nothing is added
  TPlanList& GetPlans() const { return *FPlans; }
  TCalendar& GetCalendar() const { return *FCal; }
  TGeneral& GetGeneral() const { return *FGeneral; }
  TContactList& GetContacts() const { return *FContacts; }
  TContractLists& GetContracts() const { return *FContracts; }
  TForecast& GetForecast() const { return *FForecast; }
  TCorpFarm& GetCorp() const { return *FCorp; }
  // The stored cloud link (child "Cloud") and import record (child "Import").
  TCloudInfo& GetCloud() const { return *FCloud; }
  TImportFarmID& GetImport() const { return *FImport; }
  TFarmContext& GetContext() const { return *FContext; }
  TDressingOut& GetDressingOut() const { return *FDressingOut; }
  TTovrelHeader& GetTovrelNotUsed() const { return *FTovrel; }
  TCompareName& GetCompareName() { return FCompareName; }
  TUtilisationList& GetUtilisations() const { return *FUtilisations; }
  TPastureTypeList& GetPastureTypes() const { return *FPastureTypes; }
  // The farm's pasture growth curves (child "PastureCurves"; not in the legacy stream).
  TPastureSiteList& GetPastureCurves() const { return *FPastureCurves; }
  // The pasture types in the older form: refreshed from the types before a legacy or tagged write (SyncPastures).
  TPastureList& GetPastures() const { return *FPastures; }
  TTarget& GetTarget() const { return *FTarget; }
  TBirthSpreadList& GetBirthSpreads() const { return *FBirthSpreads; }
  TNoteList& GetNotes() const { return *FNotes; }
  TLocalPrices& GetPrices() const { return *FPrices; }
  TPriceList& GetSchedules() const { return *FSchedules; }
  TFarmSettings& GetSettings() const { return *FSettings; }
  TTaxYearList& GetTaxYears() const { return *FTaxYears; }
  TExclusions& GetExclusions() const { return *FExclusions; }
  TFeedList& GetFeeds() const { return *FFeeds; }
  TExpensePlanList& GetExpensePlans() const { return *FExpensePlans; }
  TDairyShareList& GetDairyShares() const { return *FDairyShares1; }
  TMilkContractList& GetMilkContracts() const { return *FMilkContracts1; }
  // The annual financial input: made empty on first use and kept by the farm, in memory only.
  TAnnualFinancial& GetAnnualFinancial();
  // Whether a feed of the farm is fed to a farmlet of any plan.
  bool GetFeedInUse(const TFeed& AFeed) const override;
  // The price sets and contracts used by the enterprises and mobs of the farm's plans (an enterprise without a price
  // set of its own uses the farm's first); deleting a contract leaves its mobs without one.
  bool GetScheduleInUse(const TPrice& APrice) const override;
  bool GetContractInUse(const TContract& AContract) const override;
  void DetachContract(const TContract& AContract) override;
  // Whether the farm itself is in use: as every stored object, never.
  using TFarmObject::GetIsInUse;
  // Whether a pastoral block of some plan refers to the pasture type (the utilisation profile).
  bool GetIsInUse(const TPastureType& AType) const override;
  bool GetIsInUse(const TUtilisation& AProfile) const override;
  // Whether some plan of the farm uses the expense plan (a plan naming none uses the first).
  bool GetIsInUse(const TExpensePlan& APlan) const override;

  // Renames the farm: nothing when the name is the same; otherwise HasDefaultName is cleared. (Repairing transfers
  // with other open farms comes with the transfer events and the set of open farms.)
  void SetName(std::string_view AValue) override;
  // Renames without any check.
  void SetName2(std::string_view AValue) { TFarmObject::SetName(AValue); }
  std::string GetCaption() const override { return GetName(); }
  bool GetCanDelete() const override { return false; }
  bool GetCanDuplicate() const override { return false; }
  bool GetCanRename() const override { return true; }
  char GetCode() const override { return 'F'; }

  std::string GetFileName() const;
  void SetFileName(std::string_view AValue);
  std::string GetFileNameWithPath() const;
  void SetFileNameWithPath(std::string_view AValue);
  std::string GetFileSafeName() const;
  // Splits a name of the older form "farm | scenario" first (renaming without checks); then the name, and " - " and
  // the scenario when there is one.
  std::string GetNamePlusScenario();
  std::string GetScenarioName() const;
  void SetScenarioName(std::string_view AValue);
  std::string GetSavedBy() const override;
  void SetSavedBy(std::string_view AValue);
  int32_t GetSavedByAsInt() const;
  bool GetSaved() const;  // true too when read-only
  void SetSaved(bool AValue);
  bool GetReadOnly() const { return FReadOnly || GetReadOnlySession(); }
  void SetReadOnly(bool AValue) { FReadOnly = AValue; }
  // Among the farms of the parent list with the same name and scenario, the first marked active, else the first.
  bool GetActive() const;
  void Activate();
  bool GetIsUnique() const;
  bool GetHasDefaultName() const { return FHasDefaultName; }
  void SetHasDefaultName(bool AValue) { FHasDefaultName = AValue; }

  int32_t GetFarmClass() const;
  void SetFarmClass(int32_t AValue);  // only a differing value is stored
  std::string GetFarmClassAsString() const;  // empty for a class without a label
  int GetSlope() const;
  int32_t GetPriceRegion() const;
  void SetPriceRegion(int32_t AValue);
  bool GetHideMinCover() const;
  void SetHideMinCover(bool AValue);
  // Whether some plan has an enterprise; whether some enterprise of some plan has a species of ASpecies (stocked or
  // not).
  bool GetAnyEnterprises() const;
  bool GetAnyBySpecies(const TSpeciesSet& ASpecies) const;
  bool GetShowFarmlets() const override;
  void SetShowFarmlets(bool AValue);
  bool GetShowSpecies() const;
  void SetShowSpecies(bool AValue);
  bool GetShowBlockGroups() const;
  void SetShowBlockGroups(bool AValue);
  bool GetReference() const;
  void SetReference(bool AValue);
  uint8_t GetTerrain() const;
  void SetTerrain(uint8_t AValue);
  uint8_t GetDairyRegion() const;
  void SetDairyRegion(uint8_t AValue);
  bool GetAutoRun() const { return FAutoRun; }
  void SetAutoRun(bool AValue);  // a true value is announced as a change
  bool GetIncludeInReports() const { return FIncludeInReports; }
  void SetIncludeInReports(bool AValue);  // a differing value is stored and announced
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  bool GetConverted() const { return FConverted; }
  void SetConverted(bool AValue) { FConverted = AValue; }
  bool GetLoading() const { return FLoading; }
  void SetLoading(bool AValue) { FLoading = AValue; }
  // The set of open farms the farm belongs to; nullptr outside a set.
  TFarmData* GetFarmSet() const;
  // The diagnostic feature switch of the farm's set (else the global set's); off without a set.
  bool GetDiagnostic() const;
  bool GetUseAusModel() const { return FUseAusModel; }
  void SetUseAusModel(bool AValue) { FUseAusModel = AValue; }
  bool GetSilent() const { return FSilent; }
  void SetSilent(bool AValue) { FSilent = AValue; }
  const std::string& GetTrace() const { return FTrace; }
  void SetTrace(std::string AValue) { FTrace = std::move(AValue); }
  float GetFDDollars() const { return FFDDollars; }
  void SetFDDollars(float AValue) { FFDDollars = AValue; }
  // The change of the margin, in dollars, that the last show-day model run found; 0 until one runs. Not stored.
  double GetVernashowDollars() const { return FVernashowDollars; }
  void SetVernashowDollars(double AValue) { FVernashowDollars = AValue; }
  bool GetLifetimeIDsIntact() const { return true; }
  int32_t ExtendWarning1 = 0;  // warnings counted by an extension of the run

  // 100 × (the year the run starts − the set's EarliestStartYear) while the set aligns years; else 0.
  int GetCalDelta() const;
  // Month codes of the first and last months of the run and display ranges, less CalDelta.
  int GetRunCode1() const;
  int GetRunCode2() const;
  int GetDisplayCode1() const;
  int GetDisplayCode2() const;
  bool GetInRunRange(int ACode) const;
  bool GetInDisplayRange(int ACode) const;

  std::string GetLastSelectedID() const;
  void SetLastSelectedID(std::string_view AValue);
  // The object of the current plan whose id string is the last selected id: the plan itself, else the first match
  // among its pastoral, forestry and undeveloped blocks, then its enterprises each followed by its mobs; the farm
  // itself when nothing matches.
  TUndoObject* GetLastSelectedObject();
  // Every enterprise of the current plan and each of its mobs shows in no node of the farm tree (tree-view count 0).
  void ClearTreeViewCounts();

  // The tree icon, redrawn after TouchImage (see DrawFarmImage).
  const TBitmap& GetImage();
  void TouchImage() { FImageIntact = false; }
  // The farm's picture and every mob of the current plan's enterprises redraw.
  void RebuildIcons();

  // Year operations over every plan at once (farm_years.cpp); the callers take an undo snapshot first, and an error
  // part-way leaves the farm partly changed. DropFirstYear cuts AMonths (1 to the run's months - 1) off the run's
  // start, the state of stock, pasture and supplements at the new first month becoming the opening state;
  // DropLastYear cuts them off its end. Either raises std::logic_error for another AMonths and changes nothing. Both
  // leave a display range of the run's first 12 months.
  void DropFirstYear(int AMonths);
  void DropLastYear(int AMonths);
  // Appends AMonths (at least 1; std::logic_error otherwise) months to the run, copied by the target, the blocks,
  // the plans and their mobs from their extension templates; the display range keeps its start with 12 months. A
  // template mob with stock in its last year that no mob of the plan extends gets a successor a year younger.
  void Extend(int AMonths);
  // Every extension template of the farm (target, plans, pastoral blocks, mobs, supplement lists) is its own object.
  void SetExtensionSourcesFromSelf();
  // The run starts AMonths later and keeps its length: the farm is its own template, extends by AMonths and, when
  // the run did grow (also after Extend failed part-way), drops as many months at its start.
  void ShiftStartMonth(int AMonths);
  // Moves every plan's dated data, then the farm's target covers, by AYears whole years; touches nothing.
  void MoveYear(int AYears);
  // A farm linked to a cloud model takes its prices again from the model's current file (after a change of class,
  // start month or start year); nothing for another farm.
  void UpdatePrices();

  // Purges the undo log's and the farm's undo records older than five minutes (by the clock seam).
  void PurgeOlderThanFiveMinutes();

  bool GetIsFarm() const override { return true; }
  // Every plan's TouchAll.
  void TouchAll() override;
  // Every plan's TouchFinancial.
  void TouchFinancial() override;
  TCalendar* GetCal() const override { return FCal.get(); }
  bool GetLongTerm() const override;
  // The stored cloud link's monitoring flag and cloud farm id.
  bool GetCloudMonitoring() const override;
  int32_t GetCloudFarmID() const override;
  float GetDenom(char ACode, int ADate1, int ADate2, int AFarmlet) override;

  void Change() override;
  int GetChildCount() const override { return kChildCount; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  void SaveSnapshot() override;

  // Legacy stream (7011 layout; see farm.cpp): head, then the farm's records in their fixed order. Reading follows
  // the version word of the stream.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // Tagged stream: the padding, the version word ProgramVersion, the file code, then the tagged children.
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  int GetSize() const override;  // of the tagged stream, head included
  // The heads of both streams as their readers check them (padding, version word, file code): a zipped farm file
  // that cannot be one fails after its first bytes are decompressed, with the message of the whole read.
  void CheckStreamHead(TMemoryStream& AHead) const override;
  void CheckStream2Head(TMemoryStream& AHead) const override;
  // JSON: no head. The writer first sets SavedBy to the running version.
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

  // Farm files (farm_files.cpp). LoadFromFile reads any stored form (zipped or not: tagged, JSON, legacy) into the
  // farm, then takes AFileName as its file name (".tvd" at the end becomes ".tvx") and is saved unless converted.
  // TReadError naming the file on failure; the farm is then partly read and its caller closes it.
  void LoadFromFile(const std::string& AFileName) override;
  // Sets SavedBy to the running version, writes the zipped tagged stream (a temporary file renamed over the old, so a
  // failed save leaves the old file whole; TWriteError) and marks the farm saved.
  void SaveToFile(const std::string& AFileName) override;
  // The cloud caches' files: APadding random words before the version word. The load names a nameless farm
  // AFarmName; the save leaves SavedBy and Saved as they are. Padding and the name are reset also on failure.
  void LoadFromFileWithPadding(const std::string& AFileName, const std::string& AFarmName, int32_t APadding);
  void SaveToFileWithPadding(const std::string& AFileName, int32_t APadding);

  // Padding words in front of the stream (cloud caches use one) and the name a padded read gives a nameless farm;
  // the padded file operations of the farm files set them around a read or save.
  int32_t GetPadding() const { return FPadding; }
  void SetPadding(int32_t AValue) { FPadding = AValue; }
  const std::string& GetTmpName() const { return FTmpName; }
  void SetTmpName(std::string AValue) { FTmpName = std::move(AValue); }

private:
  static constexpr int kChildCount = 40;
  struct TChildSlot {
    int ID;
    const char* Name;
    bool InJSON;
    TUndoObject* (*Get)(const TFarm& AFarm);
  };
  static const TChildSlot kChildren[kChildCount];

  bool SameNameAndScenario(const TFarm& AOther) const;
  // The set aligns its calendars (a range of this farm changed).
  void CalendarRangeChanged();
  // The repairs after every read; ATaggedOrJSON adds those the legacy form does not need.
  void RepairAfterRead(bool ATaggedOrJSON);
  // Before a tagged or JSON read: the default scheme alone, which a file's schemes replace.
  void ResetDairySharesForRead();
  // After a tagged or JSON read: a farm left without a name takes the padded read's name or its file name.
  void NameAfterRead();
  // The older pasture list rebuilt from the pasture types before a legacy or tagged write, announcing nothing.
  void SyncPastures() const;
  // A farm the cloud service monitors keeps the automatic price set first in its list.
  void EnsureAutoPricesWhenMonitored();
  // The local prices of a file before 6302, held by its price sets (see farm.cpp).
  void TakeOldLocalPrices();
  // Files before 6112 kept monthly cover targets in the general settings: the end covers become points of the plan's
  // farm log on the last day of their run month, the start cover of the run's first month the pastoral blocks'
  // initial cover.
  void ConvertOldTargetCovers();

  std::unique_ptr<TUndoBoolean> FSaved;  // no parent
  std::unique_ptr<TUndoString> FSavedBy;  // no parent
  std::unique_ptr<TUndoString> FScenarioName;
  std::unique_ptr<TCorpFarm> FCorp;
  std::unique_ptr<TCloudInfo> FCloud;
  std::unique_ptr<TCalendar> FCal;
  std::unique_ptr<TContactList> FContacts;
  std::unique_ptr<TDressingOut> FDressingOut;
  std::unique_ptr<TUndoByte> FDairyRegion;
  // Before the plans, which point at its schemes and expense plans.
  std::unique_ptr<TDairyShareList> FDairyShares1;
  std::unique_ptr<TExpensePlanList> FExpensePlans;
  std::unique_ptr<TUndoInteger> FFarmClass;
  std::unique_ptr<TUndoString> FFileName;
  std::unique_ptr<TUndoString> FFileNameWithPath;
  std::unique_ptr<TForecast> FForecast;
  std::unique_ptr<TUndoInteger> FPriceRegion;
  std::unique_ptr<TTovrelHeader> FTovrel;
  std::unique_ptr<TUndoBoolean> FHideMinCover;
  std::unique_ptr<TImportFarmID> FImport;
  std::unique_ptr<TPlanList> FPlans;
  std::unique_ptr<TGeneral> FGeneral;
  std::unique_ptr<TNoteList> FNotes;
  std::unique_ptr<TUndoBoolean> FReference;
  std::unique_ptr<TUndoByte> FTerrain;
  std::unique_ptr<TUtilisationList> FUtilisations;
  std::unique_ptr<TBirthSpreadList> FBirthSpreads;
  std::unique_ptr<TPastureTypeList> FPastureTypes;
  std::unique_ptr<TPastureSiteList> FPastureCurves;
  std::unique_ptr<TPastureList> FPastures;
  std::unique_ptr<TTarget> FTarget;
  std::unique_ptr<TUndoInteger> FFutureExpansion2;
  std::unique_ptr<TFarmContext> FContext;
  // After the context: their defaults depend on the farm's region.
  std::unique_ptr<TContractLists> FContracts;
  std::unique_ptr<TLocalPrices> FPrices;
  std::unique_ptr<TPriceList> FSchedules;
  std::unique_ptr<TUndoString> FLastSelectedID;
  std::unique_ptr<TUndoBoolean> FShowFarmlets;
  std::unique_ptr<TUndoBoolean> FShowSpecies;
  std::unique_ptr<TUndoBoolean> FShowBlockGroups;
  std::unique_ptr<TFarmSettings> FSettings;
  std::unique_ptr<TTaxYearList> FTaxYears;
  std::unique_ptr<TExclusions> FExclusions;
  std::unique_ptr<TFeedList> FFeeds;
  std::unique_ptr<TMilkContractList> FMilkContracts1;
  std::unique_ptr<TAnnualFinancial> FAnnualFinancial;  // none until first asked for
  TCompareName FCompareName;
  TBitmap FImage;
  bool FImageIntact = false;
  bool FExpanded = true;
  bool FAutoRun = false;
  bool FConverted = false;
  bool FIncludeInReports = true;
  bool FActive = false;
  bool FHasDefaultName = false;
  bool FUseAusModel = false;
  bool FSilent = false;
  bool FReadOnly = false;
  bool FLoading = false;
  std::string FTrace;
  float FFDDollars = 0;
  double FVernashowDollars = 0;
  int32_t FPadding = 0;
  std::string FTmpName;
};
