/*
 * Fills two region lists on demand, one from a help-folder file or a built-in table and the other
 * from cloud replies parsed as XML, and reads CSV growth files into the first. Each fill returns
 * at once when its list is already loaded, so the loaded flags decide whether any work is done.
 * The marked sites of both lists sit in one vector behind an intact flag: invalidating only
 * empties the vector, and the next read rebuilds and recolours it. The selected list is held as a
 * number and resolved again on every call.
 */
#include "model/land/pasture_library.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <string_view>

#include <pugixml.hpp>

#include "common/app/cloud_status.h"
#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "model/land/growth_text_file.h"
#include "model/land/pasture_cloud.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/progress/progress_display.h"

namespace {

// Fields 0 to 4 hold text and fields 5 to 16 the twelve months, which makes 17. A longer line is
// accepted and its extra fields are ignored.
constexpr size_t kCSVFields = 17;

// A growth rate of a file or a reply: a number that a single holds.
bool TryParseRate(std::string_view AText, double& AValue) {
  // The range is tested on the double, before callers narrow it to float, because converting a
  // value beyond the float range is undefined. An infinity or a NaN fails the comparison as well.
  return TryParseNumber(AText, AValue) && std::fabs(AValue) <= std::numeric_limits<float>::max();
}

// The fields of a CSV line: split at commas only; double quotes group a field, a doubled quote inside standing for
// one.
std::vector<std::string> SplitCSVLine(const std::string& ALine) {
  // Starting with one empty field keeps back() valid from the first character. A line with n
  // unquoted commas therefore gives n + 1 fields: a,,b gives "a", an empty field and "b".
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < ALine.size(); ++i) {
    const char c = ALine[i];
    if (c == '"') {
      if (quoted && i + 1 < ALine.size() && ALine[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        // A lone quote switches grouping on or off and is itself dropped from the text. An
        // unclosed one draws the remaining commas into its field, so the line ends up with fewer
        // fields.
        quoted = !quoted;
      }
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Closes the progress display however the history fetch ends.
class TProgressGuard {
public:
  explicit TProgressGuard(const std::string& AText) : FDisplay(GetProgressDisplay()) {
    FDisplay.Show(AText);
    FDisplay.ProcessEvents();
  }
  ~TProgressGuard() { FDisplay.Close(); }
  TProgressGuard(const TProgressGuard&) = delete;
  TProgressGuard& operator=(const TProgressGuard&) = delete;

private:
  TProgressDisplay& FDisplay;
};

}  // namespace

// Both lists are given this library, which is how a site whose mark changes can reach
// InvalidateMarked through its region.
TPastureLibrary::TPastureLibrary()
    : FRegions(std::make_unique<TPGRegionList>(this)), FHistory(std::make_unique<TPGRegionList>(this)) {}

// Defined here, where TPGRegionList is complete; the header only declares that class, and
// unique_ptr needs the full type to delete it.
TPastureLibrary::~TPastureLibrary() = default;

void TPastureLibrary::SetCountry(int ACountry) {
  if (ACountry == FCountry) return;
  FCountry = ACountry;
  FRegions->Clear();
}

void TPastureLibrary::FillRegions() {
  if (FRegions->GetLoaded()) return;
  FRegions->Clear();
  const std::string help = FCloud ? FCloud->GetLocalHelpPath() : std::string();
  // With an error code the file test returns false instead of throwing, so a folder that cannot be
  // read leads to the built-in table.
  std::error_code error;
  const std::filesystem::path file = std::filesystem::path(help) / "pgr.lib";
  // The empty test matters because an empty folder joined with "pgr.lib" is a relative path, which
  // would find a file of that name in the working directory.
  if (!help.empty() && std::filesystem::is_regular_file(file, error))
    FRegions->FillFromFile(file.string(), FCountry);
  else
    FRegions->FillSheepBeef(FCountry == kUnitedKingdom);
  FRegions->SetLoaded(true);
}

void TPastureLibrary::FillHistory() {
  if (FHistory->GetLoaded()) return;
  FHistory->Clear();
  {
    // The inner block sets the guard's lifetime: the display closes before the time steps are set,
    // and also on the early return.
    const TProgressGuard progress("Loading Pasture Histories...");
    if (!FCloud || !FCloud->LoadRecordsFromServer()) return;
    if (FCloud->UpdateFromRecords()) {
      for (const TPastureCloud::TCloudFarm& farm : FCloud->GetFarms()) {
        TPGRegion* region = FHistory->Add(farm.Name);
        std::string reply;
        if (FetchHistory(farm.ID, reply)) ParseHistory(reply, *region);
      }
    }
    for (int i = 0; i < FHistory->GetCount(); ++i) {
      FHistory->GetRegion(i)->AddMean();
      FHistory->GetRegion(i)->AddSpread();
    }
    FHistory->SetLoaded(true);
  }
  FHistory->SetTimeStepOfAll(stMonthly);
}

bool TPastureLibrary::FetchHistory(int32_t AFarmID, std::string& AReply) {
  const TCloudStatus* status = GetCloudStatus();
  // Returns before AReply is cleared and before any error is shown, so the caller's text is
  // untouched in this case.
  if (!FCloud || !status || status->GetOffline()) return false;
  AReply.clear();
  const TBusyCursorGuard busy;
  bool ok = false;
  try {
    FCloud->SetFollowRedirects(true);
    FCloud->SetRequestHeader("Accept", "text/xml");
    FCloud->SetRequestHeader("Content-Type", "text/xml");
    FCloud->Authenticate();
    FCloud->SetURL("kpis/periodcodes/" + std::to_string(AFarmID) + "/PASTUREPOTGROWTH");
    // The body is collected apart and moved over only on success, so a failed fetch leaves AReply
    // empty.
    std::string body;
    ok = FCloud->Get(body);
    if (ok) AReply = std::move(body);
  } catch (const std::exception& e) {
    // An exception becomes the stored error message, so both kinds of failure end in the one
    // display call below.
    FCloud->SetErrorMessage(e.what());
    ok = false;
  }
  if (!ok) FCloud->DisplayErrorMessage();
  return ok;
}

void TPastureLibrary::ParseHistory(const std::string& AText, TPGRegion& ARegion) {
  pugi::xml_document document;
  // The whole text is parsed before the first record is added, so malformed XML adds nothing to
  // the region.
  if (!document.load_buffer(AText.data(), AText.size())) return;
  const pugi::xml_node root = document.document_element();
  // Both live outside the record loop so that they carry over. After a record with value 42, a
  // record with code 7 and a nil value is added as 7 with 42.
  int32_t code = 0;
  double value = 0;
  for (pugi::xml_node record = root.first_child(); record; record = record.next_sibling()) {
    if (record.type() != pugi::node_element) continue;
    for (pugi::xml_node element = record.first_child(); element; element = element.next_sibling()) {
      if (element.type() != pugi::node_element) continue;
      // pugixml compares the literal attribute name, prefix included, and returns an empty string
      // for a missing attribute, so elements without it go on to be read.
      if (std::string_view(element.attribute("i:nil").value()) == "true") continue;
      const std::string_view name = element.name();
      // A value that does not convert ends the parse, as any other fault of the reply does.
      if (name == "PeriodCode" && !TryParseInt32(element.child_value(), code)) return;
      if (name == "Value" && !TryParseRate(element.child_value(), value)) return;
    }
    ARegion.AddByCode(code, static_cast<float>(value));
  }
}

TPGRegionList& TPastureLibrary::GetSelList() const { return FSelList == 1 ? *FHistory : *FRegions; }

// Any pointer other than the Regions list, null included, selects History.
void TPastureLibrary::SetSelList(const TPGRegionList* AList) { FSelList = AList == FRegions.get() ? 0 : 1; }

TPGRegion* TPastureLibrary::GetSelRegion() const { return GetSelList().GetSelRegion(); }

TPastureSite* TPastureLibrary::GetSelSite() const {
  TPGRegion* region = GetSelRegion();
  return region ? region->GetSelSite() : nullptr;
}

void TPastureLibrary::RebuildMarked() {
  FMarked.clear();
  // The order of this walk fixes both index and colour: with two marked sites in Regions, the
  // first marked one of History has index 2.
  for (const TPGRegionList* list : {FRegions.get(), FHistory.get()})
    for (TPastureSite* site : list->AllSites())
      if (site->GetMarked()) FMarked.push_back(site);
  for (size_t n = 0; n < FMarked.size(); ++n)
    FMarked[n]->SetColor(static_cast<int32_t>(IndexToColor(static_cast<int>(n))));
  FMarkedIntact = true;
}

int TPastureLibrary::GetMarkedCount() {
  if (!FMarkedIntact) RebuildMarked();
  return static_cast<int>(FMarked.size());
}

TPastureSite* TPastureLibrary::GetMarkedSite(int AIndex) {
  if (!FMarkedIntact) RebuildMarked();
  // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
  // caught too.
  return FMarked.at(static_cast<size_t>(AIndex));
}

bool TPastureLibrary::GetAnyMarked() { return GetMarkedCount() > 0; }

void TPastureLibrary::InvalidateMarked() {
  FMarkedIntact = false;
  FMarked.clear();
}

int TPastureLibrary::GetYAxisRange() {
  // Marked sites with ranges 40 and 80 give 80; with none marked the result is 50.
  int range = 50;
  for (int i = 0; i < GetMarkedCount(); ++i) range = std::max(range, GetMarkedSite(i)->GetYAxisRange());
  return range;
}

void TPastureLibrary::UnmarkAll() {
  FRegions->UnmarkAll();
  FHistory->UnmarkAll();
}

void TPastureLibrary::LoadFromCSVFile(const std::string& AFileName) {
  const std::vector<std::string> lines = ReadGrowthTextLines(AFileName);
  for (size_t n = 0; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const std::vector<std::string> fields = SplitCSVLine(lines[n]);
    if (fields.size() < kCSVFields)
      throw TReadError(AFileName, GrowthLinePrefix(n) + "a growth line needs " + std::to_string(kCSVFields) +
                                      " fields and this one has " + std::to_string(fields.size()) + ".");
    // Names are looked up before anything is created, so a later line with the same names writes
    // over the same site.
    TPGRegion* region = FRegions->FindOrCreateByName(fields[1] + ", " + fields[0]);
    TPastureSite* site = region->FindOrCreateByName(fields[2] + "," + fields[3] + "," + fields[4]);
    site->SetStatus(ssNormal);
    site->SetTimeStep(stMonthly);
    for (int m = 1; m <= 12; ++m) {
      // Month m is in field 4 + m, January in 5 and December in 16; the field count check above
      // keeps the index in range.
      const std::string& text = fields[static_cast<size_t>(4 + m)];
      double value = 0;
      if (!TryParseRate(text, value))
        throw TConvertError(AFileName, GrowthLinePrefix(n) + "the month value \"" + text.substr(0, 40) +
                                           "\" is not a number.");
      site->SetByMonth(m, 0, static_cast<float>(value));
    }
    site->SetNote(fields[3] + "," + fields[4]);
  }
}
