/*
 * Keeps one unowned pointer, null until set, and returns it unchecked.
 */
#include "common/app/cloud_status.h"

namespace {

TCloudStatus* cloudStatus = nullptr;

}  // namespace

TCloudStatus* GetCloudStatus() { return cloudStatus; }

void SetCloudStatus(TCloudStatus* AStatus) { cloudStatus = AStatus; }
