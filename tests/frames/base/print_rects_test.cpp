// The layout of a print block: margins, header box, logos and version stamp around the content.
#include "frames/base/print_rects.h"

#include <gtest/gtest.h>

namespace {

void ExpectRect(const TRect& AActual, const TRect& AWant) {
  EXPECT_EQ(AActual.Left, AWant.Left);
  EXPECT_EQ(AActual.Top, AWant.Top);
  EXPECT_EQ(AActual.Right, AWant.Right);
  EXPECT_EQ(AActual.Bottom, AWant.Bottom);
}

TEST(PrintRects, ABlockAt600DotsPerInch) {
  const int w = 3600, h = 1000;
  TPrintBlockParts parts;  // header, both margins, first logo, no stamp
  TPrintRects r = LayoutPrintRects(w, h, 600, parts);
  // header 167, margin 67, pads 33, gap 33, logo 101 × 354
  ExpectRect(r.Bound, {0, 0, 3734, 301 + h});
  ExpectRect(r.Frame, {67, 67, 3667, 234 + h});
  ExpectRect(r.Header, {67, 67, 3667, 234});
  ExpectRect(r.Client, {67, 234, 3667, 234 + h});
  ExpectRect(r.Logo1, {100, 100, 454, 201});
  EXPECT_EQ(r.Logo2.Width(), 0);
  EXPECT_EQ(r.Logo2.Height(), 0);
  EXPECT_EQ(r.BoundWidth(), 3734);
  EXPECT_EQ(r.BoundHeight(), 1301);

  parts.Version = true;  // pads 17, stamp 33: the logo gives up its height to the stamp
  r = LayoutPrintRects(w, h, 600, parts);
  ExpectRect(r.Logo1, {100, 84, 450, 184});
  ExpectRect(r.Version, {100, 184, 450, 217});

  parts.Version = false;
  parts.Logo2 = true;  // the second logo takes the first one's size at the other end
  r = LayoutPrintRects(w, h, 600, parts);
  ExpectRect(r.Logo2, {3667 - 33 - 354, 100, 3667 - 33, 201});

  parts.Logo1 = false;  // and has none without it
  r = LayoutPrintRects(w, h, 600, parts);
  EXPECT_EQ(r.Logo1.Width(), 0);
  EXPECT_EQ(r.Logo2.Width(), 0);
  EXPECT_EQ(r.Logo2.Height(), 0);
}

// The pads and logo come from the header's height before a switched-off header loses it.
TEST(PrintRects, SwitchedOffPartsTakeNoRoom) {
  const int h = 500;
  const struct {
    const char* name;
    TPrintBlockParts parts;
    TRect header, bound, logo1;
  } kCases[] = {
      {"no header", {false, true, true, true, true, false, false}, {67, 67, 3667, 67}, {0, 0, 3734, 134 + h},
       {100, 100, 454, 201}},
      {"no margins", {true, false, false, true, true, false, false}, {67, 0, 3667, 167}, {0, 0, 3734, 167 + h},
       {100, 33, 454, 134}},
      {"logos not allowed", {true, true, true, false, true, true, false}, {67, 67, 3667, 234}, {0, 0, 3734, 301 + h},
       {67, 100, 67, 100}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TPrintRects r = LayoutPrintRects(3600, h, 600, c.parts);
    ExpectRect(r.Header, c.header);
    ExpectRect(r.Bound, c.bound);
    ExpectRect(r.Logo1, c.logo1);
  }
}

}  // namespace
