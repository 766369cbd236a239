#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

// The tagged form of an object with its children in other orders than the written one. A reader that takes the
// written order straight into its parts reads every other order through the general reader, which finds each child
// by its id: the object read from each must write the same form as the one written.

// The id that no object of the tests gives a child; its form is four bytes.
constexpr int kUnknownChildID = 250;

// The tagged form of AObject with its children in the order of their ids in AOrder (kUnknownChildID: a child no
// object has), read from its start.
inline TMemoryStream TaggedFormInOrder(const TUndoObject& AObject, const std::vector<int>& AOrder) {
  TMemoryStream form;
  TUndoObject::WriteInt(form, static_cast<int>(AOrder.size()));
  for (const int id : AOrder) {
    TMemoryStream child;
    if (id == kUnknownChildID) {
      child.WriteInt32(7);
    } else {
      for (int i = 0; i < AObject.GetChildCount(); ++i)
        if (AObject.GetChildID(i) == id) AObject.GetChild(i)->WriteStream2(child);
    }
    TUndoObject::WriteInt(form, static_cast<int>(child.Size()));
    TUndoObject::WriteInt(form, id);
    form.Write(child.Bytes().data(), child.Size());
  }
  form.SetPosition(0);
  return form;
}

struct TTaggedOrder {
  std::string Label;
  std::vector<int> Ids;
};

// The written order, then the orders that a reader of it must hand to the general reader: backwards, an unknown child
// first or in the middle, the last child first.
inline std::vector<TTaggedOrder> TaggedOrders(const TUndoObject& AObject) {
  std::vector<int> written;
  for (int i = 0; i < AObject.GetChildCount(); ++i) written.push_back(AObject.GetChildID(i));
  std::vector<int> unknownFirst = {kUnknownChildID};
  unknownFirst.insert(unknownFirst.end(), written.begin(), written.end());
  std::vector<int> unknownAmong = written;
  unknownAmong.insert(unknownAmong.begin() + static_cast<std::ptrdiff_t>(written.size() / 2), kUnknownChildID);
  std::vector<int> lastFirst = {written.back()};
  lastFirst.insert(lastFirst.end(), written.begin(), written.end() - 1);
  return {{"in order", written},
          {"backwards", std::vector<int>(written.rbegin(), written.rend())},
          {"an unknown child first", unknownFirst},
          {"an unknown child among them", unknownAmong},
          {"the last child first", lastFirst}};
}

// Reads AWritten's form in each of its TaggedOrders into a new T (no parent): each read takes the whole form and gives
// an object that writes AWritten's bytes again, which ACheck then looks into.
template <class T>
void ExpectEveryOrderReadsAsWritten(const T& AWritten, const std::function<void(const T&)>& ACheck) {
  TMemoryStream written;
  AWritten.WriteStream2(written);
  for (const TTaggedOrder& order : TaggedOrders(AWritten)) {
    SCOPED_TRACE(order.Label);
    TMemoryStream form = TaggedFormInOrder(AWritten, order.Ids);
    T read(nullptr);
    read.ReadStream2(form);
    EXPECT_EQ(form.Remaining(), 0U);
    TMemoryStream again;
    read.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), written.Bytes());
    ACheck(read);
  }
}
