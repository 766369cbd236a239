/*
 * Draws the mobs of the selected enterprise, species group, plan or farm as a ring of named icons
 * joined by arrows. Refresh resolves the selection, has FData collect the mobs, link them and mark
 * the loops, then invalidates the grid; nothing is placed on the ring until the grid asks for a
 * cell to be drawn. DrawCell then sets the centre and radius from that cell, positions the mobs
 * and paints them, while the last column draws the legend. FData is the shared state, so its links
 * must be built before drawing reads them.
 */
#include "reports/stock/frames/frame_mob_links.h"

#include <QAction>
#include <QMenu>

#include <cmath>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/small/panel_frame.h"
#include "frames/navigation/navigator_images.h"
#include "model/core/farm.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/links/link_arrow.h"

namespace {

constexpr int kLinkRows = 20;
constexpr int kLinkLegendCol = 6;
constexpr int kLinkSwatch = 12;  // pixels

// The species icons by species: sheep, cattle, deer, and cattle again for dairy.
TBitmapImageList MakeMobImages() {
  const TBitmapImageList menu = MakeTreeMenuImages();
  TBitmapImageList images;
  // The position in this list is the species number DrawMobs uses as image index, so the order
  // must stay in step with the species values. The cattle picture is added twice because two
  // species share it.
  for (int index : {10, 11, 12, 11}) images.Add(menu.GetBitmap(index));
  return images;
}

// Rounds to the nearest whole number; in the default rounding mode a tie goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int RoundInt(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

}  // namespace

TFrameMobLinks::TFrameMobLinks(QWidget* AOwner)
    : TFrameReport(AOwner), ImageListMobs(MakeMobImages()), FData(std::make_unique<mob_links::TLinkMobList>()) {
  FEditable = true;
  FUnitAware = true;
  FPrintPlotScaler = 0.7f;
  Title().SetPageName("Mob Linkages");
  Title().SetHelpPage("moblinks");
  Title().UID = 300;

  btnSpecies = AddButtonBesidePrint();
  btnSpecies->SetCaption("Species");
  btnSpecies->SetArrow(true);
  btnSpecies->SetArrowDir(adDown);
  btnSpecies->SetArrowPos(apRight);
  mnuSpecies = new QMenu(this);
  itmSheep = mnuSpecies->addAction(QStringLiteral("Sheep"));
  itmBeef = mnuSpecies->addAction(QStringLiteral("Beef"));
  itmDeer = mnuSpecies->addAction(QStringLiteral("Deer"));
  int item = 0;
  for (QAction* action : {itmSheep, itmBeef, itmDeer}) {
    // The index is captured by value, so each action keeps its own 0, 1 or 2 while the loop
    // variable moves on. The order of the actions must match the species table in itmSpeciesClick.
    connect(action, &QAction::triggered, this, [this, item] { itmSpeciesClick(item); });
    ++item;
  }
  btnSpecies->SetPopupMenu(mnuSpecies);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpNone);
  grid.SetPreGroupGap(5);
  grid.SetMaxColWidth(100);
  grid.SetBorder(false);
  grid.SetReadOnly(true);
  TQuorReportGroup& group = grid.GetGroups(0);
  // The header, total and footnote bands get no rows, which leaves the data band as the whole
  // page.
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(0);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  group.Data().SetColCount(kLinkLegendCol + 1);
  group.Data().SetRowCount(kLinkRows);
  group.Data().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    ACell.Frame().SetVisible(false);
    ACell.SetColor(kDataRowColor);
    ACell.SetOwnerDraw(true);
    const int row = ACell.Row();
    // The top left cell spans columns 0 to 5 and all 20 rows, giving the diagram one large cell.
    // Column 6 stays unspanned, so the legend has 20 cells of its own.
    if (ACell.Col() == 0 && row == 0) {
      ACell.SetColSpan(kLinkLegendCol);
      ACell.SetRowSpan(kLinkRows);
      ACell.Frame().Top().Show();
      ACell.Frame().Left().Show();
      ACell.Frame().Bottom().Shadow();
    }
    if (ACell.Col() == kLinkLegendCol) {
      ACell.SetColWidth(1.5);
      if (row == 0) ACell.Frame().Top().Show();
      if (row == kLinkRows - 1) ACell.Frame().Bottom().Shadow();
      if (ACell.Preview()) ACell.Frame().Right().Shadow();
    }
  };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawCell(ACell); };
  Loaded();
}

TFrameMobLinks::~TFrameMobLinks() = default;

// The class record is built on the first call and the same object is returned from then on, so
// callers can hold the reference.
const TViewFrameClass& TFrameMobLinks::FrameMobLinksClass() {
  static const TViewFrameClass kClass{"TFrameMobLinks", [](QWidget* AOwner) { return new TFrameMobLinks(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameMobLinks::GetFrameClass() const { return FrameMobLinksClass(); }

void TFrameMobLinks::itmSpeciesClick(int AItem) {
  const TSpecies kSpecies[] = {spSheep, spBeef, spDeer};
  // The index is checked before it reaches the three-entry table; a number outside 0 to 2 changes
  // nothing and causes no refresh.
  if (AItem < 0 || AItem > 2) return;
  FSpecies = kSpecies[AItem];
  Refresh();
}

void TFrameMobLinks::Refresh() {
  TFrameReport::Refresh();
  pnlHeader->setVisible(!GetIsFloating());
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  const int unit = GetSelUnit();
  auto* farm = code == 'F' ? dynamic_cast<TFarm*>(object) : nullptr;
  // A farm stands for its plan here. For an enterprise or a species group the plan stays null, so
  // the menu items and the chosen species are left as they were.
  TPlan* plan = code == 'P' ? dynamic_cast<TPlan*>(object) : farm ? farm->GetPlan() : nullptr;
  if (plan) {
    // The species shown is one the plan has mobs of in the unit, where it has any.
    const bool sheep = plan->GetAnyBySpecies(spSheep, unit);
    const bool beef = plan->GetAnyBySpecies(spBeef, unit);
    const bool deer = plan->GetAnyBySpecies(spDeer, unit);
    itmSheep->setEnabled(sheep);
    itmBeef->setEnabled(beef);
    itmDeer->setEnabled(deer);
    if (FSpecies == spSheep && !sheep) FSpecies = spBeef;
    if (FSpecies == spBeef && !beef) FSpecies = spDeer;
    if (FSpecies == spDeer && !deer) FSpecies = spSheep;
  }
  btnSpecies->SetCaption(FSpecies == spBeef ? "Beef" : FSpecies == spDeer ? "Deer" : "Sheep");

  FData->Clear();
  // Stays null when nothing suitable is selected; the list is then left empty and the page draws
  // no mobs.
  TStockPeriodListSet* stock = nullptr;
  bool speciesShown = false;
  if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr) {
    stock = &enterprise->GetStockPeriods();
  } else if (auto* group = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr) {
    stock = &group->GetStockPeriods();
  } else if (plan) {
    stock = plan->GetStockPeriods();
    speciesShown = true;
  }
  // Comes before the AddMobs calls, so the mobs are gathered after the run and not before it. Both
  // the set and its all-units list may be null.
  if (stock && stock->GetAllUnits()) stock->GetAllUnits()->ForceRun(false);
  if (auto* enterprise = code == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr)
    FData->AddMobsFromEnterprise(*enterprise, unit);
  else if (auto* group = code == 'G' ? dynamic_cast<TSpeciesGroup*>(object) : nullptr)
    FData->AddMobsFromGroup(*group, unit);
  else if (plan)
    FData->AddMobsFromPlan(*plan, FSpecies, unit);
  btnSpecies->setVisible(speciesShown);
  // The panel is fitted to its visible buttons: a print button of 60 and a species button of 80
  // give 142 with the gap of 2, or 62 when the species button is hidden.
  pnlButtons11->resize(btnPrint11->width() + 2 + (speciesShown ? btnSpecies->width() : 0), pnlButtons11->height());
  // Kept for the legend, which asks the farm whether it is long-term. With no selection it is null
  // and the legend is built as for a farm that is not.
  FFarm = farm ? farm : object ? object->GetAncestor<TFarm>() : nullptr;

  // Loops are paths along links, so they can be looked for only once the links exist. The marks
  // decide the line width in DrawMobs and a flag passed to the legend.
  FData->BuildLinks();
  FData->EstablishLoops();
  QuorReport->Invalidate();
  QuorReport->update();
}

// Draws the empty cell first, since the diagram and the legend are painted over it. Without a
// canvas there is nothing to paint on and the positions stay unchanged.
void TFrameMobLinks::DrawCell(TReportCellDraw& ACell) {
  ACell.SetText("");
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  ACell.Draw();
  if (ACell.Col() == kLinkLegendCol) {
    DrawLegendCell(ACell);
    return;
  }
  if (ACell.Col() != 0 || ACell.Row() != 0) return;
  // The layout is worked out at every paint because the cell can differ in size from one drawing
  // to the next. The smaller side sets the radius: 500 wide by 400 high gives 160, which leaves 40
  // above and below for icons and names.
  FData->FCX = ACell.CenterX();
  FData->FCY = ACell.CenterY();
  FData->FRadius = RoundInt(0.4 * std::min(ACell.Height(), ACell.Width()));
  FData->PositionMobs();
  DrawMobs(*canvas);
}

// Paints in three passes, names, icons, then arrows, so a later pass lies over an earlier one.
// PositionMobs must have run for the current cell, as the coordinates are read from the mobs.
void TFrameMobLinks::DrawMobs(TQtCanvas& ACanvas) const {
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(kDataRowColor);
  int t = ACanvas.TextHeight();
  for (int i = 0; i < FData->Count(); ++i) {
    const mob_links::TLinkMob& mob = FData->GetMob(i);
    const int w = ACanvas.TextWidth(mob.FName);
    t = ACanvas.TextHeight(mob.FName);
    // A name on the left half ends 12 short of the mob's centre and one on the right starts 12
    // past it, so names grow away from the ring. Half the text height centres them vertically.
    ACanvas.TextOut(mob.FIsLeft ? mob.FX - w - 12 : mob.FX + 12, mob.FY - t / 2, mob.FName);
  }
  for (int i = 0; i < FData->Count(); ++i) {
    const mob_links::TLinkMob& mob = FData->GetMob(i);
    // A species number without an image skips only the icon; the mob keeps its name and arrows.
    if (mob.FSpecies >= 0 && mob.FSpecies < ImageListMobs.Count())
      ACanvas.DrawImageListImage(ImageListMobs, mob.FSpecies, mob.FX - 8, mob.FY - 8, true);
  }
  const int headSize = RoundInt(0.35 * t);
  for (int i = 0; i < FData->Count(); ++i) {
    const mob_links::TLinkMob& mob = FData->GetMob(i);
    for (int l = 0; l < mob.FLinks.Count(); ++l) {
      const mob_links::TLink& link = mob.FLinks.GetLink(l);
      // A link without a destination has no end point to draw to.
      if (!link.FDest) continue;
      const mob_links::TArrow arrow =
          mob_links::ArrowBetween({mob.FX, mob.FY}, {link.FDest->FX, link.FDest->FY}, headSize);
      const TColour colour = link.GetColor();
      ACanvas.SetPenStyle(TPenStyle::psSolid);
      ACanvas.SetPenColour(colour);
      ACanvas.SetPenWidth(link.FLoop ? std::max(1, RoundInt(t / 7.0)) : 1);
      ACanvas.MoveTo(arrow.Start.X, arrow.Start.Y);
      ACanvas.LineTo(arrow.Tip.X, arrow.Tip.Y);
      if (!arrow.HasHead) continue;
      // The head is a convex triangle bordered in its own colour: filling the polygon paints what a flood fill
      // from its centre would, and stays a vector shape in print.
      ACanvas.SetPenWidth(1);
      ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
      ACanvas.SetBrushColour(colour);
      ACanvas.Polygon({arrow.Tip, arrow.Left, arrow.Right});
    }
  }
  // Puts back the row colour, as the arrow heads leave the brush in the colour of the last link.
  ACanvas.SetBrushColour(kDataRowColor);
}

// An empty caption marks a row with no legend entry, and its cell stays blank. The other rows are
// either a colour swatch with its caption or plain text aligned left.
void TFrameMobLinks::DrawLegendCell(TReportCellDraw& ACell) const {
  const mob_links::TLegendRow row =
      mob_links::LegendRow(ACell.Row(), FFarm && FFarm->GetLongTerm(), FData->GetAnyLoop());
  if (row.Caption.empty()) return;
  ACell.SetText(row.Caption);
  if (row.Swatch) {
    ACell.DrawLegendItem(row.Color);
    return;
  }
  ACell.SetItalic(row.Italic);
  ACell.SetAlignment(caLeft);
  ACell.DrawText();
}
