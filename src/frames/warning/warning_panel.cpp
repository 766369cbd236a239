/*
 * Wraps, sizes and paints a strip of warnings and turns mouse presses into rows. LinesOf breaks a
 * caption at the current width; SetRowsHeight, RowAt and Paint all count on it, so the height, the
 * hit test and the drawing follow the same lines. Nothing is cached here: each of them wraps the
 * captions again, which for a visible strip includes looking for the help file.
 */
#include "frames/warning/warning_panel.h"

#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <sstream>

#include "controls/base/event_guard.h"
#include "frames/base/diagnostic_feature.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kBandColour = 8454143;  // red 255, green 255, blue 128
constexpr int kCaptionLeft = 10;          // pixels
constexpr int kLinkGap = 10;              // pixels between the caption and "learn more..."
constexpr int kRightMargin = 4;           // pixels kept clear at the strip's right end
constexpr const char* kLinkText = "learn more...";

TFont CaptionFont(const TWarning& AWarning) {
  return TFont{.Name = "Arial", .Size = 10, .Bold = true, .Color = AWarning.Urgent ? clRed : clBlack};
}

TFont LinkFont() { return TFont{.Name = "Arial", .Size = 8, .Underline = true, .Color = clBlue}; }

int WidthIn(const TFont& AFont, const std::string& AText) { return CachedTextWidth(AFont, 96, AText); }

}  // namespace

TWarningPanel::TWarningPanel(QWidget* AParent) : QWidget(AParent) { resize(width(), 0); }

TWarningPanel::~TWarningPanel() { Clear(); }

bool TWarningPanel::Warn(const std::string& ACaption, const std::string& AHelpPage, bool AUrgent) {
  if (ACaption.empty()) return false;
  // Only the caption is compared: the same text with another help page or urgency is still
  // refused.
  if (std::any_of(FList.begin(), FList.end(), [&](const auto& AItem) { return AItem->Caption == ACaption; }))
    return false;
  TWarning& warning = Add();
  warning.Caption = ACaption;
  warning.HelpPage = AHelpPage;
  warning.Urgent = AUrgent;
  // Sized only after the fields are filled, because the wrapping depends on the caption, its font
  // and the help page.
  SetRowsHeight();
  return true;
}

TWarning& TWarningPanel::Add() {
  // Each warning has its own heap object, so a returned reference survives growth of the list and
  // ends with Clear.
  FList.push_back(std::make_unique<TWarning>());
  update();
  return *FList.back();
}

void TWarningPanel::Clear() {
  while (!FList.empty()) FList.pop_back();
  SetRowsHeight();
}

TWarningPanel::TRowLines TWarningPanel::LinesOf(const TWarning& AWarning) const {
  TRowLines row;
  const TFont font = CaptionFont(AWarning);
  // At a width of 300 the room is 300 - 10 - 4 = 286 pixels.
  const int room = width() - kCaptionLeft - kRightMargin;
  // Until the strip shows at a width of its own every caption keeps one line.
  if (!isVisible() || room <= 0) {
    row.Lines.push_back(AWarning.Caption);
    return row;
  }
  // Reading by words drops the original spacing, so a wrapped caption has single blanks between
  // its words.
  std::istringstream words(AWarning.Caption);
  std::string word;
  std::string line;
  // A caption that fits is drawn as it stands; a longer one is broken at its spaces.
  if (WidthIn(font, AWarning.Caption) <= room) {
    line = AWarning.Caption;
  } else {
    while (words >> word) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // A first word wider than the room is kept whole on its own line; without the empty test a
      // blank line would come before it.
      if (!line.empty() && WidthIn(font, longer) > room) {
        row.Lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
  }
  // Runs even for an empty caption, so a row has at least one line and Paint can take the last
  // one.
  row.Lines.push_back(line);
  // With 286 pixels of room and a link 70 wide, a last line of 200 needs 280 and keeps the link
  // beside it; one of 210 needs 290 and sends it to the next line.
  if (AWarning.GetHelpExists())
    row.LinkOnOwnLine = WidthIn(font, line) + kLinkGap + WidthIn(LinkFont(), kLinkText) > room;
  return row;
}

void TWarningPanel::SetRowsHeight() {
  int lines = 0;
  for (const auto& warning : FList) lines += LinesOf(*warning).Count();
  // The width is passed unchanged, so the resize event this causes in a visible strip does not
  // call back into this method.
  if (height() != lines * kRowHeight) resize(width(), lines * kRowHeight);
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->invalidate();
  update();
}

void TWarningPanel::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  // A new width may wrap the captions onto more or fewer lines; Add's rows wait for the next Warn or Clear.
  if (AEvent->oldSize().width() != width() && !FList.empty() && height() > 0) SetRowsHeight();
}

void TWarningPanel::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  // The strip counts as visible by now, so captions held to one line while hidden are wrapped
  // here. A strip filled only through Add still has height 0 and is left alone.
  if (!FList.empty() && height() > 0) SetRowsHeight();
}

int TWarningPanel::RowAt(int AY) const {
  // For an empty list the 0 is no valid index, so a caller must check the list first, as
  // mousePressEvent does.
  if (FList.empty() || height() <= 0) return 0;
  int bottom = 0;
  for (int i = 0; i < Count(); ++i) {
    bottom += LinesOf(GetWarning(i)).Count() * kRowHeight;
    // Rows of one and two lines end at 20 and 60: a point at 19 is in row 0, one at 20 in row 1,
    // and one at 75 falls through to the last row.
    if (AY < bottom) return i;
  }
  return Count() - 1;
}

void TWarningPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter);
  GuardEvent([&] { Paint(canvas); });
}

void TWarningPanel::Paint(TQtCanvas& ACanvas) {
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(clBtnFace);
  ACanvas.FillRect(TRect{0, 0, width(), height()});
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  int top = 0;
  for (int i = 0; i < Count(); ++i) {
    const TWarning& warning = *FList[static_cast<size_t>(i)];
    const TRowLines lines = LinesOf(warning);
    const TRect row{0, top, width(), top + kRowHeight * lines.Count()};
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(kBandColour);
    ACanvas.FillRect(row);
    ACanvas.SetFont(CaptionFont(warning));
    for (size_t line = 0; line < lines.Lines.size(); ++line)
      ACanvas.TextOut(kCaptionLeft, top + kRowHeight * static_cast<int>(line) + 2, lines.Lines[line]);
    if (warning.GetHelpExists()) {
      // For a row starting at 40 with two caption lines the last line starts at 60, so the link is
      // drawn at 63, or at 83 when it has its own line.
      const int lastTop = top + kRowHeight * (static_cast<int>(lines.Lines.size()) - 1);
      // The caption's width must be taken while its font is still set, before the link's font
      // replaces it.
      const int linkLeft = lines.LinkOnOwnLine ? kCaptionLeft
                                               : kCaptionLeft + ACanvas.TextWidth(lines.Lines.back()) + kLinkGap;
      ACanvas.SetFont(LinkFont());
      ACanvas.TextOut(linkLeft, (lines.LinkOnOwnLine ? lastTop + kRowHeight : lastTop) + 3, kLinkText);
    }
    ACanvas.SetBrushColour(clGray);
    ACanvas.FrameRect(row);
    top = row.Bottom;
  }
}

void TWarningPanel::mousePressEvent(QMouseEvent* AEvent) {
  QWidget::mousePressEvent(AEvent);
  if (FList.empty()) return;
  const QPoint at = AEvent->position().toPoint();
  TWarning& warning = *FList[static_cast<size_t>(RowAt(at.y()))];
  if (AEvent->button() == Qt::RightButton) {
    if (!DiagnosticFeatureActive()) return;
    // Kept in a member because popup returns at once and a local menu would be destroyed while
    // showing; a new one replaces the previous.
    FHelpMenu = std::make_unique<QMenu>();
    FHelpMenu->addAction(QString::fromStdString("Help Page: " + warning.HelpPage));
    FHelpMenu->popup(mapToGlobal(at));
    return;
  }
  GuardEvent([&] {
    if (OnClick) OnClick(warning);
  });
}
