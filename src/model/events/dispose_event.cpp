/*
 * Holds how a stock-out event drafts animals (source, rule type, Sell and Keep rules) together
 * with its adult and offspring groups, and sums the two groups for the event's totals. Changing
 * the source can change the rule type, and that can change the Sell verb, so that the three stay
 * compatible. ReadStream turns older record forms into the present rules, and WriteStream turns
 * the present rules back for the legacy layouts, so the field order and version bounds of the two
 * have to be changed together.
 */
#include "model/events/dispose_event.h"

#include <optional>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/links/crs_event.h"
#include "model/links/crs_fields.h"
#include "model/events/acquire.h"
#include "model/events/dispose_age.h"
#include "model/events/mob_owner_query.h"
#include "model/events/sale.h"
#include "model/stock/sex_object.h"

bool IsOffspringSource(uint8_t ASource) {
  return ASource == dpsOffspringAll || ASource == dpsOffspringFemale || ASource == dpsOffspringMale;
}

namespace {

// The weight rule types trade places between the "sell down to" form and the Keep rule that replaced it.
TSaleRuleType ExchangedWeightType(TSaleRuleType AType) {
  // The swap undoes itself, so ReadStream and WriteStream share it; other types pass through
  // unchanged.
  if (AType == rtAboveWt) return rtBelowWt;
  if (AType == rtBelowWt) return rtAboveWt;
  return AType;
}

// A source's position is the index GetSourceIndex and SetSourceIndex exchange, so reordering
// changes the meaning of an index held elsewhere. dpsAdult is not listed.
constexpr TSaleSource kSourceByIndex[] = {dpsAll,  dpsDry,          dpsLact,          dpsOffspringAll,
                                          dpsOffspringFemale, dpsOffspringMale, dpsPreg, dpsEmpty};

}  // namespace

TDisposeEvent::TDisposeEvent(TUndoObject* AParent)
    : TMobEvent(AParent),
      FAdult(std::make_unique<TDisposeAge>(this, true)),
      FOffspring(std::make_unique<TDisposeAge>(this, false)),
      FRuleType(std::make_unique<TUndoByte>(this)),
      FSell(std::make_unique<TSaleRule>(this)),
      FKeep(std::make_unique<TSaleRule>(this)),
      FSellDry(std::make_unique<TUndoBoolean>(this)),
      FSource(std::make_unique<TUndoByte>(this)),
      FSoldPregPct(std::make_unique<TUndoSingle>(this)),
      FSoldLactPct(std::make_unique<TUndoSingle>(this)),
      FSoldFemPct(std::make_unique<TUndoSingle>(this)) {
  FSell->SetVerb(svNumber);
  const TMobOwnerQuery* mob = GetMob();
  SetRuleType(mob && mob->GetMixedAge() ? rtRandom : rtAboveWt);
  FKeep->SetVerb(svNone);
  FSource->SetValue(dpsAll);
  FSell->SetActive(true);
  FKeep->SetActive(false);
}

TDisposeEvent::~TDisposeEvent() = default;

TDisposeAge* TDisposeEvent::GetSold(int AAge) const {
  if (AAge == saMain) return FAdult.get();
  if (AAge == saMinor) return FOffspring.get();
  return nullptr;
}

TSaleRuleType TDisposeEvent::GetRuleType() const { return static_cast<TSaleRuleType>(FRuleType->GetValue()); }

void TDisposeEvent::SetRuleType(TSaleRuleType AValue) {
  if (AValue == FRuleType->GetValue()) return;
  FRuleType->SetValue(AValue);
  const TSaleVerb verb = FSell->GetVerb();
  // A weight rule keeps svCutOff but a random one cannot: going from rtAboveWt to rtRandom turns
  // svCutOff into svNumber. Setting the type it already has returns above and leaves the verb as
  // it is.
  if ((AValue == rtAboveWt || AValue == rtBelowWt) && verb == svNone) FSell->SetVerb(svNumber);
  if (AValue == rtRandom && (verb == svNone || verb == svCutOff)) FSell->SetVerb(svNumber);
}

TSaleSource TDisposeEvent::GetSource() const { return static_cast<TSaleSource>(FSource->GetValue()); }

void TDisposeEvent::SetSource(TSaleSource AValue) {
  FSource->SetValue(AValue);
  const TSaleRuleType type = GetRuleType();
  // The early and late types go only with dpsPreg: moving from dpsPreg with rtLate to dpsDry gives
  // rtRandom, and SetRuleType then adjusts the verb if needed.
  if (AValue != dpsPreg && (type == rtEarly || type == rtLate)) SetRuleType(rtRandom);
}

int TDisposeEvent::GetSourceIndex() const {
  const TSaleSource source = GetSource();
  for (int i = 0; i < 8; ++i)
    if (kSourceByIndex[i] == source) return i;
  return -1;
}

void TDisposeEvent::SetSourceIndex(int AValue) {
  SetSource(AValue >= 1 && AValue <= 7 ? kSourceByIndex[AValue] : dpsAll);
}

bool TDisposeEvent::GetSellDry1() const {
  const TMobOwnerQuery* mob = GetMob();
  if (mob && !TSexObject(nullptr, mob->GetMobSex()).IsFemale()) return false;
  if (!FSellDry->GetValue()) return false;
  // This getter writes: in a long-term event of a mixed-age beef mob the stored flag is cleared,
  // while a mob that is not female only gets false and keeps the flag.
  if (mob && mob->GetMixedAge() && GetLongTerm() && mob->GetMobSpecies() == spBeef) {
    FSellDry->SetValue(false);
    return false;
  }
  return true;
}

void TDisposeEvent::SetSellDry1(bool AValue) { FSellDry->SetValue(AValue); }

float TDisposeEvent::GetSoldPregPct() const { return FSoldPregPct->GetValue(); }

void TDisposeEvent::SetSoldPregPct(float AValue) { FSoldPregPct->SetValue(AValue); }

float TDisposeEvent::GetSoldLactPct() const { return FSoldLactPct->GetValue(); }

void TDisposeEvent::SetSoldLactPct(float AValue) { FSoldLactPct->SetValue(AValue); }

float TDisposeEvent::GetSoldFemPct() const { return FSoldFemPct->GetValue(); }

void TDisposeEvent::SetSoldFemPct(float AValue) { FSoldFemPct->SetValue(AValue); }

int32_t TDisposeEvent::GetNumber() const { return FAdult->GetNumber() + FOffspring->GetNumber(); }

bool TDisposeEvent::GetIsOffspring() const { return IsOffspringSource(FSource->GetValue()); }

bool TDisposeEvent::GetIsEmptyDry() const {
  const TSaleSource source = GetSource();
  return source == dpsDry || source == dpsEmpty || (source == dpsAll && GetSellDry1());
}

bool TDisposeEvent::GetBounded() const { return FSell->GetVerb() == svNone || FSell->GetVerb() == svNumber; }

int32_t TDisposeEvent::CaptionNumber() const {
  if (GetIsOffspring()) return FOffspring->GetNumber();
  // One group's number, not the sum: 20 adults with 18 young give 20, and no adults with 18 young
  // give 18, where GetNumber gives 38 and 18.
  return FAdult->GetNumber() > 0 ? FAdult->GetNumber() : FOffspring->GetNumber();
}

float TDisposeEvent::GetPriceTotal() const { return FAdult->GetPriceTotal() + FOffspring->GetPriceTotal(); }

float TDisposeEvent::GetTotalLiveWt() const { return FAdult->GetTotalLiveWt() + FOffspring->GetTotalLiveWt(); }

float TDisposeEvent::GetTotalCarcWt() const { return FAdult->GetTotalCarcWt() + FOffspring->GetTotalCarcWt(); }

float TDisposeEvent::GetTotalWoolWt() const { return FAdult->GetTotalWoolWt() + FOffspring->GetTotalWoolWt(); }

float TDisposeEvent::GetTotalLiveWtModel() const {
  return FAdult->GetTotalLiveWtModel() + FOffspring->GetTotalLiveWtModel();
}

float TDisposeEvent::GetTotalCarcWtModel() const {
  return FAdult->GetTotalCarcWtModel() + FOffspring->GetTotalCarcWtModel();
}

std::string TDisposeEvent::RuleAsString() const { return GetAny() ? FSell->AsString() : "None"; }

std::string TDisposeEvent::CRSCaption() const {
  std::string caption = GetDatedCaption();
  if (GetHasCRS()) {
    const int number = GetCRS().GetFields().GetNumber();
    if (number != FAdult->GetNumber()) caption += " [CMR " + std::to_string(number) + "]";
  }
  return caption;
}

void TDisposeEvent::ClearSold() {
  FAdult->Clear();
  FOffspring->Clear();
}

void TDisposeEvent::Simplify() {
  if (Temporary) return;
  const TSaleVerb sell = FSell->GetVerb();
  // Freezes a rule's outcome as a count: svAll that took 37 head becomes svNumber 37. It relies on
  // the numbers of the last run, so it has to follow one.
  if (sell != svNone && sell != svNumber) {
    FSell->SetVerb(svNumber);
    FSell->SetNumber((GetIsOffspring() ? FOffspring : FAdult)->GetNumber());
  }
  const TSaleVerb keep = FKeep->GetVerb();
  if (keep != svNone && keep != svNumber) {
    FKeep->SetVerb(svNumber);
    FKeep->SetNumber(Kept);
  }
}

void TDisposeEvent::ReadBaseStream(TMemoryStream& AStream) { TMobEvent::ReadStream(AStream); }

bool TDisposeEvent::GetAny() const { return FSell->GetAny(); }

void TDisposeEvent::MergeWith(const TMobEvent& AOther) {
  if (!AOther.InheritsFrom(TDisposeEvent::ClassInfo())) return;
  const auto& other = static_cast<const TDisposeEvent&>(AOther);
  const double a = FSell->GetNumber();
  const double b = other.GetSell().GetNumber();
  const double u = FAdult->GetActualLiveWt();
  const double w = other.GetAdult().GetActualLiveWt();
  // Adds the rule numbers, not the drafted ones. The weights were read beforehand, so nothing set
  // here feeds into the mean; Keep, price and the offspring group are not merged.
  FSell->SetNumber(RoundToInt32(a + b));
  if (const std::optional<float> weight = MergedMeanWeight(a, u, b, w)) FAdult->SetActualLiveWt(*weight);
}

TUndoObject* TDisposeEvent::GetChild(int AIndex) const {
  // Own children follow the base's: with 4 in the base, index 6 would be RuleType. The default
  // passes the unshifted index on.
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FAdult.get();
    case 1:
      return FOffspring.get();
    case 2:
      return FRuleType.get();
    case 3:
      return FSell.get();
    case 4:
      return FKeep.get();
    case 5:
      return FSellDry.get();
    case 6:
      return FSource.get();
    case 7:
      return FSoldPregPct.get();
    case 8:
      return FSoldLactPct.get();
    case 9:
      return FSoldFemPct.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TDisposeEvent::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Adult",  "Offspring",   "RuleType",    "Sell",       "Keep",
                                       "SellDry", "Source", "SoldPregPct", "SoldLactPct", "SoldFemPct"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 10 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TDisposeEvent::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  const int v = GetStreamVersion();
  // For these versions nothing is read beyond the event head, and the fields keep the values they
  // already had.
  if (v <= 6127) return;
  if (v < 6392) {
    // Older records hold one weight for either kind, carcass for a works sale. It goes to child 1,
    // the live weight, and the carcass weight becomes "not given".
    FAdult->GetChild(1)->ReadStream(AStream);
    FAdult->SetActualCarcWt(0);
  }
  FRuleType->ReadStream(AStream);
  FSell->ReadStream(AStream);
  if (v > 6382) FKeep->ReadStream(AStream);
  if ((v > 6108 && v < 6387) || v > 6407) {
    FSellDry->ReadStream(AStream);
    // From version 6375 the source read below replaces this one, so it lasts only for records up
    // to 6374.
    if (FSellDry->GetValue()) SetSource(dpsAdult);
  }
  if (v > 6386 && v < 6408) {
    const std::string comment = GetComment();
    // Versions 6387 to 6407 have no SellDry field and mark it with a leading "~" in the comment:
    // "~old ewes" sets the flag and leaves "old ewes".
    if (!comment.empty() && comment[0] == '~') {
      FSellDry->SetValue(true);
      SetComment(comment.substr(1));
    }
  }
  if (v > 6352 && v < 6392) FAdult->GetChild(4)->ReadStream(AStream);
  if (v > 6385 && v < 6392) FOffspring->GetChild(4)->ReadStream(AStream);
  if (v > 6374) FSource->ReadStream(AStream);
  if (v > 6385) {
    FSoldPregPct->ReadStream(AStream);
    FSoldLactPct->ReadStream(AStream);
  }
  // Selling down to 30 by rtAboveWt becomes Sell svAll, Keep 30 and rtBelowWt. It waits until Keep
  // has been read, which would otherwise overwrite the number.
  if (FSell->GetVerb() == svDownToNotUsed) {
    FKeep->SetActive(true);
    FKeep->SetVerb(svNumber);
    FKeep->SetNumber(FSell->GetNumber());
    FSell->SetVerb(svAll);
    FRuleType->SetValue(ExchangedWeightType(GetRuleType()));
  }
  if (v > 6391) {
    FAdult->ReadStream(AStream);
    FOffspring->ReadStream(AStream);
  }
}

void TDisposeEvent::WriteStream(TMemoryStream& AStream) const {
  std::string comment = GetComment();
  if (!comment.empty() && comment[0] == '~') {
    const size_t first = comment.find_first_not_of('~');
    // "~~old" is kept as "old" and "~~" as empty. ReadStream takes a leading "~" as the dry flag
    // in some versions, and the stripping must precede the base call, which writes the comment.
    comment = first == std::string::npos ? std::string() : comment.substr(first);
    // The flag the "~" once stood for is stored in its own field; the comment keeps only the user's text.
    const_cast<TDisposeEvent*>(this)->SetComment(comment);
  }
  TMobEvent::WriteStream(AStream);
  const bool old6371 = GetLegacyLayout6371();
  if (old6371) {
    const bool works = InheritsFrom(TSale::ClassInfo()) && static_cast<const TSale*>(this)->GetDest() == sdWorks;
    AStream.WriteSingle(works ? FAdult->GetActualCarcWt() : FAdult->GetActualLiveWt());
    // The older form of "sell all but a number": sell down to that number, the weight types exchanged. It is
    // computed for the bytes only; the event stays as it is.
    TSaleRuleType type = GetRuleType();
    TSaleVerb verb = FSell->GetVerb();
    int32_t number = FSell->GetNumber();
    // Keep's active flag decides: svAll with Keep at 30 and rtBelowWt goes out as down to 30 with
    // rtAboveWt, the inverse of the step in ReadStream.
    if (verb == svAll && FKeep->GetActive()) {
      verb = svDownToNotUsed;
      number = FKeep->GetNumber();
      type = ExchangedWeightType(type);
    }
    AStream.WriteByte(type);
    FSell->WriteStreamAs(AStream, verb, number);
  } else {
    FRuleType->WriteStream(AStream);
    FSell->WriteStream(AStream);
    FKeep->WriteStream(AStream);
  }
  // Left out for the 6.4.6 layout alone; when both layout flags are on, the 6.3.71 form wins and
  // the field is written.
  if (!(GetLegacyLayout646() && !old6371)) FSellDry->WriteStream(AStream);
  if (old6371) {
    FOffspring->GetChild(4)->WriteStream(AStream);
    // This layout ends here, so the source, the percentages and the rest of both groups are not
    // stored.
    return;
  }
  FSource->WriteStream(AStream);
  FSoldPregPct->WriteStream(AStream);
  FSoldLactPct->WriteStream(AStream);
  FAdult->WriteStream(AStream);
  FOffspring->WriteStream(AStream);
}
