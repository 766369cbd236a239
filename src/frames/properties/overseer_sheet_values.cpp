/*
 * Translates between the optional values stored on a plan's pastoral blocks and the texts and list
 * positions a sheet shows. ValueOf maps a field to its stored object, and IsListField decides
 * whether that object is treated as an integer code or as a number. Reading goes through
 * BlockText, which PlanText runs over the blocks to find out whether they agree. Writing goes the
 * other way: WritePlanField checks the entry once, then hands it to the single-block writers for
 * each block. No state is kept here, so every call reads the model afresh.
 */
#include "frames/properties/overseer_sheet_values.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

#include "common/number_format.h"
#include "common/persist/value_text.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "common/text/month_names.h"
#include "common/text/text_utils.h"
#include "model/core/plan.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

namespace overseer_sheet {

namespace {

// The child of TOverseerBlockFields (its GetValue index) that holds each field, in field order.
constexpr std::array<int, kFieldCount> kValueIndex = {4, 0, 1, 3, 5, 12, 13, 2, 6, 7, 8, 9, 10, 11};

// Indexed by TOverseerField, as kValueIndex is, so a new field needs its entry at the same
// position in both arrays. An entry left off the end still compiles and gives null captions.
constexpr std::array<TOverseerFieldInfo, kFieldCount> kFields = {{
    {"Topography", "Topography", "", 0},
    {"Distance from Coast", "Distance Fom Coast", "km", 0},
    {"Rainfall", "Rainfall", "mm", 0},
    {"Temperature", "Temperature", "\u00B0C", 1},
    {"Irrigation", "Irrigation", "mm/yr", 0},
    {"From start of", "From start of", "", 0},
    {"To end of", "To end of", "", 0},
    {"Soil Order", "Soil Order", "", 0},
    {"Olsen P", "Olsen P", "", 1},
    {"QT K", "QT K", "", 1},
    {"QT Ca", "QT Ca", "", 1},
    {"QT Mg", "QT Mg", "", 1},
    {"QT Na", "QT Na", "", 1},
    {"Organic S", "Organic S", "", 1},
}};

// The place in this table plus one is the stored code: "Northland" is 1 and "High Country (>
// 300m)" is 17. Reordering the names would change what codes already stored mean; the same holds
// for the two tables below.
const char* const kRegions[] = {"Northland",
                                "Auckland",
                                "Waikato / Coromandel",
                                "Bay of Plenty",
                                "Central Plateau",
                                "King Country / Taihape",
                                "Taranaki",
                                "Manawatu / Wanganui",
                                "Wellington",
                                "East Coast North Island",
                                "West Coast South Island",
                                "Nelson",
                                "Marlborough",
                                "Canterbury",
                                "Otago",
                                "Southland",
                                "High Country (> 300m)"};
const char* const kTopographies[] = {"Flat", "Rolling", "Easy Hill", "Steep Hill"};
const char* const kSoilOrders[] = {"Allophanic", "Brown",   "Gley",   "Granular", "Melanic",  "Organic", "Oxidic",
                                   "Pallic",     "Podzols", "Pumice", "Recent",   "Semiarid", "Ultic"};

// N comes from the table itself, so the list grows with it. The blank in front moves the first
// name to index 1, which lets an item's index serve as its code.
template <size_t N>
std::vector<std::string> WithBlank(const char* const (&ANames)[N]) {
  std::vector<std::string> items{""};
  items.insert(items.end(), std::begin(ANames), std::end(ANames));
  return items;
}

std::vector<std::string> MonthItems() {
  std::vector<std::string> items{""};
  for (int month = 1; month <= 12; ++month) items.push_back(TMonthNames::English().GetLongName(month));
  return items;
}

// Hands out a changeable value even from const fields, which is what lets the writers and NumberOf
// share it. The checked at() throws for a field beyond the table.
TMissingObject& ValueOf(const TOverseerBlockFields& AFields, TOverseerField AField) {
  return AFields.GetValue(kValueIndex.at(AField));
}

// Both the blank item 0 and the -1 of a text that matched nothing clear the value, so neither is
// ever stored as a code.
void WriteListValue(TMissingInteger& AValue, int AIndex) {
  if (AIndex > 0)
    AValue.SetValue(AIndex);
  else
    AValue.SetExists(false);
}

// The pointers lead into the plan's own blocks, so use them at once and do not keep them across a
// change to the block list.
std::vector<TOverseerBlockFields*> PastoralFields(const TPlan& APlan) {
  std::vector<TOverseerBlockFields*> fields;
  const TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  for (int i = 0; i < blocks.GetCount(); ++i) fields.push_back(&blocks.GetBlock(i)->GetOverseer());
  return fields;
}

}  // namespace

const TOverseerFieldInfo& FieldInfo(TOverseerField AField) { return kFields.at(AField); }

std::vector<std::string> RegionItems() { return WithBlank(kRegions); }

std::vector<std::string> ItemsOf(TOverseerField AField) {
  switch (AField) {
    case ofTopography: return WithBlank(kTopographies);
    case ofIrrigMonth1:
    case ofIrrigMonth2: return MonthItems();
    case ofSoilOrder: return WithBlank(kSoilOrders);
    default: return {};
  }
}

// Must name the same fields as the cases of ItemsOf. BlockText and WriteBlockList cast to
// TMissingInteger, and NumberOf to TMissingSingle, on the strength of this answer alone.
bool IsListField(TOverseerField AField) {
  return AField == ofTopography || AField == ofIrrigMonth1 || AField == ofIrrigMonth2 || AField == ofSoilOrder;
}

int ItemIndexOf(const std::vector<std::string>& AItems, const std::string& AText) {
  const auto found = std::find(AItems.begin(), AItems.end(), AText);
  return found == AItems.end() ? -1 : static_cast<int>(found - AItems.begin());
}

std::string BlockText(const TOverseerBlockFields& AFields, TOverseerField AField) {
  const TMissingObject& value = ValueOf(AFields, AField);
  if (!IsListField(AField)) return value.GetAsString();
  if (!value.GetExists()) return {};
  const std::vector<std::string> items = ItemsOf(AField);
  const int32_t code = static_cast<const TMissingInteger&>(value).GetValue();
  // Soil orders make 14 items with the blank, so codes 1 to 13 give a name while 0 or 14 gives an
  // empty text instead of reading past the list.
  return code >= 1 && code < static_cast<int32_t>(items.size()) ? items[static_cast<size_t>(code)] : std::string();
}

std::string PlanText(const TPlan& APlan, TOverseerField AField) {
  std::vector<std::string> texts;
  // Agreement is judged on the shown text, so numbers that are written alike count as equal.
  // Blocks showing "Flat", "Flat" and "" leave two distinct texts and give "(multiple)".
  for (const TOverseerBlockFields* fields : PastoralFields(APlan)) {
    std::string text = BlockText(*fields, AField);
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
  }
  if (texts.empty()) return {};
  return texts.size() == 1 ? texts.front() : kMultiple;
}

TMissingSingle& NumberOf(const TOverseerBlockFields& AFields, TOverseerField AField) {
  if (IsListField(AField)) throw std::logic_error("An Overseer list field holds no number.");
  return static_cast<TMissingSingle&>(ValueOf(AFields, AField));
}

void WriteRegion(TOverseerPlanFields& AFields, int AIndex) { WriteListValue(AFields.GetRegion(), AIndex); }

void WriteBlockList(TOverseerBlockFields& AFields, TOverseerField AField, int AIndex) {
  if (!IsListField(AField)) return;
  WriteListValue(static_cast<TMissingInteger&>(ValueOf(AFields, AField)), AIndex);
}

void WriteBlockNumber(TOverseerBlockFields& AFields, TOverseerField AField, bool AMissing, float AValue) {
  // Leaves before NumberOf, which would throw for a list field.
  if (IsListField(AField)) return;
  TMissingSingle& value = NumberOf(AFields, AField);
  if (AMissing)
    value.SetExists(false);
  else
    value.SetValue(AValue);
}

bool WritePlanField(TPlan& APlan, TOverseerField AField, const std::string& AText, std::string& AError) {
  AError.clear();
  // The mark is a display text, not an entry. Taken further it would match no list item and clear
  // the value in every block, or be refused as a number.
  if (AText == kMultiple) return true;
  if (IsListField(AField)) {
    const int index = ItemIndexOf(ItemsOf(AField), AText);
    for (TOverseerBlockFields* fields : PastoralFields(APlan)) WriteBlockList(*fields, AField, index);
    return true;
  }
  const std::string text = TrimBlanks(AText);
  double number = 0;
  // Parsing comes before the first write, so a refused text leaves all blocks as they were. For a
  // blank text number stays 0, but the missing flag passed below keeps that 0 from being stored.
  if (!text.empty() && !TryParseNumber(text, number)) {
    AError = std::string(FieldInfo(AField).PlanCaption) + " must be a number or left blank: " +
             value_text::Quoted(text) + " is not a number.";
    return false;
  }
  for (TOverseerBlockFields* fields : PastoralFields(APlan))
    WriteBlockNumber(*fields, AField, text.empty(), static_cast<float>(number));
  return true;
}

}  // namespace overseer_sheet
