#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "platform/canvas/bitmap.h"

class QLabel;

// The small close image of the borderless dialogs: an X of two strokes in AColour on a transparent square.
QPixmap DialogCloseImage(const QColor& AColour, int ASize);

// A label showing an image that runs AClick when clicked.
QLabel* ClickableImage(QWidget* AParent, const char* AName, const QPixmap& AImage, std::function<void()> AClick);

// A band of one colour with a one-pixel bevel: its highlight along the top and left edges, its shadow along the
// bottom and right edges (Windows colour values).
class TDialogBand : public QWidget {
public:
  explicit TDialogBand(QWidget* AParent = nullptr);
  void SetColours(TColour AFace, TColour AHighlight, TColour AShadow);
  TColour Face() const { return FFace; }
  TColour Highlight() const { return FHighlight; }
  TColour Shadow() const { return FShadow; }

protected:
  void paintEvent(QPaintEvent* AEvent) override;

private:
  TColour FFace = 0xFFFFFF;
  TColour FHighlight = 0xFFFFFF;
  TColour FShadow = 0x808080;
};
