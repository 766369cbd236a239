#include "frames/hosting/form_registry.h"

#include <algorithm>
#include <stdexcept>

#include "common/app/undo_log.h"
#include "common/persist/undo_object.h"
#include "frames/base/view_frame.h"
#include "frames/hosting/view_form.h"
#include "platform/window/screen.h"

namespace {

TFormRegistry* gFormRegistry = nullptr;

}  // namespace

// Out of line, where the window type is complete: a constructor may destroy the list it made.
TFormRegistry::TFormRegistry() = default;

TFormRegistry::~TFormRegistry() { Clear(); }

TViewForm* TFormRegistry::AddForm(const TViewFrameClass& AFrameClass) {
  auto form = std::make_unique<TViewForm>(AFrameClass);
  form->OnActivate = [this](TViewForm& ASender) { FormActivate(ASender); };
  form->OnClose = [this](TViewForm& ASender) { FormClose(ASender); };
  TViewFrame& frame = *form->Frame();
  frame.SetIsFloating(true);
  const int width = frame.GetDefaultWidth();
  const int height = frame.GetDefaultHeight();
  form->resize(width, height);
  const TWindowBounds place = CentredInWorkArea(width, height);
  form->move(place.Left, place.Top);
  FList.push_back(std::move(form));
  return FList.back().get();
}

void TFormRegistry::FormActivate(TViewForm& AForm) { GetUndoLog().Add("", AForm.windowTitle().toStdString(), ""); }

void TFormRegistry::FormClose(TViewForm& AForm) {
  AForm.Frame()->TidyUp();
  const auto found = std::find_if(FList.begin(), FList.end(), [&](const auto& AItem) { return AItem.get() == &AForm; });
  if (found == FList.end()) return;
  // The close is still being handled by the window: it goes once that has returned.
  found->release()->deleteLater();
  FList.erase(found);
}

void TFormRegistry::CloseFormsFor(TUndoObject* AObject) {
  // Each close takes its window out of the list, so the windows to close are chosen first.
  std::vector<TViewForm*> closing;
  for (const auto& form : FList) {
    const TUndoObject* shown = form->Frame()->GetSelObject();
    if (shown && shown->GetIsDescendantOf(AObject)) closing.push_back(form.get());
  }
  for (TViewForm* form : closing) form->close();
}

void TFormRegistry::Clear() { FList.clear(); }

void TFormRegistry::Refresh() {
  for (const auto& form : FList) form->Frame()->Refresh();
}

TFormRegistry& GetFormRegistry() {
  if (!gFormRegistry) throw std::logic_error("No registry of floating windows is installed.");
  return *gFormRegistry;
}

void SetFormRegistry(TFormRegistry* ARegistry) { gFormRegistry = ARegistry; }

TFormRegistry* FindFormRegistry() { return gFormRegistry; }
