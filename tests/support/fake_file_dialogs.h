#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog/file_dialogs.h"

// File dialogs answering from scripts, installed for the fake's lifetime; records what each was asked. With its
// script used up an open dialog answers nothing chosen and a save dialog cancels.
class TFakeFileDialogs : public TFileDialogs {
public:
  TFakeFileDialogs() { SetFileDialogs(this); }
  ~TFakeFileDialogs() override { SetFileDialogs(nullptr); }
  TFakeFileDialogs(const TFakeFileDialogs&) = delete;
  TFakeFileDialogs& operator=(const TFakeFileDialogs&) = delete;

  void AnswerOpen(std::vector<std::string> AFiles) { FOpenScript.push_back(std::move(AFiles)); }
  void AnswerSave(std::optional<std::string> AFile) { FSaveScript.push_back(std::move(AFile)); }
  // The folder chooser's answers, in order; with the script used up it cancels.
  void AnswerFolder(std::optional<std::string> AFolder) { FFolderScript.push_back(std::move(AFolder)); }

  std::vector<std::string> Open(const TFileDialogOptions& AOptions) override {
    FAsked.push_back(AOptions);
    if (FOpenScript.empty()) return {};
    std::vector<std::string> files = std::move(FOpenScript.front());
    FOpenScript.pop_front();
    if (!AOptions.MultiSelect && files.size() > 1) files.resize(1);
    return files;
  }
  std::optional<std::string> Save(const TFileDialogOptions& AOptions) override {
    FAsked.push_back(AOptions);
    if (FSaveScript.empty()) return std::nullopt;
    std::optional<std::string> file = std::move(FSaveScript.front());
    FSaveScript.pop_front();
    if (file) return WithDefaultExtension(*file, AOptions.DefaultExt);
    return file;
  }

  std::optional<std::string> ChooseFolder(const std::string& ATitle, const std::string& AInitialFolder) override {
    FFoldersAsked.push_back({ATitle, AInitialFolder});
    if (FFolderScript.empty()) return std::nullopt;
    std::optional<std::string> folder = std::move(FFolderScript.front());
    FFolderScript.pop_front();
    return folder;
  }
  const std::vector<TFileDialogOptions>& Asked() const { return FAsked; }
  // Title and initial folder of each folder chooser shown.
  const std::vector<std::pair<std::string, std::string>>& FoldersAsked() const { return FFoldersAsked; }

private:
  std::deque<std::vector<std::string>> FOpenScript;
  std::deque<std::optional<std::string>> FSaveScript;
  std::vector<TFileDialogOptions> FAsked;
  std::deque<std::optional<std::string>> FFolderScript;
  std::vector<std::pair<std::string, std::string>> FFoldersAsked;
};
