#include "import/reply_value_text.h"

#include <nlohmann/json.hpp>

std::string ReplyValueText(const nlohmann::json& AValue) {
  if (AValue.is_string()) return AValue.get_ref<const std::string&>();
  if (AValue.is_null()) return "null";
  // Numbers and Booleans as JSON writes them; objects and arrays as their text. Strings inside those keep their
  // bytes (no replacement of text that is not UTF-8 is needed: the parser accepted only valid UTF-8).
  return AValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ReplyMemberText(const nlohmann::json& AObject, const char* AKey) {
  if (!AObject.is_object()) return {};
  const auto it = AObject.find(AKey);
  return it == AObject.end() ? std::string() : ReplyValueText(*it);
}
