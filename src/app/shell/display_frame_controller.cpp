/*
 * Turns the text of a menu entry into the name of a display frame class and, for a page dump, into
 * a file. The text is cleaned and its aliases replaced, then a fixed table is walked from the top
 * until a row matches both the name and its condition on the object or farmlet. The class name
 * found is looked up in the registry, so table and registry must spell it alike. A dump creates
 * that frame, gives it the selection, exports it into memory and only then writes the file.
 */
#include "app/shell/display_frame_controller.h"

#include <QAction>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "app/shell/frame_class_registry.h"
#include "common/app/version_info.h"
#include "frames/base/frame_display.h"
#include "frames/base/view_frame_class.h"
#include "model/land/block.h"
#include "model/stock/mob.h"
#include "platform/console/atomic_file_writer.h"
#include "platform/console/output_error.h"

namespace {

// What a row asks beyond its name.
enum TRowCondition : uint8_t {
  // Holds for any object, so a later row with the same name can no longer be reached; conditional
  // rows must come first.
  rcNone,
  rcCode,      // the object's code is one of Codes
  rcLongTerm,  // a mixed-age mob of a long-term farm
  rcUnit,      // a farmlet is selected (unit 0 or more)
  rcProperties,  // the class follows the object's code (and a block's kind)
};

// One entry of the view table. Several rows may share a Name, such as "sales" with codes "A", then
// "FP", then no condition: an 'A' object gets TFrameCompareSales, an 'F' or 'P' one
// TFrameFarmSales, and the rest TFrameSales.
struct TViewRow {
  const char* Name;  // cleaned: lower case, trailing blanks significant
  TRowCondition Condition;
  // A set of one-letter codes, compared with letter case: "u" for allocation does not match 'U'.
  // Only rcCode rows read it.
  const char* Codes;
  const char* ClassName;
};

// The view names in the order they are tried: the first row whose name and condition hold gives the class.
constexpr TViewRow kRows[] = {
    {"financial", rcNone, "", "TFrameFinancial"},
    {"pasture", rcNone, "", "TFramePastureReports"},
    {"summaries", rcNone, "", "TFrameSummaries"},
    {"greenhouse gas", rcNone, "", "TFrameGHG2"},
    {"production", rcNone, "", "TFrameProduction2"},
    {"allocation", rcCode, "u", "TFrameUnitAllocation2"},
    {"allocation", rcNone, "", "TFrameAllocation"},
    {"animal health", rcNone, "", "TFrameHealthPrices"},
    {"annual report", rcCode, "A", "TFrameCombinedAnnualReport"},
    {"annual report", rcNone, "", "TFrameAnnualReport"},
    {"capital value", rcCode, "EG", "TFrameCapValue1"},
    {"capital value", rcNone, "", "TFrameCapValue"},
    {"cash forecast", rcNone, "", "TFrameCashFlow1"},
    {"compare growth", rcNone, "", "TFramePastureHistory"},
    {"contract", rcNone, "", "TFrameContractReport"},
    {"contracts", rcNone, "", "TFrameContracts"},
    {"cover", rcNone, "", "TFrameCoverReportA"},
    {"cover ", rcNone, "", "TFrameCompareCover"},
    {"cover-block mean", rcNone, "", "TFrameCoverReportB"},
    {"crops", rcNone, "", "TFrameCrops"},
    {"crops & feeds", rcNone, "", "TFrameFeeds"},
    {"custom", rcNone, "", "TFrameCustom"},
    {"db kpis", rcNone, "", "TFrameKPIs"},
    {"deaths", rcNone, "", "TFrameDeaths"},
    {"demand", rcNone, "", "TFrameDemand"},
    {"demand ", rcNone, "", "TFrameCompareDemand"},
    {"dressing out", rcNone, "", "TFrameDressingOut"},
    {"event dump", rcNone, "", "TFrameEventDump"},
    {"events", rcNone, "", "TFrameAllEventsDisplay"},
    {"exclusions", rcNone, "", "TFrameFarmExclusions"},
    {"expenses", rcNone, "", "TFrameExpensePlans"},
    {"farm ", rcNone, "", "TFrameCompareFarmSummary"},
    {"farm demand", rcNone, "", "TFrameFarmDemand"},
    {"corvith", rcNone, "", "TFrameCorvith"},
    {"greenhouse gas ", rcNone, "", "TFrameCompareGHG"},
    {"gross margin ", rcNone, "", "TFrameCompareGrossMargin"},
    {"gross margin", rcCode, "EG", "TFrameStockFinancial"},
    {"gross margin", rcNone, "", "TFrameGrossMargin"},
    {"pasture growth ", rcNone, "", "TFramePastureGrowth2"},
    {"housing", rcNone, "", "TFrameHousing"},
    {"intake", rcNone, "", "TFrameIntake2"},
    {"kpis", rcNone, "", "TFrameKPI"},
    {"land use", rcNone, "", "TFrameLandUse"},
    {"last import", rcNone, "", "TFrameLastImport"},
    {"live weights [old]", rcNone, "", "TFrameLiveWeights"},
    {"live weights", rcNone, "", "TFrameLiveWeights3"},
    {"management units", rcNone, "", "TFrameUnitAllocation2"},
    {"mating", rcLongTerm, "", "TFrameMating"},
    {"mating", rcCode, "M", "TFrameMatings"},
    {"mgt. events", rcNone, "", "TFrameMgteEvents"},
    {"min. cover", rcNone, "", "TFrameMinCover"},
    {"mob linkages", rcNone, "", "TFrameMobLinks"},
    {"mob sizes", rcNone, "", "TFrameUnitAllocation2"},
    {"model days", rcNone, "", "TFrameModelDays"},
    {"nitrogen", rcNone, "", "TFrameNitrogen"},
    {"notes", rcNone, "", "TFrameNotes"},
    {"numbers", rcCode, "M", "TFrameNumbers"},
    {"numbers", rcCode, "E", "TFrameMobRec"},
    {"overseer", rcCode, "B", "TFrameOverseerBlockFields"},
    {"overseer", rcNone, "", "TFrameOverseerPlanFields"},
    {"paddocks", rcNone, "", "TFramePaddocks2"},
    {"pasture  ", rcNone, "", "TFrameComparePastureSummary"},
    {"pasture calibration", rcNone, "", "TFramePastureCalibration"},
    {"pasture covers", rcNone, "", "TFramePasture"},
    {"pasture growth", rcNone, "", "TFrameNetGrowth1"},
    {"pasture types", rcNone, "", "TFramePastureTypes"},
    {"performance", rcNone, "", "TFramePerformance"},
    {"pgr diagnostic", rcNone, "", "TFrameNetGrowth2"},
    {"pgr targets", rcNone, "", "TFramePGRTargets"},
    {"physical summary", rcCode, "A", "TFrameComparePlanSumm"},
    {"physical summary", rcNone, "", "TFramePlanSumm"},
    {"physical summary ", rcNone, "", "TFrameComparePlanSumm"},
    {"profile", rcNone, "", "TFrameMobProfile"},
    {"profit & loss ", rcNone, "", "TFrameCompareProfitLoss"},
    {"profit & loss", rcNone, "", "TFrameProfitLoss"},
    {"production rec.", rcNone, "", "TFrameProdRec"},
    {"properties", rcProperties, "", ""},
    {"purchases", rcNone, "", "TFramePurchases"},
    {"qa", rcNone, "", "TFrameQA"},
    {"qa summary", rcNone, "", "TFrameQASummary"},
    {"quality", rcNone, "", "TFrameQuality"},
    {"report", rcNone, "", "TFrameFeeds"},
    {"reproduction", rcCode, "M", "TFrameRepro2"},
    {"reproduction", rcCode, "EG", "TFrameRepro"},
    {"zelk kpis", rcNone, "", "TFrameZELK"},
    {"sales", rcCode, "A", "TFrameCompareSales"},
    {"sales", rcCode, "FP", "TFrameFarmSales"},
    {"sales", rcNone, "", "TFrameSales"},
    {"sales2", rcNone, "", "TFrameSales"},
    {"schedules", rcNone, "", "TFrameSchedules"},
    {"shearing", rcNone, "", "TFrameShearing"},
    {"supplements", rcUnit, "", "TFrameUnitSupp"},
    {"supplements", rcNone, "", "TFrameSupplements"},
    {"supplydemand", rcNone, "", "TFrameSupplyDemand2"},
    {"supplydemand   ", rcNone, "", "TFrameCompareSDSummary"},
    {"supply-demand", rcNone, "", "TFrameCompareSD"},
    {"shearings", rcNone, "", "TFrameShearings"},
    {"stock rec.", rcNone, "", "TFrameStockRec"},
    {"stock", rcNone, "", "TFrameCompareStock"},
    {"store", rcNone, "", "TFrameStorePrices"},
    {"supply", rcNone, "", "TFrameCompareSupply"},
    {"tax values", rcNone, "", "TFrameTaxYears"},
    {"timeline", rcNone, "", "TFrameAllFarmsProperties"},
    {"transactions", rcNone, "", "TFrameAllTransactions"},
    {"transfers", rcNone, "", "TFrameTransfers"},
    {"target cover", rcNone, "", "TFrameTargetCover2"},
    {"oresvane", rcNone, "", "TFrameOresvane"},
    {"weekly purchases", rcNone, "", "TFrameCalderhayPurchases"},
    {"weekly sales", rcNone, "", "TFrameCalderhaySales"},
    {"utilisation patterns", rcNone, "", "TFrameUtilisations"},
    {"velvet", rcCode, "M", "TFrameVelveting"},
    {"velvet", rcNone, "", "TFrameVelvetings"},
    {"weight rec.", rcNone, "", "TFrameWeightRec"},
    {"wool", rcNone, "", "TFrameWoolPrices"},
    {"wool & velvet", rcNone, "", "TFrameWoolPrices"},
    {"ytd test", rcNone, "", "TFrameYTDTest"},
};

// The "properties" view by the object's code; a block goes by its kind.
constexpr struct {
  // The first match ends the search, so a code belongs here once. 'B' is answered before this
  // table is read.
  char Code;
  const char* ClassName;
} kProperties[] = {
    {'A', "TFrameAllFarmsProperties"}, {'E', "TFrameEnterpriseProperties"}, {'F', "TFrameFarmProperties"},
    {'M', "TFrameMobProperties"},      {'N', "TFrameNitrogenProperties"},   {'P', "TFrameUnitProperties"},
    {'U', "TFrameUnitProperties"},     {'W', "TFrameBlockGroupProperties"}, {'X', "TFrameFeed"},
    {'Y', "TFramePastureType"},
};

// Indexed by the numeric value of the block's kind, so the order must follow that enumeration: 0
// gives pastoral, 1 forestry and 2 undeveloped.
constexpr const char* kBlockProperties[] = {"TFramePastoralProperties", "TFrameForestryProperties",
                                            "TFrameUndevelopedProperties"};

// Whole names replaced before the table is searched, in this order.
constexpr struct {
  // Must be written in cleaned form, lower case and without "/" or ":", because it is compared
  // after the cleaning; "Mobs/Farmlets" arrives as "mobsfarmlets".
  const char* From;
  // Must equal a Name in kRows, or the view finds no row.
  const char* To;
} kAliases[] = {{"net growth", "pasture growth"},
                {"farmlets", "management units"},
                {"mobsfarmlets", "mob sizes"},
                {"forage & feeds", "supplements"},
                {"beef & lamb prices", "schedules"}};

// The name as the table holds it: cut before its first " (" (an item count the menu panel appends), without "/" and
// ":", letters A-Z lowered. Blanks stay, trailing ones too: they tell the comparison views apart.
std::string CleanName(const std::string& AText) {
  // Without " (" find gives npos and substr keeps the whole text. Only one blank goes with the
  // bracket: "Cover  (2)", with two blanks, leaves "Cover ", which selects the comparison view,
  // while "Cover (2)" leaves "Cover".
  std::string name = AText.substr(0, AText.find(" ("));
  std::string clean;
  for (const char c : name) {
    if (c == '/' || c == ':') continue;
    clean += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  // The loop goes on after a replacement, so a result equal to a later From would be replaced
  // again; no present pair does that.
  for (const auto& alias : kAliases)
    if (clean == alias.From) clean = alias.To;
  return clean;
}

// Gives the properties class for an object, or an empty string where none fits. A block needs its
// kind as well as its code, so 'B' is answered first from the block itself.
std::string PropertiesClass(const TUndoObject& AObject, char ACode) {
  if (ACode == 'B') {
    const auto* block = dynamic_cast<const TBlock*>(&AObject);
    if (!block) return {};
    // The unsigned cast turns a negative kind into a huge index, so the one comparison below
    // rejects values outside the array on either side; a kind of 3 gives an empty string.
    const auto kind = static_cast<size_t>(block->GetBlockType());
    return kind < std::size(kBlockProperties) ? kBlockProperties[kind] : "";
  }
  for (const auto& row : kProperties)
    if (row.Code == ACode) return row.ClassName;
  return {};
}

std::string Lower(std::string AText) {
  for (char& c : AText)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return AText;
}

}  // namespace

// Keeps a reference and no copy, so the registry must outlive the controller.
TDisplayFrameController::TDisplayFrameController(const TFrameClassRegistry& AClasses) : FClasses(AClasses) {}

TDisplayFrameController::TDisplayFrameController() : TDisplayFrameController(GetFrameClasses()) {}

// A row whose name matches but whose condition fails does not end the search. "mating" for a mob
// that is not long-term passes over the first row and gets TFrameMatings from the second; for an
// 'F' object both rows fail and the result is empty.
std::string TDisplayFrameController::FrameClassName(const TUndoObject* ASelObject, int ASelUnit,
                                                    const std::string& AText) {
  if (!ASelObject) return {};
  const char code = ASelObject->GetCode();
  bool longTerm = false;
  // The long-term flag is read only from a mob of mixed age; for any other object it stays false.
  if (code == 'M')
    if (const auto* mob = dynamic_cast<const TMob*>(ASelObject); mob && mob->GetMixedAge()) longTerm = mob->GetLongTerm();
  const std::string name = CleanName(AText);
  for (const TViewRow& row : kRows) {
    if (name != row.Name) continue;
    switch (row.Condition) {
      case rcNone: return row.ClassName;
      case rcCode:
        if (code != '\0' && std::string_view(row.Codes).find(code) != std::string_view::npos) return row.ClassName;
        break;
      case rcLongTerm:
        if (longTerm) return row.ClassName;
        break;
      case rcUnit:
        // Unit 0 counts as a farmlet; with -1 "supplements" goes on to the next row and gets
        // TFrameSupplements.
        if (ASelUnit >= 0) return row.ClassName;
        break;
      case rcProperties:
        // An empty answer lets the search go on instead of returning; no other row is named
        // "properties", so the final result is then empty.
        if (std::string found = PropertiesClass(*ASelObject, code); !found.empty()) return found;
        break;
    }
  }
  return {};
}

std::vector<std::string> TDisplayFrameController::TableClassNames() {
  std::vector<std::string> names;
  const auto add = [&names](const std::string& AName) {
    // The linear search keeps the order of first appearance; TFrameWoolPrices, given by two rows,
    // is listed once.
    if (!AName.empty() && std::find(names.begin(), names.end(), AName) == names.end()) names.push_back(AName);
  };
  for (const TViewRow& row : kRows) {
    if (row.Condition != rcProperties) {
      add(row.ClassName);
      continue;
    }
    // The rcProperties row has no class of its own, so the classes it can lead to are listed in
    // its place.
    for (const auto& property : kProperties) add(property.ClassName);
    for (const char* block : kBlockProperties) add(block);
  }
  return names;
}

const TViewFrameClass* TDisplayFrameController::FrameByName(const TUndoObject* ASelObject, int ASelUnit,
                                                            const std::string& AText) const {
  const std::string name = FrameClassName(ASelObject, ASelUnit, AText);
  // An empty name skips the lookup and an unregistered one gives null from Find, so callers see
  // both cases alike.
  return name.empty() ? nullptr : FClasses.Find(name);
}

bool TDisplayFrameController::DataDumpPage(TUndoObject* ASelObject, int ASelUnit, const std::string& AFileName,
                                           const std::string& APageName, bool ADataBandOnly, bool AAppend) const {
  std::string text;
  // Tested before any frame lookup, so this page works with a null object; AAppend is not read on
  // this branch. The name is not cleaned, so "version " with a trailing blank goes to the table
  // and is refused.
  if (Lower(APageName) == "version") {
    text = GetVersionString() + "\r\n";
  } else {
    const TViewFrameClass* frameClass = FrameByName(ASelObject, ASelUnit, APageName);
    // Also catches a null ASelObject, so the frame made below is given a real object.
    if (!frameClass) return false;
    // Made without an owner, so it is freed here whatever the export does.
    const std::unique_ptr<TViewFrame> frame(frameClass->Create(nullptr));
    auto* display = dynamic_cast<TFrameDisplay*>(frame.get());
    if (!display) return false;
    display->SetSelObject(ASelObject);
    display->SetSelUnit(ASelUnit);
    // A view that offers no text output (the list of all events) has nothing to dump.
    if (!display->actExportCSV->isEnabled()) return false;
    // Exporting to a string first keeps a failure inside ExportToFile from leaving a half-written
    // file.
    std::ostringstream out;
    display->ExportToFile(out, ADataBandOnly);
    text = out.str();
    if (AAppend) {
      // The new file is the old text and the rows after it, put in place whole: an existing file that cannot be
      // read is not replaced by the rows alone.
      std::error_code error;
      if (std::filesystem::exists(AFileName, error)) {
        // Binary mode keeps the line endings as they stand, so the old text goes back byte for
        // byte.
        std::ifstream existing(AFileName, std::ios::binary);
        std::string old(std::istreambuf_iterator<char>(existing), {});
        if (existing.bad() || !existing.is_open()) throw TOutputError::FromErrno(AFileName, EACCES);
        text = old + text;
      }
    }
  }
  TAtomicFileWriter::Write(AFileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  return true;
}
