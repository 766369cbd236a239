// The texts of the crop and nitrogen editors' tables: header cells and spans, column widths with and without notes,
// data cells, note letters and footnotes, and the total rows; on the feed pages' Hill Farm with River Flats cut to
// 20 ha and the run and display July 2021 to June 2022.
#include "frames/properties/land_event_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/text/field_text.h"
#include "frames/properties/feeds/feed_scene.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

namespace {

// The tests call the table functions directly, with no window: each takes a row and column, an
// event or a list of events, and gives back text, spans or widths. The fixture strips the scene's
// first pastoral block to a known area, and each test then adds the crops or nitrogen it needs,
// with round dates and areas so that every expected text can be worked out by hand. Dates are
// passed as day numbers made by TDay. The start date in the footnotes is a separate argument, so a
// test must pass the same day as the run's start set in the fixture.
double TDay(int AYear, int AMonth, int ADayOfMonth) { return EncodeDate(AYear, AMonth, ADayOfMonth); }

class LandEventTablesTest : public ::testing::Test {
protected:
  LandEventTablesTest() : Block(*S.Plan().GetPastoralBlocks().GetBlock(0)) {
    // Only the start is set here, as a year and month code; the length of both ranges stays as the
    // scene made it. The run and the display must move together, because crop notes look at the
    // start date and nitrogen totals at the display.
    for (TMonthRange* range : {&S.Farm.GetCalendar().GetRun(), &S.Farm.GetCalendar().GetDisplay()})
      range->SetStart1Code(202107);
    Block.SetArea(20);
    Block.GetCrops().DeleteItem(0);
  }

  // The feed is always the scene's kale, whatever the test calls its crop, which is why the crop
  // named turnips reads "Kale" in its type cell.
  TCrop& AddCrop(double ADate1, double ADate2, float AArea) {
    TCrop& crop = *Block.GetCrops().AddCrop(S.Kale);
    crop.SetDate1(ADate1);
    crop.SetDate2(ADate2);
    crop.SetArea(AArea);
    return crop;
  }
  // Days and response are fixed at 61 and 10, so the tests vary only date, area and rate. AddItem
  // gives the list's base item type, hence the cast.
  TNitrogen& AddNitrogen(double ADate1, float AArea, float ARate) {
    auto& nitrogen = *static_cast<TNitrogen*>(Block.GetNitrogen().AddItem());
    nitrogen.SetDate1(ADate1);
    nitrogen.SetDays(61);
    nitrogen.SetArea(AArea);
    nitrogen.SetRate(ARate);
    nitrogen.SetResponse(10);
    return nitrogen;
  }

  // S must stay declared before Block: members are initialised in declaration order, and Block is
  // bound to an object inside S.
  TFeedScene S;
  TPastoralBlock& Block;
};

TEST_F(LandEventTablesTest, CropColumnsHaveTheirHeadersSpansAndWidths) {
  // The result is the last column's index, not a count: 11 means twelve columns, which the twelve
  // widths below must match.
  EXPECT_EQ(CropTableMaxCol(true), 11);
  EXPECT_EQ(CropTableMaxCol(false), 10);
  EXPECT_EQ(CropTableWidths(false), (std::vector<float>{1.5f, 0.7f, 1, 1, 0.7f, 1.5f, 0.7f, 0.7f, 0.7f, 1, 1}));
  EXPECT_EQ(CropTableWidths(true).size(), 12u);
  EXPECT_FLOAT_EQ(CropTableWidths(true).back(), 0.7f);
  // The last two numbers are the spans, and a 0 marks a cell covered by a neighbour. "Out of
  // Pasture" at column 2 spans three columns, so columns 3 and 4 of row 0 have 0 columns; "Name"
  // spans two rows, so the cell below it has 0 for both.
  const struct {
    int row, col;
    const char* text;
    int columns, rows;
  } kCases[] = {
      {0, 0, "Name", 1, 2},   {1, 0, "", 0, 0},        {0, 1, "Area", 1, 1},   {1, 1, "ha", 1, 1},
      {0, 2, "Out of Pasture", 3, 1}, {0, 3, "", 0, 1}, {0, 4, "", 0, 1},      {1, 2, "From", 1, 1},
      {1, 3, "To", 1, 1},     {1, 4, "Days", 1, 1},    {0, 5, "Crop", 2, 1},   {1, 5, "Type", 1, 1},
      {1, 6, "DM %", 1, 1},   {0, 7, "Utilised Yield", 3, 1}, {1, 7, "Per ha", 1, 1}, {1, 8, "Total", 1, 1},
      {1, 9, "Units", 1, 1},  {0, 10, "Total", 1, 1},  {1, 10, "Cost $", 1, 1}, {0, 11, "Notes", 1, 2},
      {1, 11, "", 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.col));
    const TTableHeader header = CropTableHeader(c.row, c.col, "$");
    EXPECT_EQ(header.Text, c.text);
    EXPECT_EQ(header.Columns, c.columns);
    EXPECT_EQ(header.Rows, c.rows);
  }
}

// One crop from the run's first day (no production cost), one followed by regrassing, one both, one neither.
TEST_F(LandEventTablesTest, CropRowsNotesAndTotal) {
  TCrop& first = AddCrop(TDay(2021, 7, 1), TDay(2021, 9, 30), 4);
  // Both end days count: 31 + 30 + 31 + 31 + 8 gives the 131 days expected below.
  TCrop& turnips = AddCrop(TDay(2021, 10, 1), TDay(2022, 2, 8), 5);
  turnips.SetRegrassing(true);
  TCrop& both = AddCrop(TDay(2021, 7, 1), TDay(2021, 8, 31), 2.5f);
  both.SetRegrassing(true);
  // From December to the end of May is 31 + 31 + 28 + 31 + 30 + 31, the 182 days expected below.
  TCrop& plain = AddCrop(TDay(2021, 12, 1), TDay(2022, 5, 31), 12);
  EXPECT_EQ(CropNoteLetters(first), "[a]");
  EXPECT_EQ(CropNoteLetters(turnips), "[b]");
  EXPECT_EQ(CropNoteLetters(both), "[a,b]");
  EXPECT_EQ(CropNoteLetters(plain), "");

  EXPECT_EQ(CropTableCell(turnips, 0), turnips.GetCaption());
  EXPECT_EQ(CropTableCell(turnips, 1), "5.0");
  EXPECT_EQ(CropTableCell(turnips, 2), "01 Oct 21");
  EXPECT_EQ(CropTableCell(turnips, 3), "08 Feb 22");
  EXPECT_EQ(CropTableCell(turnips, 4), "131");
  EXPECT_EQ(CropTableCell(turnips, 5), "Kale");
  EXPECT_EQ(CropTableCell(turnips, 6), "100");
  EXPECT_EQ(CropTableCell(turnips, 9), "tonnes DM");
  EXPECT_EQ(CropTableCell(turnips, 11), "[b]");
  EXPECT_EQ(CropTableCell(plain, 4), "182");
  // Areas read as the crop sheet's area field writes them: halves to even.
  for (const auto& [area, text] : std::vector<std::pair<float, const char*>>{{11.25f, "11.2"}, {11.35f, "11.4"},
                                                                            {0.05f, "0.1"}, {2.5f, "2.5"}}) {
    // 11.25 is held exactly, so it is a true tie and goes to the even 11.2. 11.35 and 0.05 as
    // floats lie slightly above the tie, so they go up to 11.4 and 0.1.
    plain.SetArea(area);
    EXPECT_EQ(CropTableCell(plain, 1), text) << area;
    EXPECT_EQ(CropTableCell(plain, 1), FormatFieldNumber(area, 1)) << area;
  }

  const std::vector<const TCrop*> crops{&first, &turnips, &both, &plain};
  // Three of the crops carry letters, but each footnote is given once, in letter order.
  EXPECT_EQ(CropTableNotes(crops, TDay(2021, 7, 1)),
            (std::vector<std::string>{"[a] No production cost for crops which begin on start date (01 Jul 21), or "
                                      "which follow an exactly similar crop.",
                                      "[b] Crop is followed by new pasture - regrassing cost applies."}));
  EXPECT_TRUE(CropTableNotes({&plain}, TDay(2021, 7, 1)).empty());
  // Only letters in use get a footnote: a crop with [b] alone yields one line, without [a].
  EXPECT_EQ(CropTableNotes({&turnips}, TDay(2021, 7, 1)).size(), 1u);

  double sum = 0;
  // The sum is kept in double and read from the crops as they now stand; the rounding loop left
  // the plain crop at 2.5 ha, not 12.
  for (const TCrop* crop : crops) sum += double{crop->GetProductionCostBest()} + crop->GetRegrassingCostBest();
  EXPECT_EQ(CropTableTotal(crops, 0), "Total");
  // A zero total is blank rather than "0", so the expected text has to follow the sum.
  EXPECT_EQ(CropTableTotal(crops, 10), sum == 0 ? "" : FormatPattern(sum, "0"));
  EXPECT_EQ(CropTableTotal(crops, 4), "");
}

TEST_F(LandEventTablesTest, NitrogenColumnsRowsAndTotal) {
  EXPECT_EQ(NitrogenTableMaxCol(true), 8);
  EXPECT_EQ(NitrogenTableMaxCol(false), 7);
  EXPECT_EQ(NitrogenTableWidths(false), (std::vector<float>{2, 1.5f, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(NitrogenTableWidths(true).size(), 9u);
  // The row 1 cells of the Area column and the row 0 cell above "kgN" are not in this table, so a
  // change to them would pass unnoticed.
  const struct {
    int row, col;
    const char* text;
    int columns, rows;
  } kHeaders[] = {
      {0, 0, "Name", 1, 2},  {0, 1, "Date", 1, 2},     {1, 1, "", 0, 0},      {0, 2, "Rate", 1, 1},
      {1, 2, "kgN/ha", 1, 1}, {0, 3, "Response", 2, 1}, {0, 4, "", 0, 1},      {1, 3, "kgDM/kgN", 1, 1},
      {1, 4, "days", 1, 1},  {0, 5, "Area", 1, 1},     {1, 6, "kgN", 1, 1},   {0, 7, "Cost", 1, 1},
      {1, 7, "$", 1, 1},     {0, 8, "Notes", 1, 2},
  };
  for (const auto& c : kHeaders) {
    SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.col));
    const TTableHeader header = NitrogenTableHeader(c.row, c.col, "$");
    EXPECT_EQ(header.Text, c.text);
    EXPECT_EQ(header.Columns, c.columns);
    EXPECT_EQ(header.Rows, c.rows);
  }

  // 5 ha at 40 kgN/ha inside the display; one from June 2021 reaches into it but is not totalled.
  TNitrogen& inside = AddNitrogen(TDay(2021, 9, 1), 5, 40);
  // June's 30 days and July's 31 make up the 61 days, so this application reaches the end of July
  // 2021, inside the display.
  TNitrogen& before = AddNitrogen(TDay(2021, 6, 1), 3, 30);
  EXPECT_EQ(NitrogenTableCell(inside, 0), inside.GetName());
  EXPECT_EQ(NitrogenTableCell(inside, 1), "01 Sep 21");
  EXPECT_EQ(NitrogenTableCell(inside, 2), "40");
  EXPECT_EQ(NitrogenTableCell(inside, 3), "10");
  EXPECT_EQ(NitrogenTableCell(inside, 4), "61");
  EXPECT_EQ(NitrogenTableCell(inside, 5), "5");
  // The amount is area times rate: 5 ha at 40 kgN/ha.
  EXPECT_EQ(NitrogenTableCell(inside, 6), "200");
  EXPECT_EQ(NitrogenTableCell(inside, 8), "");
  EXPECT_EQ(NitrogenTableCell(before, 8), "[a]");
  EXPECT_EQ(NitrogenTableNotes({&inside, &before}, TDay(2021, 7, 1)),
            (std::vector<std::string>{"[a] No cost for applications made before start date (01 Jul 21)"}));
  EXPECT_TRUE(NitrogenTableNotes({&inside}, TDay(2021, 7, 1)).empty());

  TNitrogenList& list = Block.GetNitrogen();
  const float amount = list.GetDisplayAmount();
  // Counting the June application too would add 3 x 30 and give 290.
  EXPECT_FLOAT_EQ(amount, 200);
  const struct {
    int col;
    const char* text;
  } kTotals[] = {{0, "Total (whole block)"}, {1, ""}, {2, "10"}, {5, "20"}, {6, "200"}};
  // The total row's rate is spread over the whole block: 200 kgN on 20 ha is 10, not the 40 of the
  // application. It only happens to equal the response of 10. The area is likewise the block's 20
  // ha, not the sum of the applications.
  for (const auto& c : kTotals) EXPECT_EQ(NitrogenTableTotal(20, amount, list.GetDisplayCost(), c.col), c.text);
  // With no area there is nothing to divide by, so the rate stays blank.
  EXPECT_EQ(NitrogenTableTotal(0, amount, 0, 2), "");
}

}  // namespace
