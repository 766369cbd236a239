/*
 * Supplies the painted parts that borderless dialogs use in place of a title bar: a drawn close
 * image, a label that acts as a button, and a bevelled colour band. A dialog gives the image and a
 * callback to ClickableImage and places the label itself, for instance on a band.
 */
#include "app/dialogs/dialog_band.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "platform/canvas/qt/qt_canvas.h"

namespace {

// A label that calls its handler on a left click.
class TClickLabel : public QLabel {
public:
  TClickLabel(QWidget* AParent, std::function<void()> AClick) : QLabel(AParent), FClick(std::move(AClick)) {
    setCursor(Qt::PointingHandCursor);
  }

protected:
  void mouseReleaseEvent(QMouseEvent* AEvent) override {
    // Acts on release inside the label, so dragging off before letting go cancels the click. An
    // empty handler is allowed and does nothing.
    if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) && FClick) FClick();
  }

private:
  std::function<void()> FClick;
};

}  // namespace

QPixmap DialogCloseImage(const QColor& AColour, int ASize) {
  QPixmap image(ASize, ASize);
  // A new pixmap has undefined contents, so it must be cleared before drawing.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(AColour, 2));
  // A quarter of the side stays free all round: at size 16 the strokes run between 4 and 12.
  const int inset = ASize / 4;
  painter.drawLine(inset, inset, ASize - inset, ASize - inset);
  painter.drawLine(ASize - inset, inset, inset, ASize - inset);
  return image;
}

QLabel* ClickableImage(QWidget* AParent, const char* AName, const QPixmap& AImage, std::function<void()> AClick) {
  auto* label = new TClickLabel(AParent, std::move(AClick));
  label->setObjectName(AName);
  label->setPixmap(AImage);
  label->setFixedSize(AImage.size());
  return label;
}

TDialogBand::TDialogBand(QWidget* AParent) : QWidget(AParent) {}

void TDialogBand::SetColours(TColour AFace, TColour AHighlight, TColour AShadow) {
  FFace = AFace;
  FHighlight = AHighlight;
  FShadow = AShadow;
  update();
}

void TDialogBand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(FFace));
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(ToQColor(FHighlight));
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, 0, 0, bottom);
  // The shadow is drawn last, so it owns the top right and bottom left corner pixels that both
  // colours touch.
  painter.setPen(ToQColor(FShadow));
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);
}
