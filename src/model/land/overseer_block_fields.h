#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TMissingInteger;
class TMissingObject;
class TMissingSingle;

// What a pastoral block keeps for the plan's export to the Overseer nutrient model: its climate, soil, topography,
// irrigation and soil tests, each optional (a value left blank keeps the template's). The block's child "Overseer".
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, then the fourteen values,
// each its exists flag and value: KmFromCoast 1 (km), Rainfall 2 (mm), SoilOrder 3 (code 0-13), Temperature 4 (°C),
// Topography 5 (code 1-4), IrrigRate 6 (mm/yr), FertP 7 (Olsen P), FertK 8 (QT K), FertCa 9 (QT Ca), FertMg 10
// (QT Mg), FertNa 11 (QT Na), FertS 12 (organic S), IrrigMonth1 13 (irrigation from the start of this month, 1-12),
// IrrigMonth2 14 (to the end of this month).
//
// Legacy record: Any (1 byte), the fourteen values in that order (exists byte, 4-byte value), then eight reserved
// optional integers and ten reserved optional singles, kept for older versions and otherwise unused. Writing it sets
// Any, which thus tells that the values came from a legacy record; neither Any nor the reserved values are children,
// but snapshots, undo and purges reach the reserved values too.
class TOverseerBlockFields : public TFarmObject {
  UNDO_CLASS(TOverseerBlockFields, TFarmObject)
public:
  static constexpr int kValueCount = 14;
  static constexpr int kReservedIntegers = 8;
  static constexpr int kReservedSingles = 10;

  explicit TOverseerBlockFields(TUndoObject* AParent);
  ~TOverseerBlockFields() override;

  TMissingSingle& GetKmFromCoast() const;
  TMissingSingle& GetRainfall() const;
  TMissingInteger& GetSoilOrder() const;
  TMissingSingle& GetTemperature() const;
  TMissingInteger& GetTopography() const;
  TMissingSingle& GetIrrigRate() const;
  TMissingSingle& GetFertP() const;
  TMissingSingle& GetFertK() const;
  TMissingSingle& GetFertCa() const;
  TMissingSingle& GetFertMg() const;
  TMissingSingle& GetFertNa() const;
  TMissingSingle& GetFertS() const;
  TMissingInteger& GetIrrigMonth1() const;
  TMissingInteger& GetIrrigMonth2() const;
  // The value of child 1 + AIndex, 0 to 13 in the order above.
  TMissingObject& GetValue(int AIndex) const;
  TMissingInteger& GetReservedInteger(int AIndex) const { return *FReservedIntegers.at(AIndex); }
  TMissingSingle& GetReservedSingle(int AIndex) const { return *FReservedSingles.at(AIndex); }
  bool GetAny() const { return FAny; }

  // The name of the soil order 1-13; empty for 0, for any other code and when missing.
  std::string GetSoilOrderAsString() const;
  // "Flat", "Rolling", "Easy Hill" or "Steep Hill" for 1-4; empty otherwise and when missing.
  std::string GetTopographyAsString() const;
  // The English name of the stored month 1-12, whether or not it is set; empty for any other number.
  std::string GetIrrigMonth1AsString() const;
  std::string GetIrrigMonth2AsString() const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + kValueCount; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;
  void RecoverMemory() override;

private:
  std::array<std::unique_ptr<TMissingObject>, kValueCount> FValues;
  std::array<std::unique_ptr<TMissingInteger>, kReservedIntegers> FReservedIntegers;
  std::array<std::unique_ptr<TMissingSingle>, kReservedSingles> FReservedSingles;
  mutable bool FAny = false;  // set by the legacy writer
};
