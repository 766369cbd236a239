#pragma once

#include <string>

#include "export/overseer/overseer_sub_field.h"

// One property line of an Overseer project file: the value read from the template (Old, empty for a field the update
// made) beside the value to be written (New, equal to Old after loading), the line as read (Caption, trimmed; empty
// for a made field), the property's name and whether its value is written between apostrophes.
class TOverseerField {
public:
  TOverseerField() : FOld(this), FNew(this) {}
  TOverseerField(const TOverseerField&) = delete;
  TOverseerField& operator=(const TOverseerField&) = delete;

  TOverseerSubField& Old() { return FOld; }
  const TOverseerSubField& Old() const { return FOld; }
  TOverseerSubField& New() { return FNew; }
  const TOverseerSubField& New() const { return FNew; }
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(std::string AValue) { FCaption = std::move(AValue); }
  const std::string& GetName() const { return FName; }
  void SetName(std::string AValue) { FName = std::move(AValue); }
  bool GetQuoted() const { return FQuoted; }
  void SetQuoted(bool AValue) { FQuoted = AValue; }

  void ResetNew() { FNew.SetValue(FOld.GetValue()); }

private:
  TOverseerSubField FOld;
  TOverseerSubField FNew;
  std::string FCaption;
  std::string FName;
  bool FQuoted = false;
};
