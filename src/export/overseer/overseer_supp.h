#pragma once

#include <cstdint>
#include <string>

class TOverseerObject;
class TSupplement;

// One supplement the plan buys in, as the Overseer file lists it: the feed's name, the tonnes of dry matter bought
// in the display range, Overseer's category (1-8) and type (from 1) and the animal type it is fed to (1-6). Supp is
// the plan's supplement it was made from (not owned).
class TOverseerSupp {
public:
  std::string Name;
  float Bought = 0;  // t DM
  TSupplement* Supp = nullptr;
  int32_t SuppType = 1;
  int32_t AnimalType = 0;

  int32_t GetSuppCat() const { return FSuppCat; }
  // Another category starts again at type 1; the same category keeps the type.
  void SetSuppCat(int32_t AValue);

  // Makes AObject the file's supplement item "TFarmSuppItemV5" of this entry.
  void WriteToFields(TOverseerObject& AObject) const;

private:
  int32_t FSuppCat = 0;
};
