#pragma once

#include <string>
#include <vector>

#include "frames/base/frame_display.h"
#include "frames/events/list/event_editor.h"

// An editor frame for the event list's tests: it records what the list asks of it (made, freed, tidied, given an
// object, locked) in one log shared by every instance, and answers the class descriptor it was made from, so that
// several descriptors stand for several editor classes.
class TRecordingEventEditor : public TFrameDisplay, public TEventEditor {
public:
  TRecordingEventEditor(QWidget* AOwner, const TViewFrameClass& AClass) : TFrameDisplay(AOwner), FClass(AClass) {
    Log().push_back("create " + FClass.Name);
    Loaded();
  }
  ~TRecordingEventEditor() override { Log().push_back("free " + FClass.Name); }

  const TViewFrameClass& GetFrameClass() const override { return FClass; }
  void TidyUp() override { Log().push_back("tidy " + FClass.Name); }
  int GetSelCol() const override { return FSelCol; }
  void SetSelCol(int AValue) override { FSelCol = AValue; }

  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  static int Count(const std::string& AEntry) {
    int count = 0;
    for (const std::string& entry : Log()) count += entry == AEntry;
    return count;
  }

private:
  const TViewFrameClass& FClass;
  int FSelCol = -1;
};

// A recording editor class named AName: its descriptor makes recording editors that answer it.
struct TRecordingEditorClass {
  explicit TRecordingEditorClass(const std::string& AName)
      : Class{AName, [this](QWidget* AOwner) { return new TRecordingEventEditor(AOwner, Class); }} {}
  TRecordingEditorClass(const TRecordingEditorClass&) = delete;
  TRecordingEditorClass& operator=(const TRecordingEditorClass&) = delete;

  TViewFrameClass Class;
};
