#pragma once

#include <cstdint>
#include <string>

// Asks whether to save a farm's changes (TfrmSaveChanges, through the dialog runner): 0 save, 1 discard, 2 cancel.
// AFarmName is the name the question shows; empty asks "Save changes first?". Declared without Qt, so the file
// commands that ask it need none.
uint8_t AskSaveChanges(const std::string& AFarmName);
