#pragma once

#include <functional>
#include <string>

#include "app/online/cloud_update.h"

// An update service answering from its fields, installed for the fake's lifetime: TouchStatus sets the status back
// to Touched's value (-1 unless set) and counts; a download runs OnDownload (which may write the file) and answers
// DownloadOK.
class TFakeCloudUpdate : public TCloudUpdate {
public:
  TFakeCloudUpdate() { SetCloudUpdate(this); }
  ~TFakeCloudUpdate() override { SetCloudUpdate(nullptr); }
  TFakeCloudUpdate(const TFakeCloudUpdate&) = delete;
  TFakeCloudUpdate& operator=(const TFakeCloudUpdate&) = delete;

  int GetStatus() override {
    ++StatusReads;
    return Status;
  }
  void TouchStatus() override {
    ++Touches;
    Status = Touched;
  }
  bool DownloadInstaller() override {
    ++Downloads;
    if (OnDownload) OnDownload();
    return DownloadOK;
  }
  std::string DestFilePath() const override { return Folder; }
  std::string DestFilePathAndName() const override { return Folder + "/" + FileName; }
  std::string Checksum() const override { return Sum; }

  int Status = -1;
  int Touched = -1;
  int StatusReads = 0;
  int Touches = 0;
  int Downloads = 0;
  bool DownloadOK = true;
  std::function<void()> OnDownload;
  std::string Folder;
  std::string FileName = "TovrelSetup.exe";
  std::string Sum;
};
