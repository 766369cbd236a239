#pragma once

#include <memory>
#include <vector>

#include "frames/base/view_frame_class.h"

class TUndoObject;
class TViewForm;

// The program's floating view windows, in the order they were opened. The registry owns each window until it is
// closed: a window the user (or CloseFormsFor) closes tidies its frame up, leaves the list and is freed once the
// close's event handling has returned. Main thread only.
class TFormRegistry {
public:
  TFormRegistry();
  ~TFormRegistry();
  TFormRegistry(const TFormRegistry&) = delete;
  TFormRegistry& operator=(const TFormRegistry&) = delete;

  int Count() const { return static_cast<int>(FList.size()); }
  TViewForm* GetForm(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)).get(); }

  // A new floating window, staying on top and centred on the primary screen, with a floating frame of the class
  // sized to the frame's default size. The caller sets object, unit and caption, and shows it.
  TViewForm* AddForm(const TViewFrameClass& AFrameClass);
  // Closes, in order, every window whose frame shows AObject or an object below it.
  void CloseFormsFor(TUndoObject* AObject);
  // Frees every window without tidying its frame up.
  void Clear();
  // Refreshes every window's frame.
  void Refresh();

private:
  void FormActivate(TViewForm& AForm);
  void FormClose(TViewForm& AForm);

  std::vector<std::unique_ptr<TViewForm>> FList;
};

// The program's one registry of floating windows: installed by the windowed start for its run; std::logic_error when
// none is installed.
TFormRegistry& GetFormRegistry();
void SetFormRegistry(TFormRegistry* ARegistry);
// The installed registry, or nullptr.
TFormRegistry* FindFormRegistry();
