/*
 * Keeps the one installed help pointer, null until SetCloudHelp is called.
 */
#include "app/online/cloud_help.h"

namespace {

TCloudHelp* cloudHelp = nullptr;

}  // namespace

TCloudHelp* GetCloudHelp() { return cloudHelp; }

void SetCloudHelp(TCloudHelp* AHelp) { cloudHelp = AHelp; }

