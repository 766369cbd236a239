#pragma once

#include <optional>
#include <string>

#include "platform/clipboard/clipboard.h"

// A clipboard in memory, installed for the fake's lifetime: it holds one text or one image, as the system's does.
class TFakeClipboard : public TClipboard {
public:
  TFakeClipboard() { SetClipboard(this); }
  ~TFakeClipboard() override { SetClipboard(nullptr); }
  TFakeClipboard(const TFakeClipboard&) = delete;
  TFakeClipboard& operator=(const TFakeClipboard&) = delete;

  bool HasText() const override { return FText.has_value(); }
  std::string GetText() const override { return FText.value_or(""); }
  void SetText(const std::string& AText) override {
    FText = AText;
    FImage.reset();
  }
  bool HasImage() const override { return FImage.has_value(); }
  TBitmap GetImage() const override { return FImage.value_or(TBitmap()); }
  void SetImage(const TBitmap& AImage) override {
    FImage = AImage;
    FText.reset();
  }

private:
  std::optional<std::string> FText;
  std::optional<TBitmap> FImage;
};
