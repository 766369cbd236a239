// The property frame: its sheet centred at the top, its default size, the cards' colours and a live card page laid
// out as the card layout predicts.
#include "frames/base/frame_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/small/panel_frame.h"
#include "frames/base/card_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

#include "frames/base/demo_property_frame.h"

namespace {

// A card of a fixed size, for predicting a page's layout.
class TSizedCard : public TCard {
public:
  TSizedCard(int AWidth, int AHeight) : FChild{0, 0, AWidth - 8, AHeight - 8} {}
  bool Visible() const override { return true; }
  TCardBounds Bounds() const override { return At; }
  void SetBounds(const TCardBounds& ABounds) override { At = ABounds; }
  std::vector<TCardBounds> VisibleChildBounds() const override { return {FChild}; }
  void Unalign() override {}
  void SetBorders(bool) override {}
  void SetColor(TColour) override {}
  void SetParent(TCard&) override {}
  TCardBounds At;

private:
  TCardBounds FChild;
};

class FramePropertiesTest : public ::testing::Test {
protected:
  FramePropertiesTest() { SetGlobalPalette(&FPalette); }
  ~FramePropertiesTest() override { SetGlobalPalette(nullptr); }

  TFarmSetEnv FEnv{false};
  TTovrelPalette FPalette;
  TFakeScreen FScreen{1920, 1080};
};

TEST_F(FramePropertiesTest, APageNamedPropertiesOfAFixedSize) {
  TFrameProperties frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Properties");
  EXPECT_EQ(frame.PanelBack->size(), QSize(320, 233));
  EXPECT_EQ(frame.GetDefaultHeight(), 22 + 233 + 26);
  EXPECT_EQ(frame.GetDefaultWidth(), 320 + 20);
  EXPECT_FALSE(frame.GetSizeable());
  EXPECT_TRUE(frame.pnlToolBar3->isHidden());
  EXPECT_EQ(frame.PanelFrame1->GetBevelOuter(), bvLowered);
  EXPECT_EQ(frame.FTabIndex, 0);
  frame.PanelBack->resize(400, 300);
  EXPECT_EQ(frame.GetDefaultHeight(), 22 + 300 + 26);
  EXPECT_EQ(frame.GetDefaultWidth(), 420);
}

TEST_F(FramePropertiesTest, TheSheetStaysCentredSevenPixelsDown) {
  TFrameProperties frame;
  const struct {
    const char* name;
    int width;
    int textSize;
  } kCases[] = {{"wide", 800, 8}, {"odd", 501, 8}, {"narrower than the sheet", 300, 8}, {"rescaled", 700, 10}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GetPersist().SetScreenText(c.textSize);
    frame.resize(c.width, 400);
    frame.RefreshScale();
    // A page narrower than the sheet starts it at its left edge, from where it scrolls.
    const int left = std::max(0, (c.width - frame.PanelBack->width()) / 2);
    EXPECT_EQ(frame.PanelBack->x(), left);
    EXPECT_EQ(frame.PanelBack->y(), 7);
    frame.Refresh();
    EXPECT_EQ(frame.PanelBack->x(), left);
    EXPECT_EQ(frame.PanelBack->y(), 7);
  }
}

TEST_F(FramePropertiesTest, TheDemoPageLaysItsCardsOutAsTheLayoutPredicts) {
  TDemoPropertyFrame frame;
  frame.resize(900, 500);
  frame.Refresh();
  // The same arrangement on cards of the sizes the fields give: 8 pixels right of and below the last field.
  TCardList predicted;
  predicted.SetMargin(10);
  std::deque<TSizedCard> cards;
  for (size_t c = 0; c < 5; ++c) {
    cards.emplace_back(6 + TDemoPropertyFrame::kFieldWidths[c] + 8,
                       5 + 25 * (TDemoPropertyFrame::kFieldCounts[c] - 1) + 21 + 8);
    predicted.Add(cards.back());
  }
  TSizedCard host(0, 0);
  predicted.Arrange(host);
  ASSERT_EQ(frame.Cards().GetColCount(), predicted.GetColCount());
  for (size_t c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    const QRect at = frame.Panels[c]->geometry();
    EXPECT_EQ((TCardBounds{at.x(), at.y(), at.width(), at.height()}), cards[c].At);
    EXPECT_EQ(frame.Panels[c]->parentWidget(), frame.PanelFront);
    EXPECT_EQ(frame.Panels[c]->GetBevelOuter(), bvNone);
    EXPECT_EQ(frame.Panels[c]->GetColor(), FPalette.PropertiesSubPanel().Face());
  }
  EXPECT_EQ(frame.PanelBack->size(), QSize(predicted.RequiredWidth() + 2, predicted.RequiredHeight() + 2));
  EXPECT_EQ(frame.PanelBack->x(), (900 - frame.PanelBack->width()) / 2);
  EXPECT_EQ(frame.PanelFront->GetColor(), FPalette.PropertiesPanel().Face());
  EXPECT_EQ(frame.PanelFront->GetBevelOuter(), bvNone);

  // A hidden card drops out; the page keeps the columns it opened with.
  const int columns = frame.Cards().GetColCount();
  frame.Hidden[1] = true;
  frame.Refresh();
  EXPECT_EQ(frame.Cards().Count(), 4);
  EXPECT_EQ(frame.Cards().GetColCount(), columns);
}

TEST_F(FramePropertiesTest, CardsTakeTheSubPanelFaceOnRefreshColor) {
  TDemoPropertyFrame frame;
  frame.Refresh();
  FPalette.PropertiesSubPanel().SetFace(0x3366CC);
  frame.RefreshColor();
  for (TCustomPanel* card : frame.Panels) EXPECT_EQ(card->GetColor(), 0x3366CCu);
}

TEST_F(FramePropertiesTest, TheSheetOnThePage) {
  TDemoPropertyFrame frame;
  frame.Refresh();
  const QImage grab = GrabWidget(frame, 760, 330, "frame_properties_cards");
  const QPoint sheet = frame.PanelBack->mapTo(&frame, QPoint(0, 0));
  EXPECT_EQ(sheet.x(), (760 - frame.PanelBack->width()) / 2);
  // The black outline at the sheet's top and left edges.
  EXPECT_EQ(PixelAt(grab, sheet.x() + 30, sheet.y()), kBlack);
  EXPECT_EQ(PixelAt(grab, sheet.x(), sheet.y() + 30), kBlack);
  // The margin between cards in the sheet's face, the card behind a field's caption in the cards' face.
  const QColor sheetFace = ToQColor(FPalette.PropertiesPanel().Face());
  EXPECT_EQ(PixelAt(grab, sheet.x() + 5, sheet.y() + 5), sheetFace);
  const QPoint card = frame.Panels[0]->mapTo(&frame, QPoint(2, 2));
  EXPECT_EQ(PixelAt(grab, card.x(), card.y()), ToQColor(FPalette.PropertiesSubPanel().Face()));
  // The page behind the sheet in the palette's Properties face.
  EXPECT_EQ(PixelAt(grab, 5, grab.height() - 5), ToQColor(FPalette.Properties().Face()));
}

}  // namespace
