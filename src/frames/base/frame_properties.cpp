/*
 * Lays out a property page as a sheet of cards inside a scroll box. A page hands its panels to
 * ArrangeCards, which wraps them as cards, lets the card list place them and sizes the sheet to
 * fit. FrameResize then centres the sheet and measures the scrolling extent again, and Refresh and
 * RefreshScale end in it too. Any change of the sheet's size has to be followed by FrameResize, or
 * the sheet sits off centre and scrolls over the wrong range.
 */
#include "frames/base/frame_properties.h"

#include <QScrollBar>

#include <algorithm>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/scroll_box.h"
#include "controls/small/panel_frame.h"
#include "frames/base/card_list.h"
#include "frames/base/panel_card.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/window/screen.h"

namespace {

constexpr int kSheetWidth = 320;   // pixels
constexpr int kSheetHeight = 233;  // pixels
constexpr int kSheetTop = 7;       // pixels
constexpr int kCardMargin = 10;    // pixels
constexpr TColour kSheetOutline = 0x000000;

}  // namespace

TFrameProperties::TFrameProperties(QWidget* AOwner) : TFrameDisplay(AOwner), FCards(std::make_unique<TCardList>()) {
  boxSheet = new TScrollBox(pnlDisplayBack);
  TAlignLayout::SetAlign(*boxSheet, alClient);
  pnlDisplayBack->AlignLayout().addWidget(boxSheet);
  boxSheet->Inner().SetColor(Palette().Properties().Face());
  PanelBack = new TCustomPanel(&boxSheet->Inner());
  PanelBack->SetBevelOuter(bvNone);
  // The outline is the back panel itself: it is black, and its border width of 1 keeps the
  // client-aligned PanelFront one pixel in from each edge.
  PanelBack->SetBorderWidth(1);
  PanelBack->SetColor(kSheetOutline);
  // This size holds until ArrangeCards fits the sheet to its cards. A page that does not call it
  // keeps 320 by 233.
  PanelBack->setGeometry(0, kSheetTop, kSheetWidth, kSheetHeight);
  PanelFront = new TCustomPanel(PanelBack);
  PanelFront->SetAlign(alClient);
  pnlToolBar3 = new TCustomPanel(PanelFront);
  pnlToolBar3->SetAlign(alTop);
  pnlToolBar3->SetBevelOuter(bvNone);
  pnlToolBar3->resize(pnlToolBar3->width(), 24);
  pnlToolBar3->hide();
  PanelFrame1 = new TPanelFrame(pnlToolBar3);
  PanelFrame1->SetAlign(alLeft);
  PanelFrame1->SetBevelOuter(bvLowered);
  PanelFrame1->resize(233, 24);
  Title().SetPageName("Properties");
  pnlDisplayBack->SetColor(Palette().Properties().Face());
  Loaded();
}

TFrameProperties::~TFrameProperties() = default;

const TViewFrameClass& TFrameProperties::FramePropertiesClass() {
  static const TViewFrameClass kClass{"TFrameProperties", [](QWidget* AOwner) { return new TFrameProperties(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameProperties::GetFrameClass() const { return FramePropertiesClass(); }

int TFrameProperties::GetDefaultHeight() const {
  // Follows the sheet's present height, so it is right only once the cards are arranged. The
  // starting sheet gives the caption button's height plus 259.
  return GetScreen().CaptionButtonHeight() + PanelBack->height() + 26;
}

int TFrameProperties::GetDefaultWidth() const { return PanelBack->width() + 20; }

void TFrameProperties::Refresh() {
  TFrameDisplay::Refresh();
  const TColour face = Palette().Properties().Face();
  pnlDisplayBack->SetColor(face);
  boxSheet->Inner().SetColor(face);
  // A copy of the widget's palette is changed and set back, so the other colour roles stay as they
  // were.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(face));
  setPalette(palette);
  FrameResize();
}

void TFrameProperties::RefreshColor() {
  TFrameDisplay::RefreshColor();
  FCards->SetColors(Palette().PropertiesSubPanel().Face());
}

void TFrameProperties::RefreshScale() {
  TFrameDisplay::RefreshScale();
  FrameResize();
}

void TFrameProperties::FrameResize() {
  TFrameDisplay::FrameResize();
  // The sheet is moved before the extent is measured, because the extent depends on where the
  // sheet lies.
  PanelBack->move(SheetLeft(PanelBack->width()), kSheetTop);
  boxSheet->UpdateExtent();
}

int TFrameProperties::SheetLeft(int AWidth) const {
  // The box spans the page, less its vertical scroll bar while that shows (the box is laid out only once the page
  // shows, so its own width may not have followed the page's yet).
  const QScrollBar& bar = *boxSheet->verticalScrollBar();
  const int shown = width() - (bar.isVisibleTo(boxSheet) ? bar.width() : 0);
  // On a page 500 pixels wide without a scroll bar a sheet of 320 starts at 90. On a page of 300
  // the result would be -10 and is raised to 0, since a sheet starting left of the edge could not
  // be scrolled fully into view.
  return std::max(0, (shown - AWidth) / 2);
}

void TFrameProperties::ArrangeCards(std::initializer_list<TCustomPanel*> APanels) {
  // The old cards go first, so calling this on every refresh does not pile them up. The list owns
  // the card wrappers, while the panels stay with the page.
  FCards->Clear();
  FCards->SetMargin(kCardMargin);
  for (TCustomPanel* panel : APanels) FCards->Add(std::make_unique<TPanelCard>(*panel));
  // The host card only wraps PanelFront for this one call and ends with the method.
  TPanelCard host(*PanelFront);
  FCards->Arrange(host);
  FCards->SetBorders(false);
  FCards->SetColors(Palette().PropertiesSubPanel().Face());
  PanelFront->SetColor(Palette().PropertiesPanel().Face());
  // The 2 pixels are the outline on both sides: cards needing 300 by 200 make a sheet of 302 by
  // 202. The new width shifts the centre, hence the FrameResize after it.
  PanelBack->resize(FCards->RequiredWidth() + 2, FCards->RequiredHeight() + 2);
  FrameResize();
}
