/*
 * Fills an event list from the selected enterprise, mob or plan and shows it in the report grid
 * through a cell object that reads the same list. Each Refresh clears, fills and sorts the list
 * before the row count goes to the grid.
 */
#include "reports/stock/frames/frame_mgte_events.h"

#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "reports/stock/frames/event_table.h"

namespace {

// Shared by the pages of this class: the constructor reads it and the destructor writes it, so the
// page closed last decides.
int MgteEventsSelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

// FCells is built on the list, so FEvents must stay declared before it.
TFrameMgteEvents::TFrameMgteEvents(QWidget* AOwner)
    : TFrameReport(AOwner), FEvents(std::make_unique<TMgtEventList>()), FCells(*FEvents) {
  Title().SetPageName("Management Events");
  Title().SetHelpPage("mgtevents");
  Title().UID = 289;
  FUnitAware = true;

  SetUpEventTable(*QuorReport, FCells, 9, MgteEventsSelGroup);
  Loaded();
}

TFrameMgteEvents::~TFrameMgteEvents() { MgteEventsSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameMgteEvents::FrameMgteEventsClass() {
  static const TViewFrameClass kClass{"TFrameMgteEvents",
                                      [](QWidget* AOwner) { return new TFrameMgteEvents(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameMgteEvents::GetFrameClass() const { return FrameMgteEventsClass(); }

void TFrameMgteEvents::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FEvents->Clear();
  TUndoObject* object = GetSelObject();
  const int unit = GetSelUnit();
  const char code = object ? object->GetCode() : ' ';
  // The type and the code must both match; otherwise the list stays empty.
  if (auto* enterprise = dynamic_cast<TEnterprise*>(object); enterprise && code == 'E')
    FEvents->FillFromEnterprise(*enterprise, unit);
  else if (auto* mob = dynamic_cast<TMob*>(object); mob && code == 'M')
    FEvents->FillFromMob(*mob, unit);
  else if (auto* plan = dynamic_cast<TPlan*>(object); plan && code == 'P')
    FEvents->FillFromPlan(*plan, unit);
  FEvents->Sort();
  FCells.SetCode(code);
  ShowEventRows(*QuorReport, FEvents->GetCount());
}
