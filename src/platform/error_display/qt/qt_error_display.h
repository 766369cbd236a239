#pragma once

#include "platform/error_display/error_display.h"

class QWidget;

// The windowed program's error display: a modal error box over AParent (may be null) with an OK button.
class TQtErrorDisplay : public TErrorDisplay {
public:
  explicit TQtErrorDisplay(QWidget* AParent = nullptr) : FParent(AParent) {}
  void ShowError(const std::string& AMessage) override;

private:
  QWidget* FParent;  // not owned
};
