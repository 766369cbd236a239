/*
 * Shows the view menu for the current selection and passes clicks on to its owner. Load rebuilds
 * the whole menu: Switches collects the settings, TViewMenuRows turns them and the selection into
 * rows, and AddRow makes one item from each. Expanding a group flips a flag and loads again, while
 * UpdateMenuCounts only edits the captions already there.
 */
#include "frames/navigation/frame_menu_panel.h"

#include <QVBoxLayout>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/navigation/last_view_list.h"
#include "frames/navigation/navigator_images.h"
#include "frames/navigation/selection.h"
#include "model/core/farm_data.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kMagenta = 0xFF00FF;

TColour GroupFace(int AGroup) {
  const TTovrelPalette& palette = GlobalPalette();
  switch (AGroup) {
    case vcInput: return palette.MenuPanelInputs().Face();
    case vcCompare: return palette.MenuPanelCompare().Face();
    default: return palette.MenuPanel().Face();
  }
}

}  // namespace

TFrameMenuPanel::TFrameMenuPanel(QWidget* AParent)
    : QWidget(AParent), MenuPanel1(new TMenuPanel(this)), FImageListMenuPanel(MakeMenuImages()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MenuPanel1);
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetImages(&FImageListMenuPanel);
  MenuPanel1->SetCanSelectInvisible(true);
  // The outer callback is looked up at each click, so the owner may set or replace it after
  // construction.
  MenuPanel1->OnSelect = [this](TMenuPanelItem* AItem) {
    if (OnSelect) OnSelect(AItem);
  };
  MenuPanel1->OnCtrlClick = [this](TMenuPanelItem* AItem) {
    if (OnCtrlClick) OnCtrlClick(AItem);
  };
  MenuPanel1->OnExpand = [this](TMenuPanelItem* AItem) { ExpandGroup(AItem); };
  const TColour face = GlobalPalette().MenuPanel().Face();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(face));
  setPalette(palette);
  setAutoFillBackground(true);
  MenuPanel1->SetColor(face);
  resize(268, 593);
}

TFrameMenuPanel::~TFrameMenuPanel() {
  // The panel outlives the frame's members while QWidget frees its children: it must not call back.
  MenuPanel1->OnSelect = nullptr;
  MenuPanel1->OnCtrlClick = nullptr;
  MenuPanel1->OnExpand = nullptr;
}

// Read afresh at each Load. Without stored settings or a farm, the switches concerned keep their
// defaults; the three expanded flags come from this panel itself.
TViewMenuSwitches TFrameMenuPanel::Switches() const {
  TViewMenuSwitches switches;
  if (TTovrelPersist* persist = FindPersist()) {
    switches.ReportContainers = persist->GetAsBool("ReportContainers");
    switches.ShowExclusions = persist->GetAsBool("ShowExclusions");
    switches.CaReports = persist->GetAsBool("careports");
  }
  if (TFarmData* set = FindFarmData()) {
    switches.DgnReports = set->GetFeatures().DgnReports().GetActive();
    switches.Science = set->GetFeatures().Science().GetActive();
  }
  switches.InputExpanded = FInputExpanded;
  switches.ReportsExpanded = FReportsExpanded;
  switches.CompareExpanded = FCompareExpanded;
  return switches;
}

void TFrameMenuPanel::AddRow(const TViewMenuRow& ARow) {
  TMenuPanelItem* item = MenuPanel1->Add(ARow.Caption);
  item->SetStyle(ARow.Kind == vkHeader ? isHeader : ARow.Kind == vkDivider ? isDivider : isNormal);
  item->SetColor(GroupFace(ARow.ColourGroup));
  item->SetColorText(clBlack);
  item->SetImageIndex(ARow.Image);
  item->SetEnabled(ARow.Enabled);
  // Such a row is built from two child items, the caption and a red tag, with relative sizes of 4
  // to 1. Neither child can be selected, which leaves the row itself as the item to pick.
  if (ARow.Kind == vkNew) {
    TMenuPanelItem* caption = item->Add(ARow.Caption);
    caption->SetImageIndex(ARow.Image);
    caption->SetRelSize(4);
    caption->SetSelectable(false);
    TMenuPanelItem* tag = item->Add("NEW");
    tag->SetRelSize(1);
    tag->SetSelectable(false);
    tag->SetParentColorText(false);
    tag->SetColorText(clRed);
    tag->SetBold(true);
    tag->SetSize(7);
  }
  // Replaces the group face and black text set above, so it has to come after them.
  if (ARow.Kind == vkHeader) {
    item->SetColor(GlobalPalette().MenuPanelCaption().Face());
    item->SetColorText(clWhite);
    item->SetExpandable(ARow.Expandable);
    item->SetExpanded(ARow.Expanded);
  }
  if (ARow.Kind == vkDiagnostic) item->SetColorText(kMagenta);
  item->SetArrow(ARow.Arrow);
}

// Clearing comes first, so without a selection or a farm the menu is left empty rather than
// showing old rows.
void TFrameMenuPanel::Load() {
  MenuPanel1->Clear();
  MenuPanel1->SetColor(GlobalPalette().MenuPanel().Face());
  // The selection's own farm is preferred; the installed one is used only when the selection gives
  // none.
  const TFarmData* set = FSel ? FSel->FarmData() : nullptr;
  if (!set) set = FindFarmData();
  if (!FSel || !set || set->None()) return;
  const std::vector<TViewMenuRow> rows = TViewMenuRows::Build(*FSel, Switches());
  for (const TViewMenuRow& row : rows) AddRow(row);
  const std::string lastView = FLastView ? FLastView->GetByCode(FSel->Code()).GetValue() : std::string();
  // Each row made exactly one item in the same order, so an index into rows is also an index into
  // the panel. A negative index means there is no row to reselect.
  if (const int index = TViewMenuRows::ReselectIndex(rows, lastView); index >= 0)
    MenuPanel1->Items(index)->SetSelected(true);
}

// The items take their colours from the palette when they are made, so a new palette needs them
// rebuilt.
void TFrameMenuPanel::RefreshColor() {
  MenuPanel1->SetColor(GlobalPalette().MenuPanel().Face());
  Load();
}

// Works on the items in place, which avoids a rebuild by Load; only captions whose text changed
// are set.
void TFrameMenuPanel::UpdateMenuCounts() {
  if (!FSel || FSel->None()) return;
  for (int i = 0; i < MenuPanel1->Count(); ++i) {
    TMenuPanelItem* item = MenuPanel1->Items(i);
    const std::string caption = TViewMenuRows::UpdateCount(item->GetCaption(), *FSel);
    if (caption != item->GetCaption()) item->SetCaption(caption);
  }
}

// The group is recognised by its caption, so these texts must match the header captions of the
// rows exactly. Any other header changes no flag, and the menu is just reloaded.
void TFrameMenuPanel::ExpandGroup(TMenuPanelItem* AHeader) {
  const std::string& caption = AHeader->GetCaption();
  if (caption == "Data Input")
    FInputExpanded = !FInputExpanded;
  else if (caption == "Reports")
    FReportsExpanded = !FReportsExpanded;
  else if (caption == "Compare Farmlets")
    FCompareExpanded = !FCompareExpanded;
  // The flag is flipped first because Load reads it through Switches. The caption refers into the
  // header item, so it must not be used after this call clears the panel.
  Load();
}
