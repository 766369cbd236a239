/*
 * Ties one feed reference to two amount series and answers for the feed through that reference, so
 * a change to the feed shows at once. The reference needs a feed list to look in, which the
 * constructor, SetFeed and ResolveFeed each hand over before anything else is done with it. The
 * tagged and JSON readers let the base class load the children first and resolve the reference
 * last.
 */
#include "model/feed/unit_feed.h"

#include "common/persist/undo_object_pointer.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/unit_sub_feed.h"
#include "platform/canvas/system_colors.h"

namespace {

const char* const kUnitFeedChildNames[] = {"Feed", "Field", "Shed"};

}  // namespace

TUnitFeed::TUnitFeed(TUndoObject* AParent)
    : TFarmObject(AParent),
      FFeed(std::make_unique<TUndoObjectPointer>(this)),
      FField(std::make_unique<TUnitSubFeed>(this)),
      FShed(std::make_unique<TUnitSubFeed>(this)) {
  FFeed->SetDataList(FindFeedList(this));
}

TUnitFeed::~TUnitFeed() = default;

TFeed* TUnitFeed::GetFeed() const { return static_cast<TFeed*>(FFeed->GetObject()); }

// Setting the same feed again returns early and so keeps the amounts.
void TUnitFeed::SetFeed(TFeed* AFeed) {
  if (AFeed == GetFeed()) return;
  FFeed->SetDataList(FindFeedList(this));
  FFeed->SetObject(AFeed);
  // Amounts are counts of the feed's own units, so they lose their meaning under another feed: 10
  // units of 500 kg are not 10 units of 25 kg.
  FField->GetAmountFed().Clear();
  FShed->GetAmountFed().Clear();
}

TUnitSubFeed* TUnitFeed::GetByLocation(int ALocation) const {
  if (ALocation == 0) return FField.get();
  if (ALocation == 1) return FShed.get();
  return nullptr;
}

std::string TUnitFeed::GetCaption() const {
  const TFeed* feed = GetFeed();
  return feed ? feed->GetCaption() : std::string();
}

TColour TUnitFeed::GetColor() const {
  const TFeed* feed = GetFeed();
  return feed ? feed->GetColor() : clWhite;
}

float TUnitFeed::GetUtilisation() const {
  const TFeed* feed = GetFeed();
  if (!feed) return 1;
  // The mean is a percentage, so 80 becomes 0.8. A mean of 0 gives 1, which keeps an unset
  // utilisation from wiping out the feed.
  const double mean = feed->GetUtil2().GetMean();
  return mean > 0 ? static_cast<float>(mean / 100) : 1.0f;
}

float TUnitFeed::GetQuality(int ACode, int APart) const {
  const TFeed* feed = GetFeed();
  return feed ? feed->GetME2().GetByMonth(ACode, APart) : 10.8f;
}

TUndoObject* TUnitFeed::GetChild(int AIndex) const {
  // Base children come first. With one of them, index 1 gives 0 here, the feed, while index 0
  // gives -1 and falls to the base class.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return FFeed.get();
    case 1: return FField.get();
    case 2: return FShed.get();
    default: return TFarmObject::GetChild(AIndex);
  }
}

std::string TUnitFeed::GetChildName(int AIndex) const {
  // The names must stay in the order of the cases in GetChild, and the 3 must match the number
  // added in GetChildCount.
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 3 ? kUnitFeedChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TUnitFeed::ResolveFeed() {
  FFeed->SetDataList(FindFeedList(this));
  FFeed->Resolve();
}

void TUnitFeed::ReadStream2(TMemoryStream& AStream) {
  TFarmObject::ReadStream2(AStream);
  ResolveFeed();
}

char TUnitFeed::ReadJSON(TMemoryStream& AStream) {
  const char result = TFarmObject::ReadJSON(AStream);
  ResolveFeed();
  return result;
}
