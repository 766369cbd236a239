/*
 * Builds the caption of a purchase event from its source and its adult number, such as "Buy 120".
 */
#include "model/events/purchase.h"

std::string TPurchase::GetCaption() const {
  std::string word;
  switch (GetSource1()) {
    case psStore:
      word = "Buy";
      break;
    case psTransfer:
      word = "Transfer";
      break;
    case psInitial:
      word = "Initial";
      break;
    default:
      break;
  }
  return word + " " + std::to_string(GetAdult().GetNumber());
}
