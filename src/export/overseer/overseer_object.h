#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/overseer/overseer_field.h"

// One object of an Overseer project file: its class text (Caption), its property lines in order and its nested
// objects in order, both owned. The parent owns the object and outlives it; the root has none. Field names are
// matched without regard to letter case; a made field keeps the name exactly as given.
class TOverseerObject {
public:
  explicit TOverseerObject(TOverseerObject* AParent, std::string ACaption = "")
      : FParent(AParent), FCaption(std::move(ACaption)) {}
  virtual ~TOverseerObject() = default;
  TOverseerObject(const TOverseerObject&) = delete;
  TOverseerObject& operator=(const TOverseerObject&) = delete;

  TOverseerObject* GetParent() const { return FParent; }
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(std::string AValue) { FCaption = std::move(AValue); }

  int FieldCount() const { return static_cast<int>(FFields.size()); }
  TOverseerField& GetField(int AIndex) const { return *FFields.at(static_cast<size_t>(AIndex)); }
  int ChildCount() const { return static_cast<int>(FChildren.size()); }
  TOverseerObject& GetChild(int AIndex) const { return *FChildren.at(static_cast<size_t>(AIndex)); }

  // A new empty field at the end: no name, not quoted, both values empty in the pattern "0.0".
  TOverseerField& AddField();
  // A plain object of that class text at the end of the children.
  TOverseerObject& AddChild(std::string ACaption);
  // Appends a child made elsewhere (whose parent is this object); returns it.
  TOverseerObject& AdoptChild(std::unique_ptr<TOverseerObject> AChild);
  void ClearFields() { FFields.clear(); }
  void ClearChildren() { FChildren.clear(); }
  void Clear();

  TOverseerField* GetFieldByName(std::string_view AName) const;
  TOverseerField& FindOrCreateByName(std::string_view AName);
  // As FindOrCreateByName; a field made here stores its numbers in AFormat.
  TOverseerField& FindOrCreateByName1(std::string_view AName, const std::string& AFormat);
  // The old value of the named field as an integer (0 without the field) or as text (empty without it).
  int GetIntByName(std::string_view AName) const;
  std::string GetStringByName(std::string_view AName) const;

  // Appends the object's text: AMargin + "object " + caption, each field's new value pair and each child two blanks
  // further in, then AMargin + "end".
  virtual void AddToStringList(std::vector<std::string>& ALines, const std::string& AMargin);

protected:
  void WritePlain(std::vector<std::string>& ALines, const std::string& AMargin);

private:
  TOverseerObject* FParent;
  std::string FCaption;
  std::vector<std::unique_ptr<TOverseerField>> FFields;
  std::vector<std::unique_ptr<TOverseerObject>> FChildren;
};
