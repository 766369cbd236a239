#pragma once

#include <memory>

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_report.h"
#include "model/stock/livestock_species.h"
#include "reports/stock/links/link_mob_list.h"

class QAction;
class QMenu;
class TFarm;
class TQtCanvas;

// The "Mob Linkages" view of an enterprise, a species group, a farm or a plan: the mobs of the selected unit on a
// circle, each with its species icon and name, joined by arrows where animals pass between them (weaning red,
// transfers green, ageing on a long-term farm blue), arrows on a feedback path bold, and a legend of the colours in
// the right-hand column. A farm or a plan shows one species at a time, chosen with the Species button; a plan without
// mobs of the chosen species turns to the next that has some. Read-only; it takes the undo entry of an editable page.
class TFrameMobLinks : public TFrameReport {
public:
  explicit TFrameMobLinks(QWidget* AOwner = nullptr);
  ~TFrameMobLinks() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMobLinksClass();

  void Refresh() override;
  // Shows the species of the item (0 sheep, 1 beef, 2 deer).
  void itmSpeciesClick(int AItem);

  const mob_links::TLinkMobList& GetData() const { return *FData; }
  TSpecies GetSpecies() const { return FSpecies; }

  TPanelButton* btnSpecies;
  QMenu* mnuSpecies;
  QAction* itmSheep;
  QAction* itmBeef;
  QAction* itmDeer;
  TBitmapImageList ImageListMobs;

private:
  void DrawCell(TReportCellDraw& ACell);
  void DrawMobs(TQtCanvas& ACanvas) const;
  void DrawLegendCell(TReportCellDraw& ACell) const;

  std::unique_ptr<mob_links::TLinkMobList> FData;
  TSpecies FSpecies = spSheep;
  TFarm* FFarm = nullptr;
};
