#pragma once

// Makes the program's own controls known to Qt's accessibility: each answers with its caption as its name, the role
// of the platform control it stands for (button, edit, combo box, list, table, chart) and its value (a field's text, a
// list's chosen row, a bar's pressed item). A name set with QWidget::setAccessibleName comes first. Installed once,
// by the first control made; main thread only.
void EnsureControlAccessibility();
