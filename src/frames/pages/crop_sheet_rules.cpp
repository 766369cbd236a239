/*
 * Applies the editing rules of a crop sheet directly to the crop it is given and keeps no state of
 * its own. The setters write the edited value first and then adjust whatever depends on it, while
 * the other functions supply feed choices and display details.
 */
#include "frames/pages/crop_sheet_rules.h"

#include <algorithm>

#include "common/month_code.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"

namespace crop_sheet {

std::vector<TFeed*> CropFeeds(const TFeedList& AFeeds) {
  std::vector<TFeed*> feeds;
  for (int i = 0; i < AFeeds.GetCount(); ++i)
    if (TFeed* feed = AFeeds.GetFeed(i); feed->GetFeedClass() != fcBought) feeds.push_back(feed);
  return feeds;
}

// Compares by address, so another feed with the same caption does not match.
int FeedIndex(const std::vector<TFeed*>& AFeeds, const TFeed* AFeed) {
  if (!AFeed) return -1;
  const auto at = std::find(AFeeds.begin(), AFeeds.end(), AFeed);
  return at == AFeeds.end() ? -1 : static_cast<int>(at - AFeeds.begin());
}

bool ApplyFollowedByRule(TCrop& ACrop) {
  const TFeed* feed = ACrop.GetFeed();
  // A crop without a feed still shows "Followed by".
  if (!feed || feed->GetFeedClass() != fcConserved) return true;
  if (ACrop.GetRegrassing()) ACrop.SetRegrassing(false);
  return false;
}

int TotalDecimals(float AValue) { return AValue > 10 ? 0 : 1; }

void ChooseFeed(TCrop& ACrop, TFeed* AFeed) {
  ACrop.SetFeed(AFeed);
  if (!AFeed) return;
  const std::string caption = AFeed->GetCaption();
  // A plain substring test: "Kale 2" already holds "Kale" and keeps its name.
  if (ACrop.GetName().find(caption) != std::string::npos) return;
  // Outside a list there is nothing to be unique in, so the name stays.
  if (TCropList* list = ACrop.GetCropList()) ACrop.SetName(list->UniqueName(caption, true));
}

void SetDateIn(TCrop& ACrop, double ADate) {
  ACrop.SetDate1(ADate);
  // Date In 1 March with Date Out 1 February moves Date Out to 1 April; equal dates are left
  // alone.
  if (ACrop.GetDate2() < ACrop.GetDate1()) ACrop.SetDate2(IncMonth(ACrop.GetDate1(), 1));
}

void SetDateOut(TCrop& ACrop, double ADate) {
  ACrop.SetDate2(ADate);
  if (ACrop.GetDate1() > ACrop.GetDate2()) ACrop.SetDate1(IncMonth(ACrop.GetDate2(), -1));
}

bool SetTotalYield(TCrop& ACrop, float ATotal) {
  const float area = ACrop.GetArea();
  // Written as a negation so that a NaN area is refused as well. A total of 60 over 4 ha is stored
  // as 15 per hectare.
  if (!(area > 0)) return false;
  ACrop.SetRawYieldPerHa(ATotal / area);
  return true;
}

std::string RegrassingCostNote(bool ARegrassing, float ATotalCost, bool ACostApplies) {
  if (!ARegrassing || !(ATotalCost > 0)) return {};
  return ACostApplies ? "(incl. regrassing)" : "(regrassing only)";
}

}  // namespace crop_sheet
