// The tax values pages on the financial report fixture's farm: the table of one year with its captions and the
// cells an edit writes, the list's new years, the footnote with its link, a locked page.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "reports/finance/tax/frame_tax_year.h"
#include "reports/finance/tax/frame_tax_years.h"
#include "reports/finance/tax/tax_year_table.h"
#include "reports/stock/report_scene.h"
#include "support/fake_message_prompt.h"
#include "support/fake_shell_opener.h"
#include "support/finance_report_farm.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace tax_year_pages_test {

// Gives the tests a farm whose list of tax years starts empty, so that counts, positions and the
// name of the next year depend only on what a test adds.
class TaxYearPagesTest : public ::testing::Test {
protected:
  TaxYearPagesTest() {
    F.Set().SetCurrent(F.Hill);
    Years().ClearWithoutUndo();
  }
  TTaxYearList& Years() const { return F.Hill->GetTaxYears(); }
  // AddItem returns the list's general item type, hence the cast. The name is set afterwards, and
  // the year's number follows from the digits in it.
  TTaxYear& AddNamed(const std::string& AName) const {
    auto& year = *static_cast<TTaxYear*>(Years().AddItem());
    year.SetName(AName);
    return year;
  }

  TFinanceReportFarm F;
  TReportScene FScene;
};

// Checks the layout of the table through its caption and cell functions, without going through the
// grid.
TEST_F(TaxYearPagesTest, TheTableOfAYear) {
  TTaxYear& year = *Years().Add2017Year();
  TFrameTaxYear frame;
  frame.SetSelObject(&year);
  EXPECT_EQ(frame.edtName->GetText(), "2017");
  // The maximum row is an index, so 14 means the 15 rows counted on the next line.
  EXPECT_EQ(frame.GetMaxRow(), 14);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 15);
  // Columns 0 and 2 hold captions, columns 1 and 3 the values beside them. Rows 0 and 8 are
  // headings, which puts four groups on the page: sheep and beef above, red deer and wapiti below.
  // A value column has an empty caption, as the last entry shows.
  const struct {
    int col, row;
    const char* caption;
  } kCaptions[] = {{0, 0, "Sheep ($/head)"},     {0, 1, "Ewe Hoggets"},     {0, 7, "Breeding Rams"},
                   {2, 0, "Beef ($/head)"},      {2, 1, "R1Yr Heifers"},    {2, 7, "Breeding Bulls"},
                   {0, 8, "Red Deer ($/head)"},  {2, 8, "Wapiti / XBred ($/head)"}, {0, 14, "Breeding Stags"},
                   {2, 11, "MA Hinds"},          {1, 3, ""}};
  for (const auto& c : kCaptions) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(tax_year_table::Caption(c.col, c.row, "$"), c.caption);
  }
  TReportCell cell(nullptr);
  // Resets the shared cell before each request, so that the span or bold type of a heading does
  // not carry over to a value cell.
  const auto get = [&](int ACol, int ARow) -> TReportCell& {
    cell.Reset();
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    tax_year_table::DataCell(cell, &year, 14, false, "$", nullptr);
    return cell;
  };
  // A heading covers its caption column and the value column next to it; an ordinary value cell
  // spans one column.
  EXPECT_EQ(get(0, 0).ColSpan(), 2);
  EXPECT_TRUE(get(0, 0).Bold());
  EXPECT_EQ(get(2, 8).ColSpan(), 2);
  EXPECT_EQ(get(1, 1).ColSpan(), 1);
  year.GetSheep().SetByIndex(0, 0);
  EXPECT_EQ(get(1, 1).Text(), "");  // 0 shows a blank cell
  // Index 2 of the upper groups is table row 3, because row 0 is the heading and row 1 holds index
  // 0.
  year.GetBeef().SetByIndex(2, 1234);
  EXPECT_EQ(get(3, 3).Text(), "1,234");

  const QImage image = GrabWidget(frame, 1200, 900, "tax_year_2017");
  EXPECT_FALSE(image.isNull());
}

// Calls the edit handler with grid positions and reads the result from the model, which pins down
// the mapping from cell to group and index.
TEST_F(TaxYearPagesTest, AnEditWritesItsCellsValue) {
  TTaxYear& year = *Years().Add2017Year();
  TFrameTaxYear frame;
  frame.SetSelObject(&year);
  // Has to exist before the faulty edit, so that the message is recorded here.
  TFakeMessagePrompt prompt;
  // Upper groups use row - 1 and lower groups row - 9: column 3, row 3 is beef index 2; column 1,
  // row 11 is red deer index 2; column 3, row 14 is wapiti index 5. Negative amounts and thousands
  // separators are accepted.
  frame.DataAfterEdit(3, 3, "180");
  EXPECT_FLOAT_EQ(year.GetBeef().GetByIndex(2), 180);
  frame.DataAfterEdit(1, 11, "95");
  EXPECT_FLOAT_EQ(year.GetRedDeer().GetByIndex(2), 95);
  frame.DataAfterEdit(3, 14, "-5");
  EXPECT_FLOAT_EQ(year.GetWapiti().GetByIndex(5), -5);
  frame.DataAfterEdit(1, 1, "1,250");
  EXPECT_FLOAT_EQ(year.GetSheep().GetByIndex(0), 1250);

  // A slip of the keyboard is reported and stores nothing; a caption cell's edit stores nothing.
  frame.DataAfterEdit(3, 3, "abc");
  EXPECT_FLOAT_EQ(year.GetBeef().GetByIndex(2), 180);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "'abc' is not a valid number.");
  // Column 0 holds captions and row 8 is a heading, so neither position has a value behind it. The
  // distinctive 77 is then looked for in every slot of the four groups, which would reveal a write
  // to a wrong index.
  frame.DataAfterEdit(0, 3, "77");
  frame.DataAfterEdit(1, 8, "77");
  for (TTaxValueGroup* group : {&year.GetSheep(), &year.GetBeef(), &year.GetRedDeer(), &year.GetWapiti()})
    for (int i = 0; i < TTaxValueGroup::kValues; ++i) EXPECT_NE(group->GetByIndex(i), 77);

  // Renaming to text without digits keeps the year, its number 0.
  frame.edtName->SetText("Old values");
  frame.edtNameValidate();
  EXPECT_EQ(year.GetName(), "Old values");
  EXPECT_EQ(year.GetYear(), 0);
  EXPECT_EQ(Years().GetCount(), 1);
}

// An empty list takes the year from the clock; otherwise the new name is the highest year number
// plus one.
TEST_F(TaxYearPagesTest, NewYearsAreNamedAfterTheMostRecent) {
  {
  // This frame lives in a block of its own, so it is gone before the cases below clear the list it
  // shows.
  TFrameTaxYears frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Tax Values");
  EXPECT_EQ(frame.Title().GetHelpPage(), "taxvalues");
  EXPECT_EQ(frame.Title().UID, 368);
  frame.SetSelObject(F.Hill);
  EXPECT_EQ(frame.GetShownList(), &Years());

  // The clock must be set before AddItem, since the first year's name is read from it.
  F.Clock.Set(EncodeDate(2025, 5, 1) + 0.5);
  frame.AddItem(nullptr);
  ASSERT_EQ(Years().GetCount(), 1);
  EXPECT_EQ(Years().GetYear(0)->GetName(), "2025");
  EXPECT_EQ(frame.GetSubObject(), Years().GetYear(0));
  }

  // 2017 and 2019 give 2020 in either order, so the highest number counts and not the last
  // position. A name without digits has number 0, which makes the next year "1".
  const struct {
    const char* name;
    std::vector<std::string> years;
    std::string added;
  } kCases[] = {{"after 2017 and 2019", {"2017", "2019"}, "2020"},
                {"in any order", {"2019", "2017"}, "2020"},
                {"a lone year without digits", {"Ewes"}, "1"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Years left by the previous case would otherwise raise the highest number.
    Years().ClearWithoutUndo();
    for (const std::string& name : c.years) AddNamed(name);
    TFrameTaxYears page;
    page.SetSelObject(F.Hill);
    page.AddItem(nullptr);
    EXPECT_EQ(Years().GetYear(Years().GetCount() - 1)->GetName(), c.added);
  }
}

TEST_F(TaxYearPagesTest, TheFootNoteNamesItsSourceAndOpensIt) {
  TTaxYear& year = *Years().Add2017Year();
  TFrameTaxYear frame;
  frame.SetSelObject(&year);
  TFakeShellOpener opener;
  const std::string address = TFrameTaxYear::SourceAddress();
  EXPECT_EQ(address, GetPersist().GetAsString("HelpTAXVALURL"));
  frame.FootNoteClick();
  EXPECT_EQ(opener.Opened, std::vector<std::string>{address});

  // An address that is no web address is shown but never opened.
  GetPersist().SetAsString("HelpTAXVALURL", "file:///etc/passwd");
  frame.FootNoteClick();
  EXPECT_EQ(opener.Opened.size(), 1u);
  // The setting is shared beyond this test, so the original address is put back. The checks above
  // are expectations, which do not leave the test early, so this line is reached even when one
  // fails.
  GetPersist().SetAsString("HelpTAXVALURL", address);

  const QImage image = GrabWidget(frame, 1200, 900, "tax_year_footnote");
  const QRect foot = CellInGrab(frame, btFootNote, 0, 0);
  // Where the letters fall depends on the font, so the whole cell is searched for at least one
  // pixel of each exact colour. QRect's right and bottom lie inside the rectangle, so these loops
  // leave out its last column and row.
  bool grey = false, blue = false;
  for (int x = foot.left(); x < foot.right(); ++x)
    for (int y = foot.top(); y < foot.bottom(); ++y) {
      const QColor pixel = PixelAt(image, x, y);
      grey = grey || pixel == QColor(96, 96, 96);
      blue = blue || pixel == QColor(0, 0, 255);
    }
  EXPECT_TRUE(grey);
  EXPECT_TRUE(blue);
}

// The lock is tested at three places: the name field is read-only, the cell is not editable, and
// an edit that reaches the handler anyway leaves the value as it was.
TEST_F(TaxYearPagesTest, ALockedPageEditsNothing) {
  TTaxYear& year = *Years().Add2017Year();
  TFrameTaxYear frame;
  // Set before the year is selected, so that the page is filled in its locked state.
  frame.SetLocked(true);
  frame.SetSelObject(&year);
  EXPECT_TRUE(frame.edtName->GetReadOnly());
  TReportCell cell(nullptr);
  cell.SetCol(1);
  cell.SetRow(1);
  tax_year_table::DataCell(cell, &year, 14, true, "$", nullptr);
  EXPECT_NE(cell.State(), csEditable);
  const float before = year.GetBeef().GetByIndex(2);
  frame.DataAfterEdit(3, 3, "180");
  EXPECT_FLOAT_EQ(year.GetBeef().GetByIndex(2), before);
}

}  // namespace tax_year_pages_test
