/*
 * Reads and writes the Qt application's clipboard, converting between UTF-8 strings and QString
 * and between TBitmap and QImage on the way; the bitmap methods go through the QImage ones.
 */
#include "platform/clipboard/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/canvas/qt/qt_canvas.h"

namespace {

// Qt owns the clipboard object; a QGuiApplication must exist before this is called.
QClipboard& Board() { return *QGuiApplication::clipboard(); }

}  // namespace

bool TQtClipboard::HasText() const {
  const QMimeData* data = Board().mimeData();
  // Qt may hand back no data object, which counts as no text.
  return data && data->hasText();
}

std::string TQtClipboard::GetText() const { return Board().text().toStdString(); }

void TQtClipboard::SetText(const std::string& AText) { Board().setText(QString::fromStdString(AText)); }

bool TQtClipboard::HasImage() const {
  const QMimeData* data = Board().mimeData();
  return data && data->hasImage();
}

TBitmap TQtClipboard::GetImage() const {
  const QImage image = GetQImage();
  return image.isNull() ? TBitmap() : ToBitmap(image);
}

void TQtClipboard::SetImage(const TBitmap& AImage) { SetQImage(ToQImage(AImage)); }

QImage TQtClipboard::GetQImage() const { return Board().image(); }

void TQtClipboard::SetQImage(const QImage& AImage) { Board().setImage(AImage); }
