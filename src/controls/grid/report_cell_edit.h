#pragma once

#include <string>

#include "controls/grid/report_cell_id.h"

// A cell's value as the grid hands it to an after-edit callback: the stored text with its typed views, the format
// pattern, the chosen list index, the date range and the date check box.
//
// Numbers are read and written with "." as the decimal point and "," as the thousands separator, whatever the process
// locale. A stored text that is not a number reads as 0 and is reported through the prompt seam (MessageOK) at every
// reading, with the text left as it was.
class TReportCellEdit : public TReportCellID {
public:
  explicit TReportCellEdit(TQuorReport* AReport) : TReportCellID(AReport) {}

  // The stored text; while IsDate, the stored day number as a date in Format ("dd mmm yyyy" when empty), or empty
  // while a DateCaption is set and DateChecked is off. Writing stores the text and clears IsDate.
  std::string Text() const;
  void SetText(const std::string& AText);
  // The stored text itself, never the date form.
  const std::string& StoredText() const { return FText; }

  // The stored text, trimmed of blanks and control characters and without ",", as a number; 0 when empty or not a
  // number (reported).
  double AsFloat() const;
  // The setters are the full cell's: they format by its decimals and range.
  virtual void SetAsFloat(double AValue) = 0;
  // AsFloat narrowed to single precision, then rounded with halves away from zero.
  int AsInteger() const;
  virtual void SetAsInteger(int AValue) = 0;
  // False for an empty trimmed text, "false" or "f" in any case, or exactly "0"; true for anything else.
  bool AsBoolean() const;
  void SetAsBoolean(bool AValue);  // "TRUE" or empty text
  double AsDate() const { return AsFloat(); }
  // Clamped to MinDate and MaxDate where they are above 0, stored as "0.0000", and IsDate set.
  void SetAsDate(double AValue);

  const std::string& Format() const { return FFormat; }
  void SetFormat(const std::string& AFormat) { FFormat = AFormat; }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int AIndex) { FItemIndex = AIndex; }  // the grid's, after a list edit
  bool IsDate() const { return FIsDate; }
  void SetIsDate(bool AIsDate) { FIsDate = AIsDate; }
  const std::string& DateCaption() const { return FDateCaption; }
  void SetDateCaption(const std::string& ACaption) { FDateCaption = ACaption; }
  bool DateChecked() const { return FDateChecked; }
  void SetDateChecked(bool AChecked) { FDateChecked = AChecked; }
  double MaxDate() const { return FMaxDate; }  // day number; 0: no limit
  void SetMaxDate(double ADate) { FMaxDate = ADate; }
  double MinDate() const { return FMinDate; }  // day number; 0: no limit
  void SetMinDate(double ADate) { FMinDate = ADate; }
  bool RangeErr() const { return FRangeErr; }

protected:
  // The value part of the full cell's Reset: format, texts, flags; the list index and date range stay.
  void ResetValue();
  void SetRangeErr(bool ARangeErr) { FRangeErr = ARangeErr; }
  void StoreText(std::string AText) { FText = std::move(AText); }

private:
  std::string FFormat;
  int FItemIndex = 0;
  std::string FText;
  bool FIsDate = false;
  std::string FDateCaption;
  bool FDateChecked = false;
  double FMaxDate = 0;  // day number
  double FMinDate = 0;  // day number
  bool FRangeErr = false;
};

// The text trimmed of blanks and control characters (bytes up to 32) at both ends.
std::string TrimCellText(const std::string& AText);
