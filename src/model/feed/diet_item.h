#pragma once

#include <memory>
#include <string>

#include "common/persist/owner_lookup.h"
#include "model/core/farm_object.h"
#include "platform/canvas/bitmap.h"

class TDietSubItem;
class TFeed;
class TPastureQualityQuery;
class TUndoBoolean;
class TUndoObjectPointer;

// One line of a mob's diet: pasture, or one feed of the farm's feed database, with the intake of the animals in the
// field and in the shed. Children after "Name": "Feed" (a reference into the farm's feeds, resolved after the tagged
// and JSON reads), "IsPasture", "Field", "Shed". Location 0 is the field, 1 the shed.
class TDietItem : public TFarmObject {
  UNDO_CLASS(TDietItem, TFarmObject)
public:
  static constexpr TColour kPastureColor = 0xB9D7C5;  // red 197, green 215, blue 185

  explicit TDietItem(TUndoObject* AParent);
  ~TDietItem() override;

  TFeed* GetFeed() const;
  // A different feed empties the field and shed intake: an item never keeps amounts of another feed.
  void SetFeed(TFeed* AFeed);
  bool GetIsPasture() const;
  void SetIsPasture(bool AValue);
  TDietSubItem& GetField() const { return *FField; }
  TDietSubItem& GetShed() const { return *FShed; }
  TDietSubItem* GetByLocation(int ALocation) const;

  // "Pasture", the feed's caption, or "?" without a feed.
  std::string GetCaption() const override;
  TColour GetColor() const;
  // A fraction: 1 for pasture or without a feed, else the feed's utilisation year mean / 100 (1 when not above 0).
  float GetUtilisation() const;
  // MJ ME/kg DM: the plan's controlled pasture quality for pasture (10.8 outside a plan that answers it), the feed's
  // ME for the month part, 10.8 without a feed.
  float GetQuality(int ACode, int APart) const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  void ResolveFeed();

  std::unique_ptr<TUndoObjectPointer> FFeed;
  std::unique_ptr<TUndoBoolean> FIsPasture;
  std::unique_ptr<TDietSubItem> FField;
  std::unique_ptr<TDietSubItem> FShed;
  TOwnerLookup<const TPastureQualityQuery> FQualityOwner;  // the plan that answers pasture quality
};
