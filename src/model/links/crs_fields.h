#pragma once

#include <string>
#include <string_view>
#include <vector>

// One Cashmanager RURAL transaction line, split into its fields (plain texts, all empty at creation). The current
// form of a stored line starts with "*" and holds the export's two range dates, then UID, Date, EventType, Species,
// StockClass, Value, NumberAsString, Weight, Enterprise, OtherCode, OtherName and Note; the older form holds the same
// without the range dates and the species. A field whose item the line lacks stays empty.
class TCRSFields {
public:
  std::string UID;
  std::string Date;
  std::string EventType;
  std::string Species;
  std::string StockClass;
  std::string Value;
  std::string NumberAsString;
  std::string Weight;
  std::string Enterprise;
  std::string OtherCode;
  std::string OtherName;
  std::string Note;

  // The head count: NumberAsString as a whole number made non-negative; 0 when it is not a whole number.
  int GetNumber() const;
  // Fills the fields from a stored line (current or older form); fields without an item are emptied.
  void Parse(std::string_view AFieldList);

  // Splits a Cashmanager RURAL line into its items: blanks become underscores first (so that blanks inside values
  // survive), then the line splits as comma text: control characters and blanks around items are passed over, a
  // quoted item runs to its closing quote (two quotes standing for one), two commas give an empty item and a comma
  // ending the line one more empty item.
  static std::vector<std::string> SplitLine(std::string_view ALine);
  // One item made readable: one trailing comma removed, underscores turned into blanks, leading and trailing
  // characters up to the blank removed.
  static std::string CleanField(std::string_view AField);
};
