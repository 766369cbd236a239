/*
 * Lists a mob's matings at the left and edits the selected one in a child frame at the right.
 * Refresh takes the mob from the selection, rebuilds the rows, which also settles the selection,
 * and only then shows the editor and sets the buttons, since both read that selection. The
 * selection is kept as a mating link with a years-back number and looked up again in the mob's
 * current list whenever it is needed. Adding and deleting change the model first and end in
 * Changed, which notifies the listener and refreshes the page.
 */
#include "reports/stock/frames/frame_matings.h"

#include "common/month_code.h"
#include "common/text/date_time_format.h"
#include "controls/base/bitmap_image_list.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/events/mating/frame_mating.h"
#include "frames/navigation/navigator_images.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kMatingsLeftWidth = 185;     // pixels
constexpr int kMatingsToolBarHeight = 30;  // pixels
constexpr int kMatingsDeleteWidth = 32;    // pixels
constexpr int kMatingsSplitterWidth = 4;   // pixels
constexpr TColour kMatingsCream = 0xF0FBFF;
constexpr int kMatingPicture = 8;  // of the event list's pictures

// The list's one picture, a mating, at index 0.
const TBitmapImageList& MatingImages() {
  // Built at the first call and kept until the program ends, because the menu panels are given its
  // address and it must outlive every page.
  static const TBitmapImageList kImages = [] {
    TBitmapImageList images;
    images.Add(MakeEventImages().GetBitmap(kMatingPicture));
    return images;
  }();
  return kImages;
}

}  // namespace

TFrameMatings::TFrameMatings(QWidget* AOwner) : TFrameDisplay(AOwner) {
  FEditable = true;
  Title().SetPageName("Matings");
  Title().SetHelpPage("mating");
  Title().UID = 288;

  pnlLeft = new TCustomPanel(pnlDisplayBack);
  pnlLeft->SetAlign(alLeft);
  pnlLeft->SetBevelOuter(bvNone);
  pnlLeft->resize(kMatingsLeftWidth, pnlLeft->height());
  pnlToolBar = new TCustomPanel(pnlLeft);
  pnlToolBar->SetAlign(alTop);
  pnlToolBar->SetBevelOuter(bvLowered);
  pnlToolBar->resize(pnlToolBar->width(), kMatingsToolBarHeight);
  btnDelete2 = new TPanelButton(pnlToolBar);
  btnDelete2->SetAlign(alRight);
  btnDelete2->resize(kMatingsDeleteWidth, btnDelete2->height());
  btnDelete2->setToolTip(QStringLiteral("Delete Mating"));
  btnDelete2->SetGlyph(ToQImage(MakeTreeMenuImages().GetBitmap(14)));
  btnDelete2->SetOnClick([this](QWidget&) { DeleteMating(); });
  btnNew2 = new TPanelButton(pnlToolBar);
  btnNew2->SetAlign(alClient);
  btnNew2->SetCaption("New Mating");
  btnNew2->setToolTip(QStringLiteral("New"));
  btnNew2->SetOnClick([this](QWidget&) { NewMating(); });

  MenuPanel1 = new TMenuPanel(pnlLeft);
  MenuPanel1->SetAlign(alClient);
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetImages(&MatingImages());
  MenuPanel1->SetColor(kMatingsCream);
  // The position of the item in the panel serves as the index into FRows; FillMatingList adds to
  // both in step to keep them equal.
  MenuPanel1->OnSelect = [this](TMenuPanelItem* ASender) {
    if (ASender) SelectRow(MenuPanel1->IndexOf(ASender));
  };

  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alLeft);
  Splitter1->resize(kMatingsSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);

  pnlPlot = new TCustomPanel(pnlDisplayBack);
  pnlPlot->SetAlign(alClient);
  pnlPlot->SetBevelOuter(bvNone);
  pnlPlot->hide();
  Loaded();
}

// The editor is released here, while this page's members still exist, because its TidyUp can still
// commit an edit.
TFrameMatings::~TFrameMatings() { ReleaseEditor(); }

const TViewFrameClass& TFrameMatings::FrameMatingsClass() {
  static const TViewFrameClass kClass{"TFrameMatings", [](QWidget* AOwner) { return new TFrameMatings(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameMatings::GetFrameClass() const { return FrameMatingsClass(); }

void TFrameMatings::Refresh() {
  TFrameDisplay::Refresh();
  TUndoObject* object = GetSelObject();
  // Both the code and the cast must agree. Any other selection leaves FMob null, which hides the
  // list, closes the editor and disables both buttons.
  FMob = object && object->GetCode() == 'M' ? dynamic_cast<TMob*>(object) : nullptr;
  FCal = FMob ? FMob->GetCal() : nullptr;
  FLongTerm = FMob && FMob->GetLongTerm();
  if (parentWidget()) show();
  EnableOutputs(false, false);
  // The mating numbers are the model's: the mob's stock periods are filled first.
  if (FMob)
    if (auto* all = FMob->GetStockPeriods().GetAllUnits()) all->ForceRun(false);
  if (FMob && FMob->GetMobClass().GetSex().IsFemale()) {
    MenuPanel1->show();
    FillMatingList();
  } else {
    MenuPanel1->hide();
    MenuPanel1->Clear();
    FRows.clear();
  }
  // The visibility of MenuPanel1 has to be settled before this call, because ShowMatingFrame takes
  // a hidden list to mean that there is no mating to show.
  ShowMatingFrame();
  if (FFrameDisplay) FFrameDisplay->Refresh();
  UpdateButtons();
}

void TFrameMatings::RefreshColor() {
  TFrameDisplay::RefreshColor();
  MenuPanel1->SetColor(Palette().ListView().Face());
}

void TFrameMatings::TidyUp() {
  TFrameDisplay::TidyUp();
  if (FFrameDisplay) FFrameDisplay->TidyUp();
}

// Searches the mob's present list of years, so the result is not a pointer kept from an earlier
// list. Both the mating and YearsBack must match: a row with YearsBack 1 does not find an entry of
// the same mating with YearsBack 0. An empty link, no mob or no mating list gives null.
TMatingYear* TFrameMatings::FindYear(const TRow& ARow) const {
  TMating* mating = ARow.Mating.Get();
  if (!mating || !FMob || !FMob->GetMatings()) return nullptr;
  TMatingYearList& years = FMob->GetMatings()->GetApparent();
  for (int i = 0; i < years.Count(); ++i) {
    TMatingYear* year = years.GetItem(i);
    if (year->GetRawMating() == mating && year->YearsBack == ARow.YearsBack) return year;
  }
  return nullptr;
}

TMatingYear* TFrameMatings::GetSelMating() const { return FindYear(FSelMating); }

void TFrameMatings::SetSelMating(const TMatingYear* AYear) {
  FSelMating = TRow{};
  if (!AYear) return;
  FSelMating.Mating = AYear->GetRawMating();
  FSelMating.YearsBack = AYear->YearsBack;
}

// Rebuilds panel and FRows together and marks the row that matches FSelMating. If that row is
// gone, the first selectable one takes over; with no rows the selection stays empty.
void TFrameMatings::FillMatingList() {
  MenuPanel1->Clear();
  FRows.clear();
  TMatingList* matings = FMob ? FMob->GetMatings() : nullptr;
  if (!matings) return;
  TMatingYearList& years = matings->GetApparent();
  TMating* selected = FSelMating.Mating.Get();
  bool anySelected = false;
  for (int i = 0; i < years.Count(); ++i) {
    TMatingYear* year = years.GetItem(i);
    TMating* mating = year->GetMating();
    if (!mating) continue;
    // A mating outside the display range is left out while the run still holds it.
    if (!mating->InDisplayRange() && mating->InRunRange()) continue;
    std::string caption = "Mated " + FormatDateTime("mmm yy", mating->GetMateDate());
    auto* owner = dynamic_cast<TMob*>(mating->GetMob());
    if (owner && owner != FMob) caption += " as " + owner->GetName();
    TMenuPanelItem* row = MenuPanel1->AddNormal(caption, kMatingsCream, 0);
    // The row carries its index into FRows, never the year: a rebuilt list of years leaves no pointer behind.
    row->SetData(reinterpret_cast<void*>(static_cast<intptr_t>(FRows.size())));
    // The size read just before this push is the new row's index: with two rows present the item
    // carries 2 and the entry lands at FRows[2].
    FRows.push_back({TMatingLink(), year->YearsBack});
    FRows.back().Mating = year->GetRawMating();
    if (selected && year->GetRawMating() == selected && year->YearsBack == FSelMating.YearsBack) {
      row->SetSelected(true);
      anySelected = true;
    }
  }
  if (!anySelected) {
    FSelMating = TRow{};
    if (TMenuPanelItem* first = MenuPanel1->AnySelectable() ? MenuPanel1->FirstSelectable() : nullptr) {
      first->SetSelected(true);
      FSelMating = FRows.at(static_cast<size_t>(MenuPanel1->IndexOf(first)));
    }
  }
}

// Ignores an index outside FRows, such as -1 for an item that was not found. It sets the marks of
// the items itself, so a call from code has the same effect as a click.
void TFrameMatings::SelectRow(int ARow) {
  if (ARow < 0 || ARow >= static_cast<int>(FRows.size())) return;
  for (int i = 0; i < MenuPanel1->Count(); ++i) MenuPanel1->Items(i)->SetSelected(i == ARow);
  FSelMating = FRows[static_cast<size_t>(ARow)];
  UpdateButtons();
  ShowMatingFrame();
}

// TidyUp comes before the delete so that an edit in progress is committed while the editor and its
// mating exist. The pointer is cleared because other methods take null to mean that no editor is
// open.
void TFrameMatings::ReleaseEditor() {
  if (!FFrameDisplay) return;
  FFrameDisplay->TidyUp();
  delete FFrameDisplay;
  FFrameDisplay = nullptr;
}

// Brings the editor in line with the selection. Without a year the editor is destroyed; otherwise
// the existing one is given the new year, and one is created only if there is none.
void TFrameMatings::ShowMatingFrame() {
  TMatingYear* year = MenuPanel1->isHidden() ? nullptr : GetSelMating();
  if (!year) {
    pnlPlot->hide();
    ReleaseEditor();
    return;
  }
  pnlPlot->show();
  if (!FFrameDisplay) {
    FFrameDisplay = new TFrameMating(pnlPlot);
    pnlPlot->AlignLayout().addWidget(FFrameDisplay);
    // Passes the editor's help request on with this page as the sender.
    FFrameDisplay->OnHelp = [this](TFrameDisplay&, const std::string& APage) {
      if (OnHelp) OnHelp(*this, APage);
    };
    FFrameDisplay->pnlHeader->hide();
    FFrameDisplay->show();
  }
  // The mating first: a lock change redraws the page, which must not read a mating an undo has just taken away.
  FFrameDisplay->SetSelObject(year);
  // A locked plan locks the editor even when the page itself is not locked.
  const TPlan* plan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
  FFrameDisplay->SetLocked(GetLocked() || (plan && plan->GetLocked()));
}

void TFrameMatings::UpdateButtons() {
  const bool female = FMob && FMob->GetMobClass().GetSex().IsFemale() && FMob->GetMatings();
  if (!female) {
    btnNew2->SetEnabled(false);
    btnDelete2->SetEnabled(false);
    return;
  }
  const TMatingYear* year = GetSelMating();
  // Only an entry with YearsBack 0 can be deleted, the same condition that DeleteMating tests for
  // itself.
  btnDelete2->SetEnabled(year && !GetLocked() && year->YearsBack == 0);
  // Whether the mob can be mated is asked for the end of the display range, not its start.
  bool canNew = !GetLocked() && FCal && FMob->GetCanBeMated(FCal->GetDisplay().GetEndDate());
  // A long-term farm's aged mob that is not mixed-age is mated once.
  if (FLongTerm && !FMob->GetMixedAge() && FMob->GetOpenState() == osAged && FMob->GetMatings()->Count() >= 1)
    canNew = false;
  btnNew2->SetEnabled(canNew);
}

// Relies on the button state as its permission check, so a call from code obeys the rules of
// UpdateButtons too; that state must be current.
void TFrameMatings::NewMating() {
  TMatingList* matings = FMob ? FMob->GetMatings() : nullptr;
  if (!matings || !FCal || !btnNew2->GetEnabled()) return;
  TMating* mating = matings->AddMating();
  if (!mating) return;
  const TSpecies species = mating->GetSpecies();
  const bool cattle = species == spBeef || species == spDairy;
  // A display range without the wanted month gives null, and its start date is used. The date is
  // then raised to the mob's earliest if need be: 1 April with an earliest date of 20 April
  // becomes 20 April.
  const TMonth* month = FCal->GetDisplay().GetCalMonth(cattle ? 11 : 4);
  double date = month ? month->GetStartDate() : FCal->GetDisplay().GetStartDate();
  if (date < FMob->GetEarliestMateDate()) date = FMob->GetEarliestMateDate();
  mating->SetMateDate(date);
  FSelMating = TRow{};
  // Selected before Changed runs, so that the rebuilt list keeps the new mating marked.
  FSelMating.Mating = mating;
  // A mixed-age mob's first mating: the mob was mated the year before too, and a cow herd the year before that.
  if (matings->Count() == 1 && FMob->GetMixedAge()) {
    // The count of 1 already includes the mating just added. For spBeef, a first mating on 1
    // November 2020 brings others on 1 November 2019 and 1 November 2018.
    if (TMating* before = matings->AddMating()) before->SetMateDate(IncMonth(date, -12));
    if (species == spBeef)
      if (TMating* before2 = matings->AddMating()) {
        before2->SetMateDate(IncMonth(date, -24));
        before2->NewPastMating = true;
      }
  }
  Changed();
}

void TFrameMatings::DeleteMating() {
  TMating* mating = FSelMating.Mating.Get();
  TMatingList* matings = FMob ? FMob->GetMatings() : nullptr;
  if (!mating || !matings || FSelMating.YearsBack != 0) return;
  // Negative when the mating is not in this mob's own list; then nothing is deleted and the
  // refresh chooses a row again.
  const int index = matings->IndexOf(mating);
  // With the selection empty, ShowMatingFrame finds no year and releases the editor, whose last
  // commit still needs the mating to exist.
  FSelMating = TRow{};
  // The page lets go of the mating's year before the mating goes.
  ShowMatingFrame();
  if (index >= 0) matings->DeleteItem(index);
  Changed();
}

// The listener is called before the page rebuilds itself, so whatever it changes is already in the
// refreshed list.
void TFrameMatings::Changed() {
  if (OnChange) OnChange(*this);
  Refresh();
}
