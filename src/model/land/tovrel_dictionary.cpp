/*
 * Keeps code and name pairs in one list and searches it from the front in either direction.
 */
#include "model/land/tovrel_dictionary.h"

void TTovrelDictionary::Add(std::string_view ACode, std::string_view AName) {
  // The item lists its name first, the reverse of this method's parameters.
  FItems.push_back({std::string(AName), std::string(ACode)});
}

std::string TTovrelDictionary::GetCodeByName(std::string_view AName) const {
  for (const TDictItem& item : FItems)
    if (item.Name == AName) return item.Code;
  return std::string(AName);
}

std::string TTovrelDictionary::GetNameByCode(std::string_view ACode) const {
  for (const TDictItem& item : FItems)
    if (item.Code == ACode) return item.Name;
  return std::string(ACode);
}

const TTovrelDictionary& GetTovrelDictionary() {
  // Filled once, on the first call, then shared as const.
  static const TTovrelDictionary dictionary = [] {
    TTovrelDictionary d;
    d.Add("PC", "Pasture Coach");
    d.Add("IQ", "Farm IQ");
    return d;
  }();
  return dictionary;
}
