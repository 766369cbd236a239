// The target cover editor as the program reaches it: by its view name through the frame controller and the
// program's registry of frame classes, for a farm and for a plan, then shown and exported.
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

TEST(PastureReportPages, TheTargetCoverEditorAnswersItsViewName) {
  TFarmSetEnv env;
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  TFarm& farm = env.Set().AddFarm();
  BuildDemoFarm(farm);
  const TDisplayFrameController controller;
  for (TStoreObject* object : {static_cast<TStoreObject*>(&farm), static_cast<TStoreObject*>(farm.GetPlan())}) {
    const TViewFrameClass* frameClass = controller.FrameByName(object, -1, "target cover");
    ASSERT_NE(frameClass, nullptr);
    EXPECT_EQ(frameClass->Name, "TFrameTargetCover2");
    const std::unique_ptr<TViewFrame> frame(frameClass->Create(nullptr));
    auto* display = dynamic_cast<TFrameDisplay*>(frame.get());
    ASSERT_NE(display, nullptr);
    display->SetSelUnit(-1);
    display->SetSelObject(object);
    GrabWidget(*display, 900, 420, "controller_TFrameTargetCover2");
    const std::string csv = display->GetCSV();
    EXPECT_NE(csv.find("Target, 1600, 1600, 1700, 1800"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Range Below, 200, 200"), std::string::npos) << csv;
  }
  SetGlobalPalette(nullptr);
}

}  // namespace
