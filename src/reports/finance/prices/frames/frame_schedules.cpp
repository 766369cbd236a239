/*
 * Lists a farm's price sets on top of the general list handling of TFrameList, which opens the
 * selected set in a sub-frame. The constructor hands the base its captions, picture and sub-frame
 * class, and builds a grid that holds nothing but the disclaimer. Refresh lets the base go first
 * and then takes the wording from the farm context, so title and buttons follow the farm shown.
 * LoadList changes pictures on rows the base has built, and DuplicateItem adds to the same store
 * list and refreshes to show the result.
 */
#include "reports/finance/prices/frames/frame_schedules.h"

#include "common/persist/store_list.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "reports/finance/prices/frames/frame_schedule.h"

namespace {

constexpr int kScheduleImage = 6;      // of the list pictures
constexpr int kAutoScheduleImage = 7;  // an automatic set
constexpr int kNewScheduleWidth = 150;  // pixels

}  // namespace

TFrameSchedules::TFrameSchedules(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Schedules");
  Title().SetHelpPage("schedules");
  Title().UID = 357;
  FSubFrameClass = &TFrameSchedule::FrameScheduleClass();
  FSubCaption = "Schedule";
  FImageIndex = kScheduleImage;
  btnNew11->resize(kNewScheduleWidth, btnNew11->height());

  QuorReportDisclaimer = new TQuorReport(this);
  TAlignLayout::SetAlign(*QuorReportDisclaimer, alBottom);
  QuorReportDisclaimer->SetBorder(false);
  QuorReportDisclaimer->SetBevelInner(bvNone);
  QuorReportDisclaimer->SetBevelOuter(bvNone);
  QuorReportDisclaimer->SetReadOnly(true);
  QuorReportDisclaimer->SetMaxColWidth(2000);
  QuorReportDisclaimer->SetGroupCount(1);
  QuorReportDisclaimer->GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = QuorReportDisclaimer->GetGroups(0);
  // With these bands at zero rows the footnote is the one band left to draw, so the grid looks
  // like plain text under the list.
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.ColHeader(), &group.Data(), &group.Total()})
    band->SetRowCount(0);
  group.FootNote().SetColCount(1);
  group.FootNote().SetRowCount(3);
  // The texts are asked for as cells are drawn, so a changed farm label needs no copying into the
  // grid, just an Invalidate.
  group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    ACell.SetAlignment(caCenterLeft);
    ACell.SetBevel(false);
    ACell.Frame().Hide();
    ACell.SetColor(Palette().Background().Face());
    // Each row passes the notice of row 1 as its wide string, whatever text it shows itself.
    ACell.SetWideStr(DisclaimerText(1));
    ACell.SetText(DisclaimerText(ACell.Row()));
  };
  Loaded();
}

const TViewFrameClass& TFrameSchedules::FrameSchedulesClass() {
  static const TViewFrameClass kClass{"TFrameSchedules", [](QWidget* AOwner) { return new TFrameSchedules(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

const TViewFrameClass& TFrameSchedules::GetFrameClass() const { return FrameSchedulesClass(); }

// Null while no farm is set, so users of the list have to test it, as DuplicateItem does.
TStoreList* TFrameSchedules::GetList() { return FFarm ? &FFarm->GetSchedules() : nullptr; }

std::string TFrameSchedules::DisclaimerText(int ARow) const {
  switch (ARow) {
    case 0: return (FContext ? FContext->GetLabelSchedule(true) : std::string("Schedules")) + ":";
    case 1:
      return "This information is believed to be correct at the time of distribution, but prices may change without "
             "prior notice.";
    default: return {};
  }
}

void TFrameSchedules::Refresh() {
  TFrameList::Refresh();
  Title().SetPageName(FContext ? FContext->GetLabelSchedule(true) : "Schedules");
  Title().SetHelpPage("schedules");
  FSubFrameClass = &TFrameSchedule::FrameScheduleClass();
  const std::string label = FContext ? FContext->GetLabelSchedule(false) : "Schedule";
  // FSubCaption doubles as the memory of the last label, so the button and menu texts are
  // rewritten just when the label changes.
  if (label != FSubCaption) {
    FSubCaption = label;
    const std::string newCaption = "New " + FSubCaption;
    btnNew11->SetCaption(newCaption);
    btnNew11->setToolTip(QString::fromStdString(newCaption));
    itmNew->setText(QString::fromStdString(newCaption));
  }
  QuorReportDisclaimer->Invalidate();
  QuorReportDisclaimer->resize(QuorReportDisclaimer->width(), QuorReportDisclaimer->MinHeightWithoutScrolling());
}

void TFrameSchedules::LoadList() {
  // The base has to run first, since it makes the rows whose pictures are changed below.
  TFrameList::LoadList();
  for (int i = 0; i < MenuPanel1->Count(); ++i) {
    TMenuPanelItem* row = MenuPanel1->Items(i);
    const auto* price = row ? static_cast<TStoreObject*>(row->GetData()) : nullptr;
    // A row without data gives a null pointer here, which dynamic_cast passes on as null, so such
    // a row keeps its picture.
    if (const auto* set = dynamic_cast<const TPrice*>(price); set && set->GetAuto())
      row->SetImageIndex(kAutoScheduleImage);
  }
}

void TFrameSchedules::DuplicateItem(QObject* /*ASender*/) {
  auto* source = dynamic_cast<TPrice*>(FSubObject);
  if (!source || !FList) return;
  // Taken before AddItem, so the snapshot holds the list without the copy.
  if (FFarm) FFarm->SaveSnapshot();
  LogListStep("Duplicate", source->GetName());
  auto* copy = dynamic_cast<TPrice*>(FList->AddItem());
  if (!copy) return;
  copy->Assign(*source);
  // Runs once Assign has filled the copy, so that the copy and its source do not share identity
  // stamps.
  TLifetimeID::InitialiseAll(copy);
  copy->SetSystem(false);
  // Clearing Auto names the copy too: the copied name without "Auto-", made unique with the bare name tried first
  // ("Schedule 3" gives "Schedule" when no set bears it, else "Schedule 2").
  copy->SetAuto(false);
  // Set before the refresh, so that the refresh works with the copy as the selected set and not
  // with its source.
  FSubObject = copy;
  Refresh();
}
