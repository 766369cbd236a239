/*
 * Holds one bought supplement and writes it as an item identified by category and type numbers;
 * Name is not written.
 */
#include "export/overseer/overseer_supp.h"

#include "export/overseer/overseer_object.h"

namespace {

void SuppSetInt(TOverseerObject& AObject, const char* AName, int32_t AValue) {
  AObject.FindOrCreateByName(AName).New().SetAsInteger(AValue);
}

}  // namespace

void TOverseerSupp::SetSuppCat(int32_t AValue) {
  if (AValue == FSuppCat) return;
  FSuppCat = AValue;
  // Type numbers count within a category, so callers set SuppType after the category or lose it
  // here.
  SuppType = 1;
}

void TOverseerSupp::WriteToFields(TOverseerObject& AObject) const {
  AObject.SetCaption("TFarmSuppItemV5");
  SuppSetInt(AObject, "SuppCat", FSuppCat);
  SuppSetInt(AObject, "SuppType", SuppType);
  AObject.FindOrCreateByName("Amount").New().SetAsFloat(Bought);
  // Bought is in tonnes of dry matter, so the amount is marked as dry weight.
  AObject.FindOrCreateByName("DryWeight").New().SetAsBoolean(true);
  SuppSetInt(AObject, "suppindestin", 1);
  SuppSetInt(AObject, "AnimalType", AnimalType);
}
