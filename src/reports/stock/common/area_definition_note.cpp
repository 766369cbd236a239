#include "reports/stock/common/area_definition_note.h"

#include "controls/grid/report_cell_draw.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr TColour kAreaLinkColour = 0xFF0000;  // blue
const char* const kAreaNote = "NB. Previous versions of this report used a different ";
const char* const kAreaLink = "area definition.";

}  // namespace

std::string AreaDefinitionNoteText() { return std::string(kAreaNote) + kAreaLink; }

void DrawAreaDefinitionNote(TReportCellDraw& ACell) {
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
  canvas->TextOut(x + canvas->TextWidth(kAreaNote), y, kAreaLink);
}
