/*
 * Keeps one integer for the whole program, changed without any notice.
 */
#include "frames/title/title_path.h"

namespace {

int gTitlePath = 0;

}  // namespace

int GetTitlePath() { return gTitlePath; }

void SetTitlePath(int AValue) { gTitlePath = AValue; }
