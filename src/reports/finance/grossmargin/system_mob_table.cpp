/*
 * Turns a mob system into table cells, and edits and clicks back into changes of the system's mob
 * list. The row index is the mob's index, with the add row one past the last mob. Load comes first
 * and fills the enterprise choices; picking an enterprise in AfterEdit rebuilds the mob choices,
 * which DataCell then offers and a pick in column 1 resolves to a mob. The result tells the caller
 * whether the rows have changed.
 */
#include "reports/finance/grossmargin/system_mob_table.h"

#include "controls/grid/report_cell.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_system.h"
#include "model/stock/persist_mob_list.h"

namespace {

constexpr TColour kWhite = 0xFFFFFF;

}  // namespace

void TSystemMobTable::Load(TMobSystem* ASystem, TPlan* APlan) {
  FSystem = ASystem;
  FPlan = APlan;
  FEntList = {"Select an Enterprise"};
  if (FPlan) {
    TEnterpriseList& enterprises = FPlan->GetEnterprises();
    for (int i = 0; i < enterprises.GetCount(); ++i) FEntList.push_back(enterprises.GetEnterprise(i)->GetName());
  }
  // One blank entry without a mob remains, since DataCell reads the front entry.
  FMobList = {{std::string(), nullptr}};
}

int TSystemMobTable::MobCount() const { return FSystem ? FSystem->GetMobs().GetCount() : 0; }

int TSystemMobTable::RowCount() const { return FPlan ? MobCount() + 1 : 0; }

std::vector<std::string> TSystemMobTable::GetMobCaptions() const {
  std::vector<std::string> captions;
  for (const auto& choice : FMobList) captions.push_back(choice.first);
  return captions;
}

TMob* TSystemMobTable::GetMobChoice(int AIndex) const {
  return AIndex >= 0 && AIndex < static_cast<int>(FMobList.size()) ? FMobList[static_cast<size_t>(AIndex)].second
                                                                     : nullptr;
}

bool TSystemMobTable::IsCloseBox(int ACol, int ARow) const { return ACol == 2 && ARow >= 0 && ARow < MobCount(); }

void TSystemMobTable::HeaderCell(TReportCell& ACell) const {
  switch (ACell.Col()) {
    case 0:
      ACell.SetText("Enterprise");
      ACell.Frame().Left().Show();
      break;
    case 1:
      ACell.SetText("Mob");
      ACell.Frame().Right().Hide();
      break;
    default:
      ACell.SetColWidth(0.2);
      ACell.Frame().Right().Shadow();
      ACell.Frame().Left().Hide();
      break;
  }
}

void TSystemMobTable::DataCell(TReportCell& ACell, bool ALocked, TColour AButtonFace) {
  if (!FPlan) return;
  // Set before the columns are handled, so that the cream of the mob rows overwrites it.
  if (!ALocked) ACell.SetColor(kWhite);
  const int n = MobCount();
  const int r = ACell.Row();
  const bool addRow = r == n;
  TMob* mob = !addRow && FSystem ? FSystem->GetMobs().GetMob(r) : nullptr;
  TCellFrame& frame = ACell.Frame();
  switch (ACell.Col()) {
    case 0:
      if (!addRow) {
        TEnterprise* enterprise = mob ? mob->GetEnterprise() : nullptr;
        ACell.SetText(enterprise ? enterprise->GetName() : std::string());
        frame.Right().Hide();
        ACell.SetColor(kMobRowColor);
        break;
      }
      frame.Bottom().Shadow();
      frame.Right().Show();
      // The choice outlives a Load, so a plan with fewer enterprises can leave it past the end:
      // choice 4 in a list of 3 entries becomes 0.
      if (FSelEnt >= static_cast<int>(FEntList.size())) FSelEnt = 0;
      ACell.SetText(FEntList[static_cast<size_t>(FSelEnt)]);
      ACell.SetStyle(csList);
      if (!ALocked) ACell.SetState(csEditable);
      ACell.Items() = FEntList;
      break;
    case 1:
      if (!addRow) {
        ACell.SetText(mob ? mob->GetName() : std::string());
        frame.Left().Hide();
        frame.Right().Hide();
        ACell.SetColor(kMobRowColor);
        break;
      }
      frame.Bottom().Shadow();
      frame.Left().Show();
      frame.Right().Shadow();
      // The cell also covers the close box column, as the add row has no mob to take out.
      ACell.SetColSpan(2);
      ACell.SetText(FMobList.front().first);
      ACell.SetState(csDisplay);
      if (FSelEnt < 1) {
        ACell.SetColor(AButtonFace);
      } else {
        if (!ALocked) ACell.SetState(csEditable);
        ACell.SetStyle(csList);
        ACell.Items() = GetMobCaptions();
      }
      break;
    default:
      ACell.SetColWidth(0.2);
      frame.Right().Shadow();
      frame.Left().Hide();
      ACell.SetColor(kMobRowColor);
      if (!addRow) ACell.SetOwnerDraw(true);
      break;
  }
}

TSystemMobTable::TResult TSystemMobTable::AfterEdit(int ACol, int AItemIndex, bool ALocked) {
  if (ALocked || !FPlan) return trNone;
  if (ACol == 0) {
    FSelEnt = AItemIndex;
    // Both branches below put an entry without a mob first again, so the list is not left empty
    // and index 0 does not stand for a mob.
    FMobList.clear();
    // Entry 0 is the prompt, so choice 3 is the plan's enterprise 2.
    TEnterprise* enterprise = FSelEnt > 0 ? FPlan->GetEnterprises().GetEnterprise(FSelEnt - 1) : nullptr;
    if (!enterprise) {
      FMobList.emplace_back(std::string(), nullptr);
    } else {
      FMobList.emplace_back("Select a Mob", nullptr);
      TMobList& mobs = enterprise->GetMobs();
      for (int i = 0; i < mobs.GetCount(); ++i) {
        TMob* mob = mobs.GetMob(i);
        // A mob already in the system is left out, so it cannot be picked a second time.
        if (!FSystem || FSystem->GetMobs().IndexOfMob(mob) < 0) FMobList.emplace_back(mob->GetName(), mob);
      }
    }
    return trRepaint;
  }
  if (ACol == 1) {
    TMob* mob = AItemIndex > 0 ? GetMobChoice(AItemIndex) : nullptr;
    if (!mob || !FSystem) return trNone;
    FSystem->GetMobs().AddMob(mob);
    // The mob choices still list the old enterprise's mobs here; the Load of the refresh empties
    // them.
    FSelEnt = 0;
    return trRefresh;
  }
  return trNone;
}

TSystemMobTable::TResult TSystemMobTable::Click(int ACol, int ARow, bool ALocked) {
  // IsCloseBox also bounds the row, so a click on the add row or outside the mob rows does not
  // reach DeleteItem.
  if (ALocked || !FSystem || !IsCloseBox(ACol, ARow)) return trNone;
  FSystem->GetMobs().DeleteItem(ARow);
  return trRefresh;
}
