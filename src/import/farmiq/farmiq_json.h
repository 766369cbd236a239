#pragma once

#include <memory>
#include <string>
#include <string_view>

// A value of a FarmIQ reply, read the way the import reads it: a value by key as its JSON text (a string without its
// quotes, a number or Boolean as written, null as "null", an object or array as its JSON text, a missing key as empty
// text), and a sub-object or an array by key (absent when missing or of another kind). Keys compare exactly.
class TFarmIQJSON {
public:
  // The parsed text; nullptr for text that is not JSON or nests deeper than the reply ever does.
  static std::unique_ptr<TFarmIQJSON> Parse(std::string_view AText);

  TFarmIQJSON(const TFarmIQJSON&) = delete;
  TFarmIQJSON& operator=(const TFarmIQJSON&) = delete;
  ~TFarmIQJSON();

  bool IsObject() const;
  bool IsArray() const;
  // Whether the object has the key (of any kind).
  bool Has(std::string_view AKey) const;
  std::string Text(std::string_view AKey) const;
  // The value's own text, in the same form.
  std::string AsText() const;
  // nullptr when missing or not an object (an array).
  const TFarmIQJSON* Object(std::string_view AKey) const;
  const TFarmIQJSON* Array(std::string_view AKey) const;
  // The items of an array; 0 for anything else.
  size_t Length() const;
  const TFarmIQJSON& Item(size_t AIndex) const;

private:
  struct TImpl;
  explicit TFarmIQJSON(std::unique_ptr<TImpl> AImpl);
  const TFarmIQJSON* Child(std::string_view AKey, bool AArray) const;

  std::unique_ptr<TImpl> FImpl;
};
