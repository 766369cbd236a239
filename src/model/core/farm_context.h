#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TFarmObject;
class TUndoBoolean;
class TUndoByte;
class TUndoString;

// Where a farm is: its region and district, whether it is a real farm and its GST number. The country flags and the
// few words and signs that change with the country follow from the region. Children, in stored order (tagged id =
// position): "Region", "District", "GSTNumber", "IsReal", "Country"; "Country" is kept in the tagged stream but never
// in JSON, and nothing reads it. The legacy record is Region, District (a byte each), GSTNumber, IsReal.
class TFarmContext : public TUndoObject {
  UNDO_CLASS(TFarmContext, TUndoObject)
public:
  static constexpr int kRegionNone = 0;
  static constexpr int kRegionInternationalHidden = 9;
  static constexpr int kRegionAustralia = 10;
  static constexpr int kRegionUK = 11;

  explicit TFarmContext(TUndoObject* AParent);
  ~TFarmContext() override;

  uint8_t GetRegion() const;
  // A new region clears the district; the region held changes nothing.
  void SetRegion(uint8_t AValue);
  std::string GetRegionName() const { return RegionNameByIndex(GetRegion()); }
  uint8_t GetDistrict() const;
  void SetDistrict(uint8_t AValue);
  std::string GetDistrictName() const { return DistrictNameByIndex(GetRegion(), GetDistrict()); }
  std::string GetGSTNumber() const;
  void SetGSTNumber(const std::string& AValue);
  bool GetIsReal() const;
  void SetIsReal(bool AValue);

  bool GetNZ() const { return GetRegion() >= 1 && GetRegion() <= 8; }
  bool GetNorthIsland() const { return GetRegion() >= 1 && GetRegion() <= 5; }
  bool GetSouthIsland() const { return GetRegion() >= 6 && GetRegion() <= 8; }
  bool GetAus() const { return GetRegion() == kRegionAustralia; }
  bool GetUK() const { return GetRegion() == kRegionUK; }
  bool GetIncludeDeer() const { return true; }
  std::string GetDollarSign() const { return GetUK() ? "£" : "$"; }
  std::string GetCentSign() const { return GetUK() ? "p" : "c"; }
  std::string GetLabelWorks() const { return GetUK() ? "Slaughter" : "Works"; }
  std::string GetLabelTailing() const { return GetUK() ? "Count" : "Tailing"; }
  int GetMidWinterMonth() const { return GetUK() ? 1 : 7; }
  std::string GetLabelSupplement(bool APlural) const;
  std::string GetLabelSchedule(bool APlural) const;

  // The region and district tables, for lists offered before a farm exists.
  static int RegionCount() { return 13; }
  static std::string RegionNameByIndex(int ARegion);
  // One more than the number of named districts (code 0 is the empty name); 0 for a region without districts.
  static int DistrictCount(int ARegion);
  static std::string DistrictNameByIndex(int ARegion, int ADistrict);
  static bool IncludeRegion(int ARegion, bool AAllowUK);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoByte> FRegion;
  std::unique_ptr<TUndoByte> FDistrict;
  std::unique_ptr<TUndoString> FGSTNumber;
  std::unique_ptr<TUndoBoolean> FIsReal;
  std::unique_ptr<TUndoByte> FCountry;
};

// The context of the farm that AObject belongs to; nullptr outside a farm (or under a farm stand-in of the tests).
const TFarmContext* FindFarmContext(const TFarmObject* AObject);
