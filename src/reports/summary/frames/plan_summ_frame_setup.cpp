/*
 * Functions a page calls while setting itself up: they append buttons to the frame's print panel,
 * tie selectors to those buttons and to the page's refresh, and size and configure the report
 * grid. Nothing is kept here between calls, as the state lives in the frame, selectors and grid
 * passed in. The selector callbacks hold their own copy of the refresh function, whereas the foot
 * note callback refers to the frame itself.
 */
#include "reports/summary/frames/plan_summ_frame_setup.h"

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/small/panel_frame.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/base/frame_report.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/dm_select.h"
#include "reports/summary/select/panel_select_button.h"
#include "reports/summary/select/select_item.h"

namespace plan_summ_frame {

namespace {

constexpr int kButtonWidth = 100;   // pixels
constexpr int kButtonHeight = 28;   // pixels

}  // namespace

TPanelButton* AddToolBarButton(TFrameDisplay& AFrame, int AWidth) {
  TPanelFrame& panel = *AFrame.pnlButtons11;
  int right = 0;
  // The furthest right edge among the panel's direct children sets the place, so buttons line up
  // in call order. Qt's right() is x + width − 1, hence the + 1: a child at x = 1 and 100 wide
  // gives 101.
  for (QWidget* child : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    right = std::max(right, child->geometry().right() + 1);
  // One pixel of gap on either side makes the + 2: with right at 101 and a width of 100 the panel
  // becomes 203 wide and the button covers 102 to 201.
  panel.resize(right + AWidth + 2, panel.height());
  auto* button = new TPanelButton(&panel);
  button->SetAlign(alLeft);
  button->setGeometry(right + 1, 1, AWidth, kButtonHeight);
  return button;
}

TPanelButton* AddSelectorButton(TFrameDisplay& AFrame) {
  TPanelButton* button = AddToolBarButton(AFrame, kButtonWidth);
  button->SetArrow(true);
  button->SetArrowStyle(asMini);
  button->SetArrowDir(adDown);
  button->SetArrowPos(apRight);
  return button;
}

void BindSelectors(TDMSelect* ADM, TPanelButton* ADMButton, TDenomSelect& ADenom, TPanelButton* ADenomButton,
                   const std::function<void()>& ARefresh) {
  // A page without a feed measure passes null for ADM, and ADMButton is then not used.
  if (ADM) {
    if (TSelectItem* item = ADM->GetByCode('M')) item->SetVisible(false);
    SetButton(*ADM, ADMButton);
    ADM->SetOnSelChange([ARefresh](TButtonSelect&) { ARefresh(); });
  }
  for (const char code : {'T', 'H'})
    if (TSelectItem* item = ADenom.GetByCode(code)) item->SetVisible(false);
  SetButton(ADenom, ADenomButton);
  ADenom.SetOnSelChange([ARefresh](TButtonSelect&) { ARefresh(); });
}

void SetUpGrid(TQuorReport& AGrid) {
  AGrid.SetGroupCount(1);
  AGrid.SetPaging(rpTab);
  AGrid.SetReadOnly(true);
  AGrid.SetBorder(false);
  AGrid.SetMaxColWidth(100);
  AGrid.GroupHeader().SetRowCount(0);
  AGrid.GetGroups(0).Total().SetRowCount(0);
}

TPlan* PlanOf(TUndoObject* AObject) {
  if (!AObject) return nullptr;
  // The code is tested before the cast; an object coded 'F' that is no TFarm drops through to the
  // 'P' test and ends as null.
  if (AObject->GetCode() == 'F')
    if (auto* farm = dynamic_cast<TFarm*>(AObject)) return farm->GetPlan();
  if (AObject->GetCode() == 'P') return dynamic_cast<TPlan*>(AObject);
  return nullptr;
}

void SizeBands(TQuorReportGroup& AGroup, int ACols, int AHeaderRows, int ADataRows) {
  AGroup.ColHeader().SetColCount(ACols);
  AGroup.ColHeader().SetRowCount(AHeaderRows);
  AGroup.Data().SetColCount(ACols);
  AGroup.Data().SetRowCount(ADataRows);
  // Spans are reset after both bands have their new counts, since spans worked out for the old
  // size need not fit the new one.
  AGroup.ColHeader().ResetSpanInfo();
  AGroup.Data().ResetSpanInfo();
}

void BindCoverageFootNote(TFrameReport& AFrame, TQuorReportBand& AFootNote) {
  AFootNote.SetColCount(1);
  // The frame is captured by reference and must outlive the band's use of this handler.
  AFootNote.Events().OnGetCell = [&AFrame](TQuorReport& ASender, TReportCell& ACell) {
    AFrame.GetCoverageFootNoteCell(ASender, ACell);
  };
}

}  // namespace plan_summ_frame
