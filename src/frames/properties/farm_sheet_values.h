#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TFarm;
class TPlan;
class TPrice;
enum TCapValMethod : uint8_t;

// What the farm's property page shows and does, free of any widget: the lists of its drop-down fields with the
// mapping between list index and stored value, the month texts, the read-only rules that depend on the farm rather
// than on the page, and the edits that change more than one value (start month, start year, farm class, schedule,
// the current and capital-value months). The page calls these from its fields' handlers.
namespace farm_sheet {

// "Farm Class": a blank first item, then the North Island classes and the South Island ones; the stored class of each
// item and the item of each stored class. An index or class outside the list answers -1.
std::vector<std::string> FarmClassItems();
int FarmClassStored(int AIndex);
int FarmClassIndex(int AStored);
// Stores the class of item AIndex; a different class than before takes the farm's prices again. Nothing for an index
// outside the list. True when the class changed.
bool ChooseFarmClass(TFarm& AFarm, int AIndex);

// "Stock Capital Value": five items in the United Kingdom, four elsewhere (no "Market Value %").
std::vector<std::string> CapValItems(bool AUK);
int CapValIndex(TCapValMethod AMethod);
// The method of item AIndex; false for an index outside the list of AUK.
bool CapValMethodAt(int AIndex, bool AUK, TCapValMethod& AMethod);
// A capital-value month code as "mmmm yyyy" (202312: "December 2023"); empty when its month part is not 1-12.
std::string CapValMonthText(int ACode);
// The plan's capital-value month moved one month on (ANext) or back, the year rolling over at December and January,
// and its financial results made stale.
void StepCapValMonth(TPlan& APlan, bool ANext);

// The twelve month names ("mmmm") from AStartMonth (1-12) on, wrapping after December.
std::vector<std::string> StartMonthNames(int AStartMonth);
// The current month as "mmmm yy", "<none>" for code 0.
std::string CurrentMonthText(int ACode);
// "Start Month" is read-only when locked, when the display range starts in another month than the run, or outside
// diagnostic mode once any plan holds stock. "Start Year" only under the first two conditions.
bool StartMonthReadOnly(const TFarm& AFarm, bool ALocked, bool ADiagnostic);
bool StartYearReadOnly(const TFarm& AFarm, bool ALocked);
// Item AIndex of the start-month list: the run starts AIndex months later with the same length (one undo-log entry
// "Start Month" and a farm snapshot first), then the prices are taken again. Index 0 (and below) changes nothing. An
// error extending the run passes on after the months were cut where the run had grown.
void ChangeStartMonth(TFarm& AFarm, int AIndex);
// The run and display ranges start in AYear and every plan and the target move by the years between (one undo-log
// entry "Start Year" and a farm snapshot first, the prices taken again after); the same year changes nothing. Every
// plan goes stale in either case.
void ChangeStartYear(TFarm& AFarm, int AYear);
// Diagnostic mode's step of the current month: the month after (ANext) or before it, or the run's first month when
// there is none; then every plan goes stale.
void StepCurrentMonth(TFarm& AFarm, bool ANext);

// A drop-down list of price sets: its items, the selected one (-1 for none) and the text of the local-copy item
// (empty when the farm has no automatic price set).
struct TScheduleItems {
  std::vector<std::string> Items;
  int Selected = -1;
  std::string LocalCopy;
};
// "<Local copy of " + the automatic set's name + ">", empty without one.
std::string LocalCopyText(const TFarm& AFarm);
// A new price set of the farm made from its automatic one, with Auto off; nullptr without an automatic set.
TPrice* AddLocalCopy(TFarm& AFarm);
// "Schedule" of the farm's page: the price sets by name, then the local-copy item; the item named as the plan's
// schedule is selected, else that name is appended and selected.
TScheduleItems FarmScheduleItems(const TFarm& AFarm, const TPlan& APlan);
// The item AIndex with text AText chosen: the local-copy item makes a local copy, an item of the list takes that price
// set; either is set on every enterprise of APlan. The appended plan schedule changes nothing.
void ChooseFarmSchedule(TFarm& AFarm, TPlan& APlan, int AIndex, const std::string& AText);

}  // namespace farm_sheet
