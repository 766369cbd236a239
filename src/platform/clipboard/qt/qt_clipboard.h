#pragma once

#include <QImage>

#include "platform/clipboard/clipboard.h"

// The clipboard of the Qt application (text and images), also with QImage for the views that paint their own.
class TQtClipboard : public TClipboard {
public:
  bool HasText() const override;
  std::string GetText() const override;
  void SetText(const std::string& AText) override;
  bool HasImage() const override;
  TBitmap GetImage() const override;
  void SetImage(const TBitmap& AImage) override;

  QImage GetQImage() const;
  void SetQImage(const QImage& AImage);
};
