// The annual reports as the program reaches them: by the view name "annual report" through the frame controller and
// the program's registry of frame classes, for the demo farm, its plan and the set of open farms, then exported.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/display_frame_controller.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_display.h"
#include "frames/base/view_frame_class.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "support/demo_farm.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

TEST(AnnualReportPages, TheDemoFarmAndTheSetAnswerTheViewName) {
  TFarmSetEnv env;
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  TFarm& farm = env.Set().AddFarm();
  BuildDemoFarm(farm);
  const TDisplayFrameController controller;
  const struct {
    TStoreObject* object;
    const char* frameClass;
    std::vector<const char*> texts;
  } kCases[] = {
      {&farm, "TFrameAnnualReport",
       {"Potential Pasture Production (tDM/ha)", "Tupping Body Wt (kg)", "GFI", "GM / DM (c/kg)", "Wages"}},
      {farm.GetPlan(), "TFrameAnnualReport", {"Sheep:Beef:Deer Ratio"}},
      {&env.Set(), "TFrameCombinedAnnualReport", {"(excl. N)", "Total/ha/d"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.frameClass);
    const TViewFrameClass* frameClass = controller.FrameByName(c.object, -1, "annual report");
    ASSERT_NE(frameClass, nullptr);
    EXPECT_EQ(frameClass->Name, c.frameClass);
    const std::unique_ptr<TViewFrame> frame(frameClass->Create(nullptr));
    auto* display = dynamic_cast<TFrameDisplay*>(frame.get());
    ASSERT_NE(display, nullptr);
    display->SetSelUnit(-1);
    display->SetSelObject(c.object);
    GrabWidget(*display, 1000, 700, std::string("controller_") + c.frameClass);
    const std::string csv = display->GetCSV();
    for (const char* text : c.texts) EXPECT_NE(csv.find(text), std::string::npos) << text;
  }
  SetGlobalPalette(nullptr);
}

}  // namespace
