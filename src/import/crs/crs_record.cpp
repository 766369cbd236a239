/*
 * Turns the texts of one exported record into a date, numbers and a mob, and writes them to that
 * mob as a sale or purchase event. The texts are kept as read and parsed when asked for; a bad
 * date or number raises TConvertError. Stamp puts the record's identifier on the event, so
 * applying the record again finds and updates that event instead of adding a second one.
 */
#include "import/crs/crs_record.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_string.h"
#include "import/crs/crs_import.h"
#include "import/crs/crs_record_list.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/stock/enterprise.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"
#include "platform/clock/clock.h"

namespace {

// A field's text in an error, cut short so that a hostile file cannot fill the message.
std::string CRSQuoted(const std::string& AText) {
  return "\"" + (AText.size() > 24 ? AText.substr(0, 24) + "..." : AText) + "\"";
}

bool CRSDigits(std::string_view AText) {
  return !AText.empty() && std::all_of(AText.begin(), AText.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Callers check for digits first and pass at most four of them, so the value cannot overflow an
// int.
int CRSDigitsValue(std::string_view AText) {
  int value = 0;
  for (const char c : AText) value = value * 10 + (c - '0');
  return value;
}

// A day that cannot be encoded leaves ADayNumber as it was.
bool TryCRSDay(int AYear, int AMonth, int ADay, int& ADayNumber) {
  double date = 0;
  if (!TryEncodeDate(AYear, AMonth, ADay, date)) return false;
  ADayNumber = static_cast<int>(date);
  return true;
}

// The record's own event of the type in the mob's list, found by its transaction identifier; events without a
// record are passed over unmade.
TMobEvent* FindCRSOwnEvent(TMob& AMob, const std::string& AUID, int AType) {
  const TEventList& events = AMob.GetEvents();
  for (int i = 0; i < events.GetCount(); ++i) {
    TMobEvent* e = events.GetEvent(i);
    if (e->GetEventType() == AType && e->GetHasCRS() && e->GetCRS().GetID().GetValue() == AUID) return e;
  }
  return nullptr;
}

}  // namespace

std::string CRSStatusText(TCRSStatus AStatus) {
  switch (AStatus) {
    case crsNew: return "New";
    case crsUpdate: return "Update";
    case crsConfirm: return "No change";
    case crsDelete: return "Delete";
    case crsExisting: return "Existing";
    // Shares its text with crsNew, so the text alone does not tell the two apart.
    case crsOutOfRange: return "New";
  }
  return "";
}

// A mob without an enterprise keeps the empty brackets, as in "[] Hinds".
std::string CRSMobText(const TMob& AMob, const std::string& AName) {
  // Appended piece by piece: "[" + a temporary makes GCC 12 warn falsely in optimised builds (-Wstringop-overflow).
  std::string text = "[";
  if (const TEnterprise* ent = AMob.GetEnterprise()) text += ent->GetName();
  text += "] ";
  text += AName;
  return text;
}

// An empty field reads as 0, while other text that is no number raises.
double TCRSField::AsFloat() const {
  if (AsString.empty()) return 0;
  double value = 0;
  if (!TryParseNumber(AsString, value)) throw TConvertError(CRSQuoted(AsString) + " is not a valid number.");
  return value;
}

int32_t TCRSField::AsInteger() const {
  if (AsString.empty()) return 0;
  int32_t value = 0;
  if (!TryParseInt32(AsString, value)) throw TConvertError(CRSQuoted(AsString) + " is not a valid whole number.");
  if (value == INT32_MIN) return INT32_MAX;  // its absolute value does not fit
  // The sign is dropped, so "-12" reads as 12.
  return value < 0 ? -value : value;
}

// Reads by fixed positions: year at 0, month at 5 and day at 8, as in "2024-03-15". The separators
// are not checked and whatever follows the tenth character is ignored, so a time may come after
// the date.
bool crs_text::TryReadRecordDate(const std::string& AText, int& ADay) {
  if (AText.size() < 10) return false;
  const std::string_view text(AText);
  const std::string_view year = text.substr(0, 4), month = text.substr(5, 2), day = text.substr(8, 2);
  if (!CRSDigits(year) || !CRSDigits(month) || !CRSDigits(day)) return false;
  return TryCRSDay(CRSDigitsValue(year), CRSDigitsValue(month), CRSDigitsValue(day), ADay);
}

// Reads day, month and an optional year: "5/3" is 5 March of the current year by the clock. ADay
// is written only on success.
bool crs_text::TryReadRangeDate(const std::string& AText, int& ADay) {
  // Empty parts are kept by the split, so "5//24" gives three parts and is refused for its empty
  // month.
  std::vector<std::string_view> parts;
  std::string_view rest(AText);
  for (;;) {
    const size_t slash = rest.find('/');
    parts.push_back(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  if (!CRSDigits(parts[0]) || parts[0].size() > 2 || !CRSDigits(parts[1]) || parts[1].size() > 2) return false;
  int thisYear = 0, thisMonth = 0, thisDay = 0;
  DecodeDate(GetClock().Now(), thisYear, thisMonth, thisDay);
  int year = thisYear;
  if (parts.size() == 3) {
    if (!CRSDigits(parts[2]) || parts[2].size() > 4) return false;
    year = CRSDigitsValue(parts[2]);
    if (parts[2].size() <= 2) {
      // The century that puts the year in the 100 years beginning 50 years ago.
      const int from = thisYear - 50;
      // If this year is 2030, from is 1980: 85 becomes 1985 and stays, while 24 becomes 1924,
      // which is below from, and so 2024.
      year += from / 100 * 100;
      if (year < from) year += 100;
    }
  }
  return TryCRSDay(year, CRSDigitsValue(parts[1]), CRSDigitsValue(parts[0]), ADay);
}

// Parses the text on each call and raises when it is no date, so the month code, the date text and
// a sort by date can raise too.
int TCRSRecord::GetDate() const {
  int day = 0;
  if (!crs_text::TryReadRecordDate(DateAsString, day))
    throw TConvertError(CRSQuoted(DateAsString) + " is not a valid date.");
  return day;
}

std::string TCRSRecord::GetDateAsString1() const {
  int y = 0, m = 0, d = 0;
  DecodeDate(GetDate(), y, m, d);
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", d, m, y);
  return text;
}

// 15 March 2024 gives 202403.
int TCRSRecord::GetMonthCode() const {
  int y = 0, m = 0, d = 0;
  DecodeDate(GetDate(), y, m, d);
  return y * 100 + m;
}

std::string TCRSRecord::GetOtherParty() const {
  return OtherName.AsString.empty() ? OtherCode.AsString : OtherName.AsString;
}

// The date, the status and the chosen mob are not among the fields tested.
bool TCRSRecord::GetChanged() const {
  for (const TCRSField* f : {&EventType, &Species, &StockClass, &Value, &Number, &Weight, &Enterprise, &OtherCode,
                             &OtherName, &Note})
    if (f->Changed) return true;
  return false;
}

void TCRSRecord::SetTovrelMob(TMob* AMob) {
  if (AMob == FTovrelMob) return;
  // Moving a record from one mob to another turns "No change" into "Update"; giving a mob to a
  // record that had none leaves its status alone.
  if (Status == crsConfirm && FTovrelMob) Status = crsUpdate;
  FTovrelMob = AMob;
}

// Codes are compared exactly, letter case included; one that is not listed gives -1.
int TCRSRecord::GetTvxSpecies() const {
  const std::string& code = Species.AsString;
  if (code == "DE") return spDeer;
  if (code == "SH" || code == "LF") return spSheep;
  return -1;
}

// Without a mob the answer is entry 0. A mob that is not among the choices gives -1, which
// GetTovrelMobName turns into an empty text.
int TCRSRecord::GetTovrelMobIndex() const {
  if (!FTovrelMob) return 0;
  for (size_t i = 0; i < TovrelMobs.size(); ++i)
    if (TovrelMobs[i].second == FTovrelMob) return static_cast<int>(i);
  return -1;
}

std::string TCRSRecord::GetTovrelMobName() const {
  const int index = GetTovrelMobIndex();
  if (index < 0 || index >= static_cast<int>(TovrelMobs.size())) return "";
  return TovrelMobs[static_cast<size_t>(index)].first;
}

// The party is put in upper case and searched for each name, so letter case and surrounding words
// do not matter.
bool TCRSRecord::KnownWorks() const {
  std::string party = GetOtherParty();
  std::transform(party.begin(), party.end(), party.begin(), [](unsigned char c) { return std::toupper(c); });
  return party.find("AFFCO") != std::string::npos || party.find("ALLIANCE") != std::string::npos ||
         party.find("CMP") != std::string::npos;
}

// Keeps a mob already chosen. The loop runs on after a match, so when several choices carry both
// codes the last of them is taken; with no match the record stays without a mob.
void TCRSRecord::UpdateMob() {
  if (FTovrelMob) return;
  TMob* found = nullptr;
  for (const auto& [text, mob] : TovrelMobs)
    if (mob && mob->GetCRSEnterprise() == Enterprise.AsString && mob->GetCRSStockClass() == StockClass.AsString)
      found = mob;
  if (found) SetTovrelMob(found);
}

// Gives -1, 0 or 1 by the owner's sort field. Without an owner, or with a field not listed,
// records compare as equal. The date, number, weight and value cases parse their texts and so
// raise on a bad one.
int TCRSRecord::IsGreaterThan(const TCRSRecord& AOther) const {
  const auto three = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
  const auto text = [](const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  };
  switch (FOwner ? FOwner->GetSortField() : -1) {
    case 0: return three(GetDate(), AOther.GetDate());
    case 1: return text(Enterprise.AsString, AOther.Enterprise.AsString);
    case 2: return text(Species.AsString, AOther.Species.AsString);
    case 3: return text(StockClass.AsString, AOther.StockClass.AsString);
    case 4: return text(EventType.AsString, AOther.EventType.AsString);
    case 5: return three(Number.AsInteger(), AOther.Number.AsInteger());
    case 6: return three(Weight.AsFloat(), AOther.Weight.AsFloat());
    case 7: return three(Value.AsFloat(), AOther.Value.AsFloat());
    case 8: return text(GetOtherParty(), AOther.GetOtherParty());
    case 9: return text(Note.AsString, AOther.Note.AsString);
    // Follows the order of the enum, not that of the status texts.
    case 10: return three(static_cast<int>(Status), static_cast<int>(AOther.Status));
    case 11: return text(GetTovrelMobName(), AOther.GetTovrelMobName());
    default: return 0;
  }
}

// Ties the event to this record and revives it. Clearing the null flag reverses the marking by
// NullifyExistingEvents, so the later deletion spares the event, and mark 2 replaces the 1 it may
// have been given there.
void TCRSRecord::Stamp(TMobEvent& AEvent) const {
  AEvent.GetCRS().GetID().SetValue(UID);
  AEvent.GetCRS().SetFieldList(Fields);
  AEvent.GetEventSource().SetSource(esCRS);
  AEvent.SetComment(GetComment());
  AEvent.TempByte = 2;
  AEvent.SetIsNull(false);
}

TCRSRecord::TAmounts TCRSRecord::ReadAmounts() const {
  // Every number is read before the farm changes, so a bad one leaves no half-made event.
  return {GetDate(), Number.AsInteger(), Value.AsFloat(), Weight.AsFloat()};
}

// Updates the mob's sale that carries this UID, or adds one. Date, number, price and weights are
// written each time, while rule, source and destination are set only on a new sale, so an existing
// sale keeps its own.
void TCRSRecord::ApplySale() {
  if (!FTovrelMob) return;
  const auto [date, number, value, weight] = ReadAmounts();
  TMob& mob = *FTovrelMob;
  // The cast relies on the search comparing the event type as well as the identifier.
  auto* sale = static_cast<TSale*>(FindCRSOwnEvent(mob, UID, etSale));
  const bool isNew = !sale;
  if (isNew) sale = static_cast<TSale*>(mob.GetEvents().AddByType(etSale));
  sale->SetEventDate(date);
  sale->GetSell().SetVerb(svNumber);
  sale->GetSell().SetNumber(number);
  Stamp(*sale);
  // The total is stored without its sign, so a value of -500 is written as 500.
  sale->GetAdult().SetActualPriceTotal(static_cast<float>(std::fabs(value)));
  if (isNew) {
    sale->SetRuleType(rtRandom);
    sale->SetSource(dpsAll);
    sale->SetDest(sdStore);
    if (KnownWorks()) {
      sale->SetDest(sdWorks);
    } else {
      const float opening = mob.GetEvents().GetAll().GetWeightByCode(sale->GetMonthCode());
      // Decides by weight when the party is not a known works: against an opening weight of 100, a
      // sale weight of 55 gives 0.55 and goes to works, while 65 stays a store sale. The first
      // test also keeps the division from an opening weight of 0.
      if (opening > 0 && weight > 1 && weight / opening < 0.6) sale->SetDest(sdWorks);
    }
    // Comes after the destination is settled, because the rule depends on it; other new sales keep
    // rtRandom.
    if (sale->GetDest() == sdWorks && mob.GetAge1(sale->GetMonthCode()) < 30) sale->SetRuleType(rtAboveWt);
  }
  // The record has a single weight, so the same figure fills both fields, for new and existing
  // sales alike.
  sale->GetAdult().SetActualCarcWt(static_cast<float>(weight));
  sale->GetAdult().SetActualLiveWt(static_cast<float>(weight));
}

// Finds or adds the event by UID as ApplySale does. Nothing is reserved for a new purchase, so new
// and existing ones take the same path from here on.
void TCRSRecord::ApplyPurchase() {
  if (!FTovrelMob) return;
  const auto [date, number, value, weight] = ReadAmounts();
  TMob& mob = *FTovrelMob;
  auto* purchase = static_cast<TPurchase*>(FindCRSOwnEvent(mob, UID, etPurchase));
  if (!purchase) purchase = static_cast<TPurchase*>(mob.GetEvents().AddByType(etPurchase));
  purchase->SetEventDate(date);
  purchase->GetAdult().SetNumber(number);
  // A weight of 1 or less, including the 0 of an empty field, leaves the live weight of the event
  // as it is.
  if (weight > 1) purchase->GetAdult().SetLiveWt(static_cast<float>(weight));
  Stamp(*purchase);
  purchase->GetAdult().SetActualPriceTotal(static_cast<float>(std::fabs(value)));
}
