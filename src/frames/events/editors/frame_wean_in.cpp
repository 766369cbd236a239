/*
 * Edits the arrival of weaned young and passes typed weights back to where they came from. Refresh
 * takes the event from the base frame, and ShowWeanIn loads it and decides what may be typed. The
 * number and wool validators write to the event's adult record and load the fields again. The live
 * weight and spread validators go further: SourceEvent finds the weaning transfer, and from it the
 * mating whose weaning holds the figures by sex.
 */
#include "frames/events/editors/frame_wean_in.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/mating/info_picture.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_out.h"
#include "model/events/wean_in.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kWeanInGrow = 100;       // pixels the card grows by for the birth mob and the note
constexpr int kWeanInNoteWidth = 176;  // pixels, the left column

}  // namespace

TFrameWeanIn::TFrameWeanIn(QWidget* AOwner) : TFrameAcquire(AOwner) {
  FEditable = true;
  PanelBack->resize(PanelBack->width(), PanelBack->height() + kWeanInGrow);
  // Caption and field fill the left column exactly: 2 + 70 + (176 - 72) = 176 pixels.
  edtBirthMob = AddTextField(pnlBottomLeft, 2, 0, 70, kWeanInNoteWidth - 72, "Birth Mob");
  edtBirthMob->SetReadOnly(true);
  Bevel1a = new QFrame(pnlBottomLeft);
  Bevel1a->setFrameShape(QFrame::HLine);
  Bevel1a->setFrameShadow(QFrame::Sunken);
  Bevel1a->setGeometry(2, 26, kWeanInNoteWidth, 2);
  imgHelpa = new QLabel(pnlBottomLeft);
  imgHelpa->setPixmap(InfoPicture());
  imgHelpa->setGeometry(4, 34, 16, 16);
  lblHelp = new QLabel(
      QStringLiteral("This weaning event is not linked to a birth mob, and will therefore not contribute to female "
                     "productivity."),
      pnlBottomLeft);
  lblHelp->setWordWrap(true);
  lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblHelp->setGeometry(24, 34, kWeanInNoteWidth - 24, 80);
  // A widget's palette can only be read in place, so a copy is changed and then set back.
  QPalette grey = lblHelp->palette();
  grey.setColor(QPalette::WindowText, ToQColor(clGrayText));
  lblHelp->setPalette(grey);
}

// The birth mob field was added to pnlBottomLeft, so that is the panel whose fields are deleted.
TFrameWeanIn::~TFrameWeanIn() { DeleteFields(*pnlBottomLeft); }

const TViewFrameClass& TFrameWeanIn::FrameWeanInClass() {
  static const TViewFrameClass kClass{"TFrameWeanIn", [](QWidget* AOwner) { return new TFrameWeanIn(AOwner); },
                                      &FrameAcquireClass()};
  return kClass;
}

const TViewFrameClass& TFrameWeanIn::GetFrameClass() const { return FrameWeanInClass(); }

void TFrameWeanIn::ClearSelObject() {
  TFrameAcquire::ClearSelObject();
  FWeanIn = nullptr;
}

// Resolved afresh on each call and not kept, so a transfer that has gone gives null instead of a
// stale pointer. A source that is some other kind of event gives null too.
TTransferOut* TFrameWeanIn::SourceEvent() const {
  return FWeanIn ? dynamic_cast<TTransferOut*>(FWeanIn->GetSourceEvent().GetEvent().GetTarget()) : nullptr;
}

void TFrameWeanIn::Refresh() {
  TFrameAcquire::Refresh();
  // Hidden here as well as in ShowWeanIn, because that method returns before its own hide when
  // there is no wean-in or no mob.
  edtWoolWt->hide();
  FWeanIn = dynamic_cast<TWeanIn*>(FEvent);
  ShowWeanIn();
}

void TFrameWeanIn::ShowWeanIn() {
  if (!FWeanIn || !FMob) return;
  const TLoadingScope loading(*this);
  const TAcquireAge& adult = FWeanIn->GetAdult();
  edtNumber->SetAsInteger(adult.GetNumber());
  // The mob's number of decimals is set before the weight, so the value is shown at the right
  // precision from the start.
  edtLiveWt->SetDecimals(FMob->GetDisplayLwtDecimals());
  edtLiveWt->SetValue(adult.GetLiveWt());
  const TRemoteMob& source = FWeanIn->GetSourceEvent();
  edtBirthMob->SetText(source.GetName());
  const bool locked = GetLocked();
  // Young weaned on a farm of the program follow that weaning: only young from off the farm have their own date
  // and number.
  const bool own = !locked && source.GetOffFarm();
  // Live weight and comment depend on the lock alone; number and date also need a source off the
  // farm. Unlocked young from an open farm can thus have their weight typed but not their number.
  edtLiveWt->SetReadOnly(locked);
  edtNumber->SetReadOnly(!own);
  edtWoolWt->SetReadOnly(!own);
  edtComment->setReadOnly(locked);
  edtDate->SetReadOnly(!own);
  edtDate->SetReadOnlyColor(kEditorReadOnlyColor);
  edtDate->SetFieldColor(own ? clWindow : kEditorReadOnlyColor);
  edtWoolWt->hide();
}

void TFrameWeanIn::edtNumberValidate() {
  if (!FWeanIn) return;
  FWeanIn->GetAdult().SetNumber(edtNumber->GetAsInteger());
  FWeanIn->UpdateActualFlag();
  // Loads the fields again from the event, so they show what it holds after the change and not
  // merely what was typed.
  ShowWeanIn();
  FLastUsedControl = edtNumber;
}

void TFrameWeanIn::edtWoolWtValidate() {
  if (!FWeanIn) return;
  FWeanIn->GetAdult().SetWoolWt(edtWoolWt->GetValue());
  FWeanIn->UpdateActualFlag();
  ShowWeanIn();
  FLastUsedControl = edtWoolWt;
}

// The base validator deals with the event itself; the rest carries the weight to its origin. It
// stops early when there is no transfer, and after the transfer when that has no mating. A
// transfer of neither female nor male offspring leaves the mating untouched.
void TFrameWeanIn::edtLiveWtValidate() {
  TFrameAcquire::edtLiveWtValidate();
  TTransferOut* out = SourceEvent();
  if (!out) return;
  const float weight = edtLiveWt->GetValue();
  out->GetOffspring().SetActualLiveWt(weight);
  TMating* mating = out->Mating.Get();
  if (!mating) return;
  if (out->GetSource() == dpsOffspringFemale) mating->GetWean().SetWtFemaleActual(weight);
  if (out->GetSource() == dpsOffspringMale) mating->GetWean().SetWtMaleActual(weight);
}

void TFrameWeanIn::edtLiveCVValidate() {
  // The spread is the weaning's: the event's own is made from it on the next run.
  TTransferOut* out = SourceEvent();
  // With no weaning transfer there is nowhere to keep a spread, so the typed value is not stored.
  if (!out) return;
  out->GetOffspring().SetActualLiveWt(edtLiveWt->GetValue());
  TMating* mating = out->Mating.Get();
  if (!mating) return;
  // The field holds a percentage and the weaning a fraction: 12 typed for male offspring reaches
  // SetVariationMale as 0.12.
  const float variation = edtLiveCV->GetValue() / 100;
  if (out->GetSource() == dpsOffspringFemale) mating->GetWean().SetVariationFemale(variation);
  if (out->GetSource() == dpsOffspringMale) mating->GetWean().SetVariationMale(variation);
}
