/*
 * Turns one import record and a column number into what a table cell shows: text, colours,
 * boldness and, for the mob column, a drop-down list. The record's status picks the colours first,
 * then the column's own case may replace them. The tables call these functions while drawing, so
 * nothing is stored here, and a value that cannot be converted falls back to its raw text where a
 * conversion is tried.
 */
#include "app/import/crs/crs_record_cells.h"

#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "common/series/monthly_string.h"
#include "import/crs/crs_record.h"
#include "import/crs/crs_record_list.h"
#include "model/stock/mob.h"

std::string CRSHeadingText(const TCRSRecordList& AList, int AColumn, const std::string& ACurrencySign) {
  static const char* const kCaptions[kCRSColumnCount] = {
      "Date", "Enterprise", "Species", "Stock Class", "Event Type", "Number", "Weight (kg)", "", "Other Party",
      "Note", "Status", "Tovrel Mob"};
  std::string text;
  // The caption table holds an empty text for this column because its heading needs the currency
  // sign.
  if (AColumn == 7) {
    text = "Total Price (";
    text += ACurrencySign;
    text += ")";
  } else if (AColumn >= 0 && AColumn < kCRSColumnCount) {
    text = kCaptions[AColumn];
  }
  if (AColumn == AList.GetSortField()) text += AList.GetSortReverse() ? "\xCB\x86" : "\xCB\x87";
  return text;
}

int CRSColumnWidth(int AColumn) {
  if (AColumn == 8 || AColumn == 9) return 2;
  return AColumn == 11 ? 3 : 1;
}

TCRSCell CRSRecordCell(const TCRSRecord& ARecord, int AColumn, TColour AReadOnlyColor) {
  TCRSCell cell;
  cell.Color = AReadOnlyColor;
  const TCRSStatus status = ARecord.Status;
  // Two overlapping groups: a new or deleted record is red through most of its row, while price
  // and status are red for a new or updated one.
  const bool newOrDeleted = status == crsNew || status == crsDelete;
  const bool newOrUpdated = status == crsNew || status == crsUpdate;
  if (newOrDeleted) cell.TextColor = static_cast<TColour>(kCRSDarkRed);
  // For a new or deleted record the row's red wins over the field's own colour; boldness follows
  // the field's change in either case.
  const auto field = [&](const TCRSField& AField) {
    cell.Text = AField.AsString;
    cell.TextColor = static_cast<TColour>(newOrDeleted ? kCRSDarkRed : AField.Color());
    cell.Bold = AField.Changed;
  };
  switch (AColumn) {
    case 0:
      // A stored event's record may hold a date that is none: its text is shown as it stands.
      try {
        cell.Text = ARecord.GetDateAsString1();
      } catch (const TConvertError&) {
        cell.Text = ARecord.DateAsString;
      }
      break;
    case 1: field(ARecord.Enterprise); break;
    case 2: field(ARecord.Species); break;
    case 3: field(ARecord.StockClass); break;
    case 4: field(ARecord.EventType); break;
    case 5: field(ARecord.Number); break;
    case 6: field(ARecord.Weight); break;
    case 9: field(ARecord.Note); break;
    case 7:
      try {
        cell.Text = FormatPattern(ARecord.Value.AsFloat(), "0");
      } catch (const TConvertError&) {
        cell.Text = ARecord.Value.AsString;
      }
      // This replaces the colour set above the switch, so the price of a deleted record is black
      // although its other fields are red.
      cell.TextColor = newOrUpdated ? static_cast<TColour>(kCRSDarkRed) : 0;
      break;
    case 8:
      cell.Text = ARecord.GetOtherParty();
      // The cell joins two fields, so a change in either marks it. With neither changed, the
      // colour set before the switch stands.
      if (ARecord.OtherName.Changed || ARecord.OtherCode.Changed) {
        cell.Bold = true;
        cell.TextColor = static_cast<TColour>(kCRSDarkRed);
      }
      break;
    case 10:
      cell.Text = ARecord.GetStatusText();
      cell.TextColor = newOrUpdated ? static_cast<TColour>(kCRSDarkRed) : 0;
      break;
    case 11:
      // The order of the tests matters: the date range comes first, then the statuses that allow
      // no choice, then a mob outside the choices. What remains is the one case that can be
      // edited.
      cell.TextColor = 0;
      if (status == crsOutOfRange) {
        cell.Color = kCRSMobCellColor;
        cell.Text = "Date not in range.";
      } else if (status == crsDelete || status == crsExisting) {
        cell.Color = kCRSMobCellColor;
        if (ARecord.GetTovrelMobIndex() >= 0) cell.Text = ARecord.GetTovrelMobName();
        else cell.Text = ARecord.GetTovrelMob() ? ARecord.GetTovrelMob()->GetName() : "?";
      } else if (ARecord.GetTovrelMobIndex() < 0) {
        // The mob its event is in lies outside its choices: shown, not chosen here.
        cell.Color = kCRSMobCellColor;
        cell.Text = CRSMobText(*ARecord.GetTovrelMob(),
                               ARecord.GetTovrelMob()->GetNames().GetMostRecent1(ARecord.GetMonthCode()));
      } else {
        cell.Color = 0xFFFFFF;
        cell.Text = ARecord.GetTovrelMobName();
        cell.Editable = true;
        // The entries keep the order of TovrelMobs, and the table finds the chosen mob again by
        // comparing these texts, so they must go in unaltered.
        for (const auto& entry : ARecord.TovrelMobs) cell.Items.push_back(entry.first);
      }
      break;
    default: break;
  }
  return cell;
}
