/*
 * Keeps the help index as groups of topics and answers which of them are shown and selected.
 * Loading clears the index and feeds its lines through the find-or-create methods, which keep
 * first-seen order. ApplyFilter stores visibility on the topics only; a group's visibility is
 * worked out from them. SelGroup and SelTopic combine that with the selection flags to choose what
 * to show.
 */
#include "cloud/help_data.h"

#include <filesystem>

#include "common/comma_text.h"
#include "common/text/text_file.h"

namespace {

// Folds A-Z only, whatever the locale, so bytes of accented letters must match exactly.
char HelpLowerAscii(char AChar) { return AChar >= 'A' && AChar <= 'Z' ? static_cast<char>(AChar - 'A' + 'a') : AChar; }

bool HelpSameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i)
    if (HelpLowerAscii(A[i]) != HelpLowerAscii(B[i])) return false;
  return true;
}

bool HelpCaptionMatches(std::string_view ACaption, std::string_view AText) {
  // An empty text matches everything, so filtering by it shows all topics again.
  if (AText.empty()) return true;
  if (AText.size() > ACaption.size()) return false;
  for (std::size_t i = 0; i + AText.size() <= ACaption.size(); ++i)
    if (HelpSameText(ACaption.substr(i, AText.size()), AText)) return true;
  return false;
}

}  // namespace

// Clears the flag of every sibling in the same pass, which keeps at most one topic selected per
// group. Topics of other groups keep theirs.
void THelpTopic::SetSelected() {
  for (const auto& topic : FParent.FList) topic->FSelected = topic.get() == this;
}

bool THelpTopic::Matches(std::string_view AText) const { return HelpCaptionMatches(FCaption, AText); }

void THelpGroup::SetSelected() {
  for (const auto& group : FParent.FList) group->FSelected = group.get() == this;
}

bool THelpGroup::Matches(std::string_view AText) const { return HelpCaptionMatches(FCaption, AText); }

THelpTopic& THelpGroup::Add(std::string ACaption) {
  // Each topic is allocated on its own, so references to it stay valid while the list grows; Clear
  // ends them.
  FList.push_back(std::make_unique<THelpTopic>(*this, std::move(ACaption)));
  return *FList.back();
}

THelpTopic& THelpGroup::FindOrCreateTopicByName(const std::string& AName) {
  // Compares exactly, unlike GetTopicByName: "Feed" and "feed" become two topics, and a lookup by
  // name then returns the first.
  for (const auto& topic : FList)
    if (topic->Caption() == AName) return *topic;
  return Add(AName);
}

THelpTopic* THelpGroup::GetTopicByName(std::string_view AName) const {
  for (const auto& topic : FList)
    if (HelpSameText(topic->Caption(), AName)) return topic.get();
  return nullptr;
}

// A group without topics is never visible, even when its caption matches the filter.
bool THelpGroup::Visible() const {
  for (const auto& topic : FList)
    if (topic->Visible()) return true;
  return false;
}

// A selected topic hidden by the filter gives way to the first visible one but keeps its flag, so
// it is returned again once the filter shows it.
THelpTopic* THelpGroup::SelTopic() const {
  THelpTopic* first = nullptr;
  for (const auto& topic : FList) {
    if (!topic->Visible()) continue;
    if (topic->Selected()) return topic.get();
    if (!first) first = topic.get();
  }
  return first;
}

THelpGroup& THelpData::Add(std::string ACaption) {
  FList.push_back(std::make_unique<THelpGroup>(*this, std::move(ACaption)));
  return *FList.back();
}

THelpGroup& THelpData::FindOrCreateGroupByName(const std::string& AName) {
  for (const auto& group : FList)
    if (group->Caption() == AName) return *group;
  return Add(AName);
}

THelpGroup* THelpData::GetGroupByName(std::string_view AName) const {
  for (const auto& group : FList)
    if (HelpSameText(group->Caption(), AName)) return group.get();
  return nullptr;
}

THelpTopic* THelpData::GetTopicByName(std::string_view AName) const {
  for (const auto& group : FList)
    if (THelpTopic* topic = group->GetTopicByName(AName)) return topic;
  return nullptr;
}

void THelpData::ApplyFilter(std::string_view AText) {
  for (const auto& group : FList) {
    // With groups "Feed" and "Stock", the text "fee" shows every topic of "Feed", but in "Stock"
    // only topics whose own caption holds "fee". Every topic is set anew, so nothing of an earlier
    // filter remains.
    const bool all = group->Matches(AText);
    for (const auto& topic : group->FList) topic->SetVisible(all || topic->Matches(AText));
  }
}

THelpGroup* THelpData::SelGroup() const {
  THelpGroup* first = nullptr;
  for (const auto& group : FList) {
    if (!group->Visible()) continue;
    if (group->Selected()) return group.get();
    if (!first) first = group.get();
  }
  return first;
}

void THelpData::AddLines(const std::vector<std::string>& ALines) {
  for (const std::string& line : ALines) {
    const std::vector<std::string> fields = SplitCommaText(line);
    if (fields.size() < 3) continue;
    // A repeated pair of captions finds the existing topic and overwrites its file name, so the
    // last line wins while the position stays that of the first.
    FindOrCreateGroupByName(fields[0]).FindOrCreateTopicByName(fields[1]).SetFileName(fields[2]);
  }
}

void THelpData::LoadIndexBytes(std::string_view ABytes) {
  // Destroys all groups and topics; pointers and references taken from the old index must not be
  // used afterwards.
  Clear();
  AddLines(DecodeTextLines(ABytes));
}

void THelpData::LoadIndex(const std::string& AHelpFolder) {
  // Emptied before the file is looked for, so a missing or unreadable file leaves no old entries
  // behind.
  Clear();
  const std::string path = AHelpFolder + "/index.txt";
  std::error_code ec;
  // The overload with an error code returns false instead of throwing when the path cannot be
  // examined.
  if (!std::filesystem::is_regular_file(path, ec)) return;
  AddLines(ReadTextFileLines(path));
}
