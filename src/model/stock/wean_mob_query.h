#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a mob's weaning destination lists ask of the mob list around them: the name of the mob whose extend template
// bears a given name. The mob list implements it; tests use a fake. Found as the nearest object on the list's
// parent chain that implements it.
class TWeanMobQuery {
public:
  virtual ~TWeanMobQuery() = default;
  // None when no mob has a template of that name.
  virtual std::optional<std::string> FindMobByTemplateName(std::string_view ATemplateName) const = 0;

  template <class TObject>
  static const TWeanMobQuery* Find(const TObject* AObject) {
    for (const auto* o = AObject; o; o = o->GetParent())
      if (const auto* query = dynamic_cast<const TWeanMobQuery*>(o)) return query;
    return nullptr;
  }
};
