/*
 * Gives each column kind its caption; a value outside the enum reads as "Ignore".
 */
#include "import/covers/tovrel_field.h"

std::string TovrelFieldCaption(TTovrelField AKind) {
  switch (AKind) {
    case ffPaddock:
      return "Paddock Name";
    case ffDate:
      return "Date";
    case ffCover:
      return "Cover";
    case ffNone:
      break;
  }
  return "Ignore";
}
