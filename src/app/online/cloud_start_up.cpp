/*
 * Keeps one start-up object pointer, null until set, without owning it.
 */
#include "app/online/cloud_start_up.h"

namespace {

TCloudStartUp* cloudStartUp = nullptr;

}  // namespace

TCloudStartUp* GetCloudStartUp() { return cloudStartUp; }

void SetCloudStartUp(TCloudStartUp* AStartUp) { cloudStartUp = AStartUp; }
