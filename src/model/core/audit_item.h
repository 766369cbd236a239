#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/store_object.h"

class TUndoDouble;
class TUndoInteger;
class TUndoString;

// One entry of the old header record's audit list. Legacy record: the name, ItemApp, Action, ItemDate (8 bytes),
// ItemVersion (4 bytes). Its values are not children.
class TAuditItem : public TStoreObject {
  UNDO_CLASS(TAuditItem, TStoreObject)
public:
  explicit TAuditItem(TUndoObject* AParent);
  ~TAuditItem() override;

  std::string GetItemApp() const;
  void SetItemApp(std::string_view AValue);
  std::string GetAction() const;
  void SetAction(std::string_view AValue);
  double GetItemDate() const;
  void SetItemDate(double AValue);
  int32_t GetItemVersion() const;
  void SetItemVersion(int32_t AValue);

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoString> FItemApp;
  std::unique_ptr<TUndoString> FAction;
  std::unique_ptr<TUndoDouble> FItemDate;
  std::unique_ptr<TUndoInteger> FItemVersion;
};
