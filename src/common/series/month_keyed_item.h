#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"

// The shared body of an entry of a month-keyed series (TMonthlyItem, TMonthItem): month code (child 0), sub-code
// (child 1, 0 at creation) and validity (child 2, true at creation), each an undoable leaf; the kinds add the value
// as child 3. Child ids are the positions.
//
// Legacy form: month code and sub-code as 4 bytes each, then the kind's value; the validity is not stored and reads
// as true. The sub-code is in the stream only from file version 6339 on (StreamVersion); older files read it as 0.
//
// The series that owns an entry keeps it in an index by code and sub-code: changing those through the setters below
// does not move it there. The series' own operations keep the index right.
class TMonthKeyedItem : public TUndoObject {
  UNDO_CLASS(TMonthKeyedItem, TUndoObject)
public:
  explicit TMonthKeyedItem(TUndoObject* AParent);

  int32_t GetMonthCode() const { return FMonthCode.GetValue(); }
  void SetMonthCode(int32_t AValue) { FMonthCode.SetValue(AValue); }
  int32_t GetSubCode() const { return FSubCode.GetValue(); }
  void SetSubCode(int32_t AValue) { FSubCode.SetValue(AValue); }
  bool GetValid() const { return FValid.GetValue(); }
  void SetValid(bool AValue) { FValid.SetValue(AValue); }

  // True when the value is the empty value of its kind (false, 0, 0.0, empty text).
  virtual bool IsEmpty() const = 0;
  // Copies month code, sub-code, validity and (in the kinds) the value, each through its setter. AOther must be of
  // the same kind (std::invalid_argument otherwise).
  virtual void CopyFrom(const TMonthKeyedItem& AOther);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // Reads the parts straight when they are written in order, any other form through the general reader.
  void ReadStream2(TMemoryStream& AStream) override;

private:
  // Held in place, as the value of a kind is: a series makes an entry per month it holds.
  TUndoInteger FMonthCode;
  TUndoInteger FSubCode;
  TUndoBoolean FValid;
};

// The value part of an entry kind: TLeaf is the value's undoable class, TBase the entry base (TMonthlyItem or
// TMonthItem). Adds child 3 and the value to the legacy form and to CopyFrom.
template <class TBase, class TLeaf>
class TMonthKeyedValueItem : public TBase {
public:
  explicit TMonthKeyedValueItem(TUndoObject* AParent) : TBase(AParent), FValue(this) {}

  using TValue = decltype(std::declval<const TLeaf&>().GetValue());

  TValue GetValue() const { return FValue.GetValue(); }
  void SetValue(const TValue& AValue) { FValue.SetValue(AValue); }
  TLeaf& GetValueLeaf() const { return const_cast<TLeaf&>(FValue); }

  int GetChildCount() const override { return TBase::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override {
    return AIndex == TBase::GetChildCount() ? &GetValueLeaf() : TBase::GetChild(AIndex);
  }
  void ReadStream(TMemoryStream& AStream) override {
    TBase::ReadStream(AStream);
    FValue.ReadStream(AStream);
  }
  void WriteStream(TMemoryStream& AStream) const override {
    TBase::WriteStream(AStream);
    FValue.WriteStream(AStream);
  }
  void CopyFrom(const TMonthKeyedItem& AOther) override {
    const auto* other = dynamic_cast<const TMonthKeyedValueItem*>(&AOther);
    if (!other) throw std::invalid_argument("An entry can only copy an entry of its own kind");
    TBase::CopyFrom(AOther);
    FValue.SetValue(other->FValue.GetValue());
  }

private:
  TLeaf FValue;
};
