/*
 * Builds the weighing page on top of the transaction-properties frame and moves values between its
 * controls and the weighing event. Refresh narrows the base frame's event to a TWeight and fills
 * the controls; the validate and click handlers write user changes straight back to that event.
 * FWeight links the two directions: while it is null, after ClearSelObject or when the event is of
 * another kind, the handlers do nothing.
 */
#include "frames/events/editors/frame_weight.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/single_mob_rules.h"
#include "frames/title/frame_title.h"
#include "model/events/weight.h"
#include "model/stock/mob.h"

TFrameWeight::TFrameWeight(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  edtLiveWt = AddNumField(Panel3, 4, 8, 90, 80, "Live Weight", 1, "kg");
  edtLiveWt->SetOnValidate([this](QWidget&) { edtLiveWtValidate(); });
  edtDelta = AddTextField(Panel3, 4, 34, 90, 80, "Difference from model");
  edtDelta->SetSuffix("kg");
  edtDelta->SetReadOnly(true);
  edtOperative = new QCheckBox(QStringLiteral("Auto-calibrate"), Panel3);
  edtOperative->setGeometry(4, 62, 170, 18);
  connect(edtOperative, &QCheckBox::clicked, this, [this] { edtOperativeClick(); });
  Label2 = new QLabel(QStringLiteral("If auto-calibrate is ticked, the live weight profile will be adjusted to match "
                                     "this weight, if possible."),
                      Panel3);
  Label2->setWordWrap(true);
  Label2->setGeometry(24, 84, 150, 60);
  edtSold->hide();
  FEditable = true;
  Title().SetPageName("Weighing");
}

TFrameWeight::~TFrameWeight() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameWeight::FrameWeightClass() {
  static const TViewFrameClass kClass{"TFrameWeight", [](QWidget* AOwner) { return new TFrameWeight(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameWeight::GetFrameClass() const { return FrameWeightClass(); }

void TFrameWeight::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  FWeight = nullptr;
}

void TFrameWeight::Refresh() {
  TFrameTransactionProperties::Refresh();
  cbxActual->setEnabled(false);
  cbxActual->hide();
  FWeight = dynamic_cast<TWeight*>(FEvent);
  // An event of another kind fails the cast and leaves FWeight null, so the weighing fields keep
  // their earlier contents and the handlers stay inactive.
  if (!FWeight || !FMob) return;
  const TLoadingScope loading(*this);
  // The mob decides the precision, and the weight and the difference are shown with the same
  // number of decimals.
  const int decimals = FMob->GetDisplayLwtDecimals();
  edtLiveWt->SetDecimals(decimals);
  edtLiveWt->SetValue(FWeight->GetLiveWeight());
  edtLiveWt->SetReadOnly(GetLocked());
  {
    const QSignalBlocker blocker(edtOperative);
    edtOperative->setChecked(FWeight->GetOperative());
  }
  edtOperative->setEnabled(!GetLocked());
  edtDelta->SetText(WeighingDeltaText(FWeight->Delta, decimals));
}

void TFrameWeight::edtLiveWtValidate() {
  if (!FWeight) return;
  FWeight->SetLiveWeight(edtLiveWt->GetValue());
  FWeight->UpdateActualFlag();
  FLastUsedControl = edtLiveWt;
}

void TFrameWeight::edtOperativeClick() {
  // Clicks during loading are ignored, so filling the box from the event is not written back as a
  // user's choice.
  if (FWeight && !IsLoading(*edtOperative)) FWeight->SetOperative(edtOperative->isChecked());
}

void TFrameWeight::TidyUp() {
  TFrameTransactionProperties::TidyUp();
  if (FWeight) ValidateFocused({edtLiveWt});
}
