#pragma once

// Set by the application shell only while it writes the automatic backup of the open farms, and cleared when that
// write ends: a backup must leave the model as it was (the supplement lists then keep their empty supplements). One
// flag for the whole program, on the main thread, beside the farm's read-only session flag.
bool GetSavingBackup();
void SetSavingBackup(bool AValue);
