/*
 * Keeps a month's solids price, solids percentage and protein-to-fat ratio, and works out the rest
 * on request. The year comes from the season two levels up, past the month list, and so does the
 * ratio that splits the solids price into fat and protein prices. Snapshots, undo and the legacy
 * record also cover two spare values that are not among the children.
 */
#include "model/finance/milk_price_month.h"

#include <climits>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"
#include "common/text/month_names.h"
#include "model/finance/full_milk_price_year.h"
#include "model/finance/milk_price_year.h"

namespace {

constexpr float kDefaultVCR = 0.36f;

}  // namespace

TMilkPriceMonth::TMilkPriceMonth(TUndoObject* AParent)
    : TFarmObject(AParent),
      FFatNotUsed(std::make_unique<TUndoSingle>(this)),
      FProteinNotUsed(std::make_unique<TUndoSingle>(this)),
      FSolids(std::make_unique<TUndoSingle>(this)),
      FSolidsPct(std::make_unique<TUndoSingle>(this)),
      FCCR(std::make_unique<TUndoSingle>(this)) {}

TMilkPriceMonth::~TMilkPriceMonth() = default;

float TMilkPriceMonth::GetSolids() const { return FSolids->GetValue(); }

void TMilkPriceMonth::SetSolids(float AValue) { FSolids->SetValue(AValue); }

float TMilkPriceMonth::GetSolidsPct() const { return FSolidsPct->GetValue(); }

void TMilkPriceMonth::SetSolidsPct(float AValue) { FSolidsPct->SetValue(AValue); }

float TMilkPriceMonth::GetCCR() const { return FCCR->GetValue(); }

void TMilkPriceMonth::SetCCR(float AValue) { FCCR->SetValue(AValue); }

TMilkPriceYear* TMilkPriceMonth::GetSeason() const {
  const TUndoObject* list = GetParent();
  // The parent is the month list and its parent the season; a grandparent of any other class also
  // gives nullptr.
  return list ? dynamic_cast<TMilkPriceYear*>(list->GetParent()) : nullptr;
}

namespace {

// A season's year plus one for a month of the next year, held within the integer range whatever a file stored.
int YearOfMonth(int ASeasonYear, bool ANextYear) {
  // INT_MAX stays as it is, because adding 1 would overflow a signed int, which is undefined
  // behaviour.
  return ANextYear && ASeasonYear < INT_MAX ? ASeasonYear + 1 : ASeasonYear;
}

}  // namespace

int TMilkPriceMonth::GetYear() const {
  const TMilkPriceYear* season = GetSeason();
  return season ? YearOfMonth(season->GetYear(), FNextYear) : 0;
}

int TMilkPriceMonth::GetYear1() const {
  const TMilkPriceYear* season = GetSeason();
  return season ? YearOfMonth(season->GetYear1(), FNextYear) : 0;
}

// January in the year after a season with Year1 2007 gives 2008 × 100 + 1 = 200801, so codes sort
// in calendar order. The product is taken in 64 bits, as a large year times 100 would not fit an
// int.
int64_t TMilkPriceMonth::GetMonthCode1() const { return int64_t{GetYear1()} * 100 + FMonth; }

std::string TMilkPriceMonth::GetCaption() const {
  const int year = GetYear();
  double date = 0;
  if (year > 0 && TryEncodeDate(year, FMonth, 1, date)) return TMonthNames::English().Format("mmm yy", date);
  // The year 2000 only serves to make a valid date for the month's name. A year that cannot be
  // encoded ends up here too, and a bad month fails both attempts.
  if (TryEncodeDate(2000, FMonth, 1, date)) return TMonthNames::English().Format("mmm", date);
  return std::string();
}

float TMilkPriceMonth::GetVCR() const {
  // The cast gives nullptr both for a month without a season and for a season of another class, so
  // both take the default.
  const auto* season = dynamic_cast<const TFullMilkPriceYear*>(GetSeason());
  return season ? season->GetVCR() : kDefaultVCR;
}

float TMilkPriceMonth::GetFat() const {
  const double ccr = GetCCR();
  // Solves (fat + CCR × protein) / (1 + CCR) = Solids with fat = VCR × protein. With Solids 6, CCR
  // 0.8 and VCR 0.4 this is 1.8 × 6 / (2 + 1) = 3.6. With CCR 0 the fat price equals Solids.
  return static_cast<float>((ccr + 1) * GetSolids() / (ccr / GetVCR() + 1));
}

float TMilkPriceMonth::GetPro() const {
  const double ccr = GetCCR();
  // The same equation solved for protein: 1.8 × 6 / (0.4 + 0.8) = 9 for the figures in GetFat, and
  // 0.4 × 9 gives back the fat price of 3.6.
  return static_cast<float>((ccr + 1) * GetSolids() / (GetVCR() + ccr));
}

float TMilkPriceMonth::ExpectedVolume(float ASolids) const {
  // 17 of solids at 8.5 % give 17 × 100 / 8.5 = 200. The test also keeps a zero percentage out of
  // the division.
  return GetSolidsPct() > 0 ? static_cast<float>(double{ASolids} * 100 / GetSolidsPct()) : 0.0f;
}

void TMilkPriceMonth::Clear() {
  SetSolids(0);
  SetSolidsPct(0);
  SetCCR(0);
}

TUndoObject* TMilkPriceMonth::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FSolids.get();
    case 1:
      return FSolidsPct.get();
    case 2:
      return FCCR.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TMilkPriceMonth::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Solids";
    case 1:
      return "SolidsPct";
    case 2:
      return "CCR";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

// The five values, the spare ones included; a month's name is never edited.
void TMilkPriceMonth::SaveSnapshot() {
  for (TUndoSingle* value : {FFatNotUsed.get(), FProteinNotUsed.get(), FSolids.get(), FSolidsPct.get(), FCCR.get()})
    value->SaveSnapshot();
}

void TMilkPriceMonth::Purge(double ABefore) {
  // The same five values as in SaveSnapshot and Undo; a value missing from one of the three would
  // fall out of step with the others.
  for (TUndoSingle* value : {FFatNotUsed.get(), FProteinNotUsed.get(), FSolids.get(), FSolidsPct.get(), FCCR.get()})
    value->Purge(ABefore);
}

void TMilkPriceMonth::Undo(double ABackTo) {
  for (TUndoSingle* value : {FFatNotUsed.get(), FProteinNotUsed.get(), FSolids.get(), FSolidsPct.get(), FCCR.get()})
    value->Undo(ABackTo);
}

void TMilkPriceMonth::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FFatNotUsed->ReadStream(AStream);
  FProteinNotUsed->ReadStream(AStream);
  FSolids->ReadStream(AStream);
  // For an older record this value and CCR keep what they held before the read.
  if (v > 6326) FSolidsPct->ReadStream(AStream);
  if (v > 6327) FCCR->ReadStream(AStream);
}

void TMilkPriceMonth::WriteStream(TMemoryStream& AStream) const {
  // Zeros go out whatever the spare values hold. The two places must stay, since ReadStream takes
  // two values before Solids at every version.
  AStream.WriteSingle(0);
  AStream.WriteSingle(0);
  FSolids->WriteStream(AStream);
  FSolidsPct->WriteStream(AStream);
  FCCR->WriteStream(AStream);
}
