/*
 * Holds the program-wide backup flag, false until the shell sets it.
 */
#include "model/core/saving_backup.h"

namespace {

bool gSavingBackup = false;

}  // namespace

bool GetSavingBackup() { return gSavingBackup; }

void SetSavingBackup(bool AValue) { gSavingBackup = AValue; }
