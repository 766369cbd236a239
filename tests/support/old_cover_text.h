#pragma once

#include <string>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "model/links/import_event_id.h"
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
#include "model/land/old_cover_data.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"

// Texts of covers in their older form and of what they convert into, for comparing them across stored forms and
// with what a test expects.
namespace old_cover_text {

// Each master: "name area walk [block]; ".
inline std::string Masters(const TMasterPaddockList& AMasters) {
  std::string text;
  for (int i = 0; i < AMasters.GetCount(); ++i) {
    const TMasterPaddock& m = *AMasters.GetPaddock(i);
    text += m.GetName() + " " + FormatGeneral(m.GetArea()) + " " + std::to_string(m.GetWalkOrder()) + " [" +
            m.GetBlockName() + "]; ";
  }
  return text;
}

// "day [avg] cover srcN (master position:cover ...)", the day in whole days.
inline std::string Event(const TCoverEvent1& AEvent, const TMasterPaddockList& AMasters) {
  std::string text = std::to_string(AEvent.GetDateInt()) + (AEvent.GetAverageOnly() ? " avg " : " ") +
                     FormatGeneral(AEvent.GetCover()) + " src" + std::to_string(AEvent.GetSource().GetSource()) +
                     " (";
  for (int k = 0; k < AEvent.GetPaddocks().GetCount(); ++k) {
    const TCoverPaddock& p = *AEvent.GetPaddocks().GetPaddock(k);
    text += std::to_string(AMasters.IndexOf(p.GetStoredMaster())) + ":" + FormatGeneral(p.GetCover()) + " ";
  }
  return text + ")";
}

inline std::string All(const TOldCoverData& AData) {
  std::string text = Masters(AData.GetPaddocks());
  for (int i = 0; i < AData.GetEvents().GetCount(); ++i)
    text += Event(*AData.GetEvents().GetEvent(i), AData.GetPaddocks()) + "; ";
  return text;
}

// Each point: "day:supplied:event source ", the source 0 when the day has no measuring occasion.
inline std::string Log(const TCoverLog& ALog) {
  std::string text;
  const TCoverEventList* events = ALog.GetCoverEvents();
  for (int i = 0; i < ALog.GetCount(); ++i) {
    const TCoverPoint& p = *ALog.GetPoint(i);
    const TCoverEvent* event = events ? events->GetByDate(p.GetDate()) : nullptr;
    text += std::to_string(p.GetDate()) + ":" + FormatGeneral(p.GetSupplied()) + ":" +
            std::to_string(event ? event->GetEventSource() : 0) + " ";
  }
  return text;
}

// Each paddock: "name area walk; ", with ALogs its log's points too.
inline std::string Paddocks(const TPaddockList& APaddocks, bool ALogs = false) {
  std::string text;
  for (int i = 0; i < APaddocks.GetCount(); ++i) {
    const TPaddock& p = *APaddocks.GetPaddock(i);
    text += p.GetName();
    text += ' ';
    text += FormatGeneral(p.GetArea());
    text += ' ';
    text += std::to_string(p.GetWalkOrder());
    if (ALogs) {
      text += ' ';
      text += Log(p.GetCovers());
    }
    text += "; ";
  }
  return text;
}

// Reads ALog from a stored empty list: it then no longer counts as Empty.
inline void ReadEmptyLog(TCoverLog& ALog) {
  TMemoryStream stored;
  TUndoObject::WriteInt(stored, 0);
  stored.SetPosition(0);
  ALog.ReadStream2(stored);
}

}  // namespace old_cover_text
