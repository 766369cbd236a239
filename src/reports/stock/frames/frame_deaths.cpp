/*
 * Collects death records from whichever kind of object is selected and shows them in the shared
 * one-group event table. FCells is built on the list FData owns, so a refresh keeps a fixed order:
 * clear, fill, sort, update the cells, then set the row count. A farm is read through its plan;
 * without a selection or a plan the list stays empty.
 */
#include "reports/stock/frames/frame_deaths.h"

#include "model/core/farm.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "reports/stock/frames/event_table.h"

namespace {

int DeathsSelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

TFrameDeaths::TFrameDeaths(QWidget* AOwner)
    : TFrameReport(AOwner), FData(std::make_unique<TDeathRecordList>()), FCells(*FData) {
  Title().SetPageName("Deaths");
  Title().SetHelpPage("deaths");
  Title().UID = 254;
  FUnitAware = true;

  SetUpEventTable(*QuorReport, FCells, 4, DeathsSelGroup);
  Loaded();
}

TFrameDeaths::~TFrameDeaths() { DeathsSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameDeaths::FrameDeathsClass() {
  static const TViewFrameClass kClass{"TFrameDeaths", [](QWidget* AOwner) { return new TFrameDeaths(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameDeaths::GetFrameClass() const { return FrameDeathsClass(); }

void TFrameDeaths::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FData->Clear();
  TUndoObject* object = GetSelObject();
  const int unit = GetSelUnit();
  const char code = object ? object->GetCode() : ' ';
  // Only the enterprise case also tests the code; the others go by type alone. One branch at most
  // runs, so records are never gathered from two sources.
  if (auto* enterprise = dynamic_cast<TEnterprise*>(object); enterprise && code == 'E')
    FData->FillFromEnterprise(*enterprise, unit, false);
  else if (auto* group = dynamic_cast<TSpeciesGroup*>(object))
    FData->FillFromGroup(*group, unit, false);
  else if (auto* mob = dynamic_cast<TMob*>(object))
    FData->FillFromMob(*mob, unit, false);
  else if (auto* plan = dynamic_cast<TPlan*>(object))
    FData->FillFromPlan(*plan, unit);
  else if (auto* farm = dynamic_cast<TFarm*>(object); farm && farm->FindPlan())
    FData->FillFromPlan(*farm->FindPlan(), unit);
  FData->Sort();
  FCells.Update(code);
  ShowEventRows(*QuorReport, FData->GetCount());
}
