#pragma once

class TProductInfo;

// The folders the program needs before its main window is shown: the application folder and the data folder with
// any missing parents, then the backup and printing folders when missing. Existing folders are left as they are.
// False when a folder could not be created; settings written into a missing folder then fail with their own message.
bool CreateStartFolders(const TProductInfo& AInfo);
