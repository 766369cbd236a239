#pragma once

#include <string>

class TFrameTitle;

// A user's override of one caption of a page title: the text and whether the override is in force. Putting a text
// in force tells the title (NotifyChange); taking it out of force (Reset) keeps the text and tells no one.
class TUserItem {
public:
  explicit TUserItem(TFrameTitle& AParent) : FParent(AParent) {}

  const std::string& GetValue() const { return FValue; }
  bool GetExists() const { return FExists; }
  // Stores the text and puts the override in force, notifying the title, when the text differs or the override was
  // not in force; else nothing.
  void SetValue(const std::string& AValue);
  // SetValue with the source's text, then the source's Exists.
  void Assign(const TUserItem& ASource);
  void Reset() { FExists = false; }

private:
  std::string FValue;
  bool FExists = false;
  TFrameTitle& FParent;
};
