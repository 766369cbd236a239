/*
 * Groups growth sites under a named region and adds to them by name, by ten-day period code or as
 * summaries worked out from the sites already there. The sites live in a private list with undo
 * switched off, and new ones come in through Add, which ties them to this region. Selection is
 * kept as an index that is checked when it is read, and Select passes the choice up to the region
 * list and from there to the library.
 */
#include "model/land/pg_region.h"

#include <algorithm>
#include <string>

#include "common/series/daily_single.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "model/land/pg_region_list.h"

TPGRegion::TPGRegion(TPGRegionList* AList, std::string_view AName)
    : FList(AList), FName(AName), FSites(std::make_unique<TPastureSiteList>(nullptr)) {
  FSites->SetNoUndo(true);
}

TPGRegion::~TPGRegion() { FSites->ClearWithoutUndo(); }

TPastureLibrary* TPGRegion::GetLibrary() const { return FList ? FList->GetLibrary() : nullptr; }

// Makes no check for a site of the same name; with duplicates, FindOrCreateByName returns the
// first.
TPastureSite* TPGRegion::Add(std::string_view AName) {
  auto* site = static_cast<TPastureSite*>(FSites->AddItem());
  site->SetRegion(this);
  site->SetName(AName);
  site->SetCaption(AName);
  return site;
}

TPastureSite* TPGRegion::FindOrCreateByName(std::string_view AName) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetSite(i)->GetName() == AName) return GetSite(i);
  return Add(AName);
}

TPastureSite* TPGRegion::AddByCode(int APeriodCode, float AValue) {
  // 2016023 splits into year 2016, month 2 and part 3. February comes before July, so the season
  // began in 2015 and the site is named "2015-16".
  const int year = APeriodCode / 1000;
  const int month = APeriodCode / 10 % 100;
  const int part = APeriodCode % 10;
  const int first = month >= 7 ? year : year - 1;
  std::string season = std::to_string(first) + "-" + std::to_string(first + 1);
  // "2015-2016" loses the century of its second year.
  if (season.size() == 9) season.erase(5, 2);
  TPastureSite* site = FindOrCreateByName(season);
  site->SetCaption(FName + " " + season);
  // A code with a month or part out of range stores no value, but the season's site is still found
  // or made and returned.
  if (month >= 1 && month <= 12 && part >= 0 && part <= 3) site->AddByCode(year, month, part, AValue);
  return site;
}

TPastureSite* TPGRegion::AddSummary(std::string_view AName, int AStatus) {
  TPastureSite* site = Add(AName);
  site->SetCaption(FName + " " + std::string(AName));
  site->SetStatus(static_cast<TSiteStatus>(AStatus));
  return site;
}

TPastureSite* TPGRegion::AddMean() {
  if (GetCount() < 2) return nullptr;
  // Counted before AddSummary appends the new site, so the loop reads the older sites and not the
  // mean being filled.
  const int earlier = GetCount();
  TPastureSite* mean = AddSummary("Mean", ssMean);
  for (int month = 1; month <= 12; ++month)
    for (int part = 1; part <= 3; ++part) {
      double sum = 0;
      int count = 0;
      for (int i = 0; i < earlier; ++i) {
        const TPastureSite* site = GetSite(i);
        // A site without this value stays out of both the sum and the count: 30, no value and 40
        // give 35. When no site has one, the slot is left unset.
        if (!site->GetHasValue(month, part)) continue;
        sum += site->GetByMonth(month, part);
        ++count;
      }
      if (count > 0) mean->SetByMonth(month, part, static_cast<float>(sum / count));
    }
  return mean;
}

TPastureSite* TPGRegion::AddSpread() {
  if (GetCount() < 2) return nullptr;
  // A "Mean" site added earlier is counted too, but does not shift the result: 20, 30 and their
  // mean 25 give a band of 20 to 30 and a value of 75 / 3 = 25.
  const int earlier = GetCount();
  TPastureSite* spread = AddSummary("Range", ssSpread);
  for (int month = 1; month <= 12; ++month)
    for (int part = 1; part <= 3; ++part) {
      double sum = 0;
      float low = 0;
      float high = 0;
      int count = 0;
      for (int i = 0; i < earlier; ++i) {
        const TPastureSite* site = GetSite(i);
        if (!site->GetHasValue(month, part)) continue;
        const float value = site->GetByMonth(month, part);
        // The first value found seeds both ends. Starting from the initial 0 would pull the low
        // end of 12 and 20 down to 0.
        low = count == 0 ? value : std::min(low, value);
        high = count == 0 ? value : std::max(high, value);
        sum += value;
        ++count;
      }
      if (count == 0) continue;
      spread->GetRangeMin().SetDailyByMonth(month, part, low);
      spread->GetRangeMax().SetDailyByMonth(month, part, high);
      spread->SetByMonth(month, part, static_cast<float>(sum / count));
    }
  return spread;
}

void TPGRegion::Clear() {
  FSites->ClearWithoutUndo();
  FSelIndex = -1;
}

bool TPGRegion::Contains(const TPastureSite* ASite) const { return FSites->IndexOf(ASite) >= 0; }
bool TPGRegion::GetAny() const { return FSites->GetAny(); }
int TPGRegion::GetCount() const { return FSites->GetCount(); }
TPastureSite* TPGRegion::GetSite(int AIndex) const { return FSites->GetSite(AIndex); }

TPastureSite* TPGRegion::GetSelSite() {
  if (FSelIndex >= 0 && FSelIndex < GetCount()) return GetSite(FSelIndex);
  if (!GetAny()) return nullptr;
  FSelIndex = 0;
  return GetSite(0);
}

// A site not in this region gives a negative index, after which GetSelSite falls back to the first
// site.
void TPGRegion::SetSelSite(const TPastureSite* ASite) { FSelIndex = FSites->IndexOf(ASite); }

void TPGRegion::Select() {
  if (!FList) return;
  FList->SetSelRegion(this);
  FList->Select();
}
