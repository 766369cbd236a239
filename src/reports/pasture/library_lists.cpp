/*
 * Builds the rows of the library's region and site lists as plain data, reading selection and load
 * state from the library on each call. Rows borrow their region and site pointers from the
 * library, so they must not outlive those objects.
 */
#include "reports/pasture/library_lists.h"

#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"

namespace {

constexpr int kLibraryAxisTop = 80;  // kg DM/ha/day

}  // namespace

std::vector<TLibraryRow> LibraryRegionRows(TPastureLibrary& ALibrary, bool AReport, bool AIncludeCompareRegions) {
  std::vector<TLibraryRow> rows;
  const TPGRegion* selected = ALibrary.GetSelRegion();
  // Only a report without compare regions drops this block; apply mode lists the regions whatever
  // the second flag says.
  if (!AReport || AIncludeCompareRegions) {
    rows.push_back({"Regions", true});
    TPGRegionList& regions = ALibrary.GetRegions();
    for (int i = 0; i < regions.GetCount(); ++i) {
      TPGRegion* region = regions.GetRegion(i);
      rows.push_back({region->GetName(), false, false, region, nullptr, region == selected});
    }
  }
  rows.push_back({"Farms", true});
  TPGRegionList& history = ALibrary.GetHistory();
  // Until the histories are loaded, a single row with LoadItem set stands in for them, with no
  // region to select.
  if (history.GetLoaded()) {
    for (int i = 0; i < history.GetCount(); ++i) {
      TPGRegion* region = history.GetRegion(i);
      // A history without sites would open an empty site list.
      if (region->GetCount() == 0) continue;
      rows.push_back({region->GetName(), false, false, region, nullptr, region == selected});
    }
  } else {
    rows.push_back({"Click to Load", false, true});
  }
  return rows;
}

std::vector<TLibraryRow> LibrarySiteRows(TPastureLibrary& ALibrary, bool AReport) {
  std::vector<TLibraryRow> rows;
  TPGRegion* region = ALibrary.GetSelRegion();
  if (!region) return rows;
  rows.push_back({region->GetName(), true});
  const TPastureSite* selected = region->GetSelSite();
  for (int i = 0; i < region->GetCount(); ++i) {
    TPastureSite* site = region->GetSite(i);
    // A report keeps these sites, so row numbers can differ between the two modes.
    if (!AReport && site->GetStatus() == ssSpread) continue;
    rows.push_back({site->GetName1(), false, false, region, site, site == selected});
  }
  return rows;
}

int LibraryAxisMax(const TPastureSite* ASite) { return ASite ? ASite->GetYAxisRange() : kLibraryAxisTop; }
