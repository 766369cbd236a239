#pragma once

#include <string>
#include <string_view>

class TBlock;
class TPastoralBlock;
class TPlan;

// Keeps a plan's pastoral blocks adding up to the farm area registered with the farm's cloud model, after an action
// that changed block areas: Execute answers at once when there is nothing to check, or shows the block-area dialog
// (block_area_dialog.h), whose state this class holds free of any window: the title and hint, whether OK is
// enabled, the rows of the grid (one per pastoral block, then the total), and what editing an area or clicking a
// block's name does. Every change is written straight into the blocks; the caller takes an undo snapshot before its
// action and undoes to it when Execute returns false, Cancel included.
class TBlockAreaCheck {
public:
  // The callers' captions.
  static constexpr std::string_view kNewBlock = "New Block";
  static constexpr std::string_view kDuplicateBlock = "Duplicate Block";
  static constexpr std::string_view kDeleteBlock = "Delete Block";
  static constexpr std::string_view kEditArea = "Edit Area";
  static constexpr std::string_view kScaleBlock = "Scale Block";
  static constexpr std::string_view kImportBlock = "Import Block";

  // True when the areas are in line, or were brought into line: the farm has no cloud model or its area is 0; the
  // plan has one pastoral block, which then takes the cloud area; the total already matches. Otherwise the dialog's
  // OK (false when cancelled, or with no dialog installed).
  static bool Execute(std::string_view ACaption, TBlock& ABlock);
  // An area's key: area × 10 below 10 ha, else the area, rounded half to even. Two areas match when their keys do.
  static long AreaKey(double AArea);
  static bool AreasMatch(double AArea1, double AArea2) { return AreaKey(AArea1) == AreaKey(AArea2); }
  // An area as the dialog writes it: one decimal below 10 ha, none from 10.
  static std::string AreaText(double AArea);

  TBlockAreaCheck() = default;

  TPlan* GetPlan() const { return FPlan; }
  // Reads the target area from the plan's farm's cloud model and refreshes the hints.
  void SetPlan(TPlan* APlan);
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(std::string_view ACaption);
  float GetTargetArea() const { return FTargetArea; }  // ha
  // "0.0 ha" below 10 ha, else "0 ha".
  const std::string& GetTargetText() const { return FTargetText; }

  // The title bar: the caption when the total matches, else "Total farm area should be <target>.".
  const std::string& GetTitle() const { return FTitle; }
  // Empty when the total matches; else how to bring it into line.
  const std::string& GetHint() const { return FHint; }
  bool GetOKEnabled() const { return FOKEnabled; }

  // The grid: one row per pastoral block of the plan, then the total.
  int GetBlockCount() const;
  TPastoralBlock* GetBlock(int ARow) const;
  std::string GetBlockName(int ARow) const;
  std::string GetAreaText(int ARow) const;
  float GetTotalArea() const;  // ha
  std::string GetTotalText() const { return AreaText(GetTotalArea()); }

  // The block of row ARow gets the area typed (ha).
  void EditArea(int ARow, float AArea);
  // The block of row ARow gets the area that makes the total the target: the target less the other blocks' areas,
  // never below 0.
  void ClickBlockName(int ARow);
  void ClickOK() { FOK = true; }
  void ClickCancel() { FOK = false; }
  bool GetOK() const { return FOK; }

private:
  void RefreshHints();

  TPlan* FPlan = nullptr;  // not owned
  std::string FCaption;
  float FTargetArea = 0;  // ha
  std::string FTargetText;
  std::string FTitle;
  std::string FHint;
  bool FOKEnabled = false;
  bool FOK = false;
};
