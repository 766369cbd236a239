#pragma once

#include <memory>
#include <string>
#include <string_view>

class TPastureLibrary;
class TPastureSite;
class TPastureSiteList;
class TPGRegionList;

// A region of the growth library: its sites (an owned list, freed with the region; the library's data is never
// undone, so removing a site frees it at once), its name, its region list (not owned) and the selected site's index.
class TPGRegion {
public:
  TPGRegion(TPGRegionList* AList, std::string_view AName);
  ~TPGRegion();
  TPGRegion(const TPGRegion&) = delete;
  TPGRegion& operator=(const TPGRegion&) = delete;

  const std::string& GetName() const { return FName; }
  TPastureSiteList& GetSites() const { return *FSites; }
  TPGRegionList* GetList() const { return FList; }
  TPastureLibrary* GetLibrary() const;

  // A new site of this region, named and captioned AName.
  TPastureSite* Add(std::string_view AName);
  // The site named exactly AName, else a new one.
  TPastureSite* FindOrCreateByName(std::string_view AName);
  // The value for one ten-day part of a growing season: the period code is year × 1000 + month × 10 + part
  // (2015071 is July 2015, first third). The season starts in July; its site is named "2015-16" and captioned with
  // the region's name, a blank and that name.
  TPastureSite* AddByCode(int APeriodCode, float AValue);
  // With at least two sites: a "Mean" site (ssMean) whose every month and third is the mean of the earlier sites that
  // have it; nullptr otherwise.
  TPastureSite* AddMean();
  // With at least two sites: a "Range" site (ssSpread) whose band spans the earlier sites' smallest and largest value
  // of every month and third, and whose value is their mean; nullptr otherwise.
  TPastureSite* AddSpread();

  void Clear();
  bool Contains(const TPastureSite* ASite) const;
  bool GetAny() const;
  int GetCount() const;
  TPastureSite* GetSite(int AIndex) const;

  // The selected site; the first site (then selected) when the stored index is not valid; nullptr without sites.
  TPastureSite* GetSelSite();
  void SetSelSite(const TPastureSite* ASite);
  // Makes this the selected region of its list, and its list the library's selected list.
  void Select();

private:
  // A new site named AName after the earlier ones, captioned with the region's name, with AStatus.
  TPastureSite* AddSummary(std::string_view AName, int AStatus);

  TPGRegionList* FList;  // not owned
  std::string FName;
  std::unique_ptr<TPastureSiteList> FSites;
  int FSelIndex = -1;
};
