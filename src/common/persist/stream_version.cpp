/*
 * Keeps the stream version and the three older-layout flags as plain globals without locking,
 * which the guards set and put back.
 */
#include "common/persist/stream_version.h"

namespace {

uint16_t streamVersion = ProgramVersion;
bool legacyLayout6371 = false;
bool legacyLayout645 = false;
bool legacyLayout646 = false;

}  // namespace

uint16_t GetStreamVersion() { return streamVersion; }
void SetStreamVersion(uint16_t AVersion) { streamVersion = AVersion; }

bool GetLegacyLayout6371() { return legacyLayout6371; }
void SetLegacyLayout6371(bool AValue) { legacyLayout6371 = AValue; }
bool GetLegacyLayout645() { return legacyLayout645; }
void SetLegacyLayout645(bool AValue) { legacyLayout645 = AValue; }
bool GetLegacyLayout646() { return legacyLayout646; }
void SetLegacyLayout646(bool AValue) { legacyLayout646 = AValue; }

// The initialisers save the flags before the body overwrites them, so guards nest if they end in
// reverse order. All three are set: a false here switches off an outer guard's true until this one
// ends.
TLegacyLayoutGuard::TLegacyLayoutGuard(bool A6371, bool A645, bool A646)
    : F6371(legacyLayout6371), F645(legacyLayout645), F646(legacyLayout646) {
  legacyLayout6371 = A6371;
  legacyLayout645 = A645;
  legacyLayout646 = A646;
}

TLegacyLayoutGuard::~TLegacyLayoutGuard() {
  legacyLayout6371 = F6371;
  legacyLayout645 = F645;
  legacyLayout646 = F646;
}
