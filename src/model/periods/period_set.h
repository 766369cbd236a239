#pragma once

#include <memory>
#include <string>

class TMemoryStream;
class TPeriod;
class TPeriodList;
class TPeriodSet;

// The creation operation of a set class: a new empty set of the given list.
using TPeriodSetClass = std::unique_ptr<TPeriodSet> (*)(TPeriodList* AParentList);

// A selection of periods of one list in the order they were added: all of them, the months of the display range, one
// month or one ten-day part of a month (Code and Subcode; 0 and 0 for the whole-list sets). It never owns its
// periods. StartDate, EndDate, MidDate, GetFirst and GetLast of an empty set raise std::out_of_range; readers test Any.
class TPeriodSet {
public:
  explicit TPeriodSet(TPeriodList* AParentList);
  virtual ~TPeriodSet();
  TPeriodSet(const TPeriodSet&) = delete;
  TPeriodSet& operator=(const TPeriodSet&) = delete;

  template <class T>
  static constexpr TPeriodSetClass ClassOf() {
    return [](TPeriodList* AParentList) -> std::unique_ptr<TPeriodSet> { return std::make_unique<T>(AParentList); };
  }

  int GetCode() const { return FCode; }
  void SetCode(int AValue) { FCode = AValue; }
  int GetSubcode() const { return FSubCode; }
  void SetSubcode(int AValue) { FSubCode = AValue; }
  int GetDays() const { return FDays; }
  TPeriodList* GetParentList() const { return FParentList; }
  int GetCount() const { return FCount; }
  bool GetAny() const { return FCount != 0; }
  bool GetNone() const { return FCount == 0; }

  double GetStartDate() const;  // of the first period
  double GetEndDate() const;  // of the last period
  double GetMidDate() const;  // whole part of their mean
  int GetStartDateInt() const;
  int GetEndDateInt() const;
  TPeriod* GetFirst() const;
  TPeriod* GetLast() const;
  // std::out_of_range outside 0 to Count − 1. Inline: the fills and the pasture steps read periods by position.
  TPeriod* GetItem(int AIndex) const {
    if (AIndex < 0 || AIndex >= GetCount()) [[unlikely]]
      IndexOutOfRange();
    return FItems[AIndex];
  }

  void AddPointer(TPeriod* APeriod);
  // Room for ACount more periods without growing again (what the set holds is unchanged).
  void Reserve(int ACount);
  // The set has room for one more period without growing: a new set has room for a few, and a renewed set keeps the
  // room it had.
  bool GetHasRoom() const { return FRoom > FCount; }
  // Drops every pointer to APeriod (its list is about to free it).
  void Remove(const TPeriod* APeriod);
  // Empties the selection; Days is kept.
  virtual void Clear();
  // Makes the set what a new set of its class is (code, sub-code and days 0, no periods), keeping only the room it
  // has for periods, so that a list's month sets can be used again when the list refreshes them. A class with state
  // of its own beyond a selection of periods must renew it too.
  virtual void Renew();
  // SetDays with the span from the first period's start to the last period's end; nothing for an empty set.
  void UpdateDays();
  // Stores the day count; typed sets pass it to their result node.
  virtual void SetDays(int ADays);

  // The month form of a JSON save: the set as one element of a month array. A set class without a month form writes
  // nothing, and a list of such sets writes an empty array.
  virtual void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                         const std::string& AComma, const std::string& ACode) const;

private:
  [[noreturn]] static void IndexOutOfRange();
  // Moves the periods into room for ARoom of them on the heap.
  void Grow(int ARoom);

  // A run makes thousands of sets, and most hold a ten-day part of a month (one or two periods) or a month of them
  // (three or four): those periods are kept in the set itself, and only a set that holds more has room on the heap.
  static constexpr int kInlineRoom = 4;

  int FCode = 0;
  int FSubCode = 0;
  TPeriod** FItems = FInline;  // FInline, or FHeap once the set has grown past it
  int FCount = 0;
  int FRoom = kInlineRoom;
  TPeriod* FInline[kInlineRoom] = {};
  std::unique_ptr<TPeriod*[]> FHeap;
  int FDays = 0;
  TPeriodList* FParentList;
};
