/*
 * Keeps six display colours in process-wide variables, each reached through its own getter and
 * setter. A setter stores its value unchecked and tells no one, so code that kept an earlier
 * colour must ask again to see the change.
 */
#include "common/palette.h"

namespace {

// Started from compile-time constants, so a getter called during another file's static
// initialisation already returns the default.
int32_t actualDataColor = kDefaultActualDataColor;
int32_t inactiveCaptionColor = kDefaultInactiveCaptionColor;
int32_t treeViewFaceColor = kDefaultTreeViewFaceColor;
int32_t grayTextColor = kDefaultGrayTextColor;
int32_t listViewFaceColor = kDefaultListViewFaceColor;
int32_t buttonFaceColor = kDefaultButtonFaceColor;

}  // namespace

int32_t GetActualDataColor() { return actualDataColor; }

void SetActualDataColor(int32_t AColor) { actualDataColor = AColor; }

int32_t GetInactiveCaptionColor() { return inactiveCaptionColor; }

void SetInactiveCaptionColor(int32_t AColor) { inactiveCaptionColor = AColor; }

int32_t GetTreeViewFaceColor() { return treeViewFaceColor; }

void SetTreeViewFaceColor(int32_t AColor) { treeViewFaceColor = AColor; }

int32_t GetGrayTextColor() { return grayTextColor; }

void SetGrayTextColor(int32_t AColor) { grayTextColor = AColor; }

int32_t GetListViewFaceColor() { return listViewFaceColor; }

void SetListViewFaceColor(int32_t AColor) { listViewFaceColor = AColor; }

int32_t GetButtonFaceColor() { return buttonFaceColor; }

void SetButtonFaceColor(int32_t AColor) { buttonFaceColor = AColor; }
