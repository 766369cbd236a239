#pragma once

#include <string>
#include <string_view>

#include "model/feed/aux_crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/land_event_list.h"

class TCrop;

// A pastoral block's crops (its child "Crops"), with the area and value sums the block's land periods, the
// supplements and the checks read, and a sorted view of the visible crops, rebuilt after every change notice of the
// list and after TouchVisible (the plan calls it when the display range changes). Areas in ha.
//
// Stored forms: the crops that are not Prior (the legacy form after a 4-byte count, the tagged one after a compact
// count), so crops that ended before the run are dropped on saving. The readers are those of every list.
class TCropList : public TLandEventList {
  UNDO_CLASS(TCropList, TLandEventList)
public:
  explicit TCropList(TUndoObject* AParent);

  TCrop* GetCrop(int AIndex) const;
  // The crops whose land event is visible, by Date1, MapPos1 and Date2.
  TAuxCropList& GetVisible();
  void TouchVisible() { FVisible.Touch(); }
  // The first day of the period BlockAreaExceeded found ("mmm yy"); empty until it finds one.
  const std::string& GetWarningMonth() const { return FWarningMonth; }

  // AddItem, then the crop grows AFeed and takes a unique name made from the feed's name.
  TCrop* AddCrop(TFeed* AFeed);
  // The area of the crops in the run, of a feed of class AClass, covering ADate (a wrapped crop covers the days up
  // to its Date2 and from its Date1 on).
  float CropAreaOn(double ADate, TFeedClass AClass) const;
  // The same over every crop in the run, whatever its feed.
  float CropAreaOn1(double ADate) const;
  // Deletes the crops without a feed.
  void DeleteInvalidCrops();
  // Whether another crop of the same feed, area and MapPos1 ends the day before ACrop starts.
  bool HasPredecessor(const TCrop& ACrop) const;
  // The first land period of the block whose crop area passes the block's area by more than 0.1 ha: true, and
  // WarningMonth becomes its month; else false, WarningMonth kept.
  bool BlockAreaExceeded();
  // Sums of the crops' cash values by class of feed (crops without a feed count nothing).
  float ConservationValue() const;  // conserved feeds
  float FeedCropValue() const;  // feed crops and forage
  float CashCropValue() const;  // cash crops
  // AFeedName less its first " (ha)": the area of the crops of the feed of that caption in the display range, "0.0",
  // followed by " (n)" when there are n ≥ 2; empty when there are none.
  std::string GetQAString(std::string_view AFeedName) const;
  // The visible crops that are fodder, in list order; nullptr past the last.
  int FodderCount();
  TCrop* GetFodderCrop(int AIndex);
  // Splits every wrapped crop: it ends as it did but starts a year earlier, and a copy directly after it starts as it
  // did and ends a year later.
  void DuplicateWrappedCrops();
  // After the run grew by AMonths months: each new month takes copies of ASource's crops (possibly of another farm)
  // starting in the same calendar month of ASource's run, named from their captions, growing this farm's match of
  // their feed with their yield, moved by the months between, with no paddocks and no comment. ASource is not changed.
  void Extend(const TCropList& ASource, int AMonths);
  // Every crop's dates move by whole years (the same day, or the month's last day when the month is shorter).
  void MoveYear(int AYears) override;
  // Months before ACode leave the run: crops ending before it go, crops fed before it yield nothing, and crops
  // starting before the run start on its first day.
  void DropBefore(int ACode) override;
  // Re-binds every crop's paddock references to the block's paddock list.
  void ResolvePaddocks();
  // Resolves every crop's feed against the farm's feed list.
  void ResolveFeeds();

  // Appends a crop named "Crop", then "Crop 2" and so on.
  TUndoObject* AddItem() override;
  void Change() override;
  int GetSize() const override;
  void WriteStream(TMemoryStream& AStream) const override;
  void WriteStream2(TMemoryStream& AStream) const override;

private:
  float ValueOfClasses(TFeedClass AClass1, TFeedClass AClass2) const;

  TAuxCropList FVisible;
  std::string FWarningMonth;
};
