/*
 * Shows a velveting as a grid, with the model's figures beside the ones the user may type and
 * totals at the right. Refresh runs the mob's periods before anything is read, then lets the base
 * frame load the event, and copies every figure from the event into the fields. Each actual field
 * has a validator that writes its one value back, updates the event's actual flag and records the
 * field as last used. TidyUp does the same for a field still being typed. FVelvet links the two
 * directions, and without it no edit is stored.
 */
#include "frames/events/editors/frame_velvet.h"

#include <QLabel>

#include <string>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/velvet.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kVelvetRow = 34;  // pixels

TNumPanel* AddActual(QWidget* AParent, int ATop, int ADecimals) {
  TNumPanel* field = AddGridValue(AParent, kGridActualLeft, ATop, ADecimals, false);
  // An actual value of 0 is one not given.
  field->SetDisplayZero(false);
  return field;
}

}  // namespace

TFrameVelvet::TFrameVelvet(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  Label1 = AddGridLabel(Panel3, 2, 2, kGridLabelWidth, "Velveting");
  Panel2 = AddGridLabel(Panel3, kGridModelLeft, 2, kGridValueWidth, "Model");
  lblOverride = AddGridLabel(Panel3, kGridActualLeft, 2, kGridValueWidth, "Actual");
  // The running top places the four rows at 28, 62, 96 and 130 pixels. A new row needs its own
  // step of kVelvetRow, and the rows after it then move down by themselves.
  int top = 28;
  lblVelvetWt = AddGridLabel(Panel3, 2, top, kGridLabelWidth, "Velvet kg/hd");
  edtModelVelvetWt = AddGridValue(Panel3, kGridModelLeft, top, 2, true);
  edtActualVelvetWt = AddActual(Panel3, top, 2);
  edtActualVelvetWt->SetOnValidate([this](QWidget&) { edtActualVelvetWtValidate(); });
  edtTotVelvet = AddGridValue(Panel3, kGridTotalLeft, top, 1, true);
  edtTotVelvet->SetSuffix("kg");
  top += kVelvetRow;
  lblNumber = AddGridLabel(Panel3, 2, top, kGridLabelWidth, "No. Velveted");
  edtModelNumber = AddGridValue(Panel3, kGridModelLeft, top, 0, true);
  edtActualNumber = AddActual(Panel3, top, 0);
  edtActualNumber->SetOnValidate([this](QWidget&) { edtActualNumberValidate(); });
  top += kVelvetRow;
  lblPrice = AddGridLabel(Panel3, 2, top, kGridLabelWidth, "Velvet $/kg");
  edtModelPrice = AddGridValue(Panel3, kGridModelLeft, top, 2, true);
  edtActualPrice = AddActual(Panel3, top, 2);
  edtActualPrice->SetOnValidate([this](QWidget&) { edtActualPriceValidate(); });
  edtTotPrice = AddGridValue(Panel3, kGridTotalLeft, top, 0, true);
  top += kVelvetRow;
  Label2 = AddGridLabel(Panel3, 2, top, kGridLabelWidth, "Cost $/hd");
  edtModelCost = AddGridValue(Panel3, kGridModelLeft, top, 2, true);
  edtActualCost = AddActual(Panel3, top, 2);
  edtActualCost->SetOnValidate([this](QWidget&) { edtActualCostValidate(); });
  edtTotCost = AddGridValue(Panel3, kGridTotalLeft, top, 0, true);
  edtSold->hide();
  FEditable = true;
  Title().SetPageName("Velveting");
}

TFrameVelvet::~TFrameVelvet() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameVelvet::FrameVelvetClass() {
  static const TViewFrameClass kClass{"TFrameVelvet", [](QWidget* AOwner) { return new TFrameVelvet(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameVelvet::GetFrameClass() const { return FrameVelvetClass(); }

// Dropping FVelvet turns the validators and TidyUp into no-ops until the next Refresh finds a
// velveting.
void TFrameVelvet::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  FVelvet = nullptr;
  FContext = nullptr;
}

void TFrameVelvet::Refresh() {
  // The model's velvet values are written by the run of the mob's periods.
  auto* velvet = dynamic_cast<TVelvet*>(GetSelObject());
  // Taken from the selected object and not from FVelvet, which still holds the earlier selection,
  // or null, until the base refresh below has run.
  TMob* mob = velvet ? velvet->GetAncestor<TMob>() : nullptr;
  // The run comes before the base refresh and before any model value is read; done later, the
  // model column could show figures from before the run. A velveting with no mob, or a mob with no
  // such period list, skips it.
  if (mob)
    if (TPeriodList* periods = mob->GetStockPeriods().GetAllUnits()) periods->ForceRun(false);
  if (const TPlan* plan = velvet ? velvet->GetAncestor<TPlan>() : nullptr)
    lblOverride->setText(QString::fromStdString(plan->GetOverrideLabel()));
  TFrameTransactionProperties::Refresh();
  FVelvet = dynamic_cast<TVelvet*>(FEvent);
  TFarm* farm = FVelvet ? FVelvet->GetAncestor<TFarm>() : nullptr;
  // Without a velveting or its farm, the fields keep what they showed, and only the base refresh
  // has taken effect.
  if (!FVelvet || !farm) return;
  FContext = &farm->GetContext();
  const TLoadingScope loading(*this);
  // The constructor's captions carry a plain $; here the farm's own currency sign replaces it in
  // the two captions and goes before the two money totals.
  const std::string dollar = FContext->GetDollarSign();
  lblPrice->setText(QString::fromStdString("Velvet " + dollar + "/kg"));
  Label2->setText(QString::fromStdString("Cost " + dollar + "/hd"));
  edtTotPrice->SetPrefix(dollar);
  edtTotCost->SetPrefix(dollar);

  // The actual values are loaded as stored, zeros included. The fields blank a zero themselves, so
  // no test is needed here.
  edtActualVelvetWt->SetValue(FVelvet->GetActualVelvetWeight());
  edtActualNumber->SetAsInteger(FVelvet->GetActualNumberVelveted());
  edtActualPrice->SetValue(FVelvet->GetActualPricePerKg());
  edtActualCost->SetValue(FVelvet->GetActualCostPerHead());
  edtModelVelvetWt->SetValue(FVelvet->GetModelVelvetWeight());
  edtModelNumber->SetAsInteger(FVelvet->ModelNumberVelveted);
  edtModelPrice->SetValue(FVelvet->GetModelPricePerKg());
  edtModelCost->SetValue(FVelvet->GetModelCostPerHead());
  // The totals are read from the event and not worked out from the fields, so the rule for mixing
  // actual and model figures stays in the model.
  edtTotVelvet->SetValue(FVelvet->GetTotalVelvet());
  edtTotPrice->SetValue(FVelvet->GetTotalPrice());
  edtTotCost->SetValue(FVelvet->GetTotalCost());

  const bool locked = GetLocked();
  // Both the read-only state and its colour are set on each pass, so a frame that showed a locked
  // event becomes editable again for an unlocked one.
  for (TNumPanel* field : {edtActualVelvetWt, edtActualNumber, edtActualPrice, edtActualCost}) {
    field->SetReadOnly(locked);
    field->SetReadOnlyColor(locked ? kEditorReadOnlyColor : clBtnFace);
  }
}

// The value is stored before the actual flag is updated, so that the flag is judged on the new
// figure. The other three validators keep this order. Entering 0 takes the actual weight back,
// since 0 counts as not given.
void TFrameVelvet::edtActualVelvetWtValidate() {
  if (!FVelvet) return;
  FVelvet->SetActualVelvetWeight(edtActualVelvetWt->GetValue());
  FVelvet->UpdateActualFlag();
  FLastUsedControl = edtActualVelvetWt;
}

// Works in whole head, through GetAsInteger, where the weight, price and cost validators pass the
// field's value with its decimals.
void TFrameVelvet::edtActualNumberValidate() {
  if (!FVelvet) return;
  FVelvet->SetActualNumberVelveted(edtActualNumber->GetAsInteger());
  FVelvet->UpdateActualFlag();
  FLastUsedControl = edtActualNumber;
}

void TFrameVelvet::edtActualPriceValidate() {
  if (!FVelvet) return;
  FVelvet->SetActualPricePerKg(edtActualPrice->GetValue());
  FVelvet->UpdateActualFlag();
  FLastUsedControl = edtActualPrice;
}

void TFrameVelvet::edtActualCostValidate() {
  if (!FVelvet) return;
  FVelvet->SetActualCostPerHead(edtActualCost->GetValue());
  FVelvet->UpdateActualFlag();
  FLastUsedControl = edtActualCost;
}

void TFrameVelvet::TidyUp() {
  TFrameTransactionProperties::TidyUp();
  // Only a field that has the focus can hold text its validator has not seen. All four actual
  // fields are listed, and a new actual field has to be added here or its last entry could be lost
  // when the frame is left.
  if (FVelvet) ValidateFocused({edtActualNumber, edtActualVelvetWt, edtActualPrice, edtActualCost});
}
