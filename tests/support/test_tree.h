#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_color.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_date_time.h"
#include "common/persist/undo_day_of_year.h"
#include "common/persist/undo_double.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_int_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/persist/undo_word.h"
#include "common/persist/undo_word_date.h"

// A tree node for tests: children added one by one with a name (empty: the default "Field<id>") and an id (-1: the
// index). A slot may be empty (a nil child). It counts the change notices that reach it.
class TTestObject : public TUndoObject {
  UNDO_CLASS(TTestObject, TUndoObject)
public:
  explicit TTestObject(TUndoObject* AParent) : TUndoObject(AParent) {}

  template <class T>
  T* Add(const std::string& AName = "", int AID = -1) {
    auto child = std::make_unique<T>(this);
    T* raw = child.get();
    FChildren.push_back(std::move(child));
    FNames.push_back(AName);
    FIDs.push_back(AID < 0 ? static_cast<int>(FIDs.size()) : AID);
    return raw;
  }
  void AddNil(const std::string& AName = "", int AID = -1) {
    FChildren.emplace_back();
    FNames.push_back(AName);
    FIDs.push_back(AID < 0 ? static_cast<int>(FIDs.size()) : AID);
  }

  void Change() override {
    ++Notices;
    TUndoObject::Change();
  }
  int GetChildCount() const override { return static_cast<int>(FChildren.size()); }
  TUndoObject* GetChild(int AIndex) const override { return FChildren[static_cast<size_t>(AIndex)].get(); }
  int GetChildID(int AIndex) const override { return FIDs[static_cast<size_t>(AIndex)]; }
  std::string GetChildName(int AIndex) const override {
    const std::string& name = FNames[static_cast<size_t>(AIndex)];
    return name.empty() ? TUndoObject::GetChildName(AIndex) : name;
  }

  int Notices = 0;

private:
  std::vector<std::unique_ptr<TUndoObject>> FChildren;
  std::vector<std::string> FNames;
  std::vector<int> FIDs;
};

// A test node with a legacy form: its children one after another. AfterRead runs at the end of every read form;
// nodes holding references resolve them there.
class TStreamedTestObject : public TTestObject {
  UNDO_CLASS(TStreamedTestObject, TTestObject)
public:
  explicit TStreamedTestObject(TUndoObject* AParent) : TTestObject(AParent) {}

  void WriteStream(TMemoryStream& AStream) const override {
    for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->WriteStream(AStream);
  }
  void ReadStream(TMemoryStream& AStream) override {
    for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->ReadStream(AStream);
    AfterRead();
  }
  void ReadStream2(TMemoryStream& AStream) override {
    TTestObject::ReadStream2(AStream);
    AfterRead();
  }
  char ReadJSON(TMemoryStream& AStream) override {
    const char result = TTestObject::ReadJSON(AStream);
    AfterRead();
    return result;
  }

protected:
  virtual void AfterRead() {}
};

// An integer kept only for old files: walked and read, never written.
class TLegacyInteger : public TUndoInteger {
  UNDO_CLASS(TLegacyInteger, TUndoInteger)
public:
  explicit TLegacyInteger(TUndoObject* AParent) : TUndoInteger(AParent) {}
  bool GetLegacy() const override { return true; }
};

// One child of every streamed value class, under a sub-object to show nesting.
class TValueTree : public TTestObject {
  UNDO_CLASS(TValueTree, TTestObject)
public:
  explicit TValueTree(TUndoObject* AParent) : TTestObject(AParent) {
    Integer = Add<TUndoInteger>("Integer");
    Color = Add<TUndoColor>("Color");
    DayOfYear = Add<TUndoDayOfYear>("DayOfYear");
    IntDate = Add<TUndoIntDate>("IntDate");
    Word = Add<TUndoWord>("Word");
    WordDate = Add<TUndoWordDate>("WordDate");
    Single = Add<TUndoSingle>("Single");
    Double = Add<TUndoDouble>("Double");
    Date = Add<TUndoDate>("Date");
    DateTime = Add<TUndoDateTime>("DateTime");
    Text = Add<TUndoString>("Text");
    Boolean = Add<TUndoBoolean>("Boolean");
    Byte = Add<TUndoByte>("Byte");
    GUID = Add<TUndoGUID>("GUID");
    Sub = Add<TTestObject>("Sub");
    SubText = Sub->Add<TUndoString>("Note");
    SubNumber = Sub->Add<TUndoInteger>();
  }

  TUndoInteger* Integer;
  TUndoColor* Color;
  TUndoDayOfYear* DayOfYear;
  TUndoIntDate* IntDate;
  TUndoWord* Word;
  TUndoWordDate* WordDate;
  TUndoSingle* Single;
  TUndoDouble* Double;
  TUndoDate* Date;
  TUndoDateTime* DateTime;
  TUndoString* Text;
  TUndoBoolean* Boolean;
  TUndoByte* Byte;
  TUndoGUID* GUID;
  TTestObject* Sub;
  TUndoString* SubText;
  TUndoInteger* SubNumber;
};
