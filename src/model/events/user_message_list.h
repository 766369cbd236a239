#pragma once

#include <memory>
#include <string>
#include <vector>

// One text to show the user.
class TUserMessage {
public:
  explicit TUserMessage(std::string AContent) : Content(std::move(AContent)) {}
  std::string Content;
};

// Texts gathered to be shown to the user together, each in an information box with an OK button. One list exists
// for the whole program, created at start-up with the other global objects (SetUserMessages) and freed at shutdown;
// main thread only.
class TUserMessageList {
public:
  TUserMessageList() = default;
  TUserMessageList(const TUserMessageList&) = delete;
  TUserMessageList& operator=(const TUserMessageList&) = delete;

  void Add(const std::string& AText);
  int GetCount() const { return static_cast<int>(FMessages.size()); }
  TUserMessage& GetMessage(int AIndex) const { return *FMessages.at(static_cast<size_t>(AIndex)); }
  void Clear() { FMessages.clear(); }
  // Shows every message in order through the message prompt, then empties the list.
  void ShowAll();

private:
  std::vector<std::unique_ptr<TUserMessage>> FMessages;
};

// The program's list; std::logic_error when none is installed.
TUserMessageList& GetUserMessages();
void SetUserMessages(TUserMessageList* AList);
