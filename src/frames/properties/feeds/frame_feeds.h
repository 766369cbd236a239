#pragma once

#include <array>
#include <string>

#include "frames/base/frame_list.h"
#include "model/feed/feed.h"

class TFeedList;
class TReportCell;

// The page of the farm's feed database ("Feeds"): every feed of the farm that owns the selected object on the left,
// grouped by class under a divider row each, in the feed list's class order, and the feed's property sheet
// (TFrameFeed) for the selected one on the right. Feeds are added one class at a time from the "New Feed" drop-down
// or the list's popup menu, duplicated, duplicated as bought feeds and deleted; each command logs its undo step and
// snapshots before it changes the list, then refreshes the page. A calf feed cannot be duplicated, a bought feed not
// duplicated as bought. Printing, export and copying give a table of the feeds, one boxed block per class.
class TFrameFeeds : public TFrameList {
public:
  explicit TFrameFeeds(QWidget* AOwner = nullptr);
  ~TFrameFeeds() override;

  static const TViewFrameClass& FrameFeedsClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameFeedsClass(); }

  void NewConservation();
  void NewCashCrop();
  void NewFeedCrop();
  void NewForageCrop();
  void NewBoughtFeed();
  void NewCalfFeed();
  // The base duplicate, then the copy is no built-in feed: it can be deleted.
  void DuplicateItem(QObject* ASender) override;
  // A copy of the selected feed as a bought feed named "<name> Bought" (then "... Bought 2"), keeping the built-in
  // flag, with a new lifetime identity; it becomes selected.
  void DuplicateAsBoughtFeedClick();
  // The base rule, then the duplicates of a calf feed and the bought duplicate of a bought feed are off, and the New
  // commands follow the lock.
  void EnableControls() override;
  // The feeds sorted by class, a divider row before each class's block; an in-use feed in bold.
  void LoadList() override;
  // The feeds of the farm.
  TStoreList* GetList() override;
  // The base refresh, then the outputs are on and the table has a row per feed.
  void Refresh() override;

  QMenu* mnuNewFeed;  // the "New Feed" button's drop-down
  std::array<QAction*, 6> itmNewFeed;   // its items, in class order (TFeedClass)
  std::array<QAction*, 6> itmPopNew;    // the list popup's New items, in class order (TFeedClass)
  QAction* itmDuplicateAsBought;

private:
  // A new feed of AClass named from ABaseName, PostHarvest set where the class says so (APostHarvest 0 off, 1 on,
  // -1 as created).
  void NewFeed(const std::string& ABaseName, TFeedClass AClass, int APostHarvest);
  TFeedList* Feeds() const;
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
};
