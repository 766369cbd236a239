/*
 * Collects the events touched by the last import from all mobs of a plan and divides them by
 * import status into three sorted lists. Load must run first; after that a cell is addressed by
 * column and index, and its name, caption and status are read from the event at each call. The
 * lists borrow their pointers from the plan, so they must be loaded again or cleared before those
 * events go away.
 */
#include "reports/summary/lastimport/last_import_data.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "common/series/monthly_string.h"
#include "model/links/import_event_id.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"

namespace {

// Characters of a UTF-8 text: the bytes that start one.
size_t ImportTextLength(const std::string& AText) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: the two bytes C3 A9 of "é"
  // count as one character.
  return static_cast<size_t>(
      std::count_if(AText.begin(), AText.end(), [](char AByte) { return (static_cast<unsigned char>(AByte) & 0xC0) != 0x80; }));
}

// The longest text of a list by characters, the first of equal lengths.
template <typename TTextOf>
std::string LongestImportText(int ACount, TTextOf ATextOf) {
  std::string longest;
  size_t length = 0;
  for (int i = 0; i < ACount; ++i) {
    std::string text = ATextOf(i);
    const size_t n = ImportTextLength(text);
    // An empty list, or one of empty texts alone, never passes this test and gives an empty
    // string.
    if (n > length) {
      length = n;
      longest = std::move(text);
    }
  }
  return longest;
}

}  // namespace

void SortImportedEvents(std::vector<TMobEvent*>& AEvents) {
  // Orders by date, then by sort order within a day, then by UID, so the result does not depend on
  // the order of mobs in the plan as long as UIDs differ.
  std::stable_sort(AEvents.begin(), AEvents.end(), [](const TMobEvent* A, const TMobEvent* B) {
    return std::make_tuple(A->GetEventDate(), A->GetSortOrder1(), A->GetUID()) <
           std::make_tuple(B->GetEventDate(), B->GetSortOrder1(), B->GetUID());
  });
}

const std::vector<TMobEvent*>& TLastImportData::GetByColumn(TLastImportCol ACol) const {
  switch (ACol) {
    case licAdded: return FAdded;
    case licUpdated: return FUpdated;
    case licDeleted: return FDeleted;
  }
  // Reached just for a value outside the three columns, such as one cast from a wrong grid column.
  throw std::logic_error("TLastImportData: no column " + std::to_string(static_cast<int>(ACol)));
}

void TLastImportData::Clear() {
  FAdded.clear();
  FUpdated.clear();
  FDeleted.clear();
}

void TLastImportData::Load(TPlan& APlan) {
  // Without this a second Load would list the events twice.
  Clear();
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    const TEventList& list = enterprises.GetMob(m)->GetEvents();
    for (int i = 0; i < list.GetCount(); ++i) {
      TMobEvent* event = list.GetEvent(i);
      switch (event->GetEventSource().GetStatus()) {
        case esNew: FAdded.push_back(event); break;
        case esUpdated: FUpdated.push_back(event); break;
        // Three statuses share the deleted column; GetReinstated later tells the reinstated events
        // apart.
        case esSuperseded:
        case esReinstated:
        case esDeleted: FDeleted.push_back(event); break;
        // Events with any other status were not touched in a way the review lists and are left
        // out.
        default: break;
      }
    }
  }
  Sort();
}

TMobEvent& TLastImportData::EventAt(TLastImportCol ACol, int AIndex) const {
  const std::vector<TMobEvent*>& list = GetByColumn(ACol);
  // A negative index is caught before the cast to size_t would turn it into a huge one.
  if (AIndex < 0 || AIndex >= static_cast<int>(list.size()))
    throw std::out_of_range("No imported event " + std::to_string(AIndex));
  return *list[static_cast<size_t>(AIndex)];
}

std::string TLastImportData::GetMobName(TLastImportCol ACol, int AIndex) const {
  TMobEvent& event = EventAt(ACol, AIndex);
  const TMob* mob = event.GetAncestor<TMob>();
  // The event's own month goes into the lookup, so a renamed mob can appear under different names
  // on different rows. An event without a mob above it gives an empty name.
  return mob ? mob->GetNames().GetMostRecent1(event.GetMonthCode()) : std::string();
}

std::string TLastImportData::GetCaption(TLastImportCol ACol, int AIndex) const {
  return EventAt(ACol, AIndex).GetDatedCaption();
}

bool TLastImportData::GetReinstated(TLastImportCol ACol, int AIndex) const {
  // The column is tested first, so for the other two columns the answer is false without the index
  // being checked.
  return ACol == licDeleted && EventAt(ACol, AIndex).GetEventSource().GetStatus() == esReinstated;
}

std::string TLastImportData::GetLongestMobName(TLastImportCol ACol) const {
  // Worked out afresh on each call from the texts of the whole column.
  return LongestImportText(static_cast<int>(GetByColumn(ACol).size()),
                           [&](int AIndex) { return GetMobName(ACol, AIndex); });
}

std::string TLastImportData::GetLongestCaption(TLastImportCol ACol) const {
  return LongestImportText(static_cast<int>(GetByColumn(ACol).size()),
                           [&](int AIndex) { return GetCaption(ACol, AIndex); });
}

int TLastImportData::RowCount() const {
  // Lists of 3, 7 and 2 events give 7 rows; three empty lists give 0.
  return static_cast<int>(std::max({FAdded.size(), FUpdated.size(), FDeleted.size()}));
}

// Each list is sorted by itself, so events side by side in one grid row are unrelated.
void TLastImportData::Sort() {
  SortImportedEvents(FAdded);
  SortImportedEvents(FUpdated);
  SortImportedEvents(FDeleted);
}
