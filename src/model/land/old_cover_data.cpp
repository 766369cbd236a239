/*
 * Holds pasture covers in their older form, as master paddocks and dated events, and converts them
 * to and from a cover log. Old data is read into the two lists, its references are bound, and
 * CopyToCoverLog then builds paddocks and points from it. CopyFromCoverLog goes the other way but
 * carries only the farm averages and event sources. References are stored as positions, so each
 * reader must finish both lists before ResolveReferences runs.
 */
#include "model/land/old_cover_data.h"

#include <cstdint>
#include <span>
#include <vector>

#include "common/comma_text.h"
#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_log.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"
#include "model/land/cover_point.h"
#include "model/land/master_paddock.h"
#include "model/land/master_paddock_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "platform/console/atomic_file_writer.h"

TOldCoverData::TOldCoverData(TUndoObject* AParent)
    : TUndoObject(AParent),
      FPaddocks(std::make_unique<TMasterPaddockList>(this)),
      FEvents(std::make_unique<TCoverEventList1>(this)) {}

TOldCoverData::~TOldCoverData() = default;

void TOldCoverData::SetBlockList(TUndoList* AList) { FPaddocks->SetBlockList(AList); }

void TOldCoverData::Clear() {
  FPaddocks->Clear();
  FEvents->Clear();
}

void TOldCoverData::Export(const std::string& AFileName) const {
  std::string text = "Date,Paddock,Area,Cover\r\n";
  for (int i = 0; i < FEvents->GetCount(); ++i) {
    const TCoverEvent1* event = FEvents->GetEvent(i);
    // An event without paddock covers, such as one with only a farm average, adds no line to the
    // file.
    for (int k = 0; k < event->GetPaddocks().GetCount(); ++k) {
      const TCoverPaddock* paddock = event->GetPaddocks().GetPaddock(k);
      const TMasterPaddock* master = paddock->GetMaster();
      // The date holds blanks and is therefore quoted: an area of 2.5 and a cover of 2400 give "01
      // Jul 20",North,2.5,2400.0 for a paddock named North.
      text += JoinCommaText({event->GetDateAsString(), master ? master->GetName() : std::string(),
                             FormatPattern(paddock->GetArea(), "0.0"), FormatPattern(paddock->GetCover(), "0.0")});
      text += "\r\n";
    }
  }
  TAtomicFileWriter::Write(AFileName,
                           std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void TOldCoverData::CopyToCoverLog(TCoverLog& ALog, TPaddockList& APaddocks) const {
  if (!ALog.GetEmpty()) return;
  ALog.Clear();
  // The paddocks must exist before the events are copied, because each cover finds its paddock by
  // name further down.
  for (int i = 0; i < FPaddocks->GetCount(); ++i) {
    const TMasterPaddock* master = FPaddocks->GetPaddock(i);
    TPaddock* paddock = APaddocks.AddPaddock();
    paddock->SetArea(master->GetArea());
    paddock->SetName(master->GetName());
    paddock->SetWalkOrder(master->GetWalkOrder());
  }
  const TCalendar* cal = ALog.GetCal();
  for (int i = 0; i < FEvents->GetCount(); ++i) {
    const TCoverEvent1* event = FEvents->GetEvent(i);
    const int day = event->GetDateInt();
    // Both ends of the run count as inside: for a run from day 100 to 200, days 100 and 200 are
    // copied, 99 and 201 skipped. A log without a calendar sets no such limit.
    if (cal && (day < cal->GetRun().GetStartDateInt() || day > cal->GetRun().GetEndDateInt())) continue;
    // This limit also holds without a calendar; it keeps days to 0..65535, the range of an
    // unsigned 16-bit number.
    if (day < 0 || day > 0xFFFF) continue;
    TCoverPoint* farmPoint = ALog.FindOrCreateOn(day);
    // An event with paddock covers still gets a farm point for its source, but no mass is set on
    // it here.
    if (event->GetAverageOnly()) farmPoint->SetMass(event->GetBestCover());
    farmPoint->GetEvent().SetEventSource(event->GetSource().GetSource());
    for (int k = 0; k < event->GetPaddocks().GetCount(); ++k) {
      const TCoverPaddock* cover = event->GetPaddocks().GetPaddock(k);
      const TMasterPaddock* master = cover->GetStoredMaster();
      if (!master) continue;
      // Matching by name means that covers of two masters with the same name all go to the first
      // such paddock.
      auto* paddock = dynamic_cast<TPaddock*>(APaddocks.FindByName(master->GetName(), false));
      if (!paddock) continue;
      auto* point = static_cast<TCoverPoint*>(paddock->GetCovers().AddItem());
      point->SetDate(day);
      point->SetMass(cover->GetCover());
    }
  }
}

void TOldCoverData::CopyFromCoverLog(const TCoverLog& ALog) {
  const TCoverEventList* coverEvents = ALog.GetCoverEvents();
  for (int i = 0; i < ALog.GetCount(); ++i) {
    const TCoverPoint* point = ALog.GetPoint(i);
    // Only supplied points are carried over; points of any other origin leave the events
    // untouched.
    if (point->GetFrom() != cfSupplied) continue;
    TCoverEvent1* event = FEvents->FindOrCreateOn(point->GetDate());
    event->SetBestCover(point->GetMass());
    // A day without a measuring occasion has the source a new one would have; none is made while writing.
    const TCoverEvent* occasion = coverEvents ? coverEvents->GetByDate(point->GetDate()) : nullptr;
    event->GetSource().SetSource(static_cast<TEventSource>(occasion ? occasion->GetEventSource() : uint8_t{esTovrel}));
  }
}

void TOldCoverData::ResolveReferences() {
  // Blocks and masters are bound in separate passes over lists that are already complete; neither
  // pass adds or removes items.
  for (int i = 0; i < FPaddocks->GetCount(); ++i) FPaddocks->GetPaddock(i)->ResolveBlock();
  for (int i = 0; i < FEvents->GetCount(); ++i) {
    const TCoverPaddockList& covers = FEvents->GetEvent(i)->GetPaddocks();
    for (int k = 0; k < covers.GetCount(); ++k) covers.GetPaddock(k)->ResolveMaster();
  }
}

TUndoObject* TOldCoverData::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FPaddocks.get();
    case 1:
      return FEvents.get();
    default:
      return nullptr;
  }
}

std::string TOldCoverData::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "Paddocks";
    case 1:
      return "Events";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

void TOldCoverData::ReadStream(TMemoryStream& AStream) {
  // The order is the record's layout and must match WriteStream. Binding comes last because the
  // covers in the second list refer to masters in the first.
  FPaddocks->ReadStream(AStream);
  FEvents->ReadStream(AStream);
  ResolveReferences();
}

void TOldCoverData::WriteStream(TMemoryStream& AStream) const {
  FPaddocks->WriteStream(AStream);
  FEvents->WriteStream(AStream);
}

void TOldCoverData::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  ResolveReferences();
}

char TOldCoverData::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoObject::ReadJSON(AStream);
  // The references are bound before the inherited reader's result is handed back unchanged, so the
  // caller can go on parsing from it.
  ResolveReferences();
  return result;
}
