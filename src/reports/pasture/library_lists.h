#pragma once

#include <string>
#include <vector>

class TPastureLibrary;
class TPastureSite;
class TPGRegion;

// A row of the pasture growth library's lists: a header, a region (or farm history), a site, or the "Click to Load"
// row that fetches the farm histories.
struct TLibraryRow {
  std::string Caption;
  bool Header = false;
  bool LoadItem = false;
  TPGRegion* Region = nullptr;
  TPastureSite* Site = nullptr;
  bool Selected = false;
};

// The left list: "Regions" and the library's regions (left out in report mode unless AIncludeCompareRegions), then
// "Farms" and the farm histories that have sites, or "Click to Load" while the histories are not loaded.
std::vector<TLibraryRow> LibraryRegionRows(TPastureLibrary& ALibrary, bool AReport, bool AIncludeCompareRegions);

// The middle list: a header with the selected region's name and its sites by display name; apply mode leaves out
// range sites, so that "Apply" always copies one curve. Empty without a selected region.
std::vector<TLibraryRow> LibrarySiteRows(TPastureLibrary& ALibrary, bool AReport);

// The left axis's top for the selected site: 80 without one, else the site's own range.
int LibraryAxisMax(const TPastureSite* ASite);
