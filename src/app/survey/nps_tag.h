#pragma once

#include <cstdint>
#include <string>

// One reason the survey offers the user: the service's tag, or the custom "Something else..." tag (id 0), whose id is
// never sent.
struct TNPSTag {
  int32_t ID = 0;
  std::string Caption;  // UTF-8, shown in the tag's box
  bool Selected = false;
  bool Custom = false;
};
