#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"
#include "platform/canvas/bitmap.h"

class TFeed;
class TUndoObjectPointer;
class TUnitSubFeed;

// One feed fed to a farmlet: the feed (a reference into the farm's feeds, resolved after the tagged and JSON reads)
// and the units fed in the field and in the shed. Children after "Name": "Feed", "Field", "Shed". Location 0 is the
// field, 1 the shed.
class TUnitFeed : public TFarmObject {
  UNDO_CLASS(TUnitFeed, TFarmObject)
public:
  explicit TUnitFeed(TUndoObject* AParent);
  ~TUnitFeed() override;

  TFeed* GetFeed() const;
  // A different feed empties the field and shed amounts.
  void SetFeed(TFeed* AFeed);
  TUnitSubFeed& GetField() const { return *FField; }
  TUnitSubFeed& GetShed() const { return *FShed; }
  TUnitSubFeed* GetByLocation(int ALocation) const;

  // The feed's caption and colour (empty and white without a feed).
  std::string GetCaption() const override;
  TColour GetColor() const;
  // A fraction: the feed's utilisation year mean / 100, 1 when not above 0 or without a feed.
  float GetUtilisation() const;
  // The feed's ME for the month part (MJ ME/kg DM); 10.8 without a feed.
  float GetQuality(int ACode, int APart) const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  void ResolveFeed();

  std::unique_ptr<TUndoObjectPointer> FFeed;
  std::unique_ptr<TUnitSubFeed> FField;
  std::unique_ptr<TUnitSubFeed> FShed;
};
