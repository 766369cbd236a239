#pragma once

#include <string>

#include "common/persist/memory_stream.h"
#include "model/events/event_list.h"

// Copies an event list into another (of a mob with the same calendar) through one stored form: 0 legacy, 1 tagged,
// 2 JSON. Answers the bytes the reader left unread (JSON leaves its last line end).
inline size_t CopyEventListThroughForm(const TEventList& AFrom, TEventList& ATo, int AForm) {
  TMemoryStream s;
  if (AForm == 0) AFrom.WriteStream(s);
  if (AForm == 1) AFrom.WriteStream2(s);
  if (AForm == 2) AFrom.WriteJSON(s, "", "", "", "");
  TMemoryStream in(s.AsString());
  if (AForm == 0) ATo.ReadStream(in);
  if (AForm == 1) ATo.ReadStream2(in);
  if (AForm == 2) ATo.ReadJSON(in);
  return in.Remaining();
}
