#pragma once

#include <cstdint>
#include <string>

class TCRSImport;

// The stage of the Cashmanager RURAL import window. Stored as its ordinal.
enum TImportStage : uint8_t {
  isBusy = 0,  // reading or applying: the small progress window
  isShowMobs = 1,  // step 1
  isDone = 2,  // step 2, the review
  isNoEvents = 3,  // nothing to import
  isError = 4,  // reading or applying failed: the small progress window
};

// What the window shows in a stage: the caption, the texts of its two buttons, whether "back" shows, and whether
// "next" is the default button.
struct TImportStageControls {
  std::string Caption;
  std::string Next;
  std::string Back;
  bool BackVisible = false;
  bool NextDefault = true;
};

TImportStageControls CRSStageControls(TImportStage AStage);
// Step 1 may go on: some incoming record is valid or some existing one is to be deleted, and every valid incoming
// record has a mob chosen.
bool CRSStepOneDone(const TCRSImport& AImport);
// The hint of step 1 (shown while "Next" is disabled).
std::string CRSStepOneHint(const TCRSImport& AImport);

// A window rectangle: left, top, width, height in pixels.
struct TCRSWindowRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};
// The rectangle of the same centre at the new size (whole-number halves).
TCRSWindowRect CRSResizeAboutCentre(const TCRSWindowRect& AOld, int AWidth, int AHeight);
inline TCRSWindowRect CRSCollapsed(const TCRSWindowRect& AOld) { return CRSResizeAboutCentre(AOld, 350, 100); }
inline TCRSWindowRect CRSExpanded(const TCRSWindowRect& AOld) { return CRSResizeAboutCentre(AOld, 860, 575); }
// Step 2's window: the screen text size × 20 + 700 wide, 0.7 of that high; the editor side 0.6 of the width.
struct TCRSStepTwoSize {
  int Width = 0, Height = 0, EditorWidth = 0;
};
TCRSStepTwoSize CRSStepTwoSize(int AScreenTextSize);
