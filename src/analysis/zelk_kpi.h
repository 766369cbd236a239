#pragma once

#include <string>
#include <vector>

#include "analysis/calc_equation.h"
#include "analysis/link_list.h"
#include "analysis/zk_report_list.h"
#include "platform/canvas/bitmap.h"

// One ZELK KPI card: the indicator with its captions, format, units and colour, the cell of the card grid its top
// left corner stands in, and what the detail panel shows: the explanation lines ("What is it?"), the worked
// calculation, the outside links and the views that tell more. A missing indicator has no value: the card shows its
// captions only. The card owns everything it holds.
class TZelkKpi {
public:
  TCalcEquation Equation;
  std::vector<std::string> Desc;
  TLinkList Links;
  TZkReportList Reports;
  // The pattern of FormatPattern for the value: "0" a digit, "." the point, a "," anywhere groups thousands, other
  // characters copied.
  std::string Format = ",0";
  std::string Caption1;
  std::string Caption2;
  std::string SubCaption;
  float Value = 0;
  bool Missing = false;
  int Row = -1;  // data row and column of the card's top-left cell in the card grid
  int Col = -1;
  TColour Color = 0;  // of the value and its units
  std::string Units;

  // Caption1, and a blank and Caption2 when there is one.
  std::string Caption() const;
  // Empty when missing, else the value in Format.
  std::string AsString() const;
};
