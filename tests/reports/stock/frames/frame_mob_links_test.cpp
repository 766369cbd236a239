// The mob linkage diagram: its title, the species of a plan, and a grab of an enterprise whose ewes wean into lambs
// that are transferred on, probed at the two arrow heads.
#include "reports/stock/frames/frame_mob_links.h"

#include <gtest/gtest.h>

#include <cmath>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/purchase.h"
#include "model/events/event_list.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "reports/stock/links/link_arrow.h"
#include "reports/stock/report_scene.h"
#include "support/enterprise_plan.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameMobLinksTest : public ::testing::Test {
protected:
  static void Transfer(TMob& AFrom, const char* ATo, bool AOffspring, TSaleVerb AVerb) {
    TTransferOut& out = AddTestTransfer(AFrom, ATo, EncodeDate(2020, 12, 1));
    out.SetSource(AOffspring ? dpsOffspringAll : dpsAll);
    out.GetSell().SetVerb(AVerb);
    if (AVerb == svNumber) out.GetSell().SetNumber(10);
    AFrom.GetEvents().RefreshSets();
  }
  // The colour inside the head of the arrow from mob AFrom to mob ATo, three pixels back from the tip and two to
  // the side, in the grab's pixels.
  static QColor HeadPixel(const TFrameMobLinks& AFrame, const QImage& AImage, int AFrom, int ATo) {
    const mob_links::TLinkMob& from = AFrame.GetData().GetMob(AFrom);
    const mob_links::TLinkMob& to = AFrame.GetData().GetMob(ATo);
    const mob_links::TArrow arrow = mob_links::ArrowBetween({from.FX, from.FY}, {to.FX, to.FY}, 5);
    const double lx = arrow.Tip.X - arrow.Start.X;
    const double ly = arrow.Tip.Y - arrow.Start.Y;
    const double length = std::sqrt(lx * lx + ly * ly);
    const double ux = lx / length;
    const double uy = ly / length;
    const QPoint inGrid(static_cast<int>(std::lround(arrow.Tip.X - 3 * ux + 1.5 * uy)),
                        static_cast<int>(std::lround(arrow.Tip.Y - 3 * uy - 1.5 * ux)));
    const QPoint p = AFrame.QuorReport->mapTo(&AFrame, inGrid);
    return PixelAt(AImage, p.x(), p.y());
  }

  TEnterprisePlan S{202007, 12, true};
  TReportScene FScene;
};

TEST_F(FrameMobLinksTest, AnEnterpriseDrawsItsWeaningAndTransferArrows) {
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  TMob& ewes = S.AddMob(sheep, "Ewes");
  TMob& lambs = S.AddMob(sheep, "Lambs");
  S.AddMob(sheep, "Hoggets");
  Transfer(ewes, "Lambs", true, svAll);
  Transfer(lambs, "Hoggets", false, svNumber);

  TFrameMobLinks frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Mob Linkages");
  EXPECT_EQ(frame.Title().UID, 300);
  EXPECT_EQ(frame.Title().GetHelpPage(), "moblinks");
  EXPECT_TRUE(frame.GetEditable());
  frame.SetSelObject(&sheep);
  EXPECT_TRUE(frame.btnSpecies->isHidden());
  ASSERT_EQ(frame.GetData().Count(), 3);
  const QImage image = GrabWidget(frame, 800, 500, "mob_links_enterprise");
  // The first mob stands at the right of the circle.
  EXPECT_GT(frame.GetData().GetMob(0).FX, frame.GetData().GetMob(1).FX);
  EXPECT_EQ(HeadPixel(frame, image, 0, 1), QColor(255, 0, 0));
  EXPECT_EQ(HeadPixel(frame, image, 1, 2), QColor(0, 128, 0));
  // Names and the legend are written.
  EXPECT_GT(CountDarkPixels(image, QRect(0, 60, 800, 440), 60), 300);
}

TEST_F(FrameMobLinksTest, APlanWithBeefOnlyTurnsToBeef) {
  TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
  S.AddMob(beef, "Steers").GetEvents().GetInitialEvent().GetAdult().SetNumber(80);
  TFrameMobLinks frame;
  EXPECT_EQ(frame.GetSpecies(), spSheep);
  frame.SetSelObject(&S.Plan);
  EXPECT_EQ(frame.GetSpecies(), spBeef);
  EXPECT_EQ(frame.btnSpecies->GetCaption(), "Beef");
  EXPECT_FALSE(frame.btnSpecies->isHidden());
  EXPECT_FALSE(frame.itmSheep->isEnabled());
  EXPECT_TRUE(frame.itmBeef->isEnabled());
  ASSERT_EQ(frame.GetData().Count(), 1);
  EXPECT_EQ(frame.GetData().GetMob(0).FName, "Steers");
  EXPECT_EQ(frame.GetData().GetMob(0).FLinks.Count(), 0);
  GrabWidget(frame, 600, 400, "mob_links_one_mob");

  frame.itmSpeciesClick(2);  // deer: none, the next refresh turns back to sheep
  EXPECT_EQ(frame.GetSpecies(), spSheep);
}

}  // namespace
