#pragma once

#include <cstdint>

// The report grid's vocabulary: one-byte enumerations whose values follow their declaration order from 0.

// Where a cell's text is placed (the painting of TReportCellDraw). The two centred blocks are as wide as the cell's
// WideStr, so numbers of one column line up on their first (caCenterLeft) or last (caCenterRight) digit.
enum TCellAlignment : uint8_t { caLeft, caCenterLeft, caCenter, caCenterRight, caRight, caHardLeft };

// The kind of a cell: free text, a choice from its items (typed or only through the button), a suggestion list, a
// tick box, a date from the month calendar or from the drawn calendar with its check box.
enum TCellStyle : uint8_t { csText, csList, csCombo, csCheckBox, csDate, csDate1, csList2 };

// Whether a cell is only shown, can be selected and edited, or selected only.
enum TCellState : uint8_t { csDisplay, csEditable, csSelectable };

// The bands of a report. Page header, title, subtitle, page footer and continued belong to the report; group header,
// column header, data and total to each group (the report's band of those types is a template that is never painted);
// footnote to both.
enum TBandType : uint8_t {
  btPageHeader,
  btTitle,
  btSubTitle,
  btGroupHeader,
  btColHeader,
  btData,
  btTotal,
  btPageFooter,
  btContinued,
  btFootNote
};
constexpr int kBandTypeCount = 10;

// True for the five types every group has a band of.
constexpr bool IsGroupBandType(TBandType AType) {
  return AType == btGroupHeader || AType == btColHeader || AType == btData || AType == btTotal || AType == btFootNote;
}

// How a report of several groups shows them on screen: the selected group alone (the host switches with its own
// buttons, or nothing switches), one tab per group, or all of them under each other in one scrolling area.
enum TReportPaging : uint8_t { rpButton, rpTab, rpScroll, rpNone };

// What Tab and Shift+Tab do while the report has the focus: move right/left, move down/up, nothing, or leave the
// report for the next control.
enum TTabAction : uint8_t { taRight, taDown, taNone, taBlur };

// Where a drawing pass of a report goes: its own paint surface, the printer, or a canvas handed in by the caller.
enum TPrintDestType : uint8_t { dtScreen, dtPrinter, dtExternal };
