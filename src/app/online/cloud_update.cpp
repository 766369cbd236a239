/*
 * Keeps the installed update service's pointer; the status is -1 while none is set.
 */
#include "app/online/cloud_update.h"

namespace {

TCloudUpdate* cloudUpdate = nullptr;

}  // namespace

TCloudUpdate* GetCloudUpdate() { return cloudUpdate; }

void SetCloudUpdate(TCloudUpdate* AUpdate) { cloudUpdate = AUpdate; }

int CloudUpdateStatus() { return cloudUpdate ? cloudUpdate->GetStatus() : -1; }
