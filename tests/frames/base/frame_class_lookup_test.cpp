// The look-up by which a frame finds a frame class by name: none installed finds nothing, an installed one answers
// until the previous one is put back.
#include "frames/base/frame_class_lookup.h"

#include <gtest/gtest.h>

#include "frames/base/view_frame_class.h"

namespace {

TEST(FrameClassLookup, InstalledLookupAnswersUntilReplaced) {
  static const TViewFrameClass kDemand{"TFrameDemand", nullptr};
  EXPECT_EQ(FindFrameClass("TFrameDemand"), nullptr);
  TFrameClassLookup previous = SetFrameClassLookup([](const std::string& AName) -> const TViewFrameClass* {
    return AName == "TFrameDemand" ? &kDemand : nullptr;
  });
  EXPECT_FALSE(previous);
  EXPECT_EQ(FindFrameClass("TFrameDemand"), &kDemand);
  EXPECT_EQ(FindFrameClass("TFrameNitrogen2"), nullptr);  // not registered: the host leaves its place empty
  SetFrameClassLookup(std::move(previous));
  EXPECT_EQ(FindFrameClass("TFrameDemand"), nullptr);
}

}  // namespace
