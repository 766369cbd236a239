/*
 * Keeps a block's site, fertiliser and irrigation values, each of which may be missing, in one
 * array driven by the table kValues. The table decides the type, format and child name of each
 * slot, and the named getters reach the slots through the enum below it. Further reserved values
 * are streamed and take part in undo but are not exposed as children. The legacy stream holds a
 * flag byte, the table's values, the reserved integers and then the reserved singles.
 */
#include "model/land/overseer_block_fields.h"

#include "common/persist/memory_stream.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "common/text/month_names.h"

namespace {

// The values in child order: name, whether a whole number, the number format of a single.
const struct {
  const char* Name;
  bool Integer;
  const char* Format;
} kValues[TOverseerBlockFields::kValueCount] = {
    {"KmFromCoast", false, "0"}, {"Rainfall", false, "0"},    {"SoilOrder", true, ""},   {"Temperature", false, "0.0"},
    {"Topography", true, ""},    {"IrrigRate", false, "0"},   {"FertP", false, "0.0"},   {"FertK", false, "0.0"},
    {"FertCa", false, "0.0"},    {"FertMg", false, "0.0"},    {"FertNa", false, "0.0"},  {"FertS", false, "0.0"},
    {"IrrigMonth1", true, ""},   {"IrrigMonth2", true, ""},
};
// These indexes must stay in the order of kValues: a row moved in one but not the other would make
// a getter return the wrong value, perhaps of the wrong type.
enum { kKmFromCoast, kRainfall, kSoilOrder, kTemperature, kTopography, kIrrigRate, kFertP, kFertK, kFertCa, kFertMg,
       kFertNa, kFertS, kIrrigMonth1, kIrrigMonth2 };

// Codes count from 1 in this order, so 1 is Allophanic and 13 is Ultic; reordering the names would
// change the meaning of stored codes.
const char* const kSoilOrders[] = {"Allophanic", "Brown",   "Gley",    "Granular", "Melanic", "Organic",  "Oxidic",
                                   "Pallic",     "Podzols", "Pumice",  "Recent",   "Semiarid", "Ultic"};
const char* const kTopographies[] = {"Flat", "Rolling", "Easy Hill", "Steep Hill"};

// The cast is not checked at run time: T must agree with the Integer flag of the slot's row in
// kValues.
template <class T>
T& As(const std::unique_ptr<TMissingObject>& AValue) {
  return static_cast<T&>(*AValue);
}

// The name of a set code 1..N of a table; empty otherwise.
template <size_t N>
std::string CodeName(const TMissingInteger& AValue, const char* const (&ANames)[N]) {
  const int32_t code = AValue.GetValue();
  // With the four topographies, code 3 gives ANames[2], "Easy Hill", while 0, 5 or a missing value
  // gives an empty string.
  if (!AValue.GetExists() || code < 1 || code > static_cast<int32_t>(N)) return std::string();
  return ANames[code - 1];
}

}  // namespace

TOverseerBlockFields::TOverseerBlockFields(TUndoObject* AParent) : TFarmObject(AParent) {
  for (int i = 0; i < kValueCount; ++i) {
    if (kValues[i].Integer) {
      FValues[i] = std::make_unique<TMissingInteger>(this);
    } else {
      // The format is set through the concrete type before the value moves into the array, which
      // holds it as the common base type.
      auto single = std::make_unique<TMissingSingle>(this);
      single->SetFormat(kValues[i].Format);
      FValues[i] = std::move(single);
    }
  }
  // These are not in kValues and get no name or format; they keep their place in the legacy
  // stream.
  for (auto& value : FReservedIntegers) value = std::make_unique<TMissingInteger>(this);
  for (auto& value : FReservedSingles) value = std::make_unique<TMissingSingle>(this);
}

TOverseerBlockFields::~TOverseerBlockFields() = default;

// The checked access throws std::out_of_range for an index outside the array, including a negative
// one.
TMissingObject& TOverseerBlockFields::GetValue(int AIndex) const { return *FValues.at(AIndex); }

TMissingSingle& TOverseerBlockFields::GetKmFromCoast() const { return As<TMissingSingle>(FValues[kKmFromCoast]); }
TMissingSingle& TOverseerBlockFields::GetRainfall() const { return As<TMissingSingle>(FValues[kRainfall]); }
TMissingInteger& TOverseerBlockFields::GetSoilOrder() const { return As<TMissingInteger>(FValues[kSoilOrder]); }
TMissingSingle& TOverseerBlockFields::GetTemperature() const { return As<TMissingSingle>(FValues[kTemperature]); }
TMissingInteger& TOverseerBlockFields::GetTopography() const { return As<TMissingInteger>(FValues[kTopography]); }
TMissingSingle& TOverseerBlockFields::GetIrrigRate() const { return As<TMissingSingle>(FValues[kIrrigRate]); }
TMissingSingle& TOverseerBlockFields::GetFertP() const { return As<TMissingSingle>(FValues[kFertP]); }
TMissingSingle& TOverseerBlockFields::GetFertK() const { return As<TMissingSingle>(FValues[kFertK]); }
TMissingSingle& TOverseerBlockFields::GetFertCa() const { return As<TMissingSingle>(FValues[kFertCa]); }
TMissingSingle& TOverseerBlockFields::GetFertMg() const { return As<TMissingSingle>(FValues[kFertMg]); }
TMissingSingle& TOverseerBlockFields::GetFertNa() const { return As<TMissingSingle>(FValues[kFertNa]); }
TMissingSingle& TOverseerBlockFields::GetFertS() const { return As<TMissingSingle>(FValues[kFertS]); }
TMissingInteger& TOverseerBlockFields::GetIrrigMonth1() const { return As<TMissingInteger>(FValues[kIrrigMonth1]); }
TMissingInteger& TOverseerBlockFields::GetIrrigMonth2() const { return As<TMissingInteger>(FValues[kIrrigMonth2]); }

std::string TOverseerBlockFields::GetSoilOrderAsString() const { return CodeName(GetSoilOrder(), kSoilOrders); }

std::string TOverseerBlockFields::GetTopographyAsString() const { return CodeName(GetTopography(), kTopographies); }

std::string TOverseerBlockFields::GetIrrigMonth1AsString() const {
  return TMonthNames::English().GetLongName(GetIrrigMonth1().GetValue());
}

std::string TOverseerBlockFields::GetIrrigMonth2AsString() const {
  return TMonthNames::English().GetLongName(GetIrrigMonth2().GetValue());
}

TUndoObject* TOverseerBlockFields::GetChild(int AIndex) const {
  // The table's values follow the inherited children. The reserved values are left out, so code
  // that walks the children does not meet them.
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < kValueCount ? FValues[i].get() : TFarmObject::GetChild(AIndex);
}

std::string TOverseerBlockFields::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < kValueCount ? kValues[i].Name : TFarmObject::GetChildName(AIndex);
}

void TOverseerBlockFields::ReadStream(TMemoryStream& AStream) {
  // The flag is only remembered: the values follow in the stream whether it is 0 or not, so they
  // are read in either case.
  FAny = AStream.ReadByte() != 0;
  for (const auto& value : FValues) value->ReadStream(AStream);
  for (const auto& value : FReservedIntegers) value->ReadStream(AStream);
  for (const auto& value : FReservedSingles) value->ReadStream(AStream);
}

void TOverseerBlockFields::WriteStream(TMemoryStream& AStream) const {
  // Writing sets the flag in memory as well as in the stream, so after a save the object reports
  // the same state as a reader of that stream.
  FAny = true;
  AStream.WriteByte(1);
  for (const auto& value : FValues) value->WriteStream(AStream);
  for (const auto& value : FReservedIntegers) value->WriteStream(AStream);
  for (const auto& value : FReservedSingles) value->WriteStream(AStream);
}

void TOverseerBlockFields::SaveSnapshot() {
  // The inherited call covers the children; the reserved values are not among them and are
  // forwarded by hand, here and in Purge, Undo and RecoverMemory. A further reserved array would
  // need adding to all four, to the constructor and to both stream methods.
  TFarmObject::SaveSnapshot();
  for (const auto& value : FReservedIntegers) value->SaveSnapshot();
  for (const auto& value : FReservedSingles) value->SaveSnapshot();
}

void TOverseerBlockFields::Purge(double ABefore) {
  TFarmObject::Purge(ABefore);
  for (const auto& value : FReservedIntegers) value->Purge(ABefore);
  for (const auto& value : FReservedSingles) value->Purge(ABefore);
}

void TOverseerBlockFields::Undo(double ABackTo) {
  // The reserved values go back to the same moment as the children, so the whole record stays
  // consistent.
  TFarmObject::Undo(ABackTo);
  for (const auto& value : FReservedIntegers) value->Undo(ABackTo);
  for (const auto& value : FReservedSingles) value->Undo(ABackTo);
}

void TOverseerBlockFields::RecoverMemory() {
  TFarmObject::RecoverMemory();
  for (const auto& value : FReservedIntegers) value->RecoverMemory();
  for (const auto& value : FReservedSingles) value->RecoverMemory();
}
