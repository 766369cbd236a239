#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Keeps the standard editing keys (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z) for the focused text field, whatever
// shortcut the window's menus give them: installed on the application, it claims those keys for any text field before
// a shortcut can take them, so that Ctrl+A selects the field's text instead of opening a file dialog. Outside text
// fields the keys reach the menus' shortcuts as before. A text field is a line edit, a text editor, a spin box or one
// of the program's input fields (which keep the focus themselves while they show a value without an edit).
class TTextFieldKeys : public QObject {
public:
  explicit TTextFieldKeys(QObject* AParent = nullptr);

  static bool IsTextField(const QWidget* AWidget);
  static bool IsEditingKey(const QKeyEvent& AEvent);

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};
