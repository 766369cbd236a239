#pragma once

#include <initializer_list>
#include <memory>

#include "frames/base/frame_display.h"

class TCardList;
class TCustomPanel;
class TPanelFrame;
class TScrollBox;

// The base of every property page: a display frame named "Properties" whose fields sit on a sheet (PanelBack, a
// panel with a 1-pixel black outline, and PanelFront inside it) centred at the top of the frame, 7 pixels down. Most
// pages put their fields on small panels (cards) that the card layout (Cards) arranges in balanced columns on
// PanelFront: they call ArrangeCards with the panels in display order on every refresh. pnlToolBar3, a hidden bar at
// the top of the sheet, holds PanelFrame1 for pages that want buttons there. Floating windows take the page's size
// from DefaultWidth and DefaultHeight and do not let it be resized. The sheet lies in a scroll box (boxSheet) that
// fills the page: where the page is narrower or lower than the sheet (the tree pane widened, a small window) the
// sheet scrolls from its left or top edge instead of being cut.
class TFrameProperties : public TFrameDisplay {
public:
  explicit TFrameProperties(QWidget* AOwner = nullptr);
  ~TFrameProperties() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePropertiesClass();

  // A caption button's height, the sheet's height and 26 pixels.
  int GetDefaultHeight() const override;
  // The sheet's width and 20 pixels.
  int GetDefaultWidth() const override;
  bool GetSizeable() const override { return false; }
  void Refresh() override;
  // The inherited colours, then every card in the palette's PropertiesSubPanel face.
  void RefreshColor() override;
  void RefreshScale() override;
  // The inherited layout, then the sheet centred in the scroll box ((box width − sheet width) div 2, never left of
  // its edge) 7 pixels from the top, and the box's scrolling extent measured again.
  void FrameResize() override;

  // The card page's layout: the cards cleared, a margin of 10, the shown panels added in order and arranged on
  // PanelFront without borders in the PropertiesSubPanel face (PanelFront in the PropertiesPanel face), the sheet
  // sized to the cards plus its outline and centred.
  void ArrangeCards(std::initializer_list<TCustomPanel*> APanels);

  TCardList& Cards() { return *FCards; }

  int FTabIndex = 0;

  TScrollBox* boxSheet;  // holds PanelBack on its inner panel
  TCustomPanel* PanelBack;
  TCustomPanel* PanelFront;
  TCustomPanel* pnlToolBar3;
  TPanelFrame* PanelFrame1;

protected:
  // Where a sheet of AWidth starts across the page: centred in the box, never left of its edge.
  int SheetLeft(int AWidth) const;

private:
  std::unique_ptr<TCardList> FCards;
};
