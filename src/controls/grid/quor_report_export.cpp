// The report's contents given away: the selected cell's value on the clipboard, the whole report as tab-separated
// clipboard text, comma-separated lines and strings, two kinds of HTML table, and a band as a picture.
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "common/text/text_utils.h"
#include "controls/grid/csv_export_line.h"
#include "controls/grid/quor_report.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/clipboard/clipboard.h"

namespace {

// Line end of the tab-separated clipboard text. The stream writers below use a bare line feed and
// the comma strings a bare carriage return.
constexpr const char* kExportCrLf = "\r\n";

// A comma-separated field: bare when it holds only digits, "-" and "." (or nothing), else quoted with inner quotes
// doubled, so that the line reads back with any CSV reader.
std::string ExportCSVField(const std::string& AText) {
  if (std::all_of(AText.begin(), AText.end(), [](char ch) { return ch == '-' || ch == '.' || (ch >= '0' && ch <= '9'); }))
    return AText;
  // For example, 5" pipe becomes "5"" pipe", while -12.5 has already been returned bare.
  std::string out = "\"";
  for (const char ch : AText) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

bool ExportEndsWith(const std::string& AText, const std::string& AEnd) {
  // The length test must come first: for a text shorter than the ending, the unsigned subtraction
  // would wrap around.
  return AText.size() >= AEnd.size() && AText.compare(AText.size() - AEnd.size(), AEnd.size(), AEnd) == 0;
}

}  // namespace

std::string CsvExportLine(const std::vector<std::string>& AFields) {
  std::string line;
  for (size_t i = 0; i < AFields.size(); ++i) {
    if (i > 0) line += ',';
    line += ExportCSVField(AFields[i]);
  }
  // Empty fields at the end are stripped with their commas, while those in the middle stay to keep
  // the columns in place. The fields 12, empty, 7, empty, empty join to 12,,7,, and leave 12,,7.
  // Lines of one export can therefore differ in their number of fields.
  line = TrimCellText(line);
  while (line.size() > 2 && ExportEndsWith(line, ",\"\"")) line = TrimCellText(line.substr(0, line.size() - 3));
  while (ExportEndsWith(line, ",")) line = TrimCellText(line.substr(0, line.size() - 1));
  return line;
}

// ---- band rows ----

void TQuorReportBand::AskExportCell(int ACol, int ARow, bool AShadeHeaders) {
  // Each call fills the band's one FCell again, so a caller must take what it needs before asking
  // for the next cell. Reset comes before the setters and the callback, so that what they set is
  // kept.
  TReportCellDraw& cell = *FCell;
  cell.SetCanvas(nullptr);
  cell.Reset();
  cell.SetRow(ARow);
  cell.SetCol(ACol);
  cell.SetGroup(FGroupID);
  cell.SetBandType(FBandType);
  // Set before the callback, so OnGetCell can still change the shading of a header cell.
  if (AShadeHeaders && (FBandType == btGroupHeader || FBandType == btColHeader)) cell.SetShaded(true);
  if (const TCellEvent& getCell = Resolved(&TCellEvents::OnGetCell)) getCell(*FReport, cell);
}

// AText selects which text form of the cell is collected, so the comma and tab exports share this
// loop. Hidden columns add no field, but a covered cell adds an empty one to keep later columns
// aligned: with A spanning two columns before C, the fields are A, empty, C. The result is false
// when all fields are empty, and the callers then drop the row.
bool TQuorReportBand::ExportRowFields(int ARow, std::string (TReportCell::*AText)() const,
                                      std::vector<std::string>& AFields) {
  AFields.clear();
  bool any = false;
  for (int c = 0; c < ColCount(); ++c) {
    if (GetColWidth(c) <= 0) continue;
    std::string text;
    if (!IsCovered(c, ARow)) {
      AskExportCell(c, ARow, false);
      text = ((*FCell).*AText)();
    }
    // The emptiness test has to come before the move, which leaves the string with unspecified
    // contents.
    any = any || !text.empty();
    AFields.push_back(std::move(text));
  }
  return any;
}

void TQuorReportBand::WriteCSV(std::ostream& AFile) {
  // ExportRowFields asks IsCovered for each visible cell, so the spans are worked out before the
  // first row.
  CalcSpanInfo(true);
  std::vector<std::string> fields;
  for (int r = 0; r < RowCount(); ++r) {
    if (!ExportRowFields(r, &TReportCell::CommaFreeText, fields)) continue;
    AFile << CsvExportLine(fields) << '\n';
  }
}

std::string TQuorReportBand::GetTabText() {
  CalcSpanInfo(true);
  std::string out;
  std::vector<std::string> fields;
  for (int r = 0; r < RowCount(); ++r) {
    if (!ExportRowFields(r, &TReportCell::MultiLineText, fields)) continue;
    // Trailing empty fields keep their tabs here, unlike in WriteCSV, so each row written has one
    // field per visible column.
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out += '\t';
      out += fields[i];
    }
    out += kExportCrLf;
  }
  return out;
}

// Builds an unquoted row and relies on CommaFreeText to keep separators out of the values. A
// covered cell adds neither text nor separator: with A spanning two of three columns and C in the
// third, GetCommaText gets "A, C".
std::string TQuorReportBand::CommaRow(int ARow, const char* ASeparator) {
  std::string row;
  for (int c = 0; c < ColCount(); ++c) {
    if (GetColWidth(c) <= 0 || IsCovered(c, ARow)) continue;
    AskExportCell(c, ARow, true);
    if (c > 0) row += ASeparator;
    row += FCell->CommaFreeText();
  }
  return row;
}

std::string TQuorReportBand::GetCommaText() {
  std::string out;
  // Rows without any text are kept and each row ends with a carriage return, so bands can be
  // joined without adding a separator.
  for (int r = 0; r < RowCount(); ++r) out += CommaRow(r, ", ") + "\r";
  return out;
}

void TQuorReportBand::AddCSVLines(std::vector<std::string>& ACSV) {
  // Appends one line per row, empty rows included, and leaves the lines already in the list alone.
  for (int r = 0; r < RowCount(); ++r) ACSV.push_back(CommaRow(r, ","));
}

std::string TQuorReportBand::GetHTMLRows(int AMaxColCount, bool ASecondForm) {
  std::string out;
  const std::string& cls = HTMLClass();
  if (!cls.empty()) out += "<div class=\"" + EscapeHTML(cls) + "\">";
  const int cols = ColCount();
  // Only the data band is written with TD; header, total and foot note bands use TH.
  const char* open = FBandType == btData ? "<TD" : "<TH";
  const char* close = FBandType == btData ? "</TD>" : "</TH>";
  for (int r = 0; r < RowCount(); ++r) {
    out += ASecondForm ? "<tr>" : "<tr bgcolor=\"#ffffff\" align=center>";
    for (int c = 0; c < cols; ++c) {
      if (GetColWidth(c) <= 0 || IsCovered(c, r)) continue;
      AskExportCell(c, r, true);
      const TReportCellDraw& cell = *FCell;
      out += open;
      // The first form carries its colours in the markup, with shading taking precedence over the
      // cell's own colour. White is left out because the row already sets it. The second form
      // writes no colours.
      if (!ASecondForm) {
        if (cell.Shaded())
          out += " bgcolor=\"#c0c0c0\"";
        else if (cell.Color() != 0xFFFFFF)
          out += " bgcolor=\"" + cell.HTMLColor() + "\"";
      }
      // In a band of 3 columns where the widest has 5, the last cell (c = 2, span 1) ends at 3 and
      // grows to span 3. The stretch stays in this local: the loop below uses the cell's own span,
      // because the added columns do not exist in this band.
      int cs = cell.ColSpan();
      // The last cell of a narrower band stretches to the width of the group's widest band.
      if (cols < AMaxColCount && c + cs == cols) cs += AMaxColCount - cols;
      if (cs > 1) out += " colspan =" + std::to_string(cs);
      if (cell.RowSpan() > 1) out += " rowspan =" + std::to_string(cell.RowSpan());
      if (!cell.HTMLID().empty()) out += " id=\"" + EscapeHTML(cell.HTMLID()) + "\"";
      out += '>' + EscapeHTML(cell.Text()) + close;
      // Registers the rest of a spanning block while the table is being written. A cell at column
      // 1, row 0 spanning 2 by 2 reports (1,1), (2,0) and (2,1), naming (1,0) as their origin.
      // Those positions come later in the loops, where IsCovered is asked before a cell is
      // written. A span below 1 counts as 1.
      if (cell.ColSpan() > 1 || cell.RowSpan() > 1)
        for (int bc = c; bc < c + std::max(cell.ColSpan(), 1); ++bc)
          for (int br = r; br < r + std::max(cell.RowSpan(), 1); ++br)
            if (bc != c || br != r) AddSkip(bc, br, c, r);
    }
    out += "</TR>";
  }
  if (!cls.empty()) out += "</div>";
  return out;
}

void TQuorReportBand::FillBitmap(TBitmap& ABitmap, int AWidth, int AHeight) {
  // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
  QImage image(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_RGB32);
  const TColour white = FReport->ProcessColor(clWhite);
  // The colour value holds red in its lowest byte, then green, then blue, so 0x0000FF is pure red;
  // QColor takes the three parts separately.
  image.fill(QColor(white & 0xFF, (white >> 8) & 0xFF, (white >> 16) & 0xFF));
  {
    // The inner block ends the painter before the image is converted, so all drawing is finished
    // by then.
    QPainter painter(&image);
    TQtCanvas canvas(painter, 96);
    TPrintInfo dest;
    dest.SetCanvas(&canvas);
    dest.SetDestType(dtExternal);
    // Right and bottom name the last pixel: a width of 200 gives 0 to 199.
    dest.SetPageRect(TRect{0, 0, AWidth - 1, AHeight - 1});
    dest.SetPageCount(1);
    dest.SetPageNum(1);
    dest.SetDryRun(false);
    dest.SetYPos(0);
    Draw(dest, AHeight);
  }
  ABitmap = ToBitmap(image);
}

void TQuorReportBand::CopyToClipboard(int AWidth, int AHeight) {
  TBitmap bitmap;
  FillBitmap(bitmap, AWidth, AHeight);
  GetClipboard().SetImage(bitmap);
}

// ---- the selected cell ----

TQuorReportBand* TQuorReport::SelectedBand() const {
  // Bands of a group are looked up through the selected group, the report's own bands by type in
  // FBands. AfterClipboardEdit checks the result for null.
  if (IsGroupBandType(FSelBandType)) return GetBand(FSelGroup, FSelBandType);
  return FBands[FSelBandType].get();
}

// Cutting and pasting do not test this themselves, so it is for the caller to ask first.
bool TQuorReport::CanUseClipboard() const { return FCell->State() == csEditable; }

void TQuorReport::CopyToClipboard() { GetClipboard().SetText(FCell->Text()); }

void TQuorReport::AfterClipboardEdit() {
  // Reports the change through OnAfterEdit, as the in-cell editor does, so the host stores both
  // kinds of edit in one place.
  TQuorReportBand* band = SelectedBand();
  if (!band) return;
  if (const TCellEditEvent& afterEdit = band->Resolved(&TCellEvents::OnAfterEdit)) afterEdit(*this, *FCell);
}

void TQuorReport::CutToClipboard() {
  GetClipboard().SetText(FCell->Text());
  FCell->SetText("");
  AfterClipboardEdit();
}

void TQuorReport::PasteFromClipboard() {
  FCell->SetText(GetClipboard().GetText());
  AfterClipboardEdit();
  // Taken after OnAfterEdit, so a text the host puts on the cell there is what gets remembered.
  FLastText = FCell->Text();
}

// ---- the whole report ----

std::string TQuorReport::AskReportCell(TQuorReportBand& ABand, int ARow, bool ASetRow) {
  // Uses the report's own FCell, the one the clipboard methods read, so whatever it held before is
  // replaced. Without ASetRow the row stays as Reset leaves it.
  FCell->SetCanvas(nullptr);
  FCell->Reset();
  FCell->SetPreview(false);
  if (ASetRow) FCell->SetRow(ARow);
  if (const TCellEvent& getCell = ABand.Resolved(&TCellEvents::OnGetCell)) getCell(*this, *FCell);
  return FCell->Text();
}

void TQuorReport::CopyTextToClipboard(const std::string& ACaption, const std::string& AFooter) {
  std::string text;
  if (!ACaption.empty()) text = ACaption + kExportCrLf;
  bool heading = false;
  for (TQuorReportBand* band : {&Title(), &SubTitle()}) {
    const std::string line = AskReportCell(*band, 0, false);
    if (line.empty()) continue;
    // The caption already ends its line, so this adds a blank one: caption C, title T and subtitle
    // S come out as C, an empty line, T, S.
    if (!text.empty()) text += kExportCrLf;
    text += line;
    heading = true;
  }
  if (heading) text += kExportCrLf;
  for (int g = 0; g < GroupCount(); ++g) {
    TQuorReportGroup& group = GetGroups(g);
    if (!group.IncludeWhenExporting()) continue;
    // Looks back at the previous group, so a blank row is added only between groups and not after
    // the last one. Rows already end their line, so one more line end gives an empty line.
    if (g > 0 && GetGroups(g - 1).BlankRowAfter()) text += kExportCrLf;
    for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote})
      text += group.Band(type)->GetTabText();
  }
  for (int j = 0; j < FootNote().RowCount(); ++j) {
    const std::string line = AskReportCell(FootNote(), j, true);
    // The line end goes in front, so after a group's rows the first note is set off by an empty
    // line and the next ones follow directly.
    if (!line.empty()) text += kExportCrLf + line;
  }
  if (!AFooter.empty()) text += kExportCrLf + AFooter;
  GetClipboard().SetText(text);
}

void TQuorReport::ExportToFile(std::ostream& AFile, const std::string& ACaption, bool ADataOnly,
                               const std::string& AFooter) {
  // ADataOnly drops the caption, subtitle, group and column headers, group foot notes and footer.
  // Title, data, totals and the report's foot notes are written either way.
  if (!ACaption.empty() && !ADataOnly) AFile << ACaption << '\n';
  bool heading = false;
  const std::string title = AskReportCell(Title(), 0, false);
  if (!title.empty()) {
    AFile << title << '\n';
    heading = true;
  }
  const std::string subTitle = AskReportCell(SubTitle(), 0, false);
  if (!subTitle.empty() && !ADataOnly) {
    AFile << subTitle << '\n';
    heading = true;
  }
  // One blank line parts the heading from the groups, and only if a title or subtitle was really
  // written.
  if (heading) AFile << '\n';
  for (int g = 0; g < GroupCount(); ++g) {
    TQuorReportGroup& group = GetGroups(g);
    if (g > 0 && GetGroups(g - 1).BlankRowAfter()) AFile << '\n';
    if (!ADataOnly) {
      group.GroupHeader().WriteCSV(AFile);
      group.ColHeader().WriteCSV(AFile);
    }
    group.Data().WriteCSV(AFile);
    group.Total().WriteCSV(AFile);
    if (!ADataOnly) group.FootNote().WriteCSV(AFile);
  }
  for (int j = 0; j < FootNote().RowCount(); ++j) {
    const std::string line = AskReportCell(FootNote(), j, true);
    // Unlike in the clipboard text, each note ends its own line and so has an empty line before
    // it.
    if (!line.empty()) AFile << '\n' << line << '\n';
  }
  if (!AFooter.empty() && !ADataOnly) AFile << '\n' << AFooter << '\n';
}

std::string TQuorReport::CSV() {
  std::string text;
  for (int g = 0; g < GroupCount(); ++g) {
    TQuorReportGroup& group = GetGroups(g);
    if (!group.IncludeWhenExporting()) continue;
    text += group.CSV();
    // Every row of the group already ends with a carriage return, so this one makes an empty line
    // before the next group.
    if (g < GroupCount() - 1) text += "\r";
  }
  for (int j = 0; j < FootNote().RowCount(); ++j) {
    const std::string line = AskReportCell(FootNote(), j, true);
    if (!line.empty()) text += "\r" + line;
  }
  return text;
}

void TQuorReport::GetCSV1(std::vector<std::string>& ACSV) {
  // Adds only the bands of the groups, without separators between them; titles and the report's
  // foot notes are not included. The list is not cleared first.
  for (int g = 0; g < GroupCount(); ++g) {
    TQuorReportGroup& group = GetGroups(g);
    if (!group.IncludeWhenExporting()) continue;
    for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote})
      group.Band(type)->AddCSVLines(ACSV);
  }
}

std::string TQuorReport::HTMLFootNote() {
  const std::string text = AskReportCell(FootNote(), 0, false);
  // An empty foot note gives an empty string, so no stray line break ends the page.
  return text.empty() ? std::string() : "<BR>" + EscapeHTML(text);
}

std::string TQuorReport::HTML() {
  std::string out;
  for (int g = 0; g < GroupCount(); ++g) {
    TQuorReportGroup& group = GetGroups(g);
    if (g > 0) out += "<BR>";
    // The grid lines come from the nesting: the outer cell is dark, and the inner table's spacing
    // of 1 lets it show between the lighter cells.
    out += "<table border=0 cellpadding=0 cellspacing=0><tr><td bgcolor=\"#444444\" id=\"bgreporttable\">";
    out += "<table border=0 cellpadding=4 cellspacing=1 width=100% id=\"reporttable\">";
    const int widest = group.MaxColCount();
    for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote})
      out += group.Band(type)->GetHTMLRows(widest, false);
    out += "</table></td></tr></table>";
  }
  return out + HTMLFootNote();
}

// Writes one plain table per group and leaves its look to the group's class. Passing true to
// GetHTMLRows leaves out the colour and alignment attributes that HTML writes.
std::string TQuorReport::HTML1() {
  std::string out;
  for (int g = 0; g < GroupCount(); ++g) {
    TQuorReportGroup& group = GetGroups(g);
    if (g > 0) out += "<BR>";
    out += "<table";
    if (!group.HTMLClass().empty()) out += " class=\"" + EscapeHTML(group.HTMLClass()) + "\"";
    out += ">";
    const int widest = group.MaxColCount();
    for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote})
      out += group.Band(type)->GetHTMLRows(widest, true);
    out += "</table>";
  }
  return out + HTMLFootNote();
}

void TQuorReport::ExportToHTML(std::ostream& AFile) { AFile << HTML() << '\n'; }

void TQuorReport::ExportToHTML1(std::ostream& AFile) { AFile << HTML1() << '\n'; }

std::string TQuorReportGroup::CSV() {
  std::string text;
  // The bands can simply be joined because GetCommaText ends each row itself; a band without rows
  // adds nothing.
  for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote}) text += Band(type)->GetCommaText();
  return text;
}
