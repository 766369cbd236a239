// The stock summary page offscreen: its title and tool-bar button, the grid sized by the page's rules, the choice
// menu triggered by its actions and remembered for the next page, a grab probed for the first item's lines and the
// exported table.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>

#include <sstream>
#include <string>

#include "common/draw/color_utils.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "reports/summary/frames/frame_compare_stock.h"
#include "support/analysis_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A year of a Romney flock, ewes and hoggets, gaining 0.1 kg a day from 40 and 30 kg, and an Angus mob of steers.
struct TStockPageFarm {
  TStockPageFarm() : Farm(202401, 12) {
    TEnterprise& romney = Farm.Farm.AddEnterprise(spSheep, "Romney");
    TEnterprise& angus = Farm.Farm.AddEnterprise(spBeef, "Angus");
    const int start = SubMonthStartDay(202401, 0);
    for (const auto& [ent, name, head, weight] :
         {std::tuple{&romney, "Ewes", 400, 40.0f}, {&romney, "Hoggets", 200, 30.0f}, {&angus, "Steers", 50, 300.0f}}) {
      std::vector<TStretch> stretches;
      for (int m = 0, code = 202401; m < 12; ++m, code = NextMonthCode(code))
        stretches.push_back({SubMonthStartDay(code, 0), SubMonthDays(code, 0), 0, head,
                             weight + 0.1f * static_cast<float>(SubMonthStartDay(code, 0) - start), 0.1f});
      TTestMob& mob = Farm.Mobs.AddMob(*ent, name, std::move(stretches));
      mob.SetMixedAge(true);
    }
  }
  TAnalysisFarm Farm;
};

// The action captioned ACaption in AMenu or its submenus; null when there is none.
QAction* FindAction(QMenu& AMenu, const QString& ASub, const QString& ACaption) {
  for (QAction* action : AMenu.actions()) {
    if (action->menu() && action->text() == ASub) return FindAction(*action->menu(), QString(), ACaption);
    if (ASub.isEmpty() && action->text() == ACaption) return action;
  }
  return nullptr;
}

}  // namespace

TEST(StockSummaryFrame, ChoiceMenuPlotsAndTable) {
  TStockPageFarm farm;
  TFrameCompareStock::RememberedChoice() = -1;
  auto page = std::make_unique<TFrameCompareStock>();
  EXPECT_EQ(page->Title().GetPageName(), "Stock Report");
  EXPECT_EQ(page->Title().GetHelpPage(), "farmstock");
  EXPECT_EQ(page->Title().UID, 236);
  EXPECT_EQ(page->btnStockClass->width(), 180);
  page->SetSelObject(&farm.Farm.Farm.Plan);
  TQuorReportGroup& group = page->QuorReport->GetGroups(0);
  EXPECT_EQ(group.Data().ColCount(), 32);
  EXPECT_EQ(group.Data().RowCount(), 20);
  EXPECT_EQ(page->Page().FGraphW, 16);
  ASSERT_NE(page->Page().SelItem(), nullptr);
  EXPECT_EQ(page->Page().SelItem(), &page->Page().Classes().Items(0));

  QMenu& menu = *page->mnuStockClass;
  const QList<QAction*> actions = menu.actions();
  ASSERT_GE(actions.size(), 5);
  EXPECT_EQ(actions[0]->text(), "Stock Classes:");
  EXPECT_FALSE(actions[0]->isEnabled());
  EXPECT_EQ(actions[actions.size() - 2]->text(), "Romney");
  EXPECT_EQ(actions[actions.size() - 1]->text(), "Angus");
  QAction* hoggets = FindAction(menu, "Romney", "Hoggets");
  ASSERT_NE(hoggets, nullptr);
  EXPECT_EQ(hoggets->data().toInt(), 101);
  hoggets->trigger();
  EXPECT_EQ(page->Title().GetPageName(), "Romney: Hoggets");
  EXPECT_EQ(page->btnStockClass->GetCaption(), "Romney: Hoggets");
  EXPECT_TRUE(FindAction(*page->mnuStockClass, "Romney", "Hoggets")->isChecked());
  EXPECT_EQ(TFrameCompareStock::RememberedChoice(), 101);

  const QImage grab = GrabWidget(*page, 1000, 700, "stock_summary");
  const QRect all(0, 0, grab.width(), grab.height());
  const TColour first = IndexToColor(0);
  EXPECT_GT(CountPixels(grab, all, QColor(first & 0xFF, (first >> 8) & 0xFF, (first >> 16) & 0xFF)), 50);
  std::ostringstream text;
  page->ExportToFile(text, false);
  for (const char* caption : {"End Number", "End Weight", "BWG", "Intake", "kg DM/h/d", "200"}) {
    SCOPED_TRACE(caption);
    EXPECT_NE(text.str().find(caption), std::string::npos);
  }
  EXPECT_EQ(group.ColHeader().RowCount(), 2);

  // The next page starts on the choice; one beyond the mobs shows the first class and is kept.
  page.reset();
  TFrameCompareStock next;
  next.SetSelObject(&farm.Farm.Farm.Plan);
  EXPECT_EQ(next.Title().GetPageName(), "Romney: Hoggets");
  TFrameCompareStock::RememberedChoice() = 105;
  TFrameCompareStock beyond;
  beyond.SetSelObject(&farm.Farm.Farm.Plan);
  EXPECT_EQ(beyond.Page().SelItem(), &beyond.Page().Classes().Items(0));
  EXPECT_EQ(TFrameCompareStock::RememberedChoice(), 105);
  TFrameCompareStock::RememberedChoice() = -1;
}
