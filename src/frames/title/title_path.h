#pragma once

// The program-wide title-path choice: 1 puts a page's object path into its caption, any other value into its printed
// sub-caption. 0 until the main window loads the "TitlePath" setting; the settings dialog changes it.
int GetTitlePath();
void SetTitlePath(int AValue);
