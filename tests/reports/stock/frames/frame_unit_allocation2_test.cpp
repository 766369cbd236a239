// The mob-sizes page: its title and columns by the plan's units, the legend, a grab probed at a band and at the
// Off-Farm swatch, the activities counted for a cloud model, and the clicks that open a mob's numbers page.
#include "reports/stock/frames/frame_unit_allocation2.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <string>
#include <vector>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/view_form.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "reports/stock/frames/frame_numbers.h"
#include "reports/stock/mobsizes/mob_row_list.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/labels/legend.h"
#include "support/enterprise_plan.h"
#include "support/fake_farm_cloud_link.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameUnitAllocation2Test : public ::testing::Test {
protected:
  FrameUnitAllocation2Test()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(Stocked(S.AddMob(FSheep, "Ewes"), 400)),
        FHoggets(Stocked(S.AddMob(FSheep, "Hoggets"), 200)) {
    S.Env.Set().SetCurrent(S.Farm);
  }
  static TMob& Stocked(TMob& AMob, int32_t AHead) {
    AMob.GetEvents().GetInitialEvent().GetAdult().SetNumber(AHead);
    return AMob;
  }
  void SetUnits(int ACount) {
    TFarmletData& units = S.Plan.GetFarmlets();
    while (units.Count() < ACount) units.GetList().AddItem();
    const char* const kNames[] = {"Hill", "Middle", "Flats"};
    for (int i = 0; i < ACount && i < 3; ++i) units.GetUnit(i)->SetName(kNames[i]);
  }
  // The point of a data cell in the page's pixels, ADx right of its left edge, on its middle row.
  static QPoint CellPoint(const TFrameUnitAllocation2& AFrame, int ACol, int ARow, int ADx) {
    const TRect rect = AFrame.QuorReport->GetBand(0, btData)->GetCellRect(ACol, ARow, true);
    return AFrame.QuorReport->mapTo(&AFrame, QPoint(rect.Left + ADx, (rect.Top + rect.Bottom) / 2));
  }

  TEnterprisePlan S{202007, 12, true};
  TReportScene FScene;
  TEnterprise& FSheep;
  TMob& FEwes;
  TMob& FHoggets;
};

TEST_F(FrameUnitAllocation2Test, OneUnitShowsMobSizesWithoutALegend) {
  TFrameUnitAllocation2 frame;
  EXPECT_EQ(frame.Title().GetHelpPage(), "mobsizes");
  EXPECT_EQ(frame.Title().UID, 373);
  frame.SetSelObject(S.Farm);
  EXPECT_EQ(frame.Title().GetPageName(), "Mob Sizes");
  EXPECT_EQ(frame.GetRows().Count(), 3);
  EXPECT_FALSE(frame.GetLegend().Any());
  EXPECT_EQ(frame.GetMonths(), 12);
  EXPECT_EQ(frame.GetMaxCol(), 11);
  const QImage image = GrabWidget(frame, 900, 200, "mob_sizes_one_unit");
  // The ewes' band is filled in the whole farm's colour on its middle row.
  const QPoint p = CellPoint(frame, 0, 1, 40);
  EXPECT_EQ(PixelAt(image, p.x(), p.y()).rgb() & 0xFFFFFF,
            QColor(static_cast<int>(S.Plan.GetFarmlets().GetUnit(0)->TreeColor() & 0xFF),
                   static_cast<int>(S.Plan.GetFarmlets().GetUnit(0)->TreeColor() >> 8 & 0xFF),
                   static_cast<int>(S.Plan.GetFarmlets().GetUnit(0)->TreeColor() >> 16 & 0xFF))
                    .rgb() &
                0xFFFFFF);
}

TEST_F(FrameUnitAllocation2Test, SeveralUnitsShowTheirLegendAndOffFarm) {
  SetUnits(3);
  FEwes.SetInitialUnit(0);
  FHoggets.SetInitialUnit(2);
  FHoggets.SetOwnership(osGrazedOff);
  for (TMob* mob : {&FEwes, &FHoggets}) mob->GetAllocation().TouchAll();
  TFrameUnitAllocation2 frame;
  frame.SetSelObject(&S.Plan);
  EXPECT_EQ(frame.Title().GetPageName(), "Mobs/Farmlets");
  ASSERT_EQ(frame.GetLegend().Count(), 3);
  EXPECT_EQ(frame.GetLegend().GetItem(0).GetCaption(), "Hill");
  EXPECT_EQ(frame.GetLegend().GetItem(1).GetCaption(), "Flats");
  EXPECT_EQ(frame.GetLegend().GetItem(2).GetCaption(), "Off-Farm");
  EXPECT_EQ(frame.GetMaxCol(), 13);
  const QImage image = GrabWidget(frame, 900, 200, "mob_sizes_units");
  // The Off-Farm swatch (legend item 2, on data row 1) is hatched grey.
  const TRect legend = frame.QuorReport->GetBand(0, btData)->GetCellRect(frame.GetMaxCol(), 1, true);
  const QPoint origin = frame.QuorReport->mapTo(&frame, QPoint(legend.Left, legend.Top));
  EXPECT_GT(CountPixels(image, QRect(origin.x(), origin.y(), 20, legend.Bottom - legend.Top), QColor(128, 128, 128)),
            3);

  // A unit selected: its mobs alone, no unit in the legend (the grazed-off hoggets keep Off-Farm).
  frame.SetSelUnit(2);
  frame.Refresh();
  EXPECT_EQ(frame.GetRows().Count(), 2);
  ASSERT_EQ(frame.GetLegend().Count(), 1);
  EXPECT_EQ(frame.GetLegend().GetItem(0).GetCaption(), "Off-Farm");
}

TEST_F(FrameUnitAllocation2Test, AClickOpensTheMobsNumbersPageOrAsksTheHost) {
  TFakeFarmCloudLink cloud;
  cloud.HasModel = true;
  TFormRegistry forms;
  SetFormRegistry(&forms);
  struct TRestore {
    TFormRegistry& Forms;
    ~TRestore() {
      Forms.Clear();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      SetFormRegistry(nullptr);
    }
  } restore{forms};
  TFrameUnitAllocation2 frame;
  frame.SetSelObject(S.Farm);
  EXPECT_EQ(cloud.Activities, (std::vector<int32_t>{373, 125}));
  frame.ClickRow(0);  // the heading: nothing
  EXPECT_EQ(forms.Count(), 0);
  EXPECT_EQ(cloud.Activities.size(), 2u);

  frame.ClickRow(2);
  ASSERT_EQ(forms.Count(), 1);
  ASSERT_GE(cloud.Activities.size(), 3u);
  EXPECT_EQ(cloud.Activities[2], 126);  // then the numbers page counts its own opening
  TViewForm& form = *forms.GetForm(0);
  EXPECT_EQ(form.width(), TFrameUnitAllocation2::kNumbersFormSize);
  EXPECT_EQ(form.height(), TFrameUnitAllocation2::kNumbersFormSize);
  auto* numbers = dynamic_cast<TFrameNumbers*>(form.Frame());
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(numbers->GetSelObject(), &FHoggets);

  // Floating, the page asks its host to show the mob's numbers view instead.
  TUndoObject* shown = nullptr;
  std::string view;
  frame.OnShowView = [&](TUndoObject* AObject, const std::string& AView) {
    shown = AObject;
    view = AView;
  };
  frame.SetIsFloating(true);
  frame.ClickRow(1);
  EXPECT_EQ(shown, &FEwes);
  EXPECT_EQ(view, "Numbers");
  EXPECT_EQ(forms.Count(), 1);
}

}  // namespace
