/*
 * Lets the user edit a mob's name for each month of its calendar run in a report grid, and keeps
 * the transfers with other mobs in step. ShowModal drives it all: it warns about farms that are
 * not open, collects the partner events, fills and shows the grid, then repoints the partners and
 * resolves the transfers. The grid holds no copy of the names: GetCell reads them from the mob
 * when a cell is asked for, and NameEdited writes each edit straight back.
 */
#include "frames/navigation/frm_rename_mob.h"

#include <QVBoxLayout>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/comma_text.h"
#include "common/persist/suspend_guard.h"
#include "common/series/monthly_string.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/events/mob_event.h"
#include "model/stock/mob.h"
#include "model/stock/mob_name_edit.h"
#include "model/stock/transfer_rename.h"
#include "platform/prompt/message_prompt.h"

namespace navigation {

TfrmRenameMob::TfrmRenameMob(QWidget* AParent) : TfrmRenameMob("navigation::TfrmRenameMob", AParent) {}

TfrmRenameMob::TfrmRenameMob(const std::string& AClassName, QWidget* AParent) : TModalForm(AClassName, AParent) {
  setWindowTitle("Mob Name(s)");
  setWindowFlag(Qt::Tool);
  resize(338, 641);
  Report = new TQuorReport(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Report);
  Report->SetBorder(false);
  Report->SetPaging(rpButton);
  Report->SetTabAction(taDown);
  Report->SetReadOnly(false);
  Report->SetGroupCount(1);
  Report->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
  Report->GetGroups(0).Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // Column 2 holds the names, the one column that GetCell marks as editable.
    if (ACell.Col() == 2) NameEdited(ACell.Row(), ACell.Text());
  };
}

// Takes the farm names that the transfer search reports as unloaded and drops those that the farm
// set already holds. Without a mob, or with a farm that is missing or inactive, the list is empty,
// and so no warning comes up.
std::vector<std::string> TfrmRenameMob::UnloadedFarms() const {
  std::vector<std::string> farms;
  TFarm* farm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  if (!farm || !farm->GetActive()) return farms;
  TFarmData* set = farm->GetFarmSet();
  for (const std::string& name : FindTransfersToRename({FMob}, false).UnloadedFarms)
    if (!set || !set->GetFarms().FindByName(name, false)) farms.push_back(name);
  return farms;
}

std::vector<TMobEvent*> TfrmRenameMob::PartnerEvents() const {
  TFarm* farm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  if (!farm || !farm->GetActive()) return {};
  return FindTransfersToRename({FMob}, false).Counterparts;
}

std::string TfrmRenameMob::UnloadedFarmsWarning(const std::vector<std::string>& AFarms) {
  return mob_names::UnloadedFarmsWarning(AFarms, JoinCommaText(AFarms));
}

TModalResult TfrmRenameMob::ShowModal() {
  if (!FMob) return TModalResult::mrCancel;
  TFarm* farm = FMob->GetAncestor<TFarm>();
  // Taken before the warning, so that the early return on Cancel releases it as well.
  TSuspendGuard suspended(farm);
  const std::string warning = WarningFor(UnloadedFarms());
  if (!warning.empty() && !WarningOKCancel(warning)) return TModalResult::mrCancel;
  // Collected before the grid opens, because a changed name can break the link by which the
  // partners are found.
  const std::vector<TMobEvent*> partners = PartnerEvents();
  FormShow();
  const TModalResult result = TModalForm::ShowModal();
  // Saves a cell still being edited, so that the partners below are matched against the final
  // names.
  FormClose();
  if (farm && farm->GetActive()) mob_names::PointPartnersAt(*FMob, partners);
  // Runs whatever the result of the dialog, since edits have reached the mob already, and also for
  // a farm that is not active.
  if (TFarmData* set = farm ? farm->GetFarmSet() : nullptr) set->ResolveAllTransfers();
  return result;
}

void TfrmRenameMob::FormShow() {
  TQuorReportGroup& group = Report->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(3);
  const TCalendar* cal = FMob ? FMob->GetCal() : nullptr;
  // One row per run month; a mob without a calendar gives an empty grid.
  group.Data().SetRowCount(cal ? cal->GetRun().GetCount() : 0);
  group.Data().SetColCount(3);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  Report->Refresh(true);
}

void TfrmRenameMob::FormClose() { Report->FinishEditing(); }

void TfrmRenameMob::GetCell(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  // Falls back to size 8 when no persist object exists.
  ACell.SetSize(FindPersist() ? GetPersist().GetScreenText() : 8);
  const int col = ACell.Col();
  ACell.SetColWidth(col == 2 ? 1.0 : 0.5);
  if (ACell.BandType() == btColHeader) {
    // Two header rows per column give each cell its own number: column 1, row 1 is 1 * 2 + 1 = 3,
    // "(months)". Numbers 1 and 5 lie under the cells that span both rows, so they need no text.
    switch (col * 2 + ACell.Row()) {
      case 0:
        ACell.SetText("Month");
        ACell.SetRowSpan(2);
        break;
      case 2:
        ACell.SetText("Age");
        // Hiding this edge and the top edge of the cell below makes the two Age cells look like
        // one.
        ACell.Frame().Bottom().Hide();
        break;
      case 3:
        ACell.SetText("(months)");
        ACell.Frame().Top().Hide();
        break;
      case 4:
        ACell.SetText("Name");
        ACell.SetRowSpan(2);
        break;
      default: break;
    }
    return;
  }
  const TMonth* runMonth = FMob && FMob->GetCal() ? FMob->GetCal()->GetRun().GetMonths().GetMonth(ACell.Row()) : nullptr;
  // Rows outside the run have no month and are left blank.
  if (ACell.BandType() != btData || !runMonth) return;
  const int row = ACell.Row();
  const TMonth& month = *runMonth;
  switch (col) {
    case 0:
      ACell.SetText(month.GetShortCaption());
      ACell.SetShaded(true);
      break;
    case 1:
      ACell.SetText(FMob->GetMixedAge() ? "MA" : std::to_string(FMob->GetAge1(month.GetCode())));
      ACell.SetShaded(true);
      break;
    default: {
      const std::string name = FMob->GetNames().GetByCode(month.GetCode());
      // A month without a name shows the ditto mark, as the name above carries on. The first row
      // has nothing above it and stays empty.
      ACell.SetText(name.empty() && row > 0 ? std::string(mob_names::kDitto) : name);
      ACell.SetState(csEditable);
      break;
    }
  }
}

void TfrmRenameMob::NameEdited(int ARow, const std::string& AText) {
  const TMonth* month = FMob && FMob->GetCal() ? FMob->GetCal()->GetRun().GetMonths().GetMonth(ARow) : nullptr;
  if (!month) return;
  // Tidied first, so that a ditto mark left in the cell is stored as no name and not as text.
  FMob->GetNames().SetByCode(month->GetCode(), mob_names::TidyName(AText));
}

}  // namespace navigation
