/*
 * Shows the farm's feed list in two ways: as selectable rows beside the property sheet, and as a
 * table for output whose cells are filled on request. The New and duplicate commands put a feed
 * into the list, leave it in FSubObject and call Refresh, which fits the table to the list. Class
 * values index the pictures, captions, menu items and handlers alike, so those arrays must stay in
 * TFeedClass order. Rows and table both find the class blocks by comparing neighbouring feeds,
 * which works only while the list is sorted by class.
 */
#include "frames/properties/feeds/frame_feeds.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <iterator>

#include "common/series/annual_single.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/properties/feeds/feed_sheet_values.h"
#include "frames/properties/feeds/frame_feed.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/feed/feed_list.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kFeedsImage = 7;  // of the menu pictures: feeds and supplements
constexpr int kColCount = 10;
constexpr int kIconSize = 16;  // pixels
// The class pictures' fill, in class order (TFeedClass).
constexpr TColour kClassIconColours[] = {0x40C0E0, 0x2090F0, 0x40B040, 0x3060C0, 0xB08040, 0xA060A0};
constexpr TColour kIconOutline = 0x404040;

// The drop-down's and the popup's captions, in class order (TFeedClass).
constexpr const char* kDropDownCaptions[] = {"Pasture Conserved", "Cash Crop",   "Harvested Crop",
                                             "Bought Feed",       "Grazed Crop", "Calf Feed"};
// The order the items stand in on the drop-down and on the list's popup.
constexpr TFeedClass kDropDownOrder[] = {fcConserved, fcCashCrop, fcFeed, fcForage, fcBought, fcCalfFeed};
constexpr TFeedClass kPopupOrder[] = {fcConserved, fcFeed, fcForage, fcCashCrop, fcBought, fcCalfFeed};

// A class's list picture: a filled square with a dark outline, its bottom-left pixel the transparent colour.
TBitmap ClassIcon(TColour AFill) {
  TBitmap icon(kIconSize, kIconSize);
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      // The square covers pixels 2 to 13 both ways, 12 by 12 with a two-pixel margin: (2, 5) is
      // outline, (3, 5) is fill and (0, 15), the bottom-left corner, stays white.
      const bool inside = x >= 2 && x <= 13 && y >= 2 && y <= 13;
      const bool edge = inside && (x == 2 || x == 13 || y == 2 || y == 13);
      icon.SetPixel(x, y, edge ? kIconOutline : inside ? AFill : 0xFFFFFF);
    }
  return icon;
}

// Gives null both for no object and for an object that is not a feed, so callers test the result
// once.
TFeed* AsFeed(TStoreObject* AObject) { return dynamic_cast<TFeed*>(AObject); }

}  // namespace

TFrameFeeds::TFrameFeeds(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Feeds");
  Title().UID = 272;
  FSubFrameClass = &TFrameFeed::FrameFeedClass();
  FSubCaption = "Feed";
  FImageIndex = kFeedsImage;
  FHasTable = false;
  // Taken before the class pictures are added, so it is the index of the first of them. LoadList
  // works the same index out again as the count less the number of class colours (10 pictures
  // before, 16 after, 16 - 6 = 10). A picture added after these would therefore shift the rows'
  // pictures.
  const int firstClassImage = ImageListSB.Count();
  for (const TColour colour : kClassIconColours) ImageListSB.Add(ClassIcon(colour));
  const auto classIcon = [&](TFeedClass AClass) {
    return QIcon(QPixmap::fromImage(ToQImage(ImageListSB.GetBitmap(firstClassImage + AClass))));
  };

  btnPrint11->show();
  mnuNewFeed = new QMenu(this);
  // The items are added in display order but stored under their class, so the handlers below find
  // them whatever order the menu shows.
  for (const TFeedClass feedClass : kDropDownOrder)
    itmNewFeed[feedClass] = mnuNewFeed->addAction(classIcon(feedClass), kDropDownCaptions[feedClass]);
  // A new feed needs a class first, so the button loses its click handler and offers the menu
  // instead.
  btnNew11->SetOnClick(nullptr);
  btnNew11->SetPopupMenu(mnuNewFeed);

  // The list's popup: the New items of each class where the base has its one New item, the bought duplicate after
  // the plain one.
  itmNew->setVisible(false);
  for (const TFeedClass feedClass : kPopupOrder) {
    itmPopNew[feedClass] =
        new QAction(classIcon(feedClass), QString("New ") + kDropDownCaptions[feedClass], mnuList);
    // insertAction places an item before the one given, so the hidden itmNew still serves as the
    // anchor and the items come out in kPopupOrder.
    mnuList->insertAction(itmNew, itmPopNew[feedClass]);
  }
  itmDuplicateAsBought = new QAction(QStringLiteral("Duplicate as Bought Feed"), mnuList);
  mnuList->insertAction(itmDelete, itmDuplicateAsBought);
  connect(itmDuplicateAsBought, &QAction::triggered, this, [this] { DuplicateAsBoughtFeedClick(); });

  // The position in this array is the class value: entry 3 makes a bought feed, as caption 3 is
  // "Bought Feed". A change to TFeedClass has to be followed here, or a menu item would create a
  // feed of another class.
  const std::array<void (TFrameFeeds::*)(), 6> handlers = {&TFrameFeeds::NewConservation, &TFrameFeeds::NewCashCrop,
                                                           &TFrameFeeds::NewFeedCrop,     &TFrameFeeds::NewBoughtFeed,
                                                           &TFrameFeeds::NewForageCrop,   &TFrameFeeds::NewCalfFeed};
  for (size_t c = 0; c < handlers.size(); ++c) {
    // Copied into both lambdas by value, because they run long after this loop variable has gone.
    const auto handler = handlers[c];
    connect(itmNewFeed[c], &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    connect(itmPopNew[c], &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.Total(), &group.FootNote()}) band->SetRowCount(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(kColCount);
  // The table starts without data rows; Refresh sets their number from the feed list.
  group.Data().SetRowCount(0);
  group.Data().SetColCount(kColCount);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  Loaded();
}

TFrameFeeds::~TFrameFeeds() = default;

const TViewFrameClass& TFrameFeeds::FrameFeedsClass() {
  // Built on the first call and kept for the life of the program, so references and pointers to it
  // stay valid.
  static const TViewFrameClass kClass{"TFrameFeeds", [](QWidget* AOwner) { return new TFrameFeeds(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

// Null while the page has no farm; the methods that use the list check for this first.
TFeedList* TFrameFeeds::Feeds() const { return FFarm ? &FFarm->GetFeeds() : nullptr; }

TStoreList* TFrameFeeds::GetList() { return Feeds(); }

void TFrameFeeds::NewFeed(const std::string& ABaseName, TFeedClass AClass, int APostHarvest) {
  TFeedList* feeds = Feeds();
  if (!feeds) return;
  LogListStep("Add", ABaseName);
  feeds->SaveSnapshot();
  // Named before it is added, so that the new feed's own first name does not take a number from it.
  const std::string name = feeds->UniqueName(ABaseName + " ", false);
  auto& feed = static_cast<TFeed&>(*feeds->AddItem());
  feed.SetFeedClass(AClass);
  feed.SetName(name);
  if (APostHarvest >= 0) feed.SetPostHarvest(APostHarvest == 1);
  btnDelete11->SetEnabled(true);
  btnDuplicate11->SetEnabled(true);
  // LoadList marks the row whose feed is FSubObject, so this is set before the page is refreshed.
  FSubObject = &feed;
  feeds->SortByFeedClass();
  Refresh();
}

// Conserved and feed crops start with post-harvest on and forage crops with it off; the other
// classes pass -1, which skips the setter.
void TFrameFeeds::NewConservation() { NewFeed("Conservation", fcConserved, 1); }
void TFrameFeeds::NewCashCrop() { NewFeed("Cash Crop", fcCashCrop, -1); }
void TFrameFeeds::NewFeedCrop() { NewFeed("Feed Crop", fcFeed, 1); }
void TFrameFeeds::NewForageCrop() { NewFeed("Forage Crop", fcForage, 0); }
void TFrameFeeds::NewBoughtFeed() { NewFeed("Bought Feed", fcBought, -1); }
void TFrameFeeds::NewCalfFeed() { NewFeed("Calf Feed", fcCalfFeed, -1); }

void TFrameFeeds::DuplicateItem(QObject* ASender) {
  TStoreObject* source = FSubObject;
  TFrameList::DuplicateItem(ASender);
  // The base returns no result, so a changed FSubObject is the sign that a copy was made. Without
  // this test a duplicate that did not happen would clear the system flag of the source feed
  // itself.
  if (FSubObject == source) return;
  if (TFeed* copy = AsFeed(FSubObject)) copy->SetSystem(false);
  Refresh();
}

void TFrameFeeds::DuplicateAsBoughtFeedClick() {
  TFeed* source = AsFeed(FSubObject);
  TFeedList* feeds = Feeds();
  if (!source || !feeds) return;
  FFarm->SaveSnapshot();
  LogListStep("Duplicate", source->GetName() + " as Bought Feed");
  auto& copy = static_cast<TFeed&>(*feeds->AddItem());
  copy.Assign(*source);
  // Comes after Assign, so that the fresh identity is not overwritten by anything taken from the
  // source. The class and the name are set afterwards for the same reason.
  TLifetimeID::InitialiseAll(&copy);
  copy.SetFeedClass(fcBought);
  copy.SetName(feeds->UniqueName(copy.GetName() + " Bought", true));
  FSubObject = &copy;
  Refresh();
}

void TFrameFeeds::EnableControls() {
  TFrameList::EnableControls();
  // Starts from the base's decision on the plain duplicate. The class rules below only switch
  // commands off, so nothing the base has disabled is enabled again by them.
  itmDuplicateAsBought->setEnabled(itmDuplicate->isEnabled());
  if (const TFeed* feed = AsFeed(FSubObject)) {
    if (feed->GetFeedClass() == fcBought) itmDuplicateAsBought->setEnabled(false);
    if (feed->GetFeedClass() == fcCalfFeed) {
      btnDuplicate11->SetEnabled(false);
      itmDuplicate->setEnabled(false);
      itmDuplicateAsBought->setEnabled(false);
    }
  }
  for (size_t c = 0; c < itmPopNew.size(); ++c) {
    itmPopNew[c]->setEnabled(!GetLocked());
    itmNewFeed[c]->setEnabled(!GetLocked());
  }
}

void TFrameFeeds::LoadList() {
  // Cleared before the farm is checked, so a page without a farm shows no rows left from an
  // earlier one.
  MenuPanel1->Clear();
  TFeedList* feeds = Feeds();
  if (!feeds) return;
  // The bought duplicate is added without a sort of its own; sorting here brings it into its
  // class's block before the dividers are placed.
  feeds->SortByFeedClass();
  const int firstClassImage = ImageListSB.Count() - static_cast<int>(std::size(kClassIconColours));
  int lastClass = -1;  // the first block is headed by a divider too
  for (int i = 0; i < feeds->GetCount(); ++i) {
    TFeed& feed = *feeds->GetFeed(i);
    const int feedClass = feed.GetFeedClass();
    // Feeds of classes 0, 0 and 2 give a divider, two rows, a divider and one row. A class without
    // feeds gets no divider.
    if (feedClass != lastClass) {
      TMenuPanelItem* divider = MenuPanel1->Add("");
      divider->SetStyle(isDivider);
      divider->SetSelectable(false);
      lastClass = feedClass;
    }
    TMenuPanelItem* row = MenuPanel1->Add(feed.GetCaption());
    row->SetData(&feed);
    row->SetImageIndex(firstClassImage + feedClass);
    row->SetBold(feed.GetIsInUse());
    // Selected before the select event is bound: loading the rows shows nothing by itself.
    if (&feed == FSubObject) row->SetSelected(true);
    row->OnSelect = [this](TMenuPanelItem* ASender) { ItemSelect(ASender); };
  }
}

void TFrameFeeds::Refresh() {
  TFrameList::Refresh();
  EnableOutputs(true, true);
  const TFeedList* feeds = Feeds();
  // Has to follow every change in the number of feeds, since the table asks for cells by row and
  // each row is the feed at that position in the list.
  QuorReport->GetGroups(0).Data().SetRowCount(feeds ? feeds->GetCount() : 0);
  QuorReport->Invalidate();
}

void TFrameFeeds::GetHeaderCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfParchment);
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col == 0) ACell.SetColWidth(2);
  if (col == 1 || col == 2) ACell.SetColWidth(1.2);
  const std::string dollar = FContext ? FContext->GetDollarSign() : "$";
  if (row == 0) {
    static const char* const kCaptions[] = {"Name",   "Class",         "Units",      "Unit Size",       "Dry Matter",
                                            "Energy", "Default Yield", "Cash Price", "Production Cost", ""};
    ACell.SetText(kCaptions[col]);
    // Name, Class and Units have no unit below them and fill both header rows. Production Cost
    // spans columns 8 and 9, whose second row then tells the cost per hectare from the cost per
    // unit; that is why caption 9 is empty.
    if (col <= 2) ACell.SetRowSpan(2);
    if (col == 8) ACell.SetColSpan(2);
    // From column 3 on, the caption loses its bottom border and the unit beneath loses its top
    // one, so the two read as one cell.
    if (col >= 3) ACell.Frame().Bottom().Hide();
    return;
  }
  const std::string units[] = {"", "", "", "kg/unit", "%", "MJME/kgDM", "units/ha", dollar, dollar + "/ha",
                               dollar + "/unit"};
  ACell.SetText(units[col]);
  ACell.SetBold(false);
  ACell.Frame().Top().Hide();
}

void TFrameFeeds::GetDataCell(TReportCell& ACell) {
  const TFeedList* feeds = Feeds();
  const int row = ACell.Row();
  const int col = ACell.Col();
  // Rows outside the list are left untouched, which also protects the neighbour lookups below.
  if (!feeds || row < 0 || row >= feeds->GetCount()) return;
  const TFeed& feed = *feeds->GetFeed(row);
  if (col == 0) {
    InitHeader2Cell(ACell, rfParchment);
    ACell.SetColWidth(2);
  } else {
    InitDataCell(ACell, rfParchment);
    if (col <= 2) ACell.SetColWidth(1.2);
  }
  // Each class is one boxed block: borders only where the class changes, and below the last row.
  if (row > 0 && feeds->GetFeed(row - 1)->GetFeedClass() == feed.GetFeedClass()) ACell.Frame().Top().Hide();
  if (row < feeds->GetCount() - 1 && feeds->GetFeed(row + 1)->GetFeedClass() == feed.GetFeedClass())
    ACell.Frame().Bottom().Hide();
  ACell.SetBlankZero(true);
  switch (col) {
    case 0: ACell.SetText(feed.GetCaption()); return;
    case 1: ACell.SetText(feed_sheet::TableClassText(feed.GetFeedClass())); return;
    case 2: ACell.SetText(feed.GetUnitName()); return;
    default: break;
  }
  // One entry for each of columns 3 to 9, in the order of the captions and units in GetHeaderCell;
  // a column added there needs its entry here. Energy is a series over the year, so the table
  // gives its mean.
  const struct {
    double Value;
    int Decimals;
  } kValues[] = {{feed.GetUnitSize(), 0},   {feed.GetDM(), 0},          {feed.GetME2().GetMean(), 1},
                 {feed.GetDefYield(), 1},   {feed.GetCashPriceAvg(), 2}, {feed.GetCostHa(), 2},
                 {feed.GetCostUnit(), 2}};
  // The text columns 0 to 2 have returned by now, so column 3 takes entry 0 (unit size) and column
  // 9 takes entry 6 (cost per unit).
  const auto& value = kValues[col - 3];
  ACell.SetDecimals(value.Decimals);
  ACell.SetAsFloat(value.Value);
}
