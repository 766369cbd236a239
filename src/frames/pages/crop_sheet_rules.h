#pragma once

#include <string>
#include <vector>

class TCrop;
class TFeed;
class TFeedList;

// The edits and display rules the crop sheets share (the crops page's sheet and the planning grid's), as plain C++
// over the crop, so both sheets edit a crop alike.
namespace crop_sheet {

// The feeds a crop may grow, in list order: every feed but the bought ones.
std::vector<TFeed*> CropFeeds(const TFeedList& AFeeds);

// The index of the crop's feed among AFeeds; -1 when it has none or it is not there.
int FeedIndex(const std::vector<TFeed*>& AFeeds, const TFeed* AFeed);

// Whether "Followed by" shows: not for a crop of a conserved feed, which is cut and never followed by new pasture, so
// its regrassing flag is cleared (written only when set). Returns false for such a crop.
bool ApplyFollowedByRule(TCrop& ACrop);

// A total shows one decimal up to 10 and none above it: 8.5 "8.5", 10 "10.0", 12 "12".
int TotalDecimals(float AValue);

// Sets the crop's feed (null leaves it, as the crop's setter does); a crop whose name does not hold the feed's caption is renamed after it,
// unique within its list ("Kale", then "Kale 2").
void ChooseFeed(TCrop& ACrop, TFeed* AFeed);

// Date In set; a Date Out now before it moves to one month after it.
void SetDateIn(TCrop& ACrop, double ADate);
// Date Out set; a Date In now after it moves to one month before it.
void SetDateOut(TCrop& ACrop, double ADate);

// A total yield becomes the yield per hectare over the crop's area; a crop of no area is left as it was. Returns
// whether it was written.
bool SetTotalYield(TCrop& ACrop, float ATotal);

// The note beside the total cost: for a crop followed by regrassing with a cost above 0, "(incl. regrassing)" when the
// crop's own cost applies and "(regrassing only)" when it does not; empty otherwise.
std::string RegrassingCostNote(bool ARegrassing, float ATotalCost, bool ACostApplies);

}  // namespace crop_sheet
