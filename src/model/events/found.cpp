/*
 * Keeps the reinstated state in the comment text itself, so any edit of the comment can change it,
 * and with it the ZUZ code.
 */
#include "model/events/found.h"

bool TFound::GetReinstated() const { return GetComment().find("Reinstated") != std::string::npos; }

void TFound::SetReinstated(bool AValue) {
  // Without this check a second true would put the word in front twice.
  if (AValue == GetReinstated()) return;
  if (AValue) {
    SetComment("Reinstated " + GetComment());
    return;
  }
  std::string text = GetComment();
  for (size_t p = text.find("Reinstated"); p != std::string::npos; p = text.find("Reinstated", p))
    text.erase(p, std::string("Reinstated").size());
  SetComment(text);
}

std::string TFound::GetCaption() const { return "Found " + std::to_string(GetAdult().GetNumber()); }
