#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TMissingSingle;
class TOverseerBlockFields;
class TOverseerPlanFields;
class TPlan;

// What the two Overseer sheets show and write, free of any widget: the region of the plan, and for the pastoral
// blocks the fourteen values below, each optional. The block sheet edits one block's values; the plan sheet shows a
// value only where all the plan's pastoral blocks agree ("(multiple)" otherwise, a missing value differing from any
// present one) and writes what is entered into every pastoral block.
namespace overseer_sheet {

// The block values in the order the sheets show them, below "Region".
enum TOverseerField : uint8_t {
  ofTopography, ofKmFromCoast, ofRainfall, ofTemperature, ofIrrigRate, ofIrrigMonth1, ofIrrigMonth2, ofSoilOrder,
  ofFertP, ofFertK, ofFertCa, ofFertMg, ofFertNa, ofFertS
};
constexpr int kFieldCount = 14;

// The text the plan sheet shows where its blocks disagree.
constexpr const char* kMultiple = "(multiple)";

struct TOverseerFieldInfo {
  const char* PlanCaption;
  const char* BlockCaption;  // the block sheet keeps its own spelling of the distance
  const char* Suffix;
  int Decimals;  // of the block sheet's number field
};
const TOverseerFieldInfo& FieldInfo(TOverseerField AField);

// The items of a list field, a blank item 0 first, then one per code from 1: the regions, topographies, month
// names and soil orders. Empty for a number field.
std::vector<std::string> RegionItems();
std::vector<std::string> ItemsOf(TOverseerField AField);
bool IsListField(TOverseerField AField);
// The item that is exactly AText; -1 when none is (a typed text that matches no item).
int ItemIndexOf(const std::vector<std::string>& AItems, const std::string& AText);

// A block's text of a value: the item of its code, or the number in the value's format ("0" or "0.0"); empty when
// missing (or a code outside the list).
std::string BlockText(const TOverseerBlockFields& AFields, TOverseerField AField);
// The distinct texts of the value over the plan's pastoral blocks: nothing for no blocks, the one text when all
// agree, "(multiple)" otherwise.
std::string PlanText(const TPlan& APlan, TOverseerField AField);

// The stored value of a number field; std::logic_error for a list field.
TMissingSingle& NumberOf(const TOverseerBlockFields& AFields, TOverseerField AField);

// A list field's choice: the value exists exactly when AIndex is above 0, and is then the code AIndex.
void WriteRegion(TOverseerPlanFields& AFields, int AIndex);
void WriteBlockList(TOverseerBlockFields& AFields, TOverseerField AField, int AIndex);
// A number field: missing, or the number.
void WriteBlockNumber(TOverseerBlockFields& AFields, TOverseerField AField, bool AMissing, float AValue);
// The plan sheet's entry AText of a field, written into every pastoral block of the plan: nothing for "(multiple)";
// a list field by the item it matches (none: missing); a number field missing when blank after trimming, else the
// number. A number field's text that is neither gives false and AError the message naming the field, and no block
// changes.
bool WritePlanField(TPlan& APlan, TOverseerField AField, const std::string& AText, std::string& AError);

}  // namespace overseer_sheet
