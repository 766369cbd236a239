#include "frames/warning/warning_panel.h"

#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "controls/base/event_guard.h"
#include "frames/base/diagnostic_feature.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kBandColour = 8454143;  // red 255, green 255, blue 128
constexpr int kCaptionLeft = 10;          // pixels
constexpr int kLinkGap = 10;              // pixels between the caption and "learn more..."

}  // namespace

TWarningPanel::TWarningPanel(QWidget* AParent) : QWidget(AParent) { resize(width(), 0); }

TWarningPanel::~TWarningPanel() { Clear(); }

bool TWarningPanel::Warn(const std::string& ACaption, const std::string& AHelpPage, bool AUrgent) {
  if (ACaption.empty()) return false;
  if (std::any_of(FList.begin(), FList.end(), [&](const auto& AItem) { return AItem->Caption == ACaption; }))
    return false;
  TWarning& warning = Add();
  warning.Caption = ACaption;
  warning.HelpPage = AHelpPage;
  warning.Urgent = AUrgent;
  SetRowsHeight();
  return true;
}

TWarning& TWarningPanel::Add() {
  FList.push_back(std::make_unique<TWarning>());
  update();
  return *FList.back();
}

void TWarningPanel::Clear() {
  while (!FList.empty()) FList.pop_back();
  SetRowsHeight();
}

void TWarningPanel::SetRowsHeight() {
  resize(width(), Count() * kRowHeight);
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->invalidate();
  update();
}

int TWarningPanel::RowAt(int AY) const {
  if (FList.empty() || height() <= 0) return 0;
  const int row = static_cast<int>(static_cast<long long>(Count()) * AY / height());
  return std::clamp(row, 0, Count() - 1);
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
  for (int i = 0; i < Count(); ++i) {
    const TWarning& warning = *FList[static_cast<size_t>(i)];
    const TRect row{0, kRowHeight * i, width(), kRowHeight * (i + 1)};
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(kBandColour);
    ACanvas.FillRect(row);
    TFont font{.Name = "Arial", .Size = 10, .Bold = true, .Color = warning.Urgent ? clRed : clBlack};
    ACanvas.SetFont(font);
    ACanvas.TextOut(kCaptionLeft, row.Top + 2, warning.Caption);
    if (warning.GetHelpExists()) {
      const int linkLeft = kCaptionLeft + ACanvas.TextWidth(warning.Caption) + kLinkGap;
      font.Size -= 2;
      font.Bold = false;
      font.Underline = true;
      font.Color = clBlue;
      ACanvas.SetFont(font);
      ACanvas.TextOut(linkLeft, row.Top + 3, "learn more...");
    }
    ACanvas.SetBrushColour(clGray);
    ACanvas.FrameRect(row);
  }
}

void TWarningPanel::mousePressEvent(QMouseEvent* AEvent) {
  QWidget::mousePressEvent(AEvent);
  if (FList.empty()) return;
  const QPoint at = AEvent->position().toPoint();
  TWarning& warning = *FList[static_cast<size_t>(RowAt(at.y()))];
  if (AEvent->button() == Qt::RightButton) {
    if (!DiagnosticFeatureActive()) return;
    FHelpMenu = std::make_unique<QMenu>();
    FHelpMenu->addAction(QString::fromStdString("Help Page: " + warning.HelpPage));
    FHelpMenu->popup(mapToGlobal(at));
    return;
  }
  GuardEvent([&] {
    if (OnClick) OnClick(warning);
  });
}
