#pragma once

#include <memory>
#include <string>
#include <vector>

class TFarm;
class TFarmObject;
class TPlan;

// One row of the Extend wizard's template grid: one block name or one mob name of the farm, standing for every
// same-named object of the farm's plans (List, not owned). Source is the template chosen for them, a pastoral block or
// a mob of the source plan, or none; NewName is the name a mob row's mobs take from the first new month. Span and
// Header are set on a group's first row only: the group's size and title.
class TExtendItem {
public:
  TExtendItem(std::string AName, bool AIsBlock) : FName(std::move(AName)), FIsBlock(AIsBlock) {}

  const std::string& GetName() const { return FName; }
  const std::string& GetNewName() const { return FNewName; }
  void SetNewName(std::string AValue) { FNewName = std::move(AValue); }
  TFarmObject* GetSource() const { return FSource; }
  void SetSource(TFarmObject* AValue) { FSource = AValue; }
  bool GetIsBlock() const { return FIsBlock; }
  int GetSpan() const { return FSpan; }
  void SetSpan(int AValue) { FSpan = AValue; }
  const std::string& GetHeader() const { return FHeader; }
  void SetHeader(std::string AValue) { FHeader = std::move(AValue); }
  const std::vector<TFarmObject*>& GetList() const { return FList; }
  void Add(TFarmObject& AObject) { FList.push_back(&AObject); }

  // Every year number of NewName from AFirstYear to ALastYear (or their last two digits) moved one year on.
  void IncNewNameYear(int AFirstYear, int ALastYear);

private:
  std::string FName;
  std::string FNewName;
  TFarmObject* FSource = nullptr;  // not owned: a block or mob of the source plan
  bool FIsBlock;
  int FSpan = 0;
  std::string FHeader;
  std::vector<TFarmObject*> FList;  // not owned
};

// The rows of one group: the blocks, or the mobs of one enterprise name. It owns its rows.
class TExtendGroup {
public:
  TExtendGroup(std::string AName, bool AIsBlocks) : FName(std::move(AName)), FIsBlocks(AIsBlocks) {}

  const std::string& GetName() const { return FName; }
  bool GetIsBlocks() const { return FIsBlocks; }
  TExtendItem& AddItem(const std::string& AName);
  // The row of that name; else a new one, a block row in the block group.
  TExtendItem& FindOrCreateItemByName(const std::string& AName);
  int Count() const { return static_cast<int>(FList.size()); }
  TExtendItem* GetItem(int AIndex) const;  // none outside the range
  void Clear() { FList.clear(); }

private:
  std::string FName;
  bool FIsBlocks;
  std::vector<std::unique_ptr<TExtendItem>> FList;
};

// Every row of the Extend wizard: the block group, then one group of mob rows per enterprise name, numbered in that
// order. The rows point at the farm being extended and at the source plan; both outlive the data. The template
// choices and the new names are made here; UpdateFarm hands them to the farm, whose Extend then copies the months.
class TExtendData {
public:
  TExtendData();
  ~TExtendData();

  // The rows of AFarm: its pastoral blocks by name across its plans, and by enterprise name its mobs with stock at the
  // close of the run. The enterprise groups are rebuilt; the block group keeps rows of an earlier call.
  void FillFromFarm(const TFarm& AFarm);
  // Rows without a template take the default of ASrcPlan: a block row the block of its name (and that name as its new
  // name), else the plan's first block; a mob row the template its first mob chooses (set on that mob at once), the
  // template's name at the first month of the source run's last year, its years moved on within AFarm's run ± 10.
  void SetDefaultTemplates(const TPlan& ASrcPlan, const TFarm& AFarm);
  // The plan the templates and the drop-down lists come from from now on.
  void FillFromSource(TPlan* ASrcPlan) { FSrcPlan = ASrcPlan; }
  TPlan* GetSrcPlan() const { return FSrcPlan; }
  // Hands the rows to AFarm: the templates of its blocks and mobs, the mobs' new names from the month after the run,
  // and the source plan as template of every plan, its supplements and (its farm's) target.
  void UpdateFarm(TFarm& AFarm) const;

  TExtendGroup& GetBlocks() { return FBlocks; }
  int GroupCount() const { return static_cast<int>(FList.size()); }
  TExtendGroup* GetGroup(int AIndex) const;
  TExtendGroup& FindOrCreateGroupByName(const std::string& AName);

  int RowCount() const;
  TExtendItem* GetRow(int AIndex) const;  // none beyond the end

  // The template cell of a row: the template's name (a block's name, a mob's long name) or "<None>".
  static std::string TemplateText(const TExtendItem& AItem);
  // The drop-down of a row's template cell: "<None>", then the source plan's blocks for a block row, or its mobs of
  // the row's species whose class is like the row's first mob's.
  std::vector<std::string> TemplateChoices(const TExtendItem& AItem) const;
  // The template chosen by name in the template cell ("<None>" or an unknown name: none). A mob row whose new name
  // followed the old template (or was empty without one) follows the new one; a typed name stays.
  void ChooseTemplate(TExtendItem& AItem, const std::string& AText) const;

private:
  TExtendGroup FBlocks;
  std::vector<std::unique_ptr<TExtendGroup>> FList;
  TPlan* FSrcPlan = nullptr;  // not owned
};

// The texts of the Extend wizard: its caption for the farm, and the help strip for a run of ARunMonths months.
std::string ExtendWizardCaption(const std::string& AFarmName);
std::string ExtendHelpText(int ARunMonths);
