/*
 * Lists the stock transfers of whatever is selected, from a single mob up to a whole farm. Refresh
 * empties FData, fills it in the way that suits the selected object's type, tidies and sorts it,
 * and only then updates FCells and the grid's row count.
 */
#include "reports/stock/frames/frame_transfers.h"

#include "model/core/farm.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "reports/stock/frames/event_table.h"

namespace {

int TransfersSelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

// FCells is built on *FData, so FData must be declared before it in the class. Refresh clears and
// refills this one object and does not replace it.
TFrameTransfers::TFrameTransfers(QWidget* AOwner)
    : TFrameReport(AOwner), FData(std::make_unique<TTransferData>()), FCells(*FData) {
  Title().SetPageName("Transfers");
  Title().SetHelpPage("transfers");
  Title().UID = 370;
  FUnitAware = true;

  SetUpEventTable(*QuorReport, FCells, 8, TransfersSelGroup);
  Loaded();
}

TFrameTransfers::~TFrameTransfers() { TransfersSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameTransfers::FrameTransfersClass() {
  static const TViewFrameClass kClass{"TFrameTransfers", [](QWidget* AOwner) { return new TFrameTransfers(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameTransfers::GetFrameClass() const { return FrameTransfersClass(); }

void TFrameTransfers::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FData->Clear();
  TUndoObject* object = GetSelObject();
  const int unit = GetSelUnit();
  const char code = object ? object->GetCode() : ' ';
  // If nothing matches, as with no selection or a farm without a plan, FData stays empty and the
  // table has no rows.
  if (auto* enterprise = dynamic_cast<TEnterprise*>(object); enterprise && code == 'E')
    FData->FillFromEnterprise(*enterprise, unit, false);
  else if (auto* group = dynamic_cast<TSpeciesGroup*>(object))
    FData->FillFromGroup(*group, unit);
  else if (auto* mob = dynamic_cast<TMob*>(object))
    FData->FillFromMob(*mob, unit, false);
  else if (auto* plan = dynamic_cast<TPlan*>(object))
    FData->FillFromPlan(*plan, unit, code == 'P');
  else if (auto* farm = dynamic_cast<TFarm*>(object); farm && farm->FindPlan())
    FData->FillFromPlan(*farm->FindPlan(), unit, false);
  // Empty rows go first, so the count passed to ShowEventRows covers only the rows that remain.
  FData->PurgeEmptyRows();
  FData->Sort();
  FCells.Update(code);
  ShowEventRows(*QuorReport, FData->GetCount());
}
