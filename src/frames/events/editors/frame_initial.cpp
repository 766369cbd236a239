/*
 * Narrows the acquisition editor to a mob's opening state. Refresh finds the event and its farm,
 * keeps the farm's long-term setting and calls SetInitialEditing, which puts the limits worked out
 * by InitialEditing onto the controls. RefreshValues applies them again after the base class has
 * reloaded the fields.
 */
#include "frames/events/editors/frame_initial.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include <initializer_list>

#include "controls/base/custom_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/acquire_rules.h"
#include "model/core/farm.h"
#include "model/events/acquire.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

TFrameInitial::TFrameInitial(QWidget* AOwner) : TFrameAcquire(AOwner) {}

const TViewFrameClass& TFrameInitial::FrameInitialClass() {
  static const TViewFrameClass kClass{"TFrameInitial", [](QWidget* AOwner) { return new TFrameInitial(AOwner); },
                                      &FrameAcquireClass()};
  return kClass;
}

const TViewFrameClass& TFrameInitial::GetFrameClass() const { return FrameInitialClass(); }

void TFrameInitial::ClearSelObject() {
  TFrameAcquire::ClearSelObject();
  FInitial = nullptr;
  FFarm = nullptr;
}

void TFrameInitial::Refresh() {
  TFrameAcquire::Refresh();
  FInitial = dynamic_cast<TAcquire*>(FEvent);
  FFarm = FInitial ? FInitial->GetAncestor<TFarm>() : nullptr;
  if (!FInitial || !FFarm || !FMob) return;
  FLongTerm = FFarm->GetLongTerm();
  // Happens once, since FHideMeans stays set afterwards. FLongTerm must already be known here,
  // because RefreshValues ends in SetInitialEditing, which reads it.
  if (FHideRepro && !FHideMeans) {
    // Embedded in the mob's page, the opening state shows only the "before" mean, whichever event it stands for.
    FHideMeans = true;
    RefreshValues();
  }
  SetInitialEditing();
  edtDate->SetReadOnly(true);
  edtDate->SetReadOnlyColor(kEditorReadOnlyColor);
  edtSold->hide();
}

void TFrameInitial::RefreshValues() {
  TFrameAcquire::RefreshValues();
  // Switching views reloads the fields; the opening state's own limits stay.
  if (FInitial && FMob) SetInitialEditing();
}

void TFrameInitial::SetInitialEditing() {
  const TInitialEditing editing = InitialEditing(FInitial->CanEdit, GetLocked(), FMob->GetOpenState(),
                                                 FMob->GetSpecies(), FMob->GetMixedAge(), FLongTerm);
  FEditable = editing.Editable;
  edtComment->setReadOnly(true);
  // A read-only QTextEdit keeps its normal background, so the grey is set by hand.
  QPalette palette = edtComment->palette();
  palette.setColor(QPalette::Base, ToQColor(clBtnFace));
  edtComment->setPalette(palette);
  for (TNumPanel* field : {edtNumber, edtLiveWt, edtLiveCV}) field->SetReadOnly(editing.NumberReadOnly);
  edtWoolWt->SetReadOnly(editing.FleeceReadOnly);
  edtPregPct->SetReadOnly(true);
  edtLactPct->SetReadOnly(true);
  cbxPreg->setEnabled(false);
  cbxLact->setEnabled(false);
  // Depends on the lock alone: the Actual box can be open while the numbers are read-only.
  cbxActual->setEnabled(!GetLocked());
  if (FHideRepro) {
    // The element type is spelled out because labels, check boxes and panels have no common
    // pointer type to deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{lblPreg, lblLact, cbxPreg, cbxLact, edtPregPct,
                                                            edtLactPct, pnlBottomLeft})
      control->hide();
    // Takes up the room left by the hidden pnlBottomLeft.
    pnlTopLeft->SetAlign(alClient);
  }
}
