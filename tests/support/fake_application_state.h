#pragma once

#include "platform/app_state/application_state.h"

// Active or not as the test sets it.
class TFakeApplicationState : public TApplicationState {
public:
  bool IsActive() const override { return Active; }
  bool Active = true;
};
