#pragma once

#include "platform/app_state/application_state.h"

// Active while Qt reports the application active (QGuiApplication::applicationState).
class TQtApplicationState : public TApplicationState {
public:
  bool IsActive() const override;
};
