#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TPastureLibrary;
class TPastureSite;
class TPGRegion;

// A list of growth-library regions (owned, freed with the list), whether it has been filled (Loaded), its library
// (not owned; none for a list of its own) and the selected region's index.
class TPGRegionList {
public:
  explicit TPGRegionList(TPastureLibrary* ALibrary);
  ~TPGRegionList();
  TPGRegionList(const TPGRegionList&) = delete;
  TPGRegionList& operator=(const TPGRegionList&) = delete;

  TPastureLibrary* GetLibrary() const { return FLibrary; }
  bool GetLoaded() const { return FLoaded; }
  void SetLoaded(bool AValue) { FLoaded = AValue; }

  TPGRegion* Add(std::string_view AName);
  // The region named exactly AName, else a new one at the end.
  TPGRegion* FindOrCreateByName(std::string_view AName);
  // Frees every region, last first, and marks the list not loaded.
  void Clear();
  bool GetAny() const { return !FRegions.empty(); }
  int GetCount() const { return static_cast<int>(FRegions.size()); }
  // std::out_of_range outside the list.
  TPGRegion* GetRegion(int AIndex) const;

  // The selected region; the first region (then selected) when the stored index is not valid; nullptr without any.
  TPGRegion* GetSelRegion();
  void SetSelRegion(const TPGRegion* ARegion);
  // Makes this the library's selected list.
  void Select();
  void UnmarkAll();
  // Every site of every region, in order.
  std::vector<TPastureSite*> AllSites() const;
  void SetTimeStepOfAll(int ATimeStep);

  // The built-in reference tables: sheep and beef sites of New Zealand (three regions, values from July) or of the
  // United Kingdom (one region "UK"), and the dairy sites of New Zealand (five regions). Each clears the list first
  // and leaves every site with a monthly time step.
  void FillSheepBeef(bool AUK);
  void FillDairy();
  // Reads the regions of country ACountry (0 New Zealand, 1 Australia, 2 United Kingdom) from a "pgr.lib" file: per
  // line country, region, site, note and twelve whole-month values from January, as comma text in which blanks also
  // separate and double quotes group. Lines of fewer than 16 fields are passed over. Raises TReadError when the file
  // cannot be opened and TConvertError naming the file and line when a country or month is not an integer, keeping
  // what was read before that line.
  void FillFromFile(const std::string& AFileName, int ACountry);

private:
  TPastureLibrary* FLibrary;  // not owned
  std::vector<std::unique_ptr<TPGRegion>> FRegions;
  bool FLoaded = false;
  int FSelIndex = -1;
};
