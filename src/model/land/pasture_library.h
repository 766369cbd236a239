#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPastureCloud;
class TPastureSite;
class TPGRegion;
class TPGRegionList;

// The program's library of pasture growth curves, owned by the set of open farms: the reference regions (Regions,
// from "pgr.lib" in the help folder when there is one, else the built-in sheep and beef table of the country) and the
// farm histories fetched from the cloud service (History, one region per cloud farm of the user with a site per
// growing season, a mean and a range). It keeps the marked sites of both lists, in order, rebuilt on demand, and
// which list is selected. The cloud service is reached through a TPastureCloud (not owned; none means no help folder
// and no histories). Main thread only.
class TPastureLibrary {
public:
  static constexpr int kNewZealand = 0;
  static constexpr int kAustralia = 1;
  static constexpr int kUnitedKingdom = 2;

  TPastureLibrary();
  ~TPastureLibrary();
  TPastureLibrary(const TPastureLibrary&) = delete;
  TPastureLibrary& operator=(const TPastureLibrary&) = delete;

  TPGRegionList& GetRegions() const { return *FRegions; }
  TPGRegionList& GetHistory() const { return *FHistory; }
  TPastureCloud* GetCloud() const { return FCloud; }
  void SetCloud(TPastureCloud* ACloud) { FCloud = ACloud; }

  int GetCountry() const { return FCountry; }
  // A different country clears Regions, so the next FillRegions loads that country's.
  void SetCountry(int ACountry);
  // Loads Regions unless they are loaded. A "pgr.lib" that cannot be read raises its TReadError; the regions read
  // before the fault stay and the list stays not loaded, so the next call starts again.
  void FillRegions();
  // Fetches the histories unless they are loaded: shows "Loading Pasture Histories..." on the progress display,
  // lists the cloud farms and fetches each farm's history into a region of its name, then adds every region's mean
  // and range. Never raises: a failed listing leaves History empty and not loaded; a cloud data that cannot update
  // itself from the listing leaves it empty and loaded; a failed fetch leaves that farm's region empty.
  void FillHistory();
  // One farm's pasture history from the cloud service; false at once while offline, and false with the connection's
  // error shown when the fetch fails.
  bool FetchHistory(int32_t AFarmID, std::string& AReply);
  // Adds the records of a history reply (XML) to ARegion: each record's "PeriodCode" and "Value" elements, an
  // element with i:nil="true" passed over, a record without one of them repeating the previous record's. Malformed
  // text ends the parse silently, keeping what was added.
  static void ParseHistory(const std::string& AText, TPGRegion& ARegion);

  // The selected list: History when 1, else Regions.
  TPGRegionList& GetSelList() const;
  void SetSelList(const TPGRegionList* AList);
  TPGRegion* GetSelRegion() const;
  TPastureSite* GetSelSite() const;

  // The marked sites of Regions, then of History, the n-th coloured with the n-th numbered-item colour.
  int GetMarkedCount();
  TPastureSite* GetMarkedSite(int AIndex);
  bool GetAnyMarked();
  // Called by a site whose mark changed and by a region list that was cleared: the marked list is rebuilt when next
  // read.
  void InvalidateMarked();
  // The largest y-axis range of the marked sites, never below 50.
  int GetYAxisRange();
  void UnmarkAll();

  // Reads a comma-separated growth file into Regions: per non-empty line at least 17 fields, split at commas only
  // (double quotes group). The region is named field 1, ", ", field 0; the site fields 2, 3 and 4 joined by ",", its
  // note fields 3 and 4; fields 5 to 16 are the whole-month values from January as decimal numbers. Raises TReadError naming the file and line for a short line and TConvertError for a value that
  // is no number, keeping the lines read before.
  void LoadFromCSVFile(const std::string& AFileName);

private:
  void RebuildMarked();

  std::unique_ptr<TPGRegionList> FRegions;
  std::unique_ptr<TPGRegionList> FHistory;
  std::vector<TPastureSite*> FMarked;  // sites of the two lists, not owned; rebuilt whenever a list drops a site
  bool FMarkedIntact = false;
  TPastureCloud* FCloud = nullptr;  // not owned
  int FCountry = kNewZealand;
  int FSelList = 0;
};
