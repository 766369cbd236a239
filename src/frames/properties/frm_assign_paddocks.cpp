/*
 * Lets the user tick paddocks that belong to no block and moves them into FBlock. Fill makes one
 * menu row per unassigned paddock and hangs the paddock's pointer on it; those pointers are the
 * link between the rows and the model. Each tick goes through ItemCheck, which restyles the row
 * and works out the totals, and OK gathers the ticked pointers and assigns them. FBlock has to be
 * set before Fill, which derives the plan from it.
 */
#include "frames/properties/frm_assign_paddocks.h"

#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <vector>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/navigation/navigator_images.h"
#include "frames/properties/paddock_sheet_values.h"
#include "model/core/plan.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kAssignWidth = 368;       // pixels
constexpr int kAssignHeight = 518;      // pixels
constexpr int kAssignStripHeight = 41;        // pixels
constexpr int kRowMargin = 20;          // pixels: room for the check box
constexpr int kPaddockMenuImage = 26;   // of the view menu's pictures

QFont AssignFont(int APixels) {
  QFont font("Tahoma");
  font.setPixelSize(APixels);
  return font;
}

}  // namespace

TfrmAssignPaddocks::TfrmAssignPaddocks(QWidget* AParent) : TModalForm("TfrmAssignPaddocks", AParent) {
  setWindowTitle(QStringLiteral("Unassigned Paddocks"));
  resize(kAssignWidth, kAssignHeight);
  setFont(AssignFont(11));
  new TAlignLayout(this);
  // The list's first picture, which is why the rows in Fill use image index 0.
  ImageList1.Add(MakeMenuImages().GetBitmap(kPaddockMenuImage));

  Panel2 = AddAlignedPanel(*this, alTop, kAssignWidth, kAssignStripHeight);
  Panel2->SetFont(TFont{.Name = "Tahoma", .Size = 9});
  Panel1 = AddAlignedPanel(*this, alBottom, kAssignWidth, kAssignStripHeight);
  lblCount = new QLabel(Panel1);
  lblCount->setFont(AssignFont(12));
  lblCount->setGeometry(8, 4, 180, 16);
  lblArea = new QLabel(Panel1);
  lblArea->setGeometry(8, 20, 180, 16);
  btnOK = new QPushButton(QStringLiteral("OK"), Panel1);
  btnOK->setGeometry(192, 8, 75, 25);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), Panel1);
  btnCancel->setGeometry(280, 8, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

  MenuPanel1 = new TMenuPanel(this);
  // Takes the space between the two strips: at the starting height 518 - 2 * 41 = 436 pixels.
  MenuPanel1->SetAlign(alClient);
  MenuPanel1->SetColor(clWhite);
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetImages(&ImageList1);
}

TfrmAssignPaddocks::~TfrmAssignPaddocks() = default;

void TfrmAssignPaddocks::Fill() {
  FPlan = FBlock ? FBlock->GetAncestor<TPlan>() : nullptr;
  Panel2->SetCaption("Select any paddocks that belong to " + (FBlock ? FBlock->GetName() : std::string()) + ":");
  // Clearing comes before the test for a plan, so a second Fill without one leaves no rows that
  // point to the earlier plan's paddocks.
  MenuPanel1->Clear();
  if (!FPlan) return;
  const TPaddockList& unassigned = FPlan->GetPaddocks2();
  for (int i = 0; i < unassigned.GetCount(); ++i) {
    TPaddock* paddock = unassigned.GetPaddock(i);
    TMenuPanelItem* row = MenuPanel1->Add(paddock_sheet::AssignCaption(*paddock));
    row->SetImageIndex(0);
    // Stored as an untyped pointer; ItemCheck and AssignSelected cast it back to TPaddock, so
    // nothing else may be stored here.
    row->SetData(paddock);
    row->SetCheckBox(true);
    row->SetMargin(kRowMargin);
    row->SetColor(clWhite);
    row->OnCheck = [this](TMenuPanelItem* AItem) { ItemCheck(AItem); };
  }
}

// A null item skips the restyling and just brings the labels and OK up to date.
void TfrmAssignPaddocks::ItemCheck(TMenuPanelItem* AItem) {
  if (AItem) {
    AItem->SetColor(AItem->GetChecked() ? kTickedColour : clWhite);
    AItem->SetBold(AItem->GetChecked());
  }
  // Counted afresh over all rows at each tick, so the totals cannot drift from the check boxes.
  int count = 0;
  // Whole numbers keep rounding errors from piling up over many rows; in this unit 1.25 ha is
  // 12500.
  int64_t sum = 0;  // ten-thousandths of a hectare
  for (int i = 0; i < MenuPanel1->Count(); ++i) {
    const TMenuPanelItem* row = MenuPanel1->Items(i);
    if (!row->GetChecked()) continue;
    ++count;
    sum = paddock_sheet::AddTickedArea(sum, static_cast<const TPaddock*>(row->GetData())->GetArea());
  }
  btnOK->setEnabled(count >= 1);
  lblCount->setText(QString::fromStdString(paddock_sheet::TickedCountText(count)));
  lblArea->setText(QString::fromStdString(paddock_sheet::TickedAreaText(count, sum)));
}

void TfrmAssignPaddocks::AssignSelected() {
  if (!FBlock) return;
  // The pointers are gathered before any paddock moves, so the walk over the rows does not depend
  // on what the assignment does to the plan's lists.
  std::vector<TPaddock*> ticked;
  for (int i = 0; i < MenuPanel1->Count(); ++i)
    if (const TMenuPanelItem* row = MenuPanel1->Items(i); row->GetChecked())
      ticked.push_back(static_cast<TPaddock*>(row->GetData()));
  paddock_sheet::AssignPaddocks(*FBlock, ticked);
}

// The paddocks are moved before the window closes, so a caller that sees it accepted finds the
// block already changed.
void TfrmAssignPaddocks::btnOKClick() {
  AssignSelected();
  accept();
}

void TfrmAssignPaddocks::btnCancelClick() { reject(); }
