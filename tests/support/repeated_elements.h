#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Hostile farm files made from an ordinary one: a list of the farm's JSON form filled with copies of its smallest
// valid element ("{}" for a list of objects, "0" for a list of plain values) until the text reaches a given size. A
// missing member reads as its default, so three bytes can stand for a whole object with everything in it: such files
// show whether a read costs time and memory in proportion to its bytes.

namespace repeated_elements {

// A list of a JSON text: its path ("schedules", "plan/oldBlocks", "plan/enterprises/0/mobs"), where its elements
// start (just after its "["), how many it holds and whether they are objects (so taken when it holds none).
struct TJSONList {
  std::string Path;
  size_t Open = 0;
  int Count = 0;
  bool Objects = true;
};

// The lists of the JSON text AJSON whose owner's path is one of AOwners ("" for the top object), in text order. The
// text is the writer's own (well formed); nothing is checked.
inline std::vector<TJSONList> ListsOf(std::string_view AJSON, const std::vector<std::string>& AOwners) {
  struct TFrame {
    bool Array = false;
    std::string Path;
    std::string Key;           // an object's last member name
    int Count = 0;             // an array's elements so far
    bool ExpectValue = false;  // an array waiting for its next element
    int List = -1;             // its place in the result, when it is one of the lists asked for
  };
  std::vector<TJSONList> lists;
  std::vector<TFrame> stack;
  std::string text;  // the last string read
  for (size_t i = 0; i < AJSON.size(); ++i) {
    const char c = AJSON[i];
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') continue;
    TFrame* top = stack.empty() ? nullptr : &stack.back();
    // The start of an array's element.
    if (top && top->Array && top->ExpectValue && c != ']') {
      top->ExpectValue = false;
      ++top->Count;
      if (top->List >= 0 && top->Count == 1) lists[static_cast<size_t>(top->List)].Objects = c == '{';
    }
    switch (c) {
      case '"': {
        text.clear();
        for (++i; i < AJSON.size() && AJSON[i] != '"'; ++i) {
          if (AJSON[i] == '\\') text += AJSON[i++];
          text += AJSON[i];
        }
        break;
      }
      case ':':
        if (top) top->Key = text;
        break;
      case ',':
        if (top && top->Array) top->ExpectValue = true;
        break;
      case '{':
      case '[': {
        TFrame frame;
        frame.Array = c == '[';
        if (top) {
          const std::string part = top->Array ? std::to_string(top->Count - 1) : top->Key;
          frame.Path = top->Path.empty() ? part : top->Path + "/" + part;
          if (frame.Array && std::find(AOwners.begin(), AOwners.end(), top->Path) != AOwners.end()) {
            frame.List = static_cast<int>(lists.size());
            lists.push_back({frame.Path, i + 1, 0, true});
          }
        }
        frame.ExpectValue = frame.Array;
        stack.push_back(std::move(frame));
        break;
      }
      case '}':
      case ']':
        if (top) {
          if (top->List >= 0) lists[static_cast<size_t>(top->List)].Count = top->Count;
          stack.pop_back();
        }
        break;
      default:
        break;
    }
  }
  return lists;
}

// The lists of a farm's JSON form that a file can fill: the farm's own, its plan's and its plan's first enterprise's.
inline std::vector<TJSONList> FarmJSONLists(std::string_view AJSON) {
  return ListsOf(AJSON, {"", "plan", "plan/enterprises/0"});
}

// AJSON with AList's smallest valid element repeated before its elements until the text has about ABytes bytes (at
// least one copy); AAdded gets the number of copies.
inline std::string RepeatSmallestElement(std::string_view AJSON, const TJSONList& AList, size_t ABytes,
                                         int& AAdded) {
  const std::string element = AList.Objects ? "{}" : "0";
  const size_t each = element.size() + 1;
  const size_t room = ABytes > AJSON.size() ? ABytes - AJSON.size() : 0;
  AAdded = static_cast<int>(std::max<size_t>(room / each, 1));
  std::string out;
  out.reserve(AJSON.size() + static_cast<size_t>(AAdded) * each);
  out.append(AJSON.substr(0, AList.Open));
  for (int k = 0; k < AAdded; ++k) {
    out += element;
    // The last copy is followed by a comma only when the list's own elements follow it.
    if (k + 1 < AAdded || AList.Count > 0) out += ',';
  }
  out.append(AJSON.substr(AList.Open));
  return out;
}

}  // namespace repeated_elements
