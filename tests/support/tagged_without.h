#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

// The tagged form of AObject without the children whose ids ADropped names, as an older or hand-made file may hold
// it; the child of id AInner is written by AWriteInner instead of itself.
inline void WriteTaggedWithout(TMemoryStream& AStream, const TUndoObject& AObject, const std::vector<int>& ADropped,
                               int AInner = -1, const std::function<void(TMemoryStream&)>& AWriteInner = nullptr) {
  std::vector<int> kept;
  for (int i = 0; i < AObject.GetChildCount(); ++i)
    if (std::find(ADropped.begin(), ADropped.end(), AObject.GetChildID(i)) == ADropped.end()) kept.push_back(i);
  TUndoObject::WriteInt(AStream, static_cast<int>(kept.size()));
  for (int i : kept) {
    TMemoryStream child;
    if (AObject.GetChildID(i) == AInner)
      AWriteInner(child);
    else
      AObject.GetChild(i)->WriteStream2(child);
    TUndoObject::WriteInt(AStream, static_cast<int>(child.Size()));
    TUndoObject::WriteInt(AStream, AObject.GetChildID(i));
    AStream.Write(child.Bytes().data(), child.Size());
  }
}

// A list's stored form holding the one item whose own form is AItem, read from its start.
inline TMemoryStream AsOneItemList(const TMemoryStream& AItem) {
  TMemoryStream stored;
  TUndoObject::WriteInt(stored, 1);
  stored.Write(AItem.Bytes().data(), AItem.Size());
  stored.SetPosition(0);
  return stored;
}

// The bytes AObject stores.
inline std::vector<uint8_t> StoredBytes(const TUndoObject& AObject) {
  TMemoryStream stream;
  AObject.WriteStream2(stream);
  return stream.Bytes();
}
