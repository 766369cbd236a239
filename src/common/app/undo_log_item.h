#pragma once

#include <string>
#include <utility>

// One user edit announced to the undo log: what was done (action), to what (element) and for which object (operand),
// stamped with the local date-time it began (a day number). It is confirmed (ratified) once the model reports a
// change. Any of the three texts may be empty.
class TUndoLogItem {
public:
  TUndoLogItem(double ABegan, std::string AAction, std::string AElement, std::string AOperand)
      : FBegan(ABegan), FAction(std::move(AAction)), FElement(std::move(AElement)), FOperand(std::move(AOperand)) {}

  double Began() const { return FBegan; }
  const std::string& Element() const { return FElement; }
  const std::string& Operand() const { return FOperand; }
  bool Ratified() const { return FRatified; }
  void SetBegan(double ABegan) { FBegan = ABegan; }
  void SetAction(std::string AAction) { FAction = std::move(AAction); }
  void SetElement(std::string AElement) { FElement = std::move(AElement); }
  void SetOperand(std::string AOperand) { FOperand = std::move(AOperand); }
  void SetRatified(bool ARatified) { FRatified = ARatified; }

  // The action, "Edit" when it is empty.
  std::string GetAction() const { return FAction.empty() ? "Edit" : FAction; }
  // The action, then " " and the element, then " for " and the operand, each only when not empty:
  // "New Mob for Ewes", "Edit Paddocks for Home", "Wrap".
  std::string GetCaption() const {
    std::string caption = GetAction();
    if (!FElement.empty()) caption += " " + FElement;
    if (!FOperand.empty()) caption += " for " + FOperand;
    return caption;
  }

private:
  double FBegan;  // local date-time, day number
  std::string FAction;
  std::string FElement;
  std::string FOperand;
  bool FRatified = false;
};
