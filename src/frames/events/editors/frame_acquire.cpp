/*
 * Shows one acquisition's head count, weights and reproduction shares and writes what is typed
 * back to it. Refresh takes the acquisition from the base frame's event and sets which fields are
 * read-only; RefreshValues then calls LoadDetails, which fills the fields and sets what is
 * visible. The entry handlers write to the age group the view shows, or to the pregnancy or
 * lactation figure, and then call UpdateActualFlag. They do nothing while FAcquire is null.
 */
#include "frames/events/editors/frame_acquire.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include <string>

#include "common/text/date_time_format.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/editors/frm_repro_num.h"
#include "frames/events/rules/acquire_rules.h"
#include "frames/events/rules/transaction_view_rules.h"
#include "frames/title/frame_title.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/stock/mob.h"
#include "model/stock/sex_object.h"
#include "platform/canvas/system_colors.h"

namespace {

// Room for six rows: the last starts at 2 + 5 * 21 = 107 and ends at 128. Adding a row means
// raising this too.
constexpr int kTopLeftHeight = 129;  // pixels
constexpr int kAcqCaption = 70;     // pixels
constexpr int kAcqField = 70;       // pixels
constexpr int kAcqRow = 21;         // pixels

// Fills one pregnancy or lactation row from the rules' result. The decimals depend on the
// percentage itself, so they are set before the value. The blocker holds back the box's signals
// while the model's state is put into it.
void ShowReproRow(QLabel& ALabel, QCheckBox& ABox, TNumPanel& APct, bool AVisible, const TReproRow& ARow,
                  float APercent) {
  ALabel.setVisible(AVisible);
  ABox.setVisible(AVisible);
  APct.setVisible(AVisible);
  APct.SetEllipsis(true);
  APct.SetDecimals(ReproPctDecimals(APercent));
  APct.SetValue(APercent);
  APct.SetEnabled(ARow.PctEnabled);
  APct.SetReadOnly(ARow.PctReadOnly);
  ABox.setEnabled(ARow.BoxEnabled);
  const QSignalBlocker blocker(&ABox);
  ABox.setChecked(ARow.BoxChecked);
}

}  // namespace

TFrameAcquire::TFrameAcquire(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  pnlTopLeft = new TCustomPanel(Panel3);
  pnlTopLeft->SetAlign(alTop);
  pnlTopLeft->SetBevelOuter(bvNone);
  pnlTopLeft->resize(pnlTopLeft->width(), kTopLeftHeight);
  pnlBottomLeft = new TCustomPanel(Panel3);
  pnlBottomLeft->SetAlign(alClient);
  pnlBottomLeft->SetBevelOuter(bvNone);

  // Six rows of 21 pixels: number, live weight, its spread (shown on demand), fleece weight, pregnancy, lactation.
  const auto row = [](int AIndex) { return 2 + AIndex * kAcqRow; };
  edtNumber = AddNumField(pnlTopLeft, 2, row(0), kAcqCaption, kAcqField, "Number");
  edtNumber->SetDisplayZero(true);
  edtNumber->SetOnValidate([this](QWidget&) { edtNumberValidate(); });
  edtLiveWt = AddNumField(pnlTopLeft, 2, row(1), kAcqCaption, kAcqField, "Live Wt.", 1, "kg");
  edtLiveWt->SetOnValidate([this](QWidget&) { edtLiveWtValidate(); });
  pnlCV = new TPanelButton(pnlTopLeft);
  pnlCV->setGeometry(2 + kAcqCaption + kAcqField + 2, row(1), 18, 20);
  pnlCV->SetCaption("CV");
  pnlCV->setToolTip(QStringLiteral("Show Spread"));
  pnlCV->SetOnClick([this](QWidget&) { pnlCVClick(); });
  // Its left edge, 2 + 70 = 72, lines up with the boxes of the captioned rows. Its row stays
  // reserved while it is hidden, so showing the spread moves nothing.
  edtLiveCV = AddNumField(pnlTopLeft, 2 + kAcqCaption, row(2), 0, kAcqField, "", 1, "%");
  edtLiveCV->SetDisplayZero(true);
  edtLiveCV->SetOnValidate([this](QWidget&) { edtLiveCVValidate(); });
  edtLiveCV->hide();
  edtWoolWt = AddNumField(pnlTopLeft, 2, row(3), kAcqCaption, kAcqField, "Fleece Wt.", 2, "kg");
  edtWoolWt->SetOnValidate([this](QWidget&) { edtWoolWtValidate(); });
  int top = row(4);
  // Each call uses the current top and then moves it down a row, so the order of the calls sets
  // the order on screen: pregnancy at 86, lactation at 107.
  const auto addRepro = [&](const char* ACaption, QLabel*& ALabel, QCheckBox*& ABox, TNumPanel*& APct) {
    ALabel = new QLabel(QString::fromUtf8(ACaption), pnlTopLeft);
    ALabel->setGeometry(4, top + 2, 56, 16);
    ABox = new QCheckBox(pnlTopLeft);
    ABox->setGeometry(56, top + 2, 16, 16);
    APct = AddNumField(pnlTopLeft, 2 + kAcqCaption, top, 0, kAcqField, "", 1, "%");
    APct->SetAllowMissing(true);
    APct->SetDisplayZero(true);
    APct->SetEllipsis(true);
    top += kAcqRow;
  };
  addRepro("Pregnant", lblPreg, cbxPreg, edtPregPct);
  addRepro("Lactating", lblLact, cbxLact, edtLactPct);
  // Qt sends clicked for the user's clicks and not for setChecked, so filling the boxes does not
  // come back as an entry.
  connect(cbxPreg, &QCheckBox::clicked, this, [this] { cbxPregClick(); });
  connect(cbxLact, &QCheckBox::clicked, this, [this] { cbxLactClick(); });
  edtPregPct->SetOnValidate([this](QWidget&) { edtPregPctValidate(); });
  edtLactPct->SetOnValidate([this](QWidget&) { edtLactPctValidate(); });
  edtPregPct->SetOnEllipsisClick([this](QWidget&) { edtReproEllipsisClick(*edtPregPct); });
  edtLactPct->SetOnEllipsisClick([this](QWidget&) { edtReproEllipsisClick(*edtLactPct); });
  lblLambs = new QLabel(QStringLiteral("(Lambs at foot)"), pnlTopLeft);
  // At 5 + 63 = 68 this label lies in the fleece weight row, which starts at 65.
  lblLambs->setGeometry(4, 5 + 3 * kAcqRow, 150, 14);
  QFont small = lblLambs->font();
  small.setPointSize(7);
  lblLambs->setFont(small);
  lblLambs->hide();
  edtSold->hide();
}

// Done in the destructor's body, while this class's members still exist, because the fields'
// handlers capture this frame.
TFrameAcquire::~TFrameAcquire() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameAcquire::FrameAcquireClass() {
  // Built on the first call and shared by all frames of this class; it points to the parent
  // class's entry.
  static const TViewFrameClass kClass{"TFrameAcquire", [](QWidget* AOwner) { return new TFrameAcquire(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameAcquire::GetFrameClass() const { return FrameAcquireClass(); }

void TFrameAcquire::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  // With the pointer dropped, a late validation finds no acquisition and writes nothing.
  FAcquire = nullptr;
}

// The base refresh runs first, and the event is read after it. An event of another type makes the
// cast null, and the method stops before touching the entry fields.
void TFrameAcquire::Refresh() {
  TFrameTransactionProperties::Refresh();
  FAcquire = dynamic_cast<TAcquire*>(FEvent);
  edtSold->hide();
  if (!FAcquire || !FMob) return;
  const bool locked = GetLocked();
  const bool hasCRS = FAcquire->GetCRS().GetAny();
  const bool fromFarmIQ = FAcquire->GetEventSource().GetSource() == esFarmIQ;
  // Either a lock or an event that is not editable fixes the fields.
  const bool fixed = locked || !GetEditable();
  // Only the facts that decide read-only states are filled here, and only those results are used.
  // LoadDetails fills a second set for visibility and enabling, so a new rule must get its facts
  // in the right place.
  TAcquireFacts facts;
  facts.Locked = fixed;
  facts.CanEdit = FAcquire->CanEdit;
  facts.HasCRS = hasCRS;
  facts.FromFarmIQ = fromFarmIQ;
  const TAcquireFields fields = AcquireFields(facts);
  edtNumber->SetReadOnly(fields.NumberReadOnly);
  edtLiveWt->SetReadOnly(fields.LiveWtReadOnly);
  edtWoolWt->SetReadOnly(fields.WoolWtReadOnly);
  edtLiveCV->SetReadOnly(fields.LiveCVReadOnly);

  const int type = FAcquire->GetEventType();
  // Refresh runs many times, for instance at each click on the CV button, but the panel may shrink
  // only once. Without the flag, a back panel of 300 with a comment of 60 would go to 240, then
  // 180.
  if ((type == etMonthInitial || type == etMonthFinal) && !FCommentHidden) {
    FCommentHidden = true;
    pnlComment->hide();
    PanelBack->resize(PanelBack->width(), PanelBack->height() - pnlComment->height());
  }
  // The switch comes after the read-only states were worked out, so those follow the month's
  // event, while LoadDetails and the handlers work on the mob's starting state. FEvent itself is
  // left alone.
  if (type == etMonthInitial && FAcquire->CanEdit) {
    // The editable opening state of a month is the mob's starting state.
    FAcquire = &FMob->GetEvents().GetInitialEvent();
    Title().SetPageName("Initial State (" + FormatDateTime("d mmm yyyy", FAcquire->GetEventDate()) + ")");
    FHideMeans = true;
  } else {
    FHideMeans = false;
  }
  RefreshValues();
}

void TFrameAcquire::RefreshValues() {
  TFrameTransactionProperties::RefreshValues();
  if (FAcquire) LoadDetails();
}

void TFrameAcquire::LoadDetails() {
  if (!FAcquire || !FMob) return;
  // Lasts to the end of the method; the check box handlers test for loading and ignore a click
  // signalled meanwhile.
  const TLoadingScope loading(*this);
  // View age 1 is the young. The same number picks the age group below and in the handlers.
  const bool offspring = GetViewAge() == 1;
  const TSpecies species = FMob->GetSpecies();
  TAcquireFacts facts;
  facts.Species = species;
  facts.OffspringView = offspring;
  facts.Female = TSexObject(nullptr, FMob->GetMobSex()).IsFemale();
  facts.Any = FAcquire->GetAny();
  facts.AdultNumber = FAcquire->GetAdult().GetNumber();
  const TAcquireFields fields = AcquireFields(facts);

  lblLambs->setVisible(fields.AtFootVisible);
  lblLambs->setText(QString::fromStdString(AtFootCaption(species)));
  TAcquireAge& group = *FAcquire->GetByAge(GetViewAge());
  edtNumber->SetAsInteger(group.GetNumber());
  edtLiveWt->SetDecimals(FMob->GetDisplayLwtDecimals());
  edtLiveWt->SetValue(group.GetLiveWt());
  edtLiveWt->SetEnabled(fields.LiveWtEnabled);
  edtLiveCV->setVisible(FShowCV);
  // The model keeps the spread as a fraction and the field shows per cent: 0.1 appears as 10.
  // edtLiveCVValidate divides by 100 again.
  edtLiveCV->SetValue(group.GetLiveCV() * 100);
  edtWoolWt->setVisible(fields.WoolWtVisible);
  edtWoolWt->SetValue(group.GetWoolWt());
  edtWoolWt->SetEnabled(fields.WoolWtEnabled);

  const double date = FAcquire->GetEventDate();
  // A mob may have no mating list; the retrospective flags are then false.
  TMatingList* matings = FMob->GetMatings();
  TAcquireRepro& preg = FAcquire->GetPreg();
  TAcquireRepro& lact = FAcquire->GetLact();
  const bool locked = GetLocked();
  const TReproRow pregRow = AcquireReproRow(facts.Any, FMob->GetIsPregnant(date), preg.GetShowPct(), locked,
                                            matings && matings->GetIsPregnantRetro(date));
  const TReproRow lactRow = AcquireReproRow(facts.Any, FMob->GetIsLactating(date), lact.GetShowPct(), locked,
                                            matings && matings->GetIsLactatingRetro(date));
  ShowReproRow(*lblPreg, *cbxPreg, *edtPregPct, fields.ReproRowsVisible, pregRow, preg.GetPct());
  ShowReproRow(*lblLact, *cbxLact, *edtLactPct, fields.ReproRowsVisible, lactRow, lact.GetPct());

  pnlCV->setVisible(fields.CVButtonVisible);
  pnlCV->SetDown(FShowCV);
  // The tip names what the next click will do, so it is the opposite of the present state.
  pnlCV->setToolTip(FShowCV ? QStringLiteral("Hide Spread") : QStringLiteral("Show Spread"));
}

// Stores the head count and then checks what the model kept. If 60 is typed over 50 and the model
// stays at 50, the field is set back to 50.
void TFrameAcquire::edtNumberValidate() {
  if (!FAcquire) return;
  TAcquireAge& group = *FAcquire->GetByAge(GetViewAge());
  group.SetNumber(edtNumber->GetAsInteger());
  FAcquire->UpdateActualFlag();
  // A number the model did not take (the user cancelled the mating-number question) sends no change notice, so the
  // field goes back to the number kept here.
  if (group.GetNumber() != edtNumber->GetAsInteger()) edtNumber->SetAsInteger(group.GetNumber());
}

void TFrameAcquire::edtLiveWtValidate() {
  if (!FAcquire) return;
  // The age group is looked up at the time of the entry, so the weight goes to the group the view
  // shows then.
  FAcquire->GetByAge(GetViewAge())->SetLiveWt(edtLiveWt->GetValue());
  FAcquire->UpdateActualFlag();
}

void TFrameAcquire::edtWoolWtValidate() {
  if (!FAcquire) return;
  FAcquire->GetByAge(GetViewAge())->SetWoolWt(edtWoolWt->GetValue());
  FAcquire->UpdateActualFlag();
}

void TFrameAcquire::edtLiveCVValidate() {
  if (!FAcquire) return;
  // Per cent back to a fraction: 12 typed is stored as 0.12.
  FAcquire->GetByAge(GetViewAge())->SetLiveCV(edtLiveCV->GetValue() / 100);
  FAcquire->UpdateActualFlag();
}

// Ticking the box turns the percentage on but marks it missing, since no figure has been typed
// yet; unticking clears both flags. The stored percentage is not set here.
void TFrameAcquire::cbxPregClick() {
  if (!FAcquire || IsLoading(*cbxPreg)) return;
  TAcquireRepro& preg = FAcquire->GetPreg();
  preg.SetShowPct(cbxPreg->isChecked());
  preg.SetMissing(cbxPreg->isChecked());
  FAcquire->UpdateActualFlag();
}

// Works as cbxPregClick does, on the lactation figure.
void TFrameAcquire::cbxLactClick() {
  if (!FAcquire || IsLoading(*cbxLact)) return;
  TAcquireRepro& lact = FAcquire->GetLact();
  lact.SetShowPct(cbxLact->isChecked());
  lact.SetMissing(cbxLact->isChecked());
  FAcquire->UpdateActualFlag();
}

void TFrameAcquire::edtPregPctValidate() {
  if (!FAcquire) return;
  TAcquireRepro& preg = FAcquire->GetPreg();
  preg.SetPct(edtPregPct->GetValue());
  // The missing flag is written after the percentage, so a blank field ends as missing whatever
  // number it returned.
  preg.SetMissing(edtPregPct->GetIsMissing());
  FAcquire->UpdateActualFlag();
}

void TFrameAcquire::edtLactPctValidate() {
  if (!FAcquire) return;
  TAcquireRepro& lact = FAcquire->GetLact();
  lact.SetPct(edtLactPct->GetValue());
  // As for pregnancy, the flag has the last word over the number just stored.
  lact.SetMissing(edtLactPct->GetIsMissing());
  FAcquire->UpdateActualFlag();
}

void TFrameAcquire::pnlCVClick() {
  FShowCV = !FShowCV;
  // A full refresh ends in LoadDetails, which shows or hides the spread field and updates the
  // button from the flag just flipped.
  Refresh();
}

void TFrameAcquire::edtReproEllipsisClick(TNumPanel& ASender) {
  if (!FAcquire) return;
  // One handler serves both fields and tells them apart by address; a sender other than the
  // pregnancy field counts as lactation.
  const bool pregnancy = &ASender == edtPregPct;
  // The field's top right corner in screen coordinates, so the dialog opens beside it.
  const QPoint corner = ASender.mapToGlobal(QPoint(ASender.width(), 0));
  TfrmReproNum::ShowFigure(pregnancy ? "Pregnancy" : "Lactation", pregnancy ? FAcquire->GetPreg() : FAcquire->GetLact(),
                           corner.x(), corner.y());
}

void TFrameAcquire::TidyUp() {
  TFrameTransactionProperties::TidyUp();
  // Typing still in a focused field is committed while FAcquire points to the acquisition it was
  // meant for.
  if (FAcquire) ValidateFocused({edtNumber, edtLiveWt, edtLiveCV, edtWoolWt});
}
