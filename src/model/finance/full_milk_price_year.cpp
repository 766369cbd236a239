/*
 * Holds a season's monthly and value-add prices in two lists of fixed size and keeps their
 * calendar numbering in step with list position. The constructor fills the lists, and each of the
 * three read paths ends by numbering them again, because a month's place decides its date. The
 * older ReadStream and WriteStream pair is positional, with the stream version deciding which
 * fields are present, while the tagged form finds children by id. Both forms go through the base
 * season first.
 */
#include "model/finance/full_milk_price_year.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "model/finance/milk_price_month.h"
#include "model/finance/milk_price_month_list.h"

namespace {

// What GetVCR gives while the stored ratio is 0.
constexpr float kUnsetVCR = 0.36f;

// The tagged ids of the full season's own children: apart from the simple season's, so that a season read as the
// other kind skips what it cannot hold.
constexpr int kFullSeasonFirstID = 3;

}  // namespace

TFullMilkPriceYear::TFullMilkPriceYear(TUndoObject* AParent)
    : TMilkPriceYear(AParent),
      FMonths(std::make_unique<TMilkPriceMonthList>(this)),
      FValueAdd(std::make_unique<TMilkPriceMonthList>(this)),
      FLitreCharge(std::make_unique<TUndoSingle>(this)),
      FVCR(std::make_unique<TUndoSingle>(this)) {
  // The entries must exist before NumberMonths runs, since it numbers what the lists hold and adds
  // nothing.
  for (int i = 0; i < kMonths; ++i) FMonths->AddItem();
  for (int i = 0; i < kValueAdds; ++i) FValueAdd->AddItem();
  NumberMonths();
}

TFullMilkPriceYear::~TFullMilkPriceYear() = default;

void TFullMilkPriceYear::Clear() {
  TMilkPriceYear::Clear();
  // Every month keeps its place; its values go.
  for (int i = 0; i < FMonths->GetCount(); ++i) FMonths->GetMonth(i)->Clear();
  for (int i = 0; i < FValueAdd->GetCount(); ++i) FValueAdd->GetMonth(i)->Clear();
  SetLitreCharge(0);
  // A stored 0 makes GetVCR return the fallback ratio, not 0.
  SetVCR(0);
}

float TFullMilkPriceYear::GetLitreCharge() const { return FLitreCharge->GetValue(); }

void TFullMilkPriceYear::SetLitreCharge(float AValue) { FLitreCharge->SetValue(AValue); }

// The fallback applies to reading alone. WriteStream stores the field itself, so an unset ratio
// stays unset in the file.
float TFullMilkPriceYear::GetVCR() const { return FVCR->GetValue() == 0 ? kUnsetVCR : FVCR->GetValue(); }

void TFullMilkPriceYear::SetVCR(float AValue) { FVCR->SetValue(AValue); }

void TFullMilkPriceYear::NumberMonths() {
  for (int i = 0; i < FMonths->GetCount(); ++i) {
    TMilkPriceMonth* month = FMonths->GetMonth(i);
    // Place 0 is June (6) and place 6 is December (12), both in Year; place 7 becomes January (1)
    // and place 15 September (9) of the following year.
    month->SetMonth(i <= 6 ? i + 6 : i - 6);
    month->SetNextYear(i > 6);
  }
  for (int i = 0; i < FValueAdd->GetCount(); ++i) {
    TMilkPriceMonth* month = FValueAdd->GetMonth(i);
    // The first value-add payment falls in March and the second in September.
    month->SetMonth(i == 0 ? 3 : 9);
    month->SetNextYear(true);
  }
}

TUndoObject* TFullMilkPriceYear::GetChild(int AIndex) const {
  // The base season's children come first, so this class's own positions start at 0 after
  // subtracting their count.
  switch (AIndex - TMilkPriceYear::GetChildCount()) {
    case 0:
      return FMonths.get();
    case 1:
      return FValueAdd.get();
    case 2:
      return FLitreCharge.get();
    case 3:
      return FVCR.get();
    default:
      return TMilkPriceYear::GetChild(AIndex);
  }
}

int TFullMilkPriceYear::GetChildID(int AIndex) const {
  const int own = AIndex - TMilkPriceYear::GetChildCount();
  // The four own children get ids 3 to 6, in the order of GetChild. Changing that order would
  // change the ids under which stored values are found.
  return own >= 0 && own < 4 ? kFullSeasonFirstID + own : TMilkPriceYear::GetChildID(AIndex);
}

std::string TFullMilkPriceYear::GetChildName(int AIndex) const {
  switch (AIndex - TMilkPriceYear::GetChildCount()) {
    case 0:
      return "Months";
    case 1:
      return "ValueAdd";
    case 2:
      return "LitreCharge";
    case 3:
      return "VCR";
    default:
      return TMilkPriceYear::GetChildName(AIndex);
  }
}

// The fields have no tags here, so each read must follow the order of WriteStream, and a field
// that a version lacks must be skipped or everything after it is misread. LitreCharge and VCR keep
// their present value when the stream has none, while the levy and the year are given one.
void TFullMilkPriceYear::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  TMilkPriceYear::ReadStream(AStream);
  FMonths->ReadStream(AStream);
  FValueAdd->ReadStream(AStream);
  if (v > 6326) FLitreCharge->ReadStream(AStream);
  if (v >= 6344)
    DairyNZLevy().ReadStream(AStream);
  else
    DairyNZLevy().SetValue(kDefaultDairyNZLevy);
  if (v > 6327) FVCR->ReadStream(AStream);
  if (v >= 6329) {
    Year().ReadStream(AStream);
    EnabledNotUsed().ReadStream(AStream);
  } else {
    Year().SetValue(CurrentCalendarYear());
  }
  // Numbering goes by place, whatever month numbers the stream held.
  NumberMonths();
  // Files before this one carried wrong prices for five months of the 2008 Fonterra season.
  if (v < 6357 && Year().GetValue() == 2008 && GetOldName().find("Fonterra") != std::string::npos) {
    const struct {
      int Index;
      float Solids;
    } kRepair[] = {{3, 4.05f}, {12, 4.3f}, {13, 4.4f}, {14, 4.5f}, {15, 4.75f}};
    for (const auto& r : kRepair)
      if (r.Index < FMonths->GetCount()) FMonths->GetMonth(r.Index)->SetSolids(r.Solids);
  }
}

void TFullMilkPriceYear::WriteStream(TMemoryStream& AStream) const {
  TMilkPriceYear::WriteStream(AStream);
  FMonths->WriteStream(AStream);
  FValueAdd->WriteStream(AStream);
  FLitreCharge->WriteStream(AStream);
  DairyNZLevy().WriteStream(AStream);
  FVCR->WriteStream(AStream);
  Year().WriteStream(AStream);
  // ReadStream expects a flag after the year, so a throwaway one keeps the layout.
  TUndoBoolean spare(nullptr);
  spare.WriteStream(AStream);
}

void TFullMilkPriceYear::ReadStream2(TMemoryStream& AStream) {
  TMilkPriceYear::ReadStream2(AStream);
  NumberMonths();
}

char TFullMilkPriceYear::ReadJSON(TMemoryStream& AStream) {
  const char result = TMilkPriceYear::ReadJSON(AStream);
  NumberMonths();
  return result;
}
