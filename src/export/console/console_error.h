#pragma once

#include <stdexcept>

// A console action refused on purpose, for example a conversion that would lose data. what() is the sentence the
// user sees.
class TConsoleError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
