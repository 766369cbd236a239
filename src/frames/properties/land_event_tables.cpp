/*
 * Gives the crop and nitrogen tables as plain texts, cell by cell, so a caller needs only a row
 * and column number. For each table the highest column, widths, header, cell and total functions
 * share one column numbering, with Notes last; a column moved in one must move in the others. The
 * functions keep no state, and a column they do not know gives a blank text. Footnotes and the
 * letters in the Notes column test the same conditions and have to stay in step.
 */
#include "frames/properties/land_event_tables.h"

#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "common/text/field_text.h"
#include "model/feed/crop.h"
#include "model/feed/feed.h"
#include "model/land/nitrogen.h"

namespace {

constexpr int kCropNotesCol = 11;
constexpr int kNitrogenNotesCol = 8;

// Blank for zero, else the value with that many decimals.
std::string TableNumber(double AValue, const char* APattern) {
  // Only an exact zero is blank; a small value such as 0.3 is still formatted, even with no
  // decimals in the pattern.
  return AValue == 0 ? std::string() : FormatPattern(AValue, APattern);
}

// Blank for zero, else the value with one decimal as the crop sheet's number fields write it (halves to even), so
// that a crop of 11.25 ha reads the same in the table and in its sheet.
std::string TableTenths(float AValue) { return AValue == 0 ? std::string() : FormatFieldNumber(AValue, 1); }

std::string TableDate(double ADate) { return FormatDateTime("dd mmm yy", ADate); }

}  // namespace

int CropTableMaxCol(bool ANotes) { return ANotes ? kCropNotesCol : kCropNotesCol - 1; }

std::vector<float> CropTableWidths(bool ANotes) {
  // One width for each of columns 0 to 10; the count has to match CropTableMaxCol, with Notes
  // adding the twelfth.
  std::vector<float> widths{1.5f, 0.7f, 1, 1, 0.7f, 1.5f, 0.7f, 0.7f, 0.7f, 1, 1};
  if (ANotes) widths.push_back(0.7f);
  return widths;
}

TTableHeader CropTableHeader(int ARow, int ACol, const std::string& ACurrencySign) {
  if (ACol == 0 || ACol == kCropNotesCol) {
    // Name and Notes fill both header rows from row 0, so in row 1 they return a covered cell with
    // no columns and rows.
    if (ARow == 1) return {"", 0, 0};
    return {ACol == 0 ? "Name" : "Notes", 1, 2};
  }
  if (ARow == 0) {
    switch (ACol) {
      case 1:
        return {"Area"};
      case 2:
        return {"Out of Pasture", 3};
      case 5:
        return {"Crop", 2};
      case 7:
        return {"Utilised Yield", 3};
      case 10:
        return {"Total"};
      default:
        // Columns 3, 4, 6, 8 and 9 lie under the spans that start at 2, 5 and 7.
        return {"", 0};
    }
  }
  static const char* const kSecond[] = {"", "ha", "From", "To", "Days", "Type", "DM %", "Per ha", "Total", "Units"};
  // Column 10 is answered before the lookup because its text needs the currency sign and kSecond
  // ends at 9.
  if (ACol == 10) return {"Cost " + ACurrencySign};
  return {ACol > 0 && ACol < 10 ? kSecond[ACol] : ""};
}

std::string CropTableCell(const TCrop& ACrop, int ACol) {
  const TFeed* feed = ACrop.GetFeed();
  switch (ACol) {
    case 0:
      return ACrop.GetCaption();
    case 1:
      return TableTenths(ACrop.GetArea());
    case 2:
      return TableDate(ACrop.GetDate1());
    case 3:
      return TableDate(ACrop.GetDate2());
    case 4:
      // Both end days count: a crop from the 1st to the 10th gives 10 days.
      return TableNumber(ACrop.GetDate2() - ACrop.GetDate1() + 1, "0");
    case 5:
      return feed ? feed->GetCaption() : std::string();
    case 6:
      return feed ? TableNumber(feed->GetDM(), "0") : std::string();
    case 7:
      return TableTenths(ACrop.GetUtilisedYieldPerHa());
    case 8:
      return TableNumber(ACrop.GetUtilisedYield(), "0");
    case 9:
      return feed ? feed->GetUnitName() : std::string();
    case 10:
      // Widening the first cost to double makes the addition run in double, the same way
      // CropTableTotal adds.
      return TableNumber(double{ACrop.GetProductionCostBest()} + ACrop.GetRegrassingCostBest(), "0");
    case kCropNotesCol:
      return CropNoteLetters(ACrop);
    default:
      return {};
  }
}

std::string CropNoteLetters(const TCrop& ACrop) {
  const bool noCost = !ACrop.GetCostApplies();
  const bool regrassing = ACrop.GetRegrassing();
  if (!noCost && !regrassing) return {};
  std::string letters(1, '[');
  if (noCost) letters += 'a';
  if (noCost && regrassing) letters += ',';
  if (regrassing) letters += 'b';
  letters += ']';
  return letters;
}

std::vector<std::string> CropTableNotes(const std::vector<const TCrop*>& ACrops, double ARunFirst) {
  bool costs = false;
  bool regrassing = false;
  for (const TCrop* crop : ACrops) {
    costs = costs || !crop->GetCostApplies();
    regrassing = regrassing || crop->GetRegrassing();
  }
  // Each note keeps its letter, so with regrassing alone the list holds just [b].
  std::vector<std::string> notes;
  if (costs)
    notes.push_back("[a] No production cost for crops which begin on start date (" + TableDate(ARunFirst) +
                    "), or which follow an exactly similar crop.");
  if (regrassing) notes.emplace_back("[b] Crop is followed by new pasture - regrassing cost applies.");
  return notes;
}

std::string CropTableTotal(const std::vector<const TCrop*>& ACrops, int ACol) {
  if (ACol == 0) return "Total";
  if (ACol != 10) return {};
  double sum = 0;
  // Unrounded costs are summed and only the sum is formatted, so it can differ from the rounded
  // rows added up.
  for (const TCrop* crop : ACrops) sum += double{crop->GetProductionCostBest()} + crop->GetRegrassingCostBest();
  return TableNumber(sum, "0");
}

int NitrogenTableMaxCol(bool ANotes) { return ANotes ? kNitrogenNotesCol : kNitrogenNotesCol - 1; }

std::vector<float> NitrogenTableWidths(bool ANotes) {
  std::vector<float> widths{2, 1.5f, 1, 1, 1, 1, 1, 1};
  if (ANotes) widths.push_back(0.7f);
  return widths;
}

TTableHeader NitrogenTableHeader(int ARow, int ACol, const std::string& ACurrencySign) {
  if (ACol == 0 || ACol == 1 || ACol == kNitrogenNotesCol) {
    if (ARow == 1) return {"", 0, 0};
    return {ACol == 0 ? "Name" : ACol == 1 ? "Date" : "Notes", 1, 2};
  }
  if (ARow == 0) {
    static const char* const kFirst[] = {"", "", "Rate", "Response", "", "Area", "Amount", "Cost"};
    // Response covers columns 3 and 4, so both are answered before kFirst is read.
    if (ACol == 3) return {"Response", 2};
    if (ACol == 4) return {"", 0};
    return {ACol < kNitrogenNotesCol ? kFirst[ACol] : ""};
  }
  static const char* const kSecond[] = {"", "", "kgN/ha", "kgDM/kgN", "days", "ha", "kgN"};
  if (ACol == 7) return {ACurrencySign};
  return {ACol < 7 ? kSecond[ACol] : ""};
}

std::string NitrogenTableCell(const TNitrogen& ANitrogen, int ACol) {
  switch (ACol) {
    case 0:
      return ANitrogen.GetName();
    case 1:
      return TableDate(ANitrogen.GetDate1());
    case 2:
      return TableNumber(ANitrogen.GetRate(), "0");
    case 3:
      return TableNumber(ANitrogen.GetResponse(), "0");
    case 4:
      return TableNumber(ANitrogen.GetDays(), "0");
    case 5:
      return TableNumber(ANitrogen.GetArea(), "0");
    case 6:
      return TableNumber(ANitrogen.GetAmount(), "0");
    case 7:
      return TableNumber(ANitrogen.GetBestCost(), "0");
    case kNitrogenNotesCol:
      return ANitrogen.GetCostApplies() ? std::string() : "[a]";
    default:
      return {};
  }
}

std::vector<std::string> NitrogenTableNotes(const std::vector<const TNitrogen*>& AApplications, double ARunFirst) {
  // There is only one possible note, so the first application without cost settles it.
  for (const TNitrogen* nitrogen : AApplications)
    if (!nitrogen->GetCostApplies())
      return {"[a] No cost for applications made before start date (" + TableDate(ARunFirst) + ")"};
  return {};
}

std::string NitrogenTableTotal(float ABlockArea, float ADisplayAmount, float ADisplayCost, int ACol) {
  switch (ACol) {
    case 0:
      return "Total (whole block)";
    case 2:
      // The rate is spread over the whole block and not just the treated area: 400 kgN on a 40 ha
      // block shows 10. Without area the cell is blank, which also avoids dividing by zero.
      return ABlockArea > 0 ? TableNumber(double{ADisplayAmount} / ABlockArea, "0") : std::string();
    case 5:
      return TableNumber(ABlockArea, "0");
    case 6:
      return TableNumber(ADisplayAmount, "0");
    case 7:
      return TableNumber(ADisplayCost, "0");
    default:
      return {};
  }
}
