#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/persist/undo_integer.h"
#include "common/persist/undo_object.h"

// The owning list of the model: items of one item class, created through that class's virtual constructor, with the
// list as their parent. Every item carries a position object (a TUndoInteger, parent the list) holding its place in
// the visible list or -1, so additions, deletions, moves and sorts undo like any value.
//
// An item added while the read that made the list still goes on (the notice hold active when the list was made) keeps
// no record of its first position: nothing goes back to a moment inside a read, and an undo to before it hides the
// object made by the read that holds the list, with everything in it. A farm read adds most of its objects so.
//
// An item appended while every item is shown at its place of arrival gets no position object at once: it stands at
// its place of arrival, and the list keeps only the moment of its first position's record, when it has one. The
// position objects are made, with those records, by the first edit, snapshot, purge or undo that needs them, so
// every answer and notice is as if they had been made at once; a read of a large list makes none.
//
// Deleting or clearing only hides items (position -1) so that undo can bring them back. An item dies when undo or
// purge finds that neither its position nor any recorded position is 0 or more, on CloseItem, on ClearWithoutUndo
// and when the list is destroyed. With NoUndo set, deleting and clearing free at once and snapshots pass the list by.
//
// A list is never walked as an object with children: GetChildCount and GetChild raise std::logic_error ("List
// GetChildCount", "List GetChild"); it answers every walk and stored form itself. Positions outside 0..Count-1 raise
// std::out_of_range. Readers raise TReadError, also for a stored list of more items than its bound (GetReadBound):
// "The file holds 10000 price sets; a farm holds at most 2000.", counted before the items beyond the bound are made.
class TUndoList : public TUndoObject {
  UNDO_CLASS(TUndoList, TUndoObject)
public:
  // The most items a stored form may hold for a list, and what the items are called in the read error ("price
  // sets"). Most 0: no bound.
  struct TReadBound {
    int Most = 0;
    const char* Noun = "";
    const char* Holder = "a farm";  // what holds at most Most of them
  };

  // Returns a negative number when A comes before B, 0 when they are equal, positive after.
  using TCompare = std::function<int(const TUndoObject* A, const TUndoObject* B)>;

  TUndoList(TUndoObject* AParent, TUndoObjectClass AClass);
  ~TUndoList() override;

  TUndoObjectClass GetItemClass() const { return FClass; }
  int GetCount() const { return static_cast<int>(FApparent.size()); }
  bool GetAny() const { return !FApparent.empty(); }
  TUndoObject* GetFirst() const { return FApparent.empty() ? nullptr : FApparent.front(); }
  TUndoObject* GetLast() const { return FApparent.empty() ? nullptr : FApparent.back(); }
  bool GetNoUndo() const { return FNoUndo; }
  void SetNoUndo(bool AValue) { FNoUndo = AValue; }

  // The item at visible position AIndex. Inline: the model reads lists' items by position on every run step.
  TUndoObject* GetItem(int AIndex) const {
    if (AIndex < 0 || AIndex >= GetCount()) [[unlikely]]
      IndexOutOfBounds(AIndex);
    return FApparent[static_cast<size_t>(AIndex)];
  }
  // The first visible position holding AItem; -1 if none.
  int IndexOf(const TUndoObject* AItem) const;
  // True while AItem belongs to the list, shown or hidden (so it has not been freed).
  bool Holds(const TUndoObject* AItem) const;

  // Appends an object, which the list takes over and parents (undoable); returns it.
  TUndoObject* Add(std::unique_ptr<TUndoObject> AItem);
  // Creates an item of the item class and appends it.
  virtual TUndoObject* AddItem();
  // Inserts an object at visible position AIndex (0..Count), moving the later ones up (undoable); returns it.
  TUndoObject* Insert(int AIndex, std::unique_ptr<TUndoObject> AItem);
  virtual TUndoObject* InsertItem(int AIndex);
  // Hides the item at AIndex (undoable); with NoUndo, CloseItem.
  virtual void DeleteItem(int AIndex);
  // Removes the item at AIndex and frees it; drops the recorded positions of all others (not undoable).
  virtual void CloseItem(int AIndex);
  // Hides every item for which AWhich holds (undoable; with NoUndo, CloseItem each), as this class's DeleteItem of
  // each from the last would, setting each position once and rebuilding once: a damaged file can hold thousands of
  // items to drop.
  void DeleteItemsWhere(const std::function<bool(const TUndoObject&)>& AWhich);
  // Hides every item (undoable); with NoUndo, ClearWithoutUndo.
  virtual void Clear();
  // Frees every item, shown and hidden, without a notice.
  void ClearWithoutUndo();
  // Moves the item at AFrom to just before the item that was at ATo (to the end when ATo is Count) (undoable).
  void Reposition(int AFrom, int ATo);
  // Exchanges the items at two positions (undoable).
  void SwapItems(int AIndex1, int AIndex2);
  // Sorts the visible list with swaps (undoable). Ties keep their order for the first 255 positions.
  void Sort(const TCompare& ACompare);
  // The bound of the stored forms' item count; none by default.
  virtual TReadBound GetReadBound() const { return {}; }

  int GetChildCount() const override;
  TUndoObject* GetChild(int AIndex) const override;
  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;
  void RecoverMemory() override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;

protected:
  // The JSON reader of the lists of plain values: clears the list, then hands AAdd each value text (still escaped)
  // ended by "," or, when not empty, by "]", which ends the list; "[" is passed over. A value "null" ends the list
  // too: then the delimiter after it is returned, else '\0'.
  char ReadJSONValues(TMemoryStream& AStream, const std::function<void(const std::string&)>& AAdd);
  // The stored item count checked against the bytes left, before anything is created.
  static void CheckStoredCount(int64_t ACount, const TMemoryStream& AStream);
  // The stored item count checked against GetReadBound: the read error beyond it.
  void CheckBound(int64_t ACount) const;
  // The same for the JSON form, the stream before the list's "[": a bounded list counts its objects first, so that
  // a file of too many is refused before one of them is made. The stream is left where it was.
  void CheckJSONBound(TMemoryStream& AStream) const;
  // The read error when the list holds AMost items already (GetReadBound().Most; 0 no bound): a JSON read checks
  // before each item it makes, since a damaged text may be read as more items than its brackets were counted as.
  void CheckRoomForOneMore(int AMost) const;
  // The visible items that are not nil, in position order.
  int NonNilCount() const;
  // Room for ACount more items, made at once: a read knows how many it will add.
  void ReserveFor(int ACount);

  // Stands while a stored form's items are read into the list one after another. Meanwhile the items before the
  // last one are complete: nothing renames or removes them, so what is learnt from them (the numbers their names
  // take) holds until the read ends.
  class TItemsRead {
  public:
    explicit TItemsRead(TUndoList& AList);
    ~TItemsRead();
    TItemsRead(const TItemsRead&) = delete;
    TItemsRead& operator=(const TItemsRead&) = delete;

  private:
    TUndoList& FList;
    uint32_t FOuter;
  };
  // The serial of the read of items going on (TItemsRead), unique to it; 0 while none is.
  uint32_t GetItemsReadSerial() const { return FItemsRead; }

private:
  TUndoObject* Append(std::unique_ptr<TUndoObject> AItem, int APosition);
  // Makes the position objects of the items that have none yet.
  void MakePositions();
  TUndoInteger* PositionOf(int AIndex) const;
  void CheckIndex(int AIndex) const;
  [[noreturn]] static void IndexOutOfBounds(int AIndex);
  void Rebuild();
  void DropDeadItems();
  // The objects a JSON list holds, the stream before its "[": read past the list's end.
  static int64_t CountJSONItems(TMemoryStream& AStream);

  TUndoObjectClass FClass;
  std::vector<std::unique_ptr<TUndoObject>> FData;  // every item, shown or hidden, in order of arrival
  // The position objects of FData's first items, in the same order; each item after them stands at its place in
  // FData and has no position object yet (see MakePositions).
  std::vector<std::unique_ptr<TUndoInteger>> FIndices;
  // For the items without a position object, in order: the moment of the record of their first position (-1), NaN
  // for none. Shorter than they are when the rest have none.
  std::vector<double> FFirstShown;
  // The visible list and, parallel to it, the items' position objects (the latter only as far as they are made);
  // empty entries (nil) only in an inconsistent list. Sorting patches both in place instead of rebuilding them after
  // every swap.
  std::vector<TUndoObject*> FApparent;
  std::vector<TUndoInteger*> FApparentPositions;
  bool FNoUndo = false;
  uint32_t FMadeInRead;  // the serial of the notice hold active when the list was made; 0 for none
  uint32_t FItemsRead = 0;  // see GetItemsReadSerial
};
