#pragma once

// Whether the program is the active application (one of its windows has the focus) rather than another program.
// The windowed program answers from Qt; tests answer by hand. Standard types only.
class TApplicationState {
public:
  virtual ~TApplicationState() = default;
  virtual bool IsActive() const = 0;
};
