/*
 * Runs a feed comparison page whose kind and memory are given by the subclass. The Smooth and
 * Units menus change FSmooth or FTag1 and then call Refresh, which hands the unit to FCompare,
 * recomputes it and brings ticks and captions into line. The table and the plot lines are then
 * read from FCompare with the denominator chosen at that moment.
 */
#include "reports/summary/frames/frame_compare_feed.h"

#include <QAction>
#include <QMenu>

#include "common/app/tovrel_persist.h"
#include "common/persist/store_object.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "controls/grid/quor_report.h"
#include "frames/title/frame_title.h"
#include "reports/summary/select/denom_select.h"

namespace {

constexpr const char* kSmoothKey = "smoothsd";

// The stored number is the menu position, so 1 is the second item, "10-Daily".
TSmoothInterval IntervalOf(int ASmooth) {
  switch (ASmooth) {
    case 1: return siTenDaily;
    case 2: return siMonthly;
    default: return siDaily;
  }
}

}  // namespace

// FCompare is passed to the base before it is built, so the base constructor may do no more than
// keep the reference.
TFrameCompareFeed::TFrameCompareFeed(QWidget* AOwner, const TFeedCompareKind& AKind, TMemory& AMemory)
    : TFrameComparePlots(AOwner, FCompare, AKind.DenomKey, AKind.TopCaption, AMemory.SelGroup),
      FCompare(AKind),
      FMemory(AMemory) {
  Title().SetPageName(AKind.PageName);
  Title().SetCompare(true);
  Title().SetHelpPage(AKind.HelpPage);
  Title().UID = AKind.UID;
  FSmooth = GetPersist().GetAsInt(kSmoothKey);
  if (FSmooth < 0 || FSmooth > 2) FSmooth = 0;  // the menus store nothing else
  FTag1 = FMemory.Tag;

  // The tool bar after Print: the denominator beside it, then Smooth and Units.
  const int left = btnDenom->geometry().right() + 1;
  // QRect's right edge is the last pixel inside, hence the 1 added to left. With left at 102 the
  // panel becomes 304 wide.
  pnlButtons11->resize(left + 2 * 100 + 2, pnlButtons11->height());
  btnSmooth1 = new TPanelButton(pnlButtons11);
  btnSmooth1->setGeometry(left, 1, 100, 28);
  btnSmooth1->SetCaption("Smooth");
  btnUnits = new TPanelButton(pnlButtons11);
  btnUnits->setGeometry(left + 100, 1, 100, 28);
  btnUnits->SetCaption("Units");
  for (TPanelButton* button : {btnSmooth1, btnUnits}) {
    button->SetAlign(alLeft);
    button->SetArrow(true);
    button->SetArrowStyle(asMini);
    button->SetArrowDir(adDown);
    button->SetArrowPos(apRight);
  }
  mnuSmooth = AddMenu(btnSmooth1, {"Daily", "10-Daily", "Monthly"}, &TFrameCompareFeed::itmSmoothClick);
  // The position is cast to TIntakeCode on a click, so these captions must stay in that type's
  // order.
  mnuUnits = AddMenu(btnUnits, {"DM", "Standard DM", "ME", "Stock Units"}, &TFrameCompareFeed::itmUnitsClick);
  // Hidden and not removed, so the fourth position keeps its number.
  mnuUnits->actions().at(3)->setVisible(false);
  // The unit's tick waits for Refresh, which reads it from FCompare.
  CheckItem(mnuSmooth, FSmooth);
}

TFrameCompareFeed::~TFrameCompareFeed() {
  // FTag1 holds the last unit chosen here, or the one remembered if none was.
  FMemory.Tag = FTag1;
  FMemory.SelGroup = QuorReport->SelGroup();
}

const TViewFrameClass& TFrameCompareFeed::FrameCompareFeedClass() {
  // There is no creator, because pages are made through the subclasses.
  static const TViewFrameClass kClass{"TFrameCompareFeed", nullptr, &TFrameComparePlots::FrameComparePlotsClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareFeed::GetFrameClass() const { return FrameCompareFeedClass(); }

QMenu* TFrameCompareFeed::AddMenu(TPanelButton* AButton, std::initializer_list<const char*> ACaptions,
                                  void (TFrameCompareFeed::*AClick)(int)) {
  auto* menu = new QMenu(this);
  int tag = 0;
  for (const char* caption : ACaptions) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setCheckable(true);
    item->setData(tag);
    // The tag is captured by value, so each item keeps its own number as the counter moves on.
    connect(item, &QAction::triggered, this, [this, tag, AClick] { (this->*AClick)(tag); });
    ++tag;
  }
  AButton->SetPopupMenu(menu);
  return menu;
}

void TFrameCompareFeed::CheckItem(QMenu* AMenu, int AIndex) {
  // Clicking a ticked item would untick it; setting them all again keeps exactly the chosen one
  // ticked.
  for (QAction* item : AMenu->actions()) item->setChecked(item->data().toInt() == AIndex);
}

void TFrameCompareFeed::Refresh() {
  TFrameComparePlots::Refresh();
  EnableOutputs(true, true);
  // The unit goes in before the comparison is refreshed, so the new figures are made with it.
  FCompare.Data().SetTag(FTag1);
  FCompare.Refresh(dynamic_cast<TStoreObject*>(GetSelObject()), FTenDaily);
  CheckItem(mnuSmooth, FSmooth);
  CheckItem(mnuUnits, FCompare.Data().GetCode());
  btnUnits->SetCaption(FCompare.Data().CaptionUnits());
  SizeTable(FCompare.RangeWarning(), FCompare.Kind().TickBoxes);
}

void TFrameCompareFeed::itmSmoothClick(int ATag) {
  FSmooth = ATag;
  // Smoothing is saved at once, while the unit is kept for the next page when this one closes.
  GetPersist().SetAsInt(kSmoothKey, FSmooth);
  Refresh();
}

void TFrameCompareFeed::itmUnitsClick(int ACode) {
  FCompare.Data().SetCode(static_cast<TIntakeCode>(ACode));
  // The tag is read back after the code is set, because Refresh restores the unit from FTag1.
  FTag1 = FCompare.Data().GetTag();
  Refresh();
}

std::optional<float> TFrameCompareFeed::TableValue(int ACol, int ARow) {
  return FCompare.CellValue(ACol, ARow, DenomCode());
}

std::string TFrameCompareFeed::HeaderDenomLine() const { return FCompare.DenomLine(Denom().GetCaption()); }

void TFrameCompareFeed::FillLines(TSmoothLineList& ALines) {
  // The interval is set before any lines are added.
  ALines.SetInterval(IntervalOf(FSmooth));
  FCompare.FillLines(ALines, DenomCode());
}
