#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QLabel;
class QLineEdit;

// The program's one-line question: a small window with a caption, a prompt above a text field holding a default,
// and OK and Cancel. It runs through the dialog runner as "TInputBox".
class TInputBox : public TModalForm {
public:
  TInputBox(const std::string& ACaption, const std::string& APrompt, const std::string& AValue,
            QWidget* AParent = nullptr);

  std::string Value() const;

  QLabel* lblPrompt;
  QLineEdit* edtValue;
};

// Asks the question; true with the field's text in AValue when the answer is OK, false (AValue unchanged) otherwise.
bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& AValue,
                QWidget* AParent = nullptr);
