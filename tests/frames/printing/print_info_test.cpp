/*
 * Checks the print queue from queued items to finished page pictures. Repaginate turns the blocks
 * of the items into frames, each with a page number, a destination and a clip rectangle;
 * BuildPages then draws the frames page by page, so it has to come second. Both work with the
 * printer installed through SetPrinter, which the fixture sets and some tests replace for a while.
 * A block is as wide as Percent of the page and as high as that width times its aspect ratio, and
 * the expected rectangles follow from this. The footer tests draw one page on a recording canvas
 * and read back its texts, fonts and clips.
 */
#include "frames/printing/print_info.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>

#include <memory>

#include <string>
#include <vector>

#include "common/app/version_info.h"
#include "support/fake_clock.h"
#include "support/fake_printer.h"
#include "support/qt/print_demo_queue.h"
#include "support/qt/recording_qt_canvas.h"

// Inside the queue's namespace rather than a using-directive, so that a batch compile of the tests does not see
// the report grid's page state and the queue under one name.
namespace printing {

namespace {

// A page of 4800 × 6600 pixels at 600 ppi: the usable height is 6517 (a footer strip of 83).
class PrintQueue : public ::testing::Test {
protected:
  PrintQueue() { SetPrinter(&Printer); }
  // The printer is held by pointer outside the fixture, so it is taken away before the member it
  // points to is destroyed.
  ~PrintQueue() override { SetPrinter(nullptr); }

  void Rebuild() {
    Queue.Repaginate();
    Queue.BuildPages();
  }
  // Copies the rectangles, so that a state from before a new pagination can be compared with the
  // one after it.
  std::vector<TRect> DestRects() const {
    std::vector<TRect> result;
    for (int i = 0; i < Queue.Frames().Count(); ++i) result.push_back(Queue.Frames().GetFrame(i).DestRect);
    return result;
  }

  TFakePrinter Printer{4800, 6600, 600};
  TPrintInfo Queue;
};

void ExpectRect(const TRect& AActual, const TRect& AWant) {
  EXPECT_EQ(AActual.Left, AWant.Left);
  EXPECT_EQ(AActual.Top, AWant.Top);
  EXPECT_EQ(AActual.Right, AWant.Right);
  EXPECT_EQ(AActual.Bottom, AWant.Bottom);
}

TEST_F(PrintQueue, ColumnsFollowTheScale) {
  // The count is the whole number of blocks that fit side by side, 100 / percent rounded down: 35
  // % gives 2 (2.86) and 15 % gives 6 (6.67).
  const struct { int percent; int columns; } kCases[] = {{100, 1}, {75, 1}, {55, 1}, {50, 2}, {35, 2},
                                                         {30, 3},  {25, 4}, {20, 5}, {15, 6}, {10, 10}};
  for (const auto& c : kCases) {
    Queue.Percent = c.percent;
    EXPECT_EQ(Queue.ColCount(), c.columns) << c.percent;
  }
}

TEST_F(PrintQueue, BlocksAreCentredInTheirColumns) {
  AddDemoItem(Queue, {1.0f});
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 1);
  // 75 % of 4800 is 3600, centred: 600 .. 4200.
  EXPECT_EQ(Queue.Frames().GetFrame(0).DestRect.Left, 600);
  EXPECT_EQ(Queue.Frames().GetFrame(0).DestRect.Right, 4200);

  // At 40 % two columns of blocks 1920 wide, 3840 high: the second block goes to the second column.
  Queue.Items().Clear();
  AddDemoItem(Queue, {2.0f});
  AddDemoItem(Queue, {2.0f});
  Queue.Percent = 40;
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 2);
  // Each column is 2400 wide, so a block of 1920 leaves 240 on either side: the first starts at
  // 240, the second at 2400 + 240 = 2640. Two blocks of 3840 would need 7680 in one column, more
  // than the 6517 there are.
  EXPECT_EQ(Queue.Frames().GetFrame(0).DestRect.Left, 240);
  EXPECT_EQ(Queue.Frames().GetFrame(1).DestRect.Left, 2640);
  EXPECT_EQ(Queue.Frames().MaxPageNum(), 1);
}

TEST_F(PrintQueue, ItemsFlowOntoPagesAndPagesArePlaced) {
  // At the default 75 % the blocks are 1800, 3600 and 1800 high. The first two use 5400 of 6517,
  // and the 1117 left are too few for the third, which opens page 2.
  TPrintItem& first = AddDemoItem(Queue, {0.5f});
  TPrintItem& second = AddDemoItem(Queue, {1.0f});
  TPrintItem& third = AddDemoItem(Queue, {0.5f});
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 3);
  // Page 1 moves down by the vertical centring margin (558, less than the side margin of 600), page 2 by 600.
  ExpectRect(Queue.Frames().GetFrame(0).DestRect, {600, 558, 4200, 2358});
  ExpectRect(Queue.Frames().GetFrame(1).DestRect, {600, 2358, 4200, 5958});
  ExpectRect(Queue.Frames().GetFrame(2).DestRect, {600, 600, 4200, 2400});
  // The clip reaches two pixels beyond the destination at the left and top, but not at the right
  // and bottom.
  ExpectRect(Queue.Frames().GetFrame(0).ClipRect, {598, 556, 4200, 2358});
  EXPECT_EQ(Queue.Frames().GetFrame(2).PageNum, 2);
  EXPECT_EQ(first.StartsOnPage(), 1);
  EXPECT_EQ(second.StartsOnPage(), 1);
  EXPECT_EQ(third.StartsOnPage(), 2);
  EXPECT_EQ(Queue.Frames().MaxPageNum(), 2);

  Queue.BuildPages();
  const std::vector<TRect> before = DestRects();
  // The aspect ratios add up to 2, so at 65 % (3120 wide) the column is 6240 high and fits, while
  // at 70 % it would be 6720. The answer is 65 even though 67 % would still fit with 6432.
  EXPECT_EQ(Queue.EstablishOnePageScale(), 65);
  // The search tries other scales on the queue itself, so it has to put back the percentage, the
  // frames and the built pages: asking for the scale must not change what would be printed.
  EXPECT_EQ(Queue.Percent, 75);
  const std::vector<TRect> after = DestRects();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) ExpectRect(after[i], before[i]);
  EXPECT_EQ(Queue.Pages().Count(), 2);
}

TEST_F(PrintQueue, OnePageScaleOfEmptyAndOverfullQueues) {
  Rebuild();
  EXPECT_EQ(Queue.Frames().Count(), 0);
  EXPECT_EQ(Queue.Pages().Count(), 0);
  EXPECT_EQ(Queue.Frames().MaxPageNum(), 0);
  // An empty queue fits at full size, so the answer is 100 and not the 0 that stands for no
  // fitting scale.
  EXPECT_EQ(Queue.EstablishOnePageScale(), 100);

  // Even at 10 % (ten columns 480 wide) 11 blocks of a full column need two pages.
  for (int i = 0; i < 11; ++i) AddDemoItem(Queue, {13.0f});
  // At 10 % a block is 13 × 480 = 6240 high, so each of the ten columns holds just one and the
  // eleventh block starts a second page. Zero reports that no scale fits, and the percentage is
  // back at 75.
  EXPECT_EQ(Queue.EstablishOnePageScale(), 0);
  EXPECT_EQ(Queue.Percent, 75);
}

TEST_F(PrintQueue, OnePageScaleRestoresTheQueueWhenThePrinterFails) {
  AddDemoItem(Queue, {0.5f});
  // The queue is paginated while the printer still works, so that the failure strikes only within
  // the search for the scale.
  Rebuild();
  Printer.FailPageSize = true;
  // The exception has to reach the caller, and the percentage must be restored on this way out
  // too.
  EXPECT_THROW(Queue.EstablishOnePageScale(), TPrinterError);
  EXPECT_EQ(Queue.Percent, 75);
}

TEST_F(PrintQueue, PositionsDecideWhereAnItemStarts) {
  // ppDefault: the two-block item (1800 high) fits an empty column but not the rest of this one.
  AddDemoItem(Queue, {1.5f});
  TPrintItem& item = AddDemoItem(Queue, {0.25f, 0.25f});
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 3);
  // The first item leaves 6517 - 5400 = 1117, less than the 1800 of both blocks together. The item
  // therefore moves to page 2 as a whole, and neither block counts as split.
  ExpectRect(Queue.Frames().GetFrame(1).DestRect, {600, 600, 4200, 1500});
  ExpectRect(Queue.Frames().GetFrame(2).DestRect, {600, 1500, 4200, 2400});
  EXPECT_EQ(Queue.Frames().GetFrame(1).PageNum, 2);
  EXPECT_FALSE(Queue.Frames().GetFrame(2).IsSplit);

  // ppCompact: the first block ends page 1, the second opens page 2 as a split, and page 2 stays at the top.
  item.Position = ppCompact;
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 3);
  EXPECT_EQ(Queue.Frames().GetFrame(1).PageNum, 1);
  // Only distances are compared here, because centring shifts both frames of page 1 by the same
  // amount. The first block takes 5400 to 6300 and still fits; the second would end at 7200.
  EXPECT_EQ(Queue.Frames().GetFrame(1).DestRect.Bottom - Queue.Frames().GetFrame(0).DestRect.Top, 6300);
  EXPECT_EQ(Queue.Frames().GetFrame(1).DestRect.Top - Queue.Frames().GetFrame(0).DestRect.Top, 5400);
  EXPECT_EQ(Queue.Frames().GetFrame(2).PageNum, 2);
  EXPECT_TRUE(Queue.Frames().GetFrame(2).IsSplit);
  // A page that opens with the continuation of an item gets no centring margin, hence a top of 0
  // where an unsplit start has 600.
  ExpectRect(Queue.Frames().GetFrame(2).DestRect, {600, 0, 4200, 900});

  // ppNewPage on the first item and on an item of a still empty page adds no empty page.
  Queue.Items().Clear();
  AddDemoItem(Queue, {0.5f}, ppNewPage);
  AddDemoItem(Queue, {0.5f}, ppNewPage);
  AddDemoItem(Queue, {0.5f}, ppNewPage);
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 3);
  // Three items give exactly pages 1, 2 and 3; an extra empty page would shift the numbers.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Queue.Frames().GetFrame(i).PageNum, i + 1);

  // ppNewColumn in an empty column stays there; in a used one it moves on.
  Queue.Items().Clear();
  Queue.Percent = 50;
  AddDemoItem(Queue, {0.5f}, ppNewColumn);
  AddDemoItem(Queue, {0.5f}, ppNewColumn);
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 2);
  // At 50 % there are two columns. Equal tops with different left edges show that the second item
  // moved sideways and not down, and that the first did not skip its empty column.
  EXPECT_EQ(Queue.Frames().GetFrame(0).DestRect.Top, Queue.Frames().GetFrame(1).DestRect.Top);
  EXPECT_LT(Queue.Frames().GetFrame(0).DestRect.Left, Queue.Frames().GetFrame(1).DestRect.Left);
  EXPECT_EQ(Queue.Frames().MaxPageNum(), 1);
}

TEST_F(PrintQueue, TallBlocksBreakAcrossPages) {
  // 2.5 × 3600 = 9000 high: 6517 on page 1, the rest at the top of page 2.
  AddDemoItem(Queue, {2.5f});
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 2);
  const TPrintFrame& piece1 = Queue.Frames().GetFrame(0);
  const TPrintFrame& piece2 = Queue.Frames().GetFrame(1);
  // The destination keeps the full height of 9000 although the page ends earlier; only the clip
  // cuts the block off at 6517.
  ExpectRect(piece1.DestRect, {600, 0, 4200, 9000});
  ExpectRect(piece1.ClipRect, {598, -2, 4200, 6517});
  // The second piece is the same full block moved up by the 6517 already printed, so its visible
  // rest ends at 9000 - 6517 = 2483. Drawing the whole block shifted under a clip makes the pieces
  // join without rescaling.
  ExpectRect(piece2.DestRect, {600, -6517, 4200, 2483});
  EXPECT_EQ(piece1.PageNum, 1);
  EXPECT_EQ(piece2.PageNum, 2);
  EXPECT_TRUE(piece1.IsSplit);
  EXPECT_TRUE(piece2.IsSplit);

  // A block exactly as high as the usable height (a page of 7283: 7200 usable, 2 × 3600) fills one page: no empty
  // piece or page follows it.
  TFakePrinter exact(4800, 7283, 600);
  SetPrinter(&exact);
  Queue.Items().Clear();
  AddDemoItem(Queue, {2.0f});
  AddDemoItem(Queue, {0.5f});
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().Count(), 2);
  EXPECT_EQ(Queue.Frames().GetFrame(0).PageNum, 1);
  EXPECT_EQ(Queue.Frames().GetFrame(1).PageNum, 2);
  EXPECT_EQ(Queue.Frames().GetFrame(1).DestRect.Top, 600);
  // The local printer ends with this test, before the fixture's destructor runs, so the fixture's
  // own printer is put back first.
  SetPrinter(&Printer);
}

TEST_F(PrintQueue, APageWithoutRoomPlacesNothing) {
  // A height of 80 is less than the footer strip of 83, so no usable height is left. Pagination
  // has to end with no frames instead of opening page after page in search of room.
  TFakePrinter tiny(4800, 80, 600);
  SetPrinter(&tiny);
  AddDemoItem(Queue, {0.5f});
  Rebuild();
  EXPECT_EQ(Queue.Frames().Count(), 0);
  EXPECT_EQ(Queue.Pages().Count(), 0);
  SetPrinter(&Printer);
}

TEST_F(PrintQueue, QueueListsKeepTheirOrder) {
  TPrintItem& a = AddDemoItem(Queue, {0.5f}, ppDefault, "A");
  TPrintItem& b = AddDemoItem(Queue, {0.5f}, ppDefault, "B");
  TPrintItem& c = AddDemoItem(Queue, {0.5f, 0.25f}, ppDefault, "C");
  // The ratio of an item is the sum over its blocks, 0.5 + 0.25.
  EXPECT_FLOAT_EQ(c.AspectRatio(), 0.75f);
  EXPECT_EQ(c.Last(), &c.GetBlock(1));
  // The items trade places without trading contents: a still refers to the item headed A, now at
  // index 2. That is why a can be compared with Last() below.
  Queue.Items().Swap(&a, &c);
  EXPECT_EQ(Queue.Items().GetItem(0).Heading1, "C");
  EXPECT_EQ(Queue.Items().GetItem(2).Heading1, "A");
  Queue.Items().Delete(&b);
  EXPECT_EQ(Queue.Items().Count(), 2);
  EXPECT_EQ(Queue.Items().Last(), &a);
  // Nothing has been paginated in this test, so the item has no frame and reports -1 instead of a
  // page.
  EXPECT_EQ(a.StartsOnPage(), -1);

  // Each pair of icons is plain first, plot second, so a plot adds one: 3 and 4 for a new page, 5
  // and 6 for a new column. ppCompact shares its icon with ppDefault.
  const struct { TPrintPosition position; bool plot; int icon; } kIcons[] = {
      {ppCompact, false, 1}, {ppDefault, false, 1}, {ppDefault, true, 2}, {ppNewPage, false, 3},
      {ppNewPage, true, 4},  {ppNewColumn, false, 5}, {ppNewColumn, true, 6}};
  for (const auto& k : kIcons) {
    a.Position = k.position;
    a.IsPlot = k.plot;
    EXPECT_EQ(a.ImageIndex(), k.icon);
  }
}

// The footer of a page drawn as BuildPages draws it, through a canvas that writes down texts and clips.
class PrintFooter : public PrintQueue {
protected:
  // Draws one page and returns the canvas with what it recorded. The canvas lives only until the
  // next call, so texts and fonts needed longer have to be copied.
  TRecordingQtCanvas& Draw(int APageNum, int APageCount) {
    Release();
    FPicture = std::make_unique<QPicture>();
    FPainter = std::make_unique<QPainter>(FPicture.get());
    FCanvas = std::make_unique<TRecordingQtCanvas>(*FPainter);
    Queue.DrawPage(*FCanvas, APageNum, APageCount, Clock.Now());
    return *FCanvas;
  }
  ~PrintFooter() override { Release(); }
  // Goes from the user to the used: the canvas draws through the painter, and a painter must end
  // before its picture is destroyed. Draw replaces the picture only after this.
  void Release() {
    FCanvas.reset();
    if (FPainter) FPainter->end();
    FPainter.reset();
  }
  // Width of a text at a font as the canvas measures it.
  int Width(const std::string& AText, const TFont& AFont) {
    // The picture is declared before the painter so that it outlives it. The canvas takes the same
    // 600 pixels per inch as the printer, otherwise the widths would not compare with the recorded
    // positions.
    QPicture picture;
    QPainter painter(&picture);
    TQtCanvas canvas(painter, 600);
    canvas.SetFont(AFont);
    return canvas.TextWidth(AText);
  }

  TFakeClock Clock{46371 + 10.5 / 24};  // 15 Dec 2026 10:30
  std::unique_ptr<QPicture> FPicture;
  std::unique_ptr<QPainter> FPainter;
  std::unique_ptr<TRecordingQtCanvas> FCanvas;
};

TEST_F(PrintFooter, PageTextsAndClips) {
  // Three pages; page 2 holds two frames of "Hill Farm.tvx" and one of "Farm.tvx", which the list holds already.
  AddDemoItem(Queue, {1.5f});
  TPrintItem& second = AddDemoItem(Queue, {0.5f, 0.5f, 0.5f});
  second.Position = ppNewPage;
  second.GetBlock(2).TovrelFile = "Farm.tvx";
  AddDemoItem(Queue, {0.5f}, ppNewPage);
  Queue.Repaginate();
  ASSERT_EQ(Queue.Frames().MaxPageNum(), 3);

  TRecordingQtCanvas& canvas = Draw(2, 3);
  const auto* left = canvas.FindText("Printed by ");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Text, "Printed by " + GetNameAndVersion() + " on 15 Dec 26 10:30");
  EXPECT_EQ(left->Font.Name, "Arial");
  EXPECT_EQ(left->Font.Size, 8);
  EXPECT_EQ(left->PixelsPerInch, 600);
  EXPECT_EQ(left->X, 0);
  // The footer stands at the bottom of the whole page, in the strip that pagination kept free, and
  // not at the end of the usable height.
  EXPECT_EQ(left->Y, 6600 - canvas.TextHeight());
  const auto* right = canvas.FindText("Page ");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->Text, "Page 2 of 3");
  // The text is placed as if two spaces followed it, which keeps it off the right edge, although
  // the recorded text has none.
  EXPECT_EQ(right->X, 4800 - Width("Page 2 of 3  ", left->Font));
  EXPECT_EQ(right->Y, left->Y);
  const auto* farms = canvas.FindText("Hill");
  ASSERT_NE(farms, nullptr);
  EXPECT_EQ(farms->Text, "Hill Farm.tvx");
  // The farm list is centred between the other two texts, and here the page text counts without
  // its two trailing spaces.
  const int gap = 4800 - Width(left->Text, left->Font) - Width("Page 2 of 3", left->Font);
  EXPECT_EQ(farms->X, Width(left->Text, left->Font) + (gap - Width("Hill Farm.tvx", left->Font)) / 2);

  std::vector<TRect> clips;
  for (int i = 0; i < Queue.Frames().Count(); ++i)
    if (Queue.Frames().GetFrame(i).PageNum == 2) clips.push_back(Queue.Frames().GetFrame(i).ClipRect);
  // One clip for each frame of page 2, in frame order: the frames of pages 1 and 3 must leave no
  // trace.
  ASSERT_EQ(canvas.ClipRects.size(), clips.size());
  for (size_t i = 0; i < clips.size(); ++i) ExpectRect(canvas.ClipRects[i], clips[i]);
}

TEST_F(PrintFooter, AFarmListTooWideIsShortenedThenMadeSmaller) {
  TPrintItem& item = AddDemoItem(Queue, {0.5f, 0.5f});
  item.GetBlock(0).TovrelFile = "North Block Farm.TVX";
  item.GetBlock(1).TovrelFile = "South Block Farm.pvl";
  const std::string full = "North Block Farm.TVX, South Block Farm.pvl";
  // The short form drops the file extensions, whatever their case, and the space after the comma.
  const std::string shortList = "North Block Farm,South Block Farm";
  Queue.Repaginate();
  TFont font8;
  {
    const TRecordingQtCanvas& canvas = Draw(1, 1);
    font8 = canvas.FindText("Printed by ")->Font;
    EXPECT_EQ(canvas.FindText("North")->Text, full);
  }
  const std::string leftText = Draw(1, 1).FindText("Printed by ")->Text;
  const int texts = Width(leftText, font8) + Width("Page 1 of 1", font8);
  TFont font6 = font8;
  font6.Size = 6;

  // Each page width leaves a gap halfway between two text widths, so one form just fails and the
  // next one fits. The first lies between the full and the short list at size 8, the second
  // between the short list at sizes 8 and 6. The third offers half of what size 6 needs, so the
  // list starts right after the left text, since centring would push it over that text.
  const struct { const char* name; int width; std::string text; int size; bool afterLeft; } kCases[] = {
      {"shortened", texts + (Width(full, font8) + Width(shortList, font8)) / 2, shortList, 8, false},
      {"six points", texts + (Width(shortList, font8) + Width(shortList, font6)) / 2, shortList, 6, false},
      {"no room", texts + Width(shortList, font6) / 2, shortList, 6, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Only the printer changes, without a new pagination: the frames and their farm names stay,
    // while the footer is laid out for the new width.
    TFakePrinter narrow(c.width, 6600, 600);
    SetPrinter(&narrow);
    const TRecordingQtCanvas& canvas = Draw(1, 1);
    const auto* farms = canvas.FindText("North");
    ASSERT_NE(farms, nullptr);
    EXPECT_EQ(farms->Text, c.text);
    EXPECT_EQ(farms->Font.Size, c.size);
    const int leftWidth = Width(leftText, font8);
    if (c.afterLeft)
      EXPECT_EQ(farms->X, leftWidth);
    else
      EXPECT_EQ(farms->X, leftWidth + (c.width - texts - Width(c.text, c.size == 8 ? font8 : font6)) / 2);
  }
  SetPrinter(&Printer);
}

TEST_F(PrintQueue, BuiltPagesArePagePictures) {
  AddDemoItem(Queue, {0.5f});
  AddDemoItem(Queue, {2.5f});
  Rebuild();
  // The first block ends at 1800 on page 1. The second is 9000 high, more than any page holds, and
  // begins on a fresh page, so it takes pages 2 and 3; begun in the 4717 left on page 1 it would
  // have ended on page 2.
  ASSERT_EQ(Queue.Pages().Count(), 3);
  // The picture covers the whole sheet, footer strip included, and not just the usable height.
  EXPECT_EQ(Queue.Pages().GetPage(0).Metafile().boundingRect(), QRect(0, 0, 4800, 6600));
  EXPECT_EQ(Queue.Pages().IndexOf(&Queue.Pages().GetPage(2)), 2);
  Queue.ClearEMFFiles();
  EXPECT_EQ(Queue.Pages().Count(), 0);
  // Clearing drops the blocks' pictures along with the pages, but the items themselves stay in the
  // queue.
  EXPECT_EQ(Queue.Items().GetItem(0).GetBlock(0).GetPicture(), nullptr);
}

}  // namespace

}  // namespace printing
