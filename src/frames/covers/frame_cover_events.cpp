/*
 * Lists the cover measuring occasions of the selected block, or of the plan's farm log, beside an
 * editor for the chosen one. Refresh finds and sorts the log and drops a selection that is not in
 * it; FillEventList then builds the items, ShowEventEditor makes or removes the editor, and
 * UpdateButtons sets what may be done. FSelected ties these together and must be settled before
 * the editor and buttons are updated. It and the items are bare pointers to the log's points, so
 * the list has to be filled again after points come or go.
 */
#include "frames/covers/frame_cover_events.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/month_code.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/covers/cover_frame_rules.h"
#include "frames/covers/frame_cover_event.h"
#include "frames/navigation/navigator_images.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/clock/clock.h"

namespace {

constexpr int kCoverListWidth = 185;       // pixels, before the stored width is restored
constexpr int kCoverListMinWidth = 118;    // pixels
constexpr int kCoverSplitterWidth = 4;     // pixels
constexpr int kCoverButtonWidth = 132;     // pixels
constexpr int kCoverButtonHeight = 28;     // pixels
constexpr int kCoverMenuImage = 41;        // of the view menu's pictures: pasture covers
constexpr int kCoverPaddockImage = 26;     // of the view menu's pictures: paddocks
constexpr int kCoverInactiveImage = 3;     // of the farm tree's pictures: a grey block outline
constexpr int kCoverDeleteImage = 14;      // of the tree menu's pictures

// Refresh loads the list's width under this key and Splitter1Moved saves it, so both must use the
// same one.
const char* const kCoverEventsPanelKey = "CoverEvents";

// The strip is the button's Qt parent and deletes it. The returned pointer serves to set the
// glyph, the handler and the enabled state.
TPanelButton* AddOccasionListButton(TPanelFrame& AStrip, const char* ACaption, const char* AHint) {
  auto* button = new TPanelButton(&AStrip);
  button->SetAlign(alLeft);
  button->resize(kCoverButtonWidth, kCoverButtonHeight);
  button->SetCaption(ACaption);
  button->setToolTip(QString::fromUtf8(AHint));
  return button;
}

// The log an occasion list shows for its selected object: a block's own, or for a farm or a plan the plan's farm log.
TCoverLog* ListedLogOf(TUndoObject* AObject, TPlan*& APlan) {
  // Cleared first, so that a failing path gives neither a log nor a plan left over from the last
  // selection.
  APlan = nullptr;
  if (!AObject) return nullptr;
  // The code letter picks the case and the cast confirms the type. If they disagree, the result is
  // null, as for an object of another kind.
  switch (AObject->GetCode()) {
    case 'B':
      if (auto* block = dynamic_cast<TPastoralBlock*>(AObject)) {
        APlan = TPlan::GetOwnerPlan(block);
        return &block->GetCovers();
      }
      break;
    case 'F':
      // A farm without a plan has no farm log to list and falls through to null.
      if (auto* farm = dynamic_cast<TFarm*>(AObject); farm && farm->FindPlan()) {
        APlan = farm->FindPlan();
        return &APlan->GetCovers();
      }
      break;
    case 'P':
      if (auto* plan = dynamic_cast<TPlan*>(AObject)) {
        APlan = plan;
        return &plan->GetCovers();
      }
      break;
    default:
      break;
  }
  return nullptr;
}

}  // namespace

TFrameCoverEvents::TFrameCoverEvents(QWidget* AOwner) : TFrameDisplay(AOwner) {
  Title().SetPageName("Cover Measurements");
  Title().SetHelpPage("covermeasurements");
  // The order fixes the picture numbers: 0 is pasture covers, 1 paddocks, 2 the grey outline.
  // FillEventList uses 0 and 2 by number, so a new picture belongs at the end.
  ImageList1.Add(MakeMenuImages().GetBitmap(kCoverMenuImage));
  ImageList1.Add(MakeMenuImages().GetBitmap(kCoverPaddockImage));
  ImageList1.Add(MakeTreeImages().GetBitmap(kCoverInactiveImage));

  pnlToolBar1->show();
  btnPrint11->hide();
  btnNew1 = AddOccasionListButton(*pnlButtons11, "New Measurement", "New Cover Measurement");
  btnNew1->SetGlyph(ToQImage(ImageList1.GetBitmap(0)));
  btnDelete1 = AddOccasionListButton(*pnlButtons11, "Delete", "Delete Cover Measurement");
  btnDelete1->SetGlyph(ToQImage(MakeTreeMenuImages().GetBitmap(kCoverDeleteImage)));
  // Room for the two buttons side by side: 2 * 132 + 2 = 266 pixels.
  pnlButtons11->resize(2 * kCoverButtonWidth + 2, pnlButtons11->height());

  pnlLeft = new TCustomPanel(pnlDisplayBack);
  pnlLeft->SetAlign(alLeft);
  pnlLeft->SetBevelOuter(bvNone);
  pnlLeft->resize(kCoverListWidth, pnlLeft->height());
  MenuPanel1 = new TMenuPanel(pnlLeft);
  MenuPanel1->SetAlign(alClient);
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetImages(&ImageList1);
  MenuPanel1->SetColor(Palette().ListView().Face());
  pnlLeft->AlignLayout().addWidget(MenuPanel1);

  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alLeft);
  Splitter1->resize(kCoverSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);

  pnlPlot = new TCustomPanel(pnlDisplayBack);
  pnlPlot->SetAlign(alClient);
  pnlPlot->SetBevelOuter(bvNone);
  // Stays hidden until ShowEventEditor has an occasion to put in it.
  pnlPlot->hide();

  mnuCover = new QMenu(this);
  itmNew1 = mnuCover->addAction(QStringLiteral("New Measurement"));
  itmDelete1 = mnuCover->addAction(QStringLiteral("Delete"));
  // With this policy Qt sends a signal instead of opening a menu. The signal comes from the inner
  // widget and gives a point in its coordinates, hence the mapping to the screen through that same
  // widget.
  MenuPanel1->Inner().setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&MenuPanel1->Inner(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& AAt) { mnuCover->popup(MenuPanel1->Inner().mapToGlobal(AAt)); });
  // Buttons and menu items run the same two methods, which make their own checks before they
  // change anything.
  btnNew1->SetOnClick([this](QWidget&) { NewCover(); });
  btnDelete1->SetOnClick([this](QWidget&) { DeleteEvent(); });
  connect(itmNew1, &QAction::triggered, this, [this] { NewCover(); });
  connect(itmDelete1, &QAction::triggered, this, [this] { DeleteEvent(); });

  FEditable = true;
  resize(GetDefaultWidth(), GetDefaultHeight());
  Loaded();
}

// The editor is deleted while this frame is still whole. Left to Qt's clean-up of children, it
// would go only after FSelected and the other members, which its callback writes to. Deleting it
// also takes it off its parent, so it is not deleted twice.
TFrameCoverEvents::~TFrameCoverEvents() {
  delete FEditor;
  FEditor = nullptr;
}

const TViewFrameClass& TFrameCoverEvents::FrameCoverEventsClass() {
  static const TViewFrameClass kClass{"TFrameCoverEvents",
                                      [](QWidget* AOwner) { return new TFrameCoverEvents(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameCoverEvents::GetFrameClass() const { return FrameCoverEventsClass(); }

// Either the frame's own lock or the plan's is enough. FPlan is null when nothing is listed, and
// then only the frame's lock counts.
bool TFrameCoverEvents::FrameLocked() const { return GetLocked() || (FPlan && FPlan->GetLocked()); }

void TFrameCoverEvents::Refresh() {
  TFrameDisplay::Refresh();
  // Sets the log and FPlan together, so the lock test below belongs to the log being shown.
  FListed = ListedLogOf(GetSelObject(), FPlan);
  FCal = FListed ? FListed->GetCal() : nullptr;
  // Sorted before the list is filled, so the items stand in date order and the fallback to the
  // first item picks the earliest one shown.
  if (FListed) FListed->SortByDate();
  Title().SetPageName("Cover Measurements");
  EnableOutputs(false, false);
  // Brings back the width that Splitter1Moved saved, at each refresh.
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlLeft, kCoverEventsPanelKey);
  if (parentWidget()) show();

  btnNew1->SetEnabled(GetSelObject() != nullptr);
  btnDelete1->SetEnabled(GetSelObject() != nullptr);
  // Happens when another block has been selected, for instance. With FSelected null, FillEventList
  // chooses the first occasion in the list.
  if (FSelected && (!FListed || FListed->IndexOf(FSelected) < 0)) FSelected = nullptr;

  if (FListed) {
    FillEventList();
    ShowEventEditor();
    if (FEditor) FEditor->Refresh();
    UpdateButtons();
  } else {
    // Cleared before ShowEventEditor, which then hides the panel and deletes the editor.
    FSelected = nullptr;
    MenuPanel1->Clear();
    ShowEventEditor();
    if (FEditor) FEditor->Refresh();
    UpdateButtons();
  }
}

// The editor is a frame of its own, so a change of colours has to be passed on to it.
void TFrameCoverEvents::RefreshColor() {
  TFrameDisplay::RefreshColor();
  MenuPanel1->SetColor(Palette().ListView().Face());
  pnlDisplayBack->SetColor(Palette().Properties().Face());
  pnlPlot->SetColor(Palette().Properties().Face());
  if (FEditor) FEditor->RefreshColor();
}

void TFrameCoverEvents::TidyUp() {
  TFrameDisplay::TidyUp();
  if (FEditor) FEditor->TidyUp();
}

int TFrameCoverEvents::ListCount() const { return MenuPanel1->Count(); }

// The cast relies on FillEventList, which gives each item a TCoverPoint as its data. Null for a
// missing item.
TCoverPoint* TFrameCoverEvents::ListPoint(int AIndex) const {
  TMenuPanelItem* item = MenuPanel1->Items(AIndex);
  return item ? static_cast<TCoverPoint*>(item->GetData()) : nullptr;
}

// Rebuilds the items from the points within the display range and keeps the selection if its point
// is among them. It can change FSelected, so callers go on to ShowEventEditor and UpdateButtons.
void TFrameCoverEvents::FillEventList() {
  MenuPanel1->Clear();
  bool anySelected = false;
  const int start = FCal ? FCal->GetDisplay().GetStartDateInt() : 0;
  const int end = FCal ? FCal->GetDisplay().GetEndDateInt() : 0;
  for (int i = 0; FListed && i < FListed->GetCount(); ++i) {
    TCoverPoint* point = FListed->GetPoint(i);
    if (!point || !CoverListShows(point->GetDate(), start, end)) continue;
    const bool active = point->GetEvent().GetActive();
    TMenuPanelItem* item = MenuPanel1->Add(point->GetCaption());
    item->SetData(point);
    // An inactive occasion stays in the list, greyed and with the grey outline, so it can still be
    // selected.
    item->SetImageIndex(active ? 0 : 2);
    item->SetBold(false);
    item->SetGrayed(!active);
    if (point == FSelected) {
      item->SetSelected(true);
      anySelected = true;
    }
    item->OnSelect = [this](TMenuPanelItem* ASender) { ItemSelect(ASender); };
  }
  // The selected point may be gone or outside the display range. The first item then takes over,
  // and an empty list leaves nothing selected.
  if (!anySelected) {
    if (MenuPanel1->Count() > 0) {
      TMenuPanelItem* first = MenuPanel1->Items(0);
      first->SetSelected(true);
      FSelected = static_cast<TCoverPoint*>(first->GetData());
    } else {
      FSelected = nullptr;
    }
  }
  MenuPanel1->Rebuild();
}

void TFrameCoverEvents::ItemSelect(TMenuPanelItem* AItem) {
  FSelected = AItem ? static_cast<TCoverPoint*>(AItem->GetData()) : nullptr;
  ShowEventEditor();
  UpdateButtons();
}

// Makes the editor match FSelected. It is created at the first occasion shown, reused while there
// is a selection, and deleted when there is none.
void TFrameCoverEvents::ShowEventEditor() {
  if (!FSelected) {
    pnlPlot->hide();
    if (FEditor) {
      FEditor->TidyUp();
      delete FEditor;
      FEditor = nullptr;
    }
    return;
  }
  pnlPlot->show();
  if (!FEditor) {
    FEditor = new TFrameCoverEvent(this);
    // Made with the list as its owner, then moved onto the editor panel.
    FEditor->setParent(pnlPlot);
    pnlPlot->AlignLayout().addWidget(FEditor);
    FEditor->show();
    FEditor->SetMiniature(true);
    FEditor->OnHelp = OnHelp;
    // A date change can replace the point, so FSelected moves to the new one. Otherwise the next
    // Refresh would not find it in the log and would select another.
    FEditor->OnOccasionMoved = [this](TCoverPoint& APoint) { FSelected = &APoint; };
  }
  // Set before the editor is refreshed, because its Refresh reads the lock to make the fields
  // read-only.
  FEditor->SetLocked(FrameLocked());
  // The same occasion may have changed in content, so it is refreshed explicitly; another one is
  // handed over as the new selection.
  if (FEditor->GetSelObject() == FSelected)
    FEditor->Refresh();
  else
    FEditor->SetSelObject(FSelected);
}

// The button states are also a guard: DeleteEvent goes by btnDelete1's state, so this has to run
// after each change of selection or lock.
void TFrameCoverEvents::UpdateButtons() {
  const TCoverEventsButtons buttons = CoverEventsButtons(FSelected != nullptr, FrameLocked(),
                                                         DiagnosticFeatureActive());
  btnDelete1->SetEnabled(buttons.Delete);
  btnNew1->SetEnabled(buttons.New && FListed);
  // The menu items copy the buttons' final states, so the two ways to a command cannot differ.
  itmNew1->setEnabled(btnNew1->GetEnabled());
  itmDelete1->setEnabled(btnDelete1->GetEnabled());
  ExplainButton(*btnNew1, "New Cover Measurement");
  ExplainButton(*btnDelete1, "Delete Cover Measurement");
}

// The day is worked out from the occasions already listed, the display range, the current month
// and today's date. The new point is selected before Refresh, which sorts it into place and opens
// it; listeners hear of it last, when the frame is up to date.
void TFrameCoverEvents::NewCover() {
  if (!FListed || !FCal || FrameLocked()) return;
  const TMonthRange& display = FCal->GetDisplay();
  const int day = NewCoverDate(*FListed, display.GetStart1Code(), display.GetCount(), GetMonthCode(),
                               GetClock().Now());
  FSelected = &AddCoverOccasion(*FListed, day);
  Refresh();
  if (OnChange) OnChange(*this);
}

void TFrameCoverEvents::DeleteEvent() {
  if (!FListed || !FSelected || !btnDelete1->GetEnabled()) return;
  // FSelected is overwritten at once by the point to show next, so it does not keep the deleted
  // one. If that is null, FillEventList falls back to the first item.
  FSelected = DeleteCoverOccasion(*FListed, *FSelected);
  FillEventList();
  ShowEventEditor();
  UpdateButtons();
  if (OnChange) OnChange(*this);
}

void TFrameCoverEvents::Splitter1Moved() {
  // The minimum is applied before saving: a list dragged to 60 pixels goes back to 118, and 118 is
  // what gets stored.
  if (pnlLeft->width() < kCoverListMinWidth) pnlLeft->resize(kCoverListMinWidth, pnlLeft->height());
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlLeft, kCoverEventsPanelKey);
}

// Moves one month back for a negative step and one forward otherwise, whatever the size. A step
// that would leave the display range is dropped without a change or a notification.
void TFrameCoverEvents::MoveMonth(int ASteps) {
  if (!FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  // Without a current month the step starts from the first displayed one, so forward leads to the
  // second month and back is refused.
  int code = GetMonthCode() > 0 ? GetMonthCode() : display.GetStart1Code();
  code = ASteps < 0 ? PrevMonthCode(code) : NextMonthCode(code);
  const int first = display.GetStart1Code();
  int last = first;
  // Steps count - 1 times to reach the last month: a display of 12 months from July ends in June
  // after 11 steps. Both ends are allowed below.
  for (int i = 1; i < display.GetCount(); ++i) last = NextMonthCode(last);
  if (MonthCodeDiff(first, code) < 0 || MonthCodeDiff(code, last) < 0) return;
  SetMonthCode(code);
  if (OnChange) OnChange(*this);
}

void TFrameCoverEvents::btnPrevClick() { MoveMonth(-1); }

void TFrameCoverEvents::btnNextClick() { MoveMonth(1); }
