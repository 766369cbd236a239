/*
 * Turns the lines of a transaction export into records, matches them by identifier with the events
 * already in the plan, and applies the chosen ones to the plan's mobs. Loading comes first:
 * LoadFromLines sets each record's status and the import range, and LoadExistingEvents on a second
 * list needs both that range and those identifiers. FillMobs then builds the mob choices,
 * UpdateMobs assigns from them, and ApplyToFarm works only on records with a mob. The lists own
 * their records, while mobs and events stay the plan's and are only pointed at. Statuses drive the
 * queries, the summary text and the default sort order.
 */
#include "import/crs/crs_record_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/undo_string.h"
#include "common/series/monthly_string.h"
#include "common/text/month_names.h"
#include "common/text/text_file.h"
#include "import/crs/crs_import.h"
#include "model/links/crs_event.h"
#include "model/links/crs_fields.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "platform/clock/clock.h"

namespace {

// The plan's imported events by transaction identifier, the first found in plan order kept, each with its mob.
std::unordered_map<std::string, std::pair<TMobEvent*, TMob*>> CRSImportedEvents(const TPlan& APlan) {
  // The pointers in the map belong to the plan, so it is good only while the plan's events stay as
  // they are. If an identifier occurs in two mobs, try_emplace ignores the second, and an incoming
  // record is matched with the first mob's event.
  std::unordered_map<std::string, std::pair<TMobEvent*, TMob*>> found;
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob* mob = enterprises.GetMob(m);
    const TEventSet& events = mob->GetEvents().GetAll();
    for (int i = 0; i < events.GetCount(); ++i) {
      TMobEvent* e = events.GetEvent(i);
      if (e->GetHasCRS() && e->GetCRS().GetAny()) found.try_emplace(e->GetCRS().GetID().GetValue(), e, mob);
    }
  }
  return found;
}

// The texts are compared exactly, not as numbers: "12.0" against a stored "12" counts as changed.
void CompareCRSField(TCRSField& AField, const std::string& AStored) { AField.Changed = AField.AsString != AStored; }

// The first and last month codes of the plan's run; false for a run without months.
bool CRSRunCodes(const TPlan& APlan, int& AFirst, int& ALast) {
  // A plan without a calendar is treated like one whose run has no months. AFirst and ALast are
  // left untouched on false, so the caller must test the result before using them.
  const TCalendar* cal = APlan.GetCal();
  if (!cal || cal->GetRun().GetMonths().GetCount() == 0) return false;
  AFirst = cal->GetRun().GetMonths().GetFirst()->GetCode();
  ALast = cal->GetRun().GetMonths().GetLast()->GetCode();
  return true;
}

}  // namespace

TPlan* TCRSRecordList::GetPlan() const { return FOwner ? FOwner->GetPlan() : nullptr; }

// Only records still to be brought in count here: GetValid is true for crsNew and crsUpdate, not
// for confirmed, existing, deleted or out-of-range ones.
bool TCRSRecordList::AnyValid() const {
  return std::any_of(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->GetValid(); });
}

bool TCRSRecordList::AnyDeletions() const {
  return std::any_of(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->Status == crsDelete; });
}

// An empty list counts as fully assigned, since all_of is true when there is nothing to test; OK()
// follows it.
bool TCRSRecordList::AllAssigned() const {
  return std::all_of(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->GetTovrelMob() != nullptr; });
}

// The search runs in display order, so with a repeated identifier the result depends on the
// current sort. The returned record stays owned by the list.
TCRSRecord* TCRSRecordList::FindByID(const std::string& AID) const {
  for (const auto& r : FRecords)
    if (r->UID == AID) return r.get();
  return nullptr;
}

// The list holds pointers to its records, so the returned address stays good when the list grows
// or is sorted; it ends with Clear, or when the list is destroyed.
TCRSRecord* TCRSRecordList::Add() {
  FRecords.push_back(std::make_unique<TCRSRecord>(this));
  return FRecords.back().get();
}

// The owner must change with the list, because a record reads its sort column and plan through its
// owner. The record goes to the end, without a new sort.
void TCRSRecordList::AddExisting(std::unique_ptr<TCRSRecord> ARecord) {
  ARecord->SetOwner(this);
  FRecords.push_back(std::move(ARecord));
}

// An index out of range raises from at() before anything is erased. The extracted record still
// names this list as its owner until AddExisting gives it another.
std::unique_ptr<TCRSRecord> TCRSRecordList::Extract(int AIndex) {
  auto record = std::move(FRecords.at(static_cast<size_t>(AIndex)));
  FRecords.erase(FRecords.begin() + AIndex);
  return record;
}

void TCRSRecordList::SetSortField(int AColumn) {
  // The direction is worked out before FSortField is overwritten, as it compares the new column
  // with the old. Choosing column 3 twice gives ascending, then descending; choosing column 5 next
  // gives ascending again.
  FSortReverse = AColumn == FSortField && !FSortReverse;
  FSortField = AColumn;
  Sort();
}

void TCRSRecordList::Sort() {
  // Each record's key is read once before anything moves: a number column that fails leaves the order whole. A
  // stable sort of the records' comparison gives the order an insertion sort would, in n log n.
  struct TKey {
    // A column fills just one of the two parts. The other keeps its default in every key, so it
    // compares equal and never affects the order.
    double Number = 0;
    std::string Text;
  };
  const int column = FSortField;
  std::vector<TKey> keys(FRecords.size());
  for (size_t i = 0; i < FRecords.size(); ++i) {
    const TCRSRecord& r = *FRecords[i];
    TKey& k = keys[i];
    switch (column) {
      case 0: k.Number = r.GetDate(); break;
      case 1: k.Text = r.Enterprise.AsString; break;
      case 2: k.Text = r.Species.AsString; break;
      case 3: k.Text = r.StockClass.AsString; break;
      case 4: k.Text = r.EventType.AsString; break;
      // AsInteger drops the sign, so "-12" and "12" sort as equals.
      case 5: k.Number = r.Number.AsInteger(); break;
      case 6: k.Number = r.Weight.AsFloat(); break;
      case 7: k.Number = r.Value.AsFloat(); break;
      case 8: k.Text = r.GetOtherParty(); break;
      case 9: k.Text = r.Note.AsString; break;
      // The ordinal of the status is the key, so ascending order puts new records first, then
      // updates, with those out of range last.
      case 10: k.Number = r.Status; break;
      case 11: k.Text = r.GetTovrelMobName(); break;
      // An unknown column, such as the initial -1, leaves the order alone.
      default: return;
    }
  }
  const auto compare = [&keys](size_t a, size_t b) {
    if (keys[a].Number != keys[b].Number) return keys[a].Number < keys[b].Number ? -1 : 1;
    const int c = keys[a].Text.compare(keys[b].Text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  };
  // Positions are sorted instead of the records, because keys[i] belongs to the record at its
  // original position i.
  std::vector<size_t> order(FRecords.size());
  std::iota(order.begin(), order.end(), 0);
  const bool reverse = FSortReverse;
  // Descending order swaps the test to "greater than" instead of reversing the result. Equal
  // records therefore compare false both ways and keep their order in either direction.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return reverse ? compare(a, b) > 0 : compare(a, b) < 0; });
  std::vector<std::unique_ptr<TCRSRecord>> sorted;
  sorted.reserve(FRecords.size());
  // The records are moved out only after the last comparison, so from here on nothing can raise
  // and leave FRecords half emptied by a bad key.
  for (const size_t i : order) sorted.push_back(std::move(FRecords[i]));
  FRecords = std::move(sorted);
}

void TCRSRecordList::LoadFromFile(const std::string& AFileName) {
  LoadFromLines(ReadTextFileLines(AFileName));
}

void TCRSRecordList::LoadFromLines(const std::vector<std::string>& ALines) {
  TPlan* plan = GetPlan();
  const TCalendar* cal = plan ? plan->GetCal() : nullptr;
  // The map is built once for the whole file, so each line costs one lookup instead of a walk
  // through all mobs. Without a plan it is empty; the decltype only names the type and does not
  // call the function.
  const auto events = plan ? CRSImportedEvents(*plan) : decltype(CRSImportedEvents(*plan)){};
  for (size_t line = 1; line < ALines.size(); ++line) {
    const std::vector<std::string> items = TCRSFields::SplitLine(ALines[line]);
    // Items 0 to 7 must be present, that is, up to the value. Later ones may be missing and are
    // then read as empty texts.
    if (items.size() <= 7) continue;
    TCRSRecord& r = *Add();
    r.Fields = "*" + ALines[line];
    // The import range is taken from the first line after the heading only. If that line is too
    // short it is skipped above, and the dates keep what they held before.
    if (line == 1) {
      int day = 0;
      // 0 stands for "not given" and makes the code after the loop derive that end of the range
      // from the record dates.
      StartDate = crs_text::TryReadRangeDate(TCRSFields::CleanField(items[0]), day) ? day : 0;
      EndDate = crs_text::TryReadRangeDate(TCRSFields::CleanField(items[1]), day) ? day : 0;
    }
    const auto item = [&items](size_t AIndex) {
      return AIndex < items.size() ? TCRSFields::CleanField(items[AIndex]) : std::string();
    };
    r.UID = item(2);
    r.DateAsString = item(3);
    // The order of this array is the column order of the file, starting at item 4: the event type
    // is item 4, the value item 7 and the note item 13. Moving an entry would read the wrong
    // column.
    TCRSField* fields[] = {&r.EventType, &r.Species, &r.StockClass, &r.Value, &r.Number, &r.Weight,
                           &r.Enterprise, &r.OtherCode, &r.OtherName, &r.Note};
    for (size_t i = 0; i < std::size(fields); ++i) fields[i]->AsString = item(4 + i);

    r.Status = crsNew;
    // Without a calendar no date can be in the run, so every record becomes crsOutOfRange and no
    // matching event is looked up.
    if (cal && cal->GetRun().GetDateInRange(r.GetDate())) {
      if (const auto found = events.find(r.UID); found != events.end()) {
        r.Status = crsConfirm;
        // The record has no mob yet, so this first assignment does not turn crsConfirm into
        // crsUpdate; a later change of mob would.
        r.SetTovrelMob(found->second.second);
        const TCRSFields& stored = found->second.first->GetCRS().GetFields();
        // The species is left out of these comparisons, so its Changed flag stays false.
        CompareCRSField(r.Enterprise, stored.Enterprise);
        CompareCRSField(r.StockClass, stored.StockClass);
        CompareCRSField(r.EventType, stored.EventType);
        CompareCRSField(r.Number, stored.NumberAsString);
        CompareCRSField(r.Value, stored.Value);
        CompareCRSField(r.Weight, stored.Weight);
        CompareCRSField(r.OtherCode, stored.OtherCode);
        CompareCRSField(r.OtherName, stored.OtherName);
        CompareCRSField(r.Note, stored.Note);
        if (r.GetChanged()) r.Status = crsUpdate;
      }
    } else {
      r.Status = crsOutOfRange;
    }
  }

  int earliest = 0, latest = 0;
  if (FRecords.empty()) {
    earliest = latest = static_cast<int>(GetClock().Now());
  } else {
    earliest = std::numeric_limits<int>::max();
    latest = std::numeric_limits<int>::min();
    // All records count, those outside the run included. A record date that cannot be read raises
    // here if no calendar made it raise earlier.
    for (const auto& r : FRecords) {
      const int date = r->GetDate();
      earliest = std::min(earliest, date);
      latest = std::max(latest, date);
    }
  }
  int y = 0, m = 0, d = 0;
  // Only a missing end is filled in, and to whole months: records from 14 May to 3 June 2020 give
  // 1 May to 30 June 2020.
  if (StartDate == 0) {
    DecodeDate(earliest, y, m, d);
    StartDate = static_cast<int32_t>(EncodeDate(y, m, 1));
  }
  if (EndDate == 0) {
    DecodeDate(latest, y, m, d);
    EndDate = static_cast<int32_t>(EncodeDate(y, m, DaysInMonth(y, m)));
  }
  // Each sort is stable, so the least important column goes first: the result is by status, then
  // stock class, then date. On a new list the column differs at each call, so all three sort
  // ascending.
  SetSortField(0);
  SetSortField(3);
  SetSortField(10);
}

void TCRSRecordList::LoadExistingEvents() {
  Clear();
  const TCRSRecordList& incoming = FOwner->Records;
  // The range is copied from the incoming list, which must therefore be loaded before this runs.
  StartDate = incoming.StartDate;
  EndDate = incoming.EndDate;
  TPlan* plan = GetPlan();
  if (!plan) return;
  std::unordered_set<std::string> held;
  // Every incoming identifier counts, whatever its status, so an event whose transaction lies
  // outside the run is not taken for a missing one.
  for (int i = 0; i < incoming.Count(); ++i) held.insert(incoming.GetRecord(i)->UID);
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob* mob = enterprises.GetMob(m);
    const TEventSet& events = mob->GetEvents().GetAll();
    for (int i = 0; i < events.GetCount(); ++i) {
      TMobEvent* e = events.GetEvent(i);
      if (!e->GetHasCRS() || !e->GetCRS().GetAny()) continue;
      const std::string id = e->GetCRS().GetID().GetValue();
      if (held.count(id)) continue;
      TCRSRecord& r = *Add();
      r.Status = crsExisting;
      const int date = e->GetDateInt();
      // Both ends belong to the range. The marks go on the plan's event itself, so the plan is
      // already changed by loading this list, before ApplyToFarm.
      if (StartDate <= date && date <= EndDate) {
        r.Status = crsDelete;
        e->SetIsNull(true);
        e->TempByte = 1;
        e->TempDate = EndDate;
      }
      // The status is already crsExisting or crsDelete, never crsConfirm, so giving the record its
      // mob leaves the status alone.
      r.SetTovrelMob(mob);
      r.UID = id;
      const TCRSFields& stored = e->GetCRS().GetFields();
      // The fields show the transaction as stored with the event, whereas the range test above
      // uses the event's own date. Their Changed flags stay false, as nothing is compared.
      r.DateAsString = stored.Date;
      r.EventType.AsString = stored.EventType;
      r.StockClass.AsString = stored.StockClass;
      r.Species.AsString = stored.Species;
      r.Value.AsString = stored.Value;
      r.Number.AsString = stored.NumberAsString;
      r.Weight.AsString = stored.Weight;
      r.Enterprise.AsString = stored.Enterprise;
      r.OtherCode.AsString = stored.OtherCode;
      r.OtherName.AsString = stored.OtherName;
      r.Note.AsString = stored.Note;
      r.ExistingEvent = e;
    }
  }
  SetSortField(0);
  SetSortField(3);
  SetSortField(10);
}

void TCRSRecordList::FillMobs() {
  const TPlan* plan = GetPlan();
  int first = 0, last = 0;
  const bool haveRun = plan && CRSRunCodes(*plan, first, last);
  std::vector<TMob*> mobs;
  if (plan)
    for (int i = 0; i < plan->GetEnterprises().GetMobCount(); ++i) mobs.push_back(plan->GetEnterprises().GetMob(i));
  for (const auto& record : FRecords) {
    TCRSRecord& r = *record;
    r.TovrelMobs.clear();
    // The entry without a mob must stay first: index 0 means unassigned to GetTovrelMobIndex, and
    // the loops below start at 1 to pass over it.
    r.TovrelMobs.emplace_back("Select Mob...", nullptr);
    const int species = r.GetTvxSpecies();
    const int code = r.GetMonthCode();
    for (TMob* mob : mobs) {
      const TEnterprise* ent = mob->GetEnterprise();
      // A species of -1 lets every mob through, and a mob without an enterprise is offered for any
      // species.
      if (species >= 0 && ent && static_cast<int>(ent->GetSpecies()) != species) continue;
      r.TovrelMobs.emplace_back(mob->GetNames().GetMostRecent1(code), mob);
    }
    // Equal names are told apart by their histories over the run.
    const size_t n = r.TovrelMobs.size();
    if (n > 1) {
      // All pairs are marked before any name is replaced. With "Ewes", "Lambs", "Ewes" the first
      // and third are marked; renaming at once would hide the likeness from later comparisons.
      std::vector<bool> alike(n, false);
      for (size_t i = 1; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
          if (r.TovrelMobs[i].first == r.TovrelMobs[j].first) alike[i] = alike[j] = true;
      for (size_t i = 1; i < n; ++i)
        if (alike[i] && haveRun) r.TovrelMobs[i].first = r.TovrelMobs[i].second->GetNames().GetComboString(first, last);
    }
    // The enterprise is put in front last, so the comparison above sees bare names: equal names in
    // two enterprises also get their histories.
    for (auto& [text, mob] : r.TovrelMobs)
      if (mob) text = CRSMobText(*mob, text);
  }
}

void TCRSRecordList::UpdateMobs() {
  // UpdateMob picks from the choices each record holds, so FillMobs has to run first.
  for (const auto& r : FRecords) r->UpdateMob();
}

void TCRSRecordList::ApplyToFarm() {
  NumAdded = 0;
  FOwner->SetProgress(60);
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    // With 4 records the progress goes 60, 65, 70, 75. An empty list never reaches this division.
    FOwner->SetProgress(60 + RoundToInt32(static_cast<double>(i) * 20 / n));
    TCRSRecord& r = *FRecords[static_cast<size_t>(i)];
    // A record without a mob (only one dated outside the run can stay so) cannot be applied.
    if (!r.GetTovrelMob()) continue;
    if (r.EventType.AsString == "SALE") r.ApplySale();
    else if (r.EventType.AsString == "PURCHASE") r.ApplyPurchase();
    // Every record with a mob is counted, including confirmed ones and types other than SALE and
    // PURCHASE. If applying one raises, the count holds those finished before it.
    ++NumAdded;
  }
}

std::string TCRSRecordList::DateRangeAsString() const {
  int sy = 0, sm = 0, sd = 0, ey = 0, em = 0, ed = 0;
  DecodeDate(StartDate, sy, sm, sd);
  DecodeDate(EndDate, ey, em, ed);
  const TMonthNames& names = TMonthNames::English();
  // The year is compared as well, so June 2019 to June 2020 counts as two months. The start leaves
  // out whatever it shares with the end: the year, or both month and year.
  const bool apart = sm != em || sy != ey;
  std::string text = names.Format(sy != ey ? "d mmm yyyy" : (apart ? "d mmm" : "d"), StartDate);
  text += apart ? " - " : "-";
  text += names.Format("d mmm yyyy", EndDate);
  return text;
}

// Only crsNew and crsUpdate matter here. A list of nothing but confirmed or out-of-range records,
// or an empty one, gives "retained".
std::string TCRSRecordList::AddedString() const {
  const bool added = std::any_of(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->Status == crsNew; });
  const bool updated =
      std::any_of(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->Status == crsUpdate; });
  if (added && updated) return "added\\updated";
  if (added) return "added";
  if (updated) return "updated";
  return "retained";
}
