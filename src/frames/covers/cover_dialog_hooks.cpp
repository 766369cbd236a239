/*
 * Keeps one shared hook table, created empty on first use and replaced whole.
 */
#include "frames/covers/cover_dialog_hooks.h"

#include <utility>

TCoverDialogHooks& CoverDialogHooks() {
  static TCoverDialogHooks hooks;
  return hooks;
}

TCoverDialogHooks SetCoverDialogHooks(TCoverDialogHooks AHooks) {
  return std::exchange(CoverDialogHooks(), std::move(AHooks));
}
