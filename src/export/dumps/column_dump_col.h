#pragma once

#include <string>
#include <vector>

// One column of a column dump: its header (a column name, or the operand's caption for the caption column), one
// value text per row, the header split at "." for the text table, and its mark in the text chart. A value text that
// is not a number (" not found") counts as 0 wherever a number is needed.
class TColumnDumpCol {
public:
  std::vector<std::string>& GetRows() { return FRows; }
  const std::vector<std::string>& GetRows() const { return FRows; }
  const std::vector<std::string>& GetHeaderRows() const { return FHeaderRows; }
  const std::string& GetHeader() const { return FHeader; }
  void SetHeader(std::string AValue) { FHeader = std::move(AValue); }
  const std::string& GetUnits() const { return FUnits; }
  void SetUnits(std::string AValue) { FUnits = std::move(AValue); }
  int GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int AValue) { FMaxWidth = AValue; }
  char GetSymbol() const { return FSymbol; }
  void SetSymbol(char AValue) { FSymbol = AValue; }

  // HeaderRows becomes the header's "."-separated parts; MaxWidth the longest of them and of the value texts (in
  // characters, a UTF-8 sequence counting once).
  void SplitHeader();
  // The header with its first character lowered when it is a capital A to Z.
  std::string GetCamelCaseHeader() const;
  // The symbol, a blank and the header.
  std::string GetLegend() const;
  // Row AIndex's text as a number; 0 when it is not one or there is no such row.
  float GetValue(int AIndex) const;
  // The largest and smallest row value, 0 without rows.
  float GetMaxValue() const;
  float GetMinValue() const;

private:
  std::vector<std::string> FHeaderRows;
  std::vector<std::string> FRows;
  std::string FHeader;
  std::string FUnits;
  int FMaxWidth = 0;
  char FSymbol = '.';
};

// The width of a UTF-8 text in characters.
int TextWidth(const std::string& AText);
// The text padded with blanks on the right (PadRight) or the left (PadLeft) to AWidth characters; a longer text is
// not cut.
std::string PadRight(const std::string& AText, int AWidth);
std::string PadLeft(const std::string& AText, int AWidth);
// A text as a JSON string: escaped, in double quotes.
std::string Quoted(const std::string& AText);
