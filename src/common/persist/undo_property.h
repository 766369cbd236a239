#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/persist/undo_object.h"

// Trial moments: a search that takes steps back by time stamp takes its moment here instead of reading the clock. The
// moment is strictly later than every record and moment stamped before it on any thread (since the clock was last
// set back), even when the clock has not advanced (fast steps, a frozen test clock); until EndUndoMoments, the
// thread's records are stamped no earlier than its latest moment, so an undo back to a moment takes back exactly what
// was changed after it. Other threads, and this one after EndUndoMoments, stamp records with the clock alone.
double TakeUndoMoment();
void EndUndoMoments();
// Whether this thread has taken a moment since it last ended its moments.
bool GetInUndoMoments();

// One undo record: the value a property had until ToDate (local date-time, day number).
struct TUndoItem {
  virtual ~TUndoItem() = default;
  double ToDate = 0;
};

template <class TValue>
struct TUndoValueItem : TUndoItem {
  TValue Value{};
};

using TUndoIntegerItem = TUndoValueItem<int32_t>;
using TUndoWordItem = TUndoValueItem<uint16_t>;
using TUndoSingleItem = TUndoValueItem<float>;
using TUndoDoubleItem = TUndoValueItem<double>;
using TUndoDateItem = TUndoValueItem<double>;
using TUndoStringItem = TUndoValueItem<std::string>;  // Windows-1252 bytes, as stored
using TUndoBooleanItem = TUndoValueItem<bool>;
using TUndoByteItem = TUndoValueItem<uint8_t>;
using TUndoPointerItem = TUndoValueItem<void*>;

// Names a value (an enumeration member, say) for the JSON form: fills ALabel; ASender is the property.
using TGetLabelEvent = std::function<void(TUndoObject* ASender, std::string& ALabel)>;

// A leaf of the tree holding one value and its own history. A snapshot arms the leaf; its next change records the
// old value stamped with the clock's local time; Undo(BackTo) restores the value it had before its first recorded
// change at or after BackTo and arms it again; Purge(Before) drops records stamped before Before. The record list
// exists only while it holds records. The tagged form of a leaf is its legacy form.
//
// Leaves exist by the hundred thousand, and few of them ever hold records or a label event (the callback that names
// the value of an integer or byte leaf): both live in one block beside the leaf, made when the first is needed and
// freed when it holds neither, so that a leaf is its value and a pointer.
class TUndoProperty : public TUndoObject {
  UNDO_CLASS(TUndoProperty, TUndoObject)
public:
  explicit TUndoProperty(TUndoObject* AParent) : TUndoObject(AParent) {}

  // A leaf's notice only climbs to its owners: no leaf class hears one of its own, which lets a notice hold leave the
  // leaves out of what it notes.
  void Change() final { ChangeFromLeaf(); }
  void SaveSnapshot() override { FSaveFlag = true; }
  void Purge(double ABefore) override;
  void ReadStream2(TMemoryStream& AStream) override { ReadStream(AStream); }
  void WriteStream2(TMemoryStream& AStream) const override { WriteStream(AStream); }
  virtual std::string GetAltLabel() const { return std::string(); }

  bool GetSaveFlag() const { return FSaveFlag; }
  size_t GetRecordCount() const { return FExtra ? FExtra->Records.size() : 0; }
  const TUndoItem& GetRecord(size_t AIndex) const { return *FExtra->Records[AIndex]; }
  bool HasRecordList() const { return FExtra && !FExtra->Records.empty(); }

protected:
  // Step 2 of every setter: when armed, keep AOld stamped with the current local time and disarm.
  template <class TValue>
  void RecordOld(const TValue& AOld) {
    if (!FSaveFlag || (FDerivedDepth > 0 && !KeepsDerivedRecords())) return;
    auto item = std::make_unique<TUndoValueItem<TValue>>();
    item->Value = AOld;
    AddRecord(std::move(item));
  }
  // The stamp a record made now takes.
  static double RecordStamp();
  // Keeps AOld as a record stamped AStamp, a stamp RecordStamp gave earlier: the record RecordOld would have kept
  // then, when the leaf was armed. Disarms the leaf.
  template <class TValue>
  void RecordOldAt(const TValue& AOld, double AStamp) {
    auto item = std::make_unique<TUndoValueItem<TValue>>();
    item->Value = AOld;
    AddRecordAt(std::move(item), AStamp);
  }
  // Hands the records stamped at or after ABackTo to ARestore, newest first, and drops them; then frees an empty
  // list and arms the leaf again.
  void UndoRecords(double ABackTo, const std::function<void(const TUndoItem&)>& ARestore);
  void SetSaveFlag(bool AValue) { FSaveFlag = AValue; }
  // The label event of the leaf classes that name their values; an empty event when none is set.
  const TGetLabelEvent& GetLabelEvent() const;
  void SetLabelEvent(TGetLabelEvent AEvent);
  // The label the event gives for this leaf; empty when no event is set.
  std::string LabelFromEvent() const;

private:
  friend class TDerivedWrites;
  friend class TEditRuns;

  bool GetOnlyPassesNotices() const final { return true; }
  // Whether a derived value changed now keeps its record all the same (see TDerivedWrites).
  static bool KeepsDerivedRecords();
  // Above 0 while a TDerivedWrites lives on the thread.
  static inline thread_local int FDerivedDepth = 0;
  // Above 0 while a TEditRuns lives on the thread.
  static inline thread_local int FEditRunsDepth = 0;

  void AddRecord(std::unique_ptr<TUndoItem> AItem);
  void AddRecordAt(std::unique_ptr<TUndoItem> AItem, double AStamp);

  struct TExtra {
    std::vector<std::unique_ptr<TUndoItem>> Records;
    std::unique_ptr<TGetLabelEvent> OnGetLabel;  // made only when set
  };
  // Frees the block when it holds neither records nor a label event.
  void DropEmptyExtra();

  std::unique_ptr<TExtra> FExtra;
  bool FSaveFlag = false;
};

