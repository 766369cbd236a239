/*
 * Fills a list of growth regions and their sites from built-in monthly tables or from a comma-text
 * file, and remembers which region is selected. Each fill clears the list, finds or creates the
 * region a row names, and then puts the site and its twelve values into it. Clearing frees the
 * regions with their sites, so pointers taken from the list earlier must not be used after a fill.
 * The fills leave the loaded flag false; it is set separately through SetLoaded.
 */
#include "model/land/pg_region_list.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "common/comma_text.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "model/land/growth_text_file.h"
#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"

namespace {

using TMonthValues = std::array<float, 12>;

// A row does not say which month its values start with: kUKSites starts in January and kNZSites in
// July. The code that reads a table must pick the matching Init call, or every value lands six
// months off.
struct TTableSite {
  const char* Region;
  const char* Site;
  TMonthValues Values;
};

// Sheep and beef growth of the United Kingdom, January to December.
const TTableSite kUKSites[] = {
    {"UK", "Average", {0, 5, 10, 25, 45, 30, 20, 30, 20, 15, 10, 5}},
    {"UK", "Minimum", {0, 0, 0, 10, 20, 20, 15, 20, 10, 5, 0, 0}},
    {"UK", "Maximum", {10, 10, 20, 40, 60, 50, 40, 50, 40, 30, 20, 10}},
};

// Sheep and beef growth of New Zealand, July to June.
const TTableSite kNZSites[] = {
    {"Northern NI", "Northland (fertile)", {13, 20, 34, 40, 42, 48, 38, 32, 28, 23, 19, 19}},
    {"Northern NI", "Northland (other)", {11, 17, 27, 34, 38, 36, 20, 16, 20, 18, 16, 14}},
    {"Northern NI", "Waikato/King Country", {12, 21, 32, 47, 51, 40, 30, 19, 17, 20, 13, 10}},
    {"Northern NI", "Waikato (dairy)", {15, 25, 48, 56, 65, 60, 48, 42, 38, 31, 22, 15}},
    {"Northern NI", "Bay of Plenty", {12, 23, 39, 51, 41, 42, 35, 30, 27, 20, 14, 12}},
    {"Northern NI", "Central NI", {5, 12, 30, 42, 45, 51, 34, 19, 23, 24, 11, 5}},
    {"Northern NI", "HB/East Coast (fertile)", {13, 21, 32, 47, 55, 44, 30, 27, 35, 29, 22, 14}},
    {"Northern NI", "HB/East Coast (dry)", {13, 18, 30, 40, 35, 22, 19, 19, 24, 25, 21, 14}},
    {"Southern NI", "Taranaki (hill)", {5, 5, 9, 17, 39, 58, 57, 39, 24, 16, 12, 7}},
    {"Southern NI", "Taranaki (dairy)", {11, 19, 35, 51, 52, 49, 40, 32, 33, 27, 18, 11}},
    {"Southern NI", "Wanganui (flats)", {18, 19, 38, 55, 54, 57, 56, 27, 23, 29, 21, 16}},
    {"Southern NI", "Wanganui (hill)", {12, 11, 21, 33, 47, 39, 31, 17, 14, 16, 13, 10}},
    {"Southern NI", "Manawatu (flat)", {16, 21, 34, 46, 52, 52, 44, 37, 38, 24, 20, 16}},
    {"Southern NI", "Manawatu (sand)", {5, 8, 21, 29, 28, 22, 17, 18, 15, 14, 15, 12}},
    {"Southern NI", "Manawatu (hill)", {10, 11, 20, 30, 46, 47, 38, 22, 26, 18, 11, 9}},
    {"Southern NI", "Wairarapa (fertile)", {14, 29, 42, 61, 50, 31, 26, 22, 22, 24, 19, 19}},
    {"Southern NI", "Wairarapa (dry)", {6, 12, 19, 34, 35, 26, 17, 12, 16, 13, 10, 8}},
    {"South Island", "Marlborough (dry)", {3, 11, 28, 44, 28, 18, 13, 11, 11, 14, 9, 3}},
    {"South Island", "West Coast SI", {5, 11, 22, 35, 50, 39, 35, 36, 30, 19, 11, 7}},
    {"South Island", "Canterbury (deep soils)", {7, 8, 37, 57, 56, 56, 50, 39, 31, 18, 10, 7}},
    {"South Island", "Canterbury (stony)", {5, 7, 28, 41, 36, 29, 20, 14, 15, 12, 7, 6}},
    {"South Island", "Canterbury (hill)", {3, 5, 8, 20, 36, 51, 34, 37, 16, 7, 4, 2}},
    {"South Island", "Otago (south)", {6, 9, 27, 51, 51, 45, 35, 30, 22, 15, 9, 6}},
    {"South Island", "Otago (eastern)", {5, 8, 22, 47, 58, 42, 31, 25, 25, 18, 7, 3}},
    {"South Island", "Otago (central)", {0, 0, 12, 20, 18, 14, 12, 7, 6, 4, 1, 0}},
    {"South Island", "Southland (fertile)", {7, 10, 34, 58, 62, 61, 55, 53, 40, 23, 12, 7}},
    {"South Island", "Southland (northern)", {4, 6, 22, 47, 57, 41, 33, 27, 23, 16, 9, 5}},
};

// Dairy-farm sites of New Zealand. Published values exist for three of them (January to December); the others are
// listed by name and note only.
struct TDairySite {
  const char* Region;
  const char* Site;
  const char* Note;
  // Null marks a site known by name and note only, which keeps "no figures" apart from a real
  // growth of 0. Otherwise it points to one of the constant arrays below, which are not owned by
  // the row.
  const TMonthValues* Values;
};

const TMonthValues kArarua = {40, 33, 27, 30, 37, 34, 29, 29, 39, 47, 40, 38};
const TMonthValues kReporoa = {40, 30, 25, 20, 15, 10, 10, 20, 35, 50, 60, 50};
const TMonthValues kLincolnLight = {66, 32, 40, 27, 23, 10, 15, 30, 42, 94, 117, 80};

// Row order decides the order of regions and sites, as a region is made at the first row that
// names it. Region names are matched exactly, so a different spelling in one row would create a
// further region.
const TDairySite kDairySites[] = {
    {"Northland", "Ararua", "Ryegrass (+130 kg N)", &kArarua},
    {"Northland", "Dargaville", "Kikuyu (+130 kg N)", nullptr},
    {"Northland", "Dargaville (Kikuyu)", "Ryegrass/kikuyu (+130 kg N)", nullptr},
    {"Northland", "Hoteo North", "", nullptr},
    {"Northland", "Hoteo North (Irrigated)", "Irrigated", nullptr},
    {"Northland", "Kerikeri", "", nullptr},
    {"Northland", "Kerikeri (Irrigated)", "Irrigated", nullptr},
    {"Northland", "Maungaturoto", "", nullptr},
    {"Northland", "Puketona", "New grass", nullptr},
    {"Northland", "Puketona (Kikuyu)", "Kikuyu dominant", nullptr},
    {"Northland", "Ruakaka", "", nullptr},
    {"Northland", "Ruawai", "", nullptr},
    {"Northland", "Te Hana", "", nullptr},
    {"Northland", "Te Hana (Irrigated)", "Irrigated", nullptr},
    {"Northland", "Waipu (Flats)", "Flats", nullptr},
    {"Northland", "Waipu (Hill)", "Hill", nullptr},
    {"Bay of Plenty", "Edgecumbe", "", nullptr},
    {"Bay of Plenty", "Galatea", "", nullptr},
    {"Bay of Plenty", "Maketu", "", nullptr},
    {"Bay of Plenty", "Nukuhou North", "", nullptr},
    {"Bay of Plenty", "Opotiki", "", nullptr},
    {"Bay of Plenty", "Paengaroa", "", nullptr},
    {"Bay of Plenty", "Papamoa", "", nullptr},
    {"Bay of Plenty", "Pongakawa", "", nullptr},
    {"Bay of Plenty", "Reporoa", "Pumice soil (+100 kg N)", &kReporoa},
    {"Bay of Plenty", "Rerewhakaaitu", "Rotomahana mud (+101 kg N)", nullptr},
    {"Bay of Plenty", "Tirohanga", "Pumice soil (+ 102 kg N)", nullptr},
    {"Bay of Plenty", "Waihau Bay", "", nullptr},
    {"Waikato", "Atiamuri", "", nullptr},
    {"Waikato", "Horsham Downs", "", nullptr},
    {"Waikato", "Matamata - Paratu Rd", "(+170 kg N)", nullptr},
    {"Waikato", "Maungateparu", "", nullptr},
    {"Waikato", "Ngatea", "", nullptr},
    {"Waikato", "Ohaupo", "", nullptr},
    {"Waikato", "Otorohanga", "", nullptr},
    {"Waikato", "Pokeno", "", nullptr},
    {"Waikato", "Pukekohe", "", nullptr},
    {"Waikato", "Taupiri", "", nullptr},
    {"Waikato", "Tirau", "", nullptr},
    {"Lower North Island", "Carterton", "", nullptr},
    {"Lower North Island", "Dannevirke", "", nullptr},
    {"Lower North Island", "Eketahuna", "", nullptr},
    {"Lower North Island", "Foxton", "", nullptr},
    {"Lower North Island", "Oaonui", "", nullptr},
    {"Lower North Island", "Rongotea", "", nullptr},
    {"South Island", "Collingwood", "", nullptr},
    {"South Island", "Grey Valley", "", nullptr},
    {"South Island", "Harihari", "", nullptr},
    {"South Island", "Inangahua", "", nullptr},
    {"South Island", "Karamea", "", nullptr},
    {"South Island", "Kokatahi", "", nullptr},
    {"South Island", "Lincoln (Light sandy loam)", "Irrigated new grass (+200kg N)", &kLincolnLight},
    {"South Island", "Lincoln (heavy clay)", "Irrigated new grass (+200kg N)", nullptr},
    {"South Island", "Motueka", "", nullptr},
    {"South Island", "Murchison", "", nullptr},
    {"South Island", "Nelson", "", nullptr},
    {"South Island", "Pakahi", "", nullptr},
    {"South Island", "Takaka", "(+60kg N)", nullptr},
    {"South Island", "Rotomanu", "", nullptr},
    {"South Island", "Taramakau", "", nullptr},
    {"South Island", "Waitaha", "", nullptr},
    {"South Island", "Westport", "", nullptr},
    {"South Island", "Whataroa", "", nullptr},
    {"South Island", "Woodlands", "Dry stock on new grass", nullptr},
};

// Four leading fields (country, region, site, note) plus twelve months; the last month is at index
// 15.
constexpr size_t kLibFields = 16;

// Turns one field into an integer or raises an error that says where and what it was. ALine is the
// index of the line as counted from 0 by the caller's loop, and AWhat names the field: "x7" as a
// month value is reported as the month value "x7" not being a whole number. At most 40 characters
// of the field are quoted, which keeps the message short when a line is badly damaged.
int32_t LibInteger(const std::string& AFileName, size_t ALine, const std::string& AText, const char* AWhat) {
  int32_t value = 0;
  if (!TryParseInt32(AText, value))
    throw TConvertError(AFileName, GrowthLinePrefix(ALine) + "the " + AWhat + " \"" + AText.substr(0, 40) +
                                       "\" is not a whole number.");
  return value;
}

}  // namespace

TPGRegionList::TPGRegionList(TPastureLibrary* ALibrary) : FLibrary(ALibrary) {}

// Popping from the back fixes the order, last region first; destroying the vector alone would not
// promise any order.
TPGRegionList::~TPGRegionList() {
  while (!FRegions.empty()) FRegions.pop_back();
}

// Regions are held through unique_ptr, so the returned pointer stays valid while the vector grows,
// until the region is freed. Names are not checked for duplicates here.
TPGRegion* TPGRegionList::Add(std::string_view AName) {
  FRegions.push_back(std::make_unique<TPGRegion>(this, AName));
  return FRegions.back().get();
}

TPGRegion* TPGRegionList::FindOrCreateByName(std::string_view AName) {
  // A linear search that distinguishes upper and lower case and returns the first match.
  for (const auto& region : FRegions)
    if (region->GetName() == AName) return region.get();
  return Add(AName);
}

void TPGRegionList::Clear() {
  while (!FRegions.empty()) FRegions.pop_back();
  FLoaded = false;
  FSelIndex = -1;
  // The sites just freed may have been among the marked ones, so the library is told once they are
  // gone. A list without a library has nobody to tell.
  if (FLibrary) FLibrary->InvalidateMarked();
}

TPGRegion* TPGRegionList::GetRegion(int AIndex) const {
  // The check for negative values has to come before the cast, which would turn -1 into a huge
  // unsigned index.
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("TPGRegionList::GetRegion");
  return FRegions[static_cast<size_t>(AIndex)].get();
}

TPGRegion* TPGRegionList::GetSelRegion() {
  if (FSelIndex >= 0 && FSelIndex < GetCount()) return GetRegion(FSelIndex);
  if (!GetAny()) return nullptr;
  // Stores the fallback, so this getter changes the list's state and cannot be const.
  FSelIndex = 0;
  return GetRegion(0);
}

void TPGRegionList::SetSelRegion(const TPGRegion* ARegion) {
  // Starting from -1 means that null or a region of another list clears the selection; the next
  // GetSelRegion then settles on the first region.
  FSelIndex = -1;
  for (int i = 0; i < GetCount(); ++i)
    if (FRegions[static_cast<size_t>(i)].get() == ARegion) FSelIndex = i;
}

void TPGRegionList::Select() {
  // A list of its own, without a library, ignores the call.
  if (FLibrary) FLibrary->SetSelList(this);
}

void TPGRegionList::UnmarkAll() {
  for (TPastureSite* site : AllSites()) site->SetMarked(false);
}

// Returns a snapshot of plain pointers in region order, then site order. The sites stay owned by
// their regions, so the vector must not be kept past a Clear or the removal of a site.
std::vector<TPastureSite*> TPGRegionList::AllSites() const {
  std::vector<TPastureSite*> sites;
  for (const auto& region : FRegions)
    for (int i = 0; i < region->GetCount(); ++i) sites.push_back(region->GetSite(i));
  return sites;
}

// ATimeStep is cast to TSiteTimeStep without a range check, so callers must pass one of its
// values. It reaches the sites present now; those added later are not affected.
void TPGRegionList::SetTimeStepOfAll(int ATimeStep) {
  for (TPastureSite* site : AllSites()) site->SetTimeStep(static_cast<TSiteTimeStep>(ATimeStep));
}

void TPGRegionList::FillSheepBeef(bool AUK) {
  Clear();
  if (AUK) {
    // The UK rows run from January, which InitByMonth expects, as it does for the dairy table.
    for (const TTableSite& row : kUKSites) FindOrCreateByName(row.Region)->Add(row.Site)->InitByMonth(row.Values, "");
  } else {
    // These rows run from July and need InitByMonth1: for "Northland (fertile)" the first value,
    // 13, is July and the last, 19, is June.
    for (const TTableSite& row : kNZSites) FindOrCreateByName(row.Region)->Add(row.Site)->InitByMonth1(row.Values, "");
  }
  // Comes after the loops because it works on the sites already in the list.
  SetTimeStepOfAll(stMonthly);
}

void TPGRegionList::FillDairy() {
  Clear();
  for (const TDairySite& row : kDairySites) {
    TPastureSite* site = FindOrCreateByName(row.Region)->Add(row.Site);
    // The pointer is tested before it is dereferenced; a row without figures gets its note alone
    // and no growth values.
    if (row.Values)
      site->InitByMonth(*row.Values, row.Note);
    else
      site->SetNote(row.Note);
  }
  SetTimeStepOfAll(stMonthly);
}

// Keeps the lines of one country and turns each into a site with twelve whole-month values. Unlike
// the built-in tables, it does not set the sites' time step.
void TPGRegionList::FillFromFile(const std::string& AFileName, int ACountry) {
  // Clearing comes before the file is opened, so a file that cannot be read leaves an empty list
  // rather than the former regions.
  Clear();
  const std::vector<std::string> lines = ReadGrowthTextLines(AFileName);
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> fields = SplitCommaText(lines[n]);
    // Tested before anything is parsed, so blank or short lines cannot raise an error. Fields
    // beyond the sixteenth are ignored.
    if (fields.size() < kLibFields) continue;
    // The country is parsed on every line that is long enough, so a bad one raises even among
    // lines of other countries. Month values are parsed only for the country asked for.
    if (LibInteger(AFileName, n, fields[0], "country") != ACountry) continue;
    // Looks the site up as well as the region: a second line with the same two names overwrites
    // the note and values of the first instead of adding another site.
    TPastureSite* site = FindOrCreateByName(fields[1])->FindOrCreateByName(fields[2]);
    site->SetCaption(site->GetName());
    site->SetNote(fields[3]);
    // Month m is in field 3 + m, so January is field 4 and December field 15. Part 0 sets the
    // month as a whole.
    for (int m = 1; m <= 12; ++m)
      site->SetByMonth(m, 0, static_cast<float>(LibInteger(AFileName, n, fields[static_cast<size_t>(3 + m)], "month value")));
  }
}
