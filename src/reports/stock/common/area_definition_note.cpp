/*
 * Sets up a footnote band whose first row is painted by hand, because one cell must show plain
 * text and a link in two styles. The same two string pieces feed both the plain text and the
 * drawing, so they cannot drift apart.
 */
#include "reports/stock/common/area_definition_note.h"

#include <utility>

#include "controls/grid/quor_report_band.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "frames/base/frame_display.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr TColour kAreaLinkColour = 0xFF0000;  // blue
const char* const kAreaNote = "NB. Previous versions of this report used a different ";
const char* const kAreaLink = "area definition.";

}  // namespace

std::string AreaDefinitionNoteText() { return std::string(kAreaNote) + kAreaLink; }

void DrawAreaDefinitionNote(TReportCellDraw& ACell) {
  // The cell arrives with the note's text; blanking it lets Draw paint the cell without showing
  // the sentence twice.
  ACell.SetText("");
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TFont font = canvas->GetFont();
  font.Color = 0x000000;
  font.Underline = false;
  canvas->SetFont(font);
  const int x = ACell.Left() + 7;
  const int y = ACell.Top() + 2;
  canvas->TextOut(x, y, kAreaNote);
  font.Color = kAreaLinkColour;
  font.Underline = true;
  canvas->SetFont(font);
  // The link starts where the sentence ends. With Left 100 and a sentence 250 wide, x is 107 and
  // the link begins at 357.
  canvas->TextOut(x + canvas->TextWidth(kAreaNote), y, kAreaLink);
}

void AttachAreaFootNote(TFrameDisplay& AFrame, TQuorReportBand& ABand, int ARows, TCellEvent AGetCell) {
  ABand.SetRowCount(ARows);
  ABand.SetColCount(1);
  ABand.Events().OnGetCell = std::move(AGetCell);
  ABand.Events().OnDrawCell = [](TQuorReport&, TReportCellDraw& ACell) {
    if (ACell.Row() == 0) DrawAreaDefinitionNote(ACell);
  };
  // The frame is captured by reference and must outlive this handler. The whole of row 0 reacts,
  // not just the link words, and OnHelp is looked up at the time of the click.
  ABand.Events().OnClick = [&AFrame](TQuorReport&, TReportCellID& ACell) {
    if (ACell.Row() == 0 && AFrame.OnHelp) AFrame.OnHelp(AFrame, "area");
  };
}
