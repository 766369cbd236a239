// The cell description without painting: values, derived texts, buttons and the border.
#include "controls/grid/report_cell.h"

#include <gtest/gtest.h>

#include "platform/canvas/system_colors.h"
#include "support/fake_message_prompt.h"

namespace {

// A cell with a value written through one of its setters, read back as text.
struct TNumberCase {
  const char* name;
  // Zero or more is a fixed number of decimals; a negative count asks for that many digits. From
  // one up, the digits before the point use the count first: at -3, 123.456 gives "123" and
  // 1.23456 gives "1.23".
  int decimals;
  bool blankZero;
  double value;
  const char* want;
};

// Empty text is a valid state: the typed getters fall back to 0, false or "" and no message comes
// up. The prompt is not handed to the cell but catches what is shown while it is alive, so it has
// to exist before the getters run.
TEST(ReportCell, ResetCellReadsEmptyWithoutAMessage) {
  TFakeMessagePrompt prompt;
  TReportCell cell(nullptr);
  EXPECT_EQ(cell.Text(), "");
  EXPECT_EQ(cell.AsFloat(), 0);
  EXPECT_FALSE(cell.AsBoolean());
  EXPECT_EQ(cell.AsInteger(), 0);
  EXPECT_EQ(cell.MultiLineText(), "");
  EXPECT_EQ(cell.HTMLColor(), "#FFFFFF");
  EXPECT_FALSE(cell.HasButton());
  EXPECT_TRUE(prompt.Shown().empty());
  // The defaults callbacks start from.
  EXPECT_EQ(cell.Alignment(), caCenter);
  EXPECT_EQ(cell.Color(), clWhite);
  EXPECT_EQ(cell.TextColor(), clBlack);
  EXPECT_EQ(cell.RangeColor(), clRed);
  EXPECT_EQ(cell.Size(), 8);
  EXPECT_EQ(cell.WideStr(), "123456");
  EXPECT_EQ(cell.ColWidth(), 1.0);
  EXPECT_EQ(cell.ColSpan(), 1);
  EXPECT_EQ(cell.RowSpan(), 1);
  EXPECT_TRUE(cell.ShrinkText());
  EXPECT_TRUE(cell.Opaque());
  EXPECT_TRUE(cell.Highlight());
  EXPECT_TRUE(cell.ButtonEnabled());
  EXPECT_TRUE(cell.Preview());
  EXPECT_EQ(cell.State(), csDisplay);
  EXPECT_EQ(cell.Style(), csText);
  EXPECT_EQ(cell.RangeMax(), 1.0E38);
  EXPECT_EQ(cell.RangeMin(), -1.0E38);
}

// Halves round away from zero and thousands get a comma. Rounding can add a digit in front, and
// the decimals have to allow for it: 9.9951 at -3 becomes "10.0" with three digits, not "10.00".
TEST(ReportCell, NumbersAreWrittenByDecimalsAndDigitCounts) {
  const TNumberCase kCases[] = {
      {"one decimal", 1, false, 1234.56, "1,234.6"},
      {"no decimals", 0, false, 1234.56, "1,235"},
      {"half up", 0, false, 2.5, "3"},
      {"half away from zero", 0, false, -2.5, "-3"},
      {"blank zero", 0, true, 0, ""},
      {"blank negative zero", 0, true, -0.0, ""},
      {"tiny to zero", 0, false, 0.0001, "0"},
      {"zero with a digit count", -2, false, 0, "0"},
      {"two digits of a small value", -2, false, 0.0456, "0.05"},
      {"two digits rounding up to ten", -2, false, 9.97, "10"},
      {"two digits rounding up to a hundred", -2, false, 99.6, "100"},
      {"three digits below one", -3, false, 0.012345, "0.012"},
      {"three digits rounding up to ten", -3, false, 9.9951, "10.0"},
      {"three digits of a negative half", -3, false, -0.5, "-0.50"},
      {"four digits of a large value", -4, false, 12345.678, "12,346"},
      {"three digits of a hundred and more", -3, false, 123.456, "123"},
      {"three digits of one and more", -3, false, 1.23456, "1.23"},
  };
  TReportCell cell(nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // One cell serves all cases, so it drops the previous text and settings here; decimals and
    // blank-zero go in before the value they apply to.
    cell.Reset();
    cell.SetDecimals(c.decimals);
    cell.SetBlankZero(c.blankZero);
    cell.SetAsFloat(c.value);
    EXPECT_EQ(cell.Text(), c.want);
  }
}

// Whole numbers ignore the decimals setting and get no thousands comma: 1234 at two decimals stays
// "1234". The blank-zero rule holds for them as it does for floats.
TEST(ReportCell, IntegersAndFormatsAndRange) {
  TReportCell cell(nullptr);
  cell.SetDecimals(2);
  cell.SetAsInteger(1234);
  EXPECT_EQ(cell.Text(), "1234");
  cell.SetBlankZero(true);
  cell.SetAsInteger(0);
  EXPECT_EQ(cell.Text(), "");

  cell.Reset();
  cell.SetFormat("0.000");
  cell.SetAsFloat(2);
  EXPECT_EQ(cell.Text(), "2.000");

  // The range test runs whatever the text, also when the text was blanked.
  cell.Reset();
  cell.SetRangeMin(1);
  cell.SetBlankZero(true);
  cell.SetAsFloat(0);
  EXPECT_EQ(cell.Text(), "");
  EXPECT_TRUE(cell.RangeErr());
  cell.SetAsFloat(5);
  EXPECT_FALSE(cell.RangeErr());
  // The lower limit is still 1, so 5 fails against the upper limit of 4 alone. It goes in through
  // the integer setter to show that this runs the range test too.
  cell.SetRangeMax(4);
  cell.SetAsInteger(5);
  EXPECT_TRUE(cell.RangeErr());
  cell.Reset();
  EXPECT_FALSE(cell.RangeErr());
}

// Reading trims blanks, tabs and line ends and drops commas wherever they stand: " -1,2,3.5 "
// becomes -123.5. Text that is still no number gives 0 and one message, which quotes the text
// untrimmed.
TEST(ReportCell, NumbersAreReadWithoutLocaleAndBadTextIsReported) {
  const struct {
    const char* text;
    bool isDate;
    double want;
    const char* message;
  } kCases[] = {
      {"1,234,567", false, 1234567, nullptr},
      {" 12 ", false, 12, nullptr},
      {" -1,2,3.5 ", false, -123.5, nullptr},
      {"\t7\r\n", false, 7, nullptr},
      {"", false, 0, nullptr},
      {"abc", false, 0, "'abc' is not a valid number."},
      {" x1 ", false, 0, "' x1 ' is not a valid number."},
      {"abc", true, 0, "'abc' is not a valid date."},
  };
  TReportCell cell(nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // A new prompt for each case, so that the count of one below covers this read alone.
    TFakeMessagePrompt prompt;
    cell.SetText(c.text);
    // Has to follow SetText, which clears the date flag; the other way round "abc" would be
    // reported as a bad number.
    cell.SetIsDate(c.isDate);
    EXPECT_EQ(cell.AsFloat(), c.want);
    if (c.message) {
      ASSERT_EQ(prompt.Shown().size(), 1u);
      EXPECT_EQ(prompt.Shown()[0].Text, c.message);
      EXPECT_EQ(prompt.Shown()[0].Kind, TPromptKind::Information);
      EXPECT_EQ(cell.StoredText(), c.text);  // left as it was
    } else {
      EXPECT_TRUE(prompt.Shown().empty());
    }
  }
}

// The text passes through a 32-bit float before it is rounded: 16777217 is 2^24 + 1, which a float
// cannot hold, so it reads as 16777216. Values beyond the int range stop at its ends instead of
// wrapping.
TEST(ReportCell, IntegersReadThroughSinglePrecisionHalvesAwayFromZero) {
  const struct {
    const char* text;
    int want;
  } kCases[] = {{"2.5", 3}, {"-2.5", -3}, {"16777217", 16777216}, {"2.4", 2}, {"-0.4", 0}, {"1,000", 1000},
                 {"1e300", 2147483647}, {"-1e300", -2147483647 - 1}};
  TReportCell cell(nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    cell.SetText(c.text);
    EXPECT_EQ(cell.AsInteger(), c.want);
  }
}

// The comparison ignores case but does not trim, so " 0" is true while "0" is false; blanks alone
// still count as empty and read false. A word such as "no" is simply some other text and reads
// true.
TEST(ReportCell, BooleansAreFalseOnlyForFalseFAndZero) {
  const struct {
    const char* text;
    bool want;
  } kCases[] = {{"TRUE", true}, {"yes", true},   {"1", true}, {"-1", true}, {" 0", true}, {"no", true},
                {"False", false}, {"F", false}, {"f", false}, {"0", false}, {"   ", false}, {"", false}};
  TReportCell cell(nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    cell.SetText(c.text);
    EXPECT_EQ(cell.AsBoolean(), c.want);
  }
  cell.SetAsBoolean(true);
  EXPECT_EQ(cell.Text(), "TRUE");
  // False is written as empty text, which reads back as false because an empty cell does.
  cell.SetAsBoolean(false);
  EXPECT_EQ(cell.Text(), "");
}

// Dates count days from 30 Dec 1899, with the time as the fraction. The clamp acts before the
// number is stored: 45000.5 lies below the minimum of 45001, so 45001 is kept, which is 16 Mar
// 2023.
TEST(ReportCell, DatesAreClampedStoredAsDayNumbersAndShownAsDates) {
  TReportCell cell(nullptr);
  cell.SetMinDate(45001);
  cell.SetAsDate(45000.5);
  EXPECT_EQ(cell.StoredText(), "45001.0000");
  EXPECT_EQ(cell.Text(), "16 Mar 2023");
  EXPECT_TRUE(cell.IsDate());
  EXPECT_EQ(cell.AsDate(), 45001);

  cell.SetMaxDate(45002);
  cell.SetAsDate(45100);
  EXPECT_EQ(cell.AsDate(), 45002);
  // The format changes after the write and Text follows, so the shown date is made from the stored
  // number on reading.
  cell.SetFormat("dd/mm/yy");
  EXPECT_EQ(cell.Text(), "17/03/23");

  cell.Reset();  // the date range carries over to the next cell
  EXPECT_EQ(cell.MinDate(), 45001);
  EXPECT_EQ(cell.MaxDate(), 45002);
  // A limit of 0 means no limit; taken as a real maximum it would pull 12.25 down to 0.
  cell.SetMinDate(0);
  cell.SetMaxDate(0);
  cell.SetAsDate(12.25);  // no clamp at all
  EXPECT_EQ(cell.AsDate(), 12.25);

  // A cleared date check box shows no date but keeps it.
  cell.SetDateCaption("Done");
  EXPECT_EQ(cell.Text(), "");
  EXPECT_EQ(cell.AsDate(), 12.25);
  // The tick brings the kept date back: 12 days after 30 Dec 1899 is 11 Jan 1900, and the quarter
  // of a day is not shown.
  cell.SetDateChecked(true);
  EXPECT_EQ(cell.Text(), "11 Jan 1900");

  // Writing text clears the date flag.
  cell.SetText("x");
  EXPECT_FALSE(cell.IsDate());
}

// Reset splits the properties in two: those that outlive it are checked first, those that fall
// back to a default after them. Values are moved off their defaults beforehand, so that a property
// handled in the wrong way shows up.
TEST(ReportCell, ResetKeepsAddressAndWhatTheGridCarries) {
  TReportCell cell(nullptr);
  cell.SetBandType(btTotal);
  cell.SetCol(3);
  cell.SetRow(4);
  cell.SetGroup(2);
  cell.SetItemIndex(5);
  cell.SetMinDate(10);
  cell.SetMaxDate(20);
  cell.SetTag(7);
  cell.SetFocused(true);
  cell.SetEditorVisible(true);
  cell.SetPageNum(2);
  cell.SetPageTot(9);
  // Everything else changed from its default.
  cell.SetText("a");
  cell.SetFormat("0.0");
  cell.SetPrefix("$");
  cell.SetSuffix("kg");
  cell.SetPrompt("p");
  cell.SetHTMLID("id");
  cell.SetDateCaption("c");
  cell.SetDateChecked(true);
  cell.Items().push_back("item");
  cell.SetSelected(true);
  cell.SetPreview(false);
  cell.SetColor(clRed);
  cell.SetState(csEditable);
  // Comes after SetState, which sets the button flag itself from the state.
  cell.SetButtonEnabled(false);
  cell.Frame().Show("LTRBX");
  // Comes after SetText, which would clear the date flag again. The minimum of 10 raises the 3 to
  // 10.
  cell.SetAsDate(3);

  cell.Reset();
  EXPECT_EQ(cell.BandType(), btTotal);
  EXPECT_EQ(cell.Col(), 3);
  EXPECT_EQ(cell.Row(), 4);
  EXPECT_EQ(cell.Group(), 2);
  EXPECT_EQ(cell.ItemIndex(), 5);
  EXPECT_EQ(cell.MinDate(), 10);
  EXPECT_EQ(cell.MaxDate(), 20);
  EXPECT_EQ(cell.Tag(), 7);
  EXPECT_TRUE(cell.Focused());
  EXPECT_TRUE(cell.EditorVisible());
  EXPECT_EQ(cell.PageNum(), 2);
  EXPECT_EQ(cell.PageTot(), 9);

  EXPECT_EQ(cell.StoredText(), "");
  EXPECT_FALSE(cell.IsDate());
  EXPECT_EQ(cell.Format(), "");
  EXPECT_EQ(cell.Prefix(), "");
  EXPECT_EQ(cell.Suffix(), "");
  EXPECT_EQ(cell.Prompt(), "");
  EXPECT_EQ(cell.HTMLID(), "");
  EXPECT_EQ(cell.DateCaption(), "");
  EXPECT_FALSE(cell.DateChecked());
  EXPECT_TRUE(cell.Items().empty());
  EXPECT_FALSE(cell.Selected());
  EXPECT_TRUE(cell.Preview());
  EXPECT_EQ(cell.Color(), clWhite);
  EXPECT_EQ(cell.State(), csDisplay);
  // A reset cell is a display cell with its button enabled, a pair that SetState(csDisplay) does
  // not give.
  EXPECT_TRUE(cell.ButtonEnabled());
  EXPECT_EQ(cell.Frame().Left().Color(), clSilver);
  EXPECT_FALSE(cell.Frame().BottomRight().Visible());
}

// SetState overwrites the button flag, so a caller who wants another combination has to set the
// flag afterwards.
TEST(ReportCell, SetStateEnablesTheButtonOnlyForEditableCells) {
  TReportCell cell(nullptr);
  for (TCellState state : {csEditable, csSelectable, csDisplay}) {
    cell.SetState(state);
    EXPECT_EQ(cell.ButtonEnabled(), state == csEditable);
  }
}

// Without text of its own the cell joins its items with a blank and trims the ends. The double
// blank in "a,b  c d" is the joining one plus the one that " c" brings along.
TEST(ReportCell, DerivedTexts) {
  TReportCell cell(nullptr);
  cell.Items() = {"a,b", " c", "d "};
  EXPECT_EQ(cell.MultiLineText(), "a,b  c d");
  EXPECT_EQ(cell.CommaFreeText(), "ab  c d");
  // In these styles the joined text is empty although the cell still holds its three items.
  for (TCellStyle style : {csList, csCombo, csList2}) {
    cell.SetStyle(style);
    EXPECT_EQ(cell.MultiLineText(), "");
  }
  cell.SetStyle(csText);
  cell.SetText("\t1,234\n");
  EXPECT_EQ(cell.MultiLineText(), "1,234");
  EXPECT_EQ(cell.CommaFreeText(), "1234");

  const struct {
    // Colours keep red in the lowest byte and blue in the highest, the reverse of HTML: 0x0080FF
    // has red FF, green 80 and blue 00. System colours are turned into real RGB values first.
    TColour color;
    const char* want;
  } kColours[] = {{0x0080FF, "#FF8000"}, {clWhite, "#FFFFFF"}, {clBlack, "#000000"}, {clBtnFace, "#F0F0F0"},
                  {clHighlight, "#0078D7"}};
  for (const auto& c : kColours) {
    SCOPED_TRACE(c.want);
    cell.SetColor(c.color);
    EXPECT_EQ(cell.HTMLColor(), c.want);
  }
}

// A button needs a reason, either a list or date style or one of the two flags, and nothing that
// suppresses it. Preview off or a hidden button beats every reason; a hidden control gives way
// once the cell is selected.
TEST(ReportCell, HasButtonTable) {
  struct TButtonCase {
    const char* name;
    TCellStyle style;
    bool ellipsis, dropDown, preview, hideButton, hideControl, selected;
    bool want;
  };
  const TButtonCase kCases[] = {
      {"plain text", csText, false, false, true, false, false, false, false},
      {"tick box", csCheckBox, false, false, true, false, false, false, false},
      {"list", csList, false, false, true, false, false, false, true},
      {"combo", csCombo, false, false, true, false, false, false, true},
      {"date", csDate, false, false, true, false, false, false, true},
      {"drawn date", csDate1, false, false, true, false, false, false, true},
      {"button-only list", csList2, false, false, true, false, false, false, true},
      {"ellipsis", csText, true, false, true, false, false, false, true},
      {"drop-down", csText, false, true, true, false, false, false, true},
      {"tick box with drop-down", csCheckBox, false, true, true, false, false, false, true},
      {"printed", csList, true, true, false, false, false, false, false},
      {"hidden button", csList, true, false, true, true, false, false, false},
      {"hidden control, not selected", csList, false, false, true, false, true, false, false},
      {"hidden control, selected", csList, false, false, true, false, true, true, true},
  };
  TReportCell cell(nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    cell.Reset();
    cell.SetStyle(c.style);
    cell.SetEllipsis(c.ellipsis);
    cell.SetDropDown(c.dropDown);
    cell.SetPreview(c.preview);
    cell.SetHideButton(c.hideButton);
    cell.SetHideControl(c.hideControl);
    cell.SetSelected(c.selected);
    EXPECT_EQ(cell.HasButton(), c.want);
  }
}

// The five sides as "code colour visible width", for comparing whole borders.
std::string Sides(const TCellFrame& AFrame) {
  // Each side ends in a blank, the last one too, so the expected strings need their trailing
  // blank.
  std::string out;
  // Five is the exact number of sides: index 5 gives null, which the loop would dereference.
  for (int i = 0; i < 5; ++i) {
    const TFrameSide& side = *AFrame.GetByIndex(i);
    out += side.Code();
    out += side.Color() == clBlack ? 'k' : side.Color() == clSilver ? 's' : '?';
    out += side.Visible() ? '+' : '-';
    out += std::to_string(side.Width());
    out += ' ';
  }
  return out;
}

// Show and Hide rewrite the whole border instead of adding to it: Show("B") also hides L, T and R,
// and Hide("X") shows the other four in black. SetVisible leaves the fifth side hidden, whereas
// SetWidth and SetColor change all five.
TEST(CellFrame, ShowHideAndResetSetTheSides) {
  const struct {
    const char* name;
    void (*apply)(TCellFrame&);
    const char* want;
  } kCases[] = {
      {"reset", [](TCellFrame&) {}, "Ls+1 Ts+1 Rs+1 Bs+1 Xs-1 "},
      {"show LTRB", [](TCellFrame& f) { f.Show("LTRB"); }, "Lk+1 Tk+1 Rk+1 Bk+1 Xs-1 "},
      {"show B", [](TCellFrame& f) { f.Show("B"); }, "Ls-1 Ts-1 Rs-1 Bk+1 Xs-1 "},
      {"hide X", [](TCellFrame& f) { f.Hide("X"); }, "Lk+1 Tk+1 Rk+1 Bk+1 Xs-1 "},
      {"show all four", [](TCellFrame& f) { f.Show(); }, "Lk+1 Tk+1 Rk+1 Bk+1 Xs-1 "},
      {"hide all four", [](TCellFrame& f) { f.Hide(); }, "Ls-1 Ts-1 Rs-1 Bs-1 Xs-1 "},
      {"show B then visible", [](TCellFrame& f) { f.Show("B"); f.SetVisible(true); }, "Ls+1 Ts+1 Rs+1 Bk+1 Xs-1 "},
      {"show X then reset", [](TCellFrame& f) { f.Show("X"); f.Reset(); }, "Ls+1 Ts+1 Rs+1 Bs+1 Xs-1 "},
      {"shadow right", [](TCellFrame& f) { f.Right().Shadow(); }, "Ls+1 Ts+1 Rk+2 Bs+1 Xs-1 "},
      {"shadow then pencil", [](TCellFrame& f) { f.Right().Shadow(); f.Right().Pencil(); },
       "Ls+1 Ts+1 Rs+1 Bs+1 Xs-1 "},
      {"width and colour of all five", [](TCellFrame& f) { f.SetWidth(3); f.SetColor(clBlack); },
       "Lk+3 Tk+3 Rk+3 Bk+3 Xk-3 "},
      {"hide keeps colour and width", [](TCellFrame& f) { f.Top().Shadow(); f.Top().Hide(); },
       "Ls+1 Tk-2 Rs+1 Bs+1 Xs-1 "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCellFrame frame(nullptr);
    c.apply(frame);
    EXPECT_EQ(Sides(frame), c.want);
  }
}

// Comparing addresses proves that an index gives the frame's own side and not a copy. Outside 0 to
// 4 the result is null.
TEST(CellFrame, GetByIndexWalksTheSidesInOrder) {
  TCellFrame frame(nullptr);
  EXPECT_EQ(frame.GetByIndex(0), &frame.Left());
  EXPECT_EQ(frame.GetByIndex(1), &frame.Top());
  EXPECT_EQ(frame.GetByIndex(2), &frame.Right());
  EXPECT_EQ(frame.GetByIndex(3), &frame.Bottom());
  EXPECT_EQ(frame.GetByIndex(4), &frame.BottomRight());
  EXPECT_EQ(frame.GetByIndex(5), nullptr);
  EXPECT_EQ(frame.GetByIndex(-1), nullptr);
}

}  // namespace
