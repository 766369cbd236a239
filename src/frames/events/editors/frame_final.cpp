/*
 * Reuses the acquisition editor for display and turns its input off. In both overrides the base
 * call comes first and ShowReadOnly second, so the numbers, the check boxes and the Actual box end
 * up closed whatever the base class set for them.
 */
#include "frames/events/editors/frame_final.h"

#include <QCheckBox>

#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"

TFrameFinal::TFrameFinal(QWidget* AOwner) : TFrameAcquire(AOwner) {
  FIncoming = false;
  FEditable = false;
}

const TViewFrameClass& TFrameFinal::FrameFinalClass() {
  static const TViewFrameClass kClass{"TFrameFinal", [](QWidget* AOwner) { return new TFrameFinal(AOwner); },
                                      &FrameAcquireClass()};
  return kClass;
}

const TViewFrameClass& TFrameFinal::GetFrameClass() const { return FrameFinalClass(); }

void TFrameFinal::Refresh() {
  TFrameAcquire::Refresh();
  if (!FAcquire) return;
  ShowReadOnly();
  edtDate->SetReadOnly(true);
  edtDate->SetReadOnlyColor(kEditorReadOnlyColor);
  edtSold->hide();
}

void TFrameFinal::RefreshValues() {
  TFrameAcquire::RefreshValues();
  // Values can be reloaded without a full Refresh, so the controls are closed here as well.
  if (FAcquire) ShowReadOnly();
}

void TFrameFinal::ShowReadOnly() {
  for (TNumPanel* field : {edtNumber, edtLiveWt, edtWoolWt, edtLiveCV, edtPregPct, edtLactPct})
    field->SetReadOnly(true);
  cbxPreg->setEnabled(false);
  cbxLact->setEnabled(false);
  // The closing state is shown, never edited: its Actual box too.
  cbxActual->setEnabled(false);
}
