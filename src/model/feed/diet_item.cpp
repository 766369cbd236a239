/*
 * Describes one component of a diet, either pasture or a feed from the farm's feed list, with
 * separate sub-items for field and shed. The pasture flag is tested first when caption, colour,
 * utilisation and quality are chosen, so a feed still set is ignored while the flag is on. The
 * feed is a reference that needs its data list before it can be resolved, which both readers do
 * once the children are loaded.
 */
#include "model/feed/diet_item.h"

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/pasture_quality_query.h"
#include "platform/canvas/system_colors.h"

namespace {

// In the order of the cases in GetChild; the two must change together, along with the bound of 4
// in GetChildName.
const char* const kDietItemChildNames[] = {"Feed", "IsPasture", "Field", "Shed"};

}  // namespace

TDietItem::TDietItem(TUndoObject* AParent)
    : TFarmObject(AParent),
      FFeed(std::make_unique<TUndoObjectPointer>(this)),
      FIsPasture(std::make_unique<TUndoBoolean>(this)),
      FField(std::make_unique<TDietSubItem>(this)),
      FShed(std::make_unique<TDietSubItem>(this)) {
  FFeed->SetDataList(FindFeedList(this));
}

TDietItem::~TDietItem() = default;

TFeed* TDietItem::GetFeed() const { return static_cast<TFeed*>(FFeed->GetObject()); }

void TDietItem::SetFeed(TFeed* AFeed) {
  // Setting the same feed again keeps the ME values of both sub-items; a different one, or
  // nullptr, clears them.
  if (AFeed == GetFeed()) return;
  FFeed->SetDataList(FindFeedList(this));
  FFeed->SetObject(AFeed);
  FField->GetME().Clear();
  FShed->GetME().Clear();
}

bool TDietItem::GetIsPasture() const { return FIsPasture->GetValue(); }

void TDietItem::SetIsPasture(bool AValue) { FIsPasture->SetValue(AValue); }

TDietSubItem* TDietItem::GetByLocation(int ALocation) const {
  if (ALocation == 0) return FField.get();
  if (ALocation == 1) return FShed.get();
  return nullptr;
}

std::string TDietItem::GetCaption() const {
  if (GetIsPasture()) return "Pasture";
  const TFeed* feed = GetFeed();
  return feed ? feed->GetCaption() : "?";
}

TColour TDietItem::GetColor() const {
  if (GetIsPasture()) return kPastureColor;
  const TFeed* feed = GetFeed();
  return feed ? feed->GetColor() : clWhite;
}

float TDietItem::GetUtilisation() const {
  const TFeed* feed = GetIsPasture() ? nullptr : GetFeed();
  if (!feed) return 1;
  const double mean = feed->GetUtil2().GetMean();
  // The mean is a percentage: 85 gives 0.85. A mean of zero or less counts as full utilisation, as
  // do pasture and a missing feed.
  return mean > 0 ? static_cast<float>(mean / 100) : 1.0f;
}

float TDietItem::GetQuality(int ACode, int APart) const {
  if (GetIsPasture()) {
    const TPastureQualityQuery* query =
        FQualityOwner.Get([this] { return TPastureQualityQuery::Find<TUndoObject>(this); });
    // The same 10.8 stands in when no pasture query is found and when there is no feed.
    return query ? query->GetControlledQuality(ACode, APart) : 10.8f;
  }
  const TFeed* feed = GetFeed();
  return feed ? feed->GetME2().GetByMonth(ACode, APart) : 10.8f;
}

TUndoObject* TDietItem::GetChild(int AIndex) const {
  // Own children follow the inherited ones, so the offset is negative for an inherited index and
  // falls to the default case.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return FFeed.get();
    case 1: return FIsPasture.get();
    case 2: return FField.get();
    case 3: return FShed.get();
    default: return TFarmObject::GetChild(AIndex);
  }
}

std::string TDietItem::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 4 ? kDietItemChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TDietItem::ResolveFeed() {
  FFeed->SetDataList(FindFeedList(this));
  FFeed->Resolve();
}

void TDietItem::ReadStream2(TMemoryStream& AStream) {
  TFarmObject::ReadStream2(AStream);
  // The stored reference is there only after the base class has read the children, so resolving
  // comes last.
  ResolveFeed();
}

char TDietItem::ReadJSON(TMemoryStream& AStream) {
  const char result = TFarmObject::ReadJSON(AStream);
  ResolveFeed();
  return result;
}
