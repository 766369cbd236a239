#pragma once

#include <string>

class TMating;
class TReportCell;
class TReportMatingList;

// The tables of the reproduction report, one report group each.
enum TReproTable { rtMating, rtBirth, rtWeaning, rtIndicators };

// The cells of the reproduction report's four tables (Mating, Birth, Weaning, Performance Indicators): three header
// rows, a row per mating and a total row each, the first two columns naming the row's mob and mating month. The
// species words of the headers and the total row come from the first row's mating, those of a data row from its own.
// The report frame gives each cell its standard look first (first-level header; second-level header in columns 0
// and 1 of the rows, data from column 2) and then hands it here. Every mating is read through its row (the row
// sets the mating's years-back marker). Nothing is filled while the list is empty.
class TReproCells {
public:
  explicit TReproCells(const TReportMatingList& AList) : FList(AList) {}

  static int ColCount(int ATable);
  static const char* Caption(int ATable);

  // The date formats of the plan: month, day and month, and bracketed day and month in a long-term plan, the same
  // with the year otherwise.
  void SetLongTerm(bool ALongTerm);
  const std::string& DateFormat1() const { return FDateFormat1; }
  const std::string& DateFormat2() const { return FDateFormat2; }
  const std::string& DateFormat3() const { return FDateFormat3; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;
  void SetRowSides(TReportCell& ACell, bool AFirst, bool ALast) const;
  void MatingDataCell(TReportCell& ACell, TMating& AMating) const;
  void BirthDataCell(TReportCell& ACell, TMating& AMating) const;
  void WeaningDataCell(TReportCell& ACell, TMating& AMating) const;
  void IndicatorDataCell(TReportCell& ACell, TMating& AMating) const;
  void MatingTotalCell(TReportCell& ACell) const;
  void BirthTotalCell(TReportCell& ACell) const;
  void WeaningTotalCell(TReportCell& ACell) const;
  void IndicatorTotalCell(TReportCell& ACell, TMating& AFirst) const;
  void SetDate(TReportCell& ACell, double ADate, const std::string& AFormat) const;

  const TReportMatingList& FList;
  std::string FDateFormat1 = "dd mmm yy";
  std::string FDateFormat2 = "mmm yy";
  std::string FDateFormat3 = "[dd mmm yy]";
};
