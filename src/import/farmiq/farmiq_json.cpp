/*
 * Parses a reply once and hands out read-only views into the one parsed tree. Parse makes the root
 * view; Object, Array and Item make further views on first use, and the view they were asked of
 * owns them, so a returned pointer or reference dies with that view. The const lookups fill these
 * caches without a lock, so one reply must not be read from several threads at once.
 */
#include "import/farmiq/farmiq_json.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "import/reply_value_text.h"

namespace {

// Replies nest four levels (reply, array, transaction, lines); far deeper text is hostile.
constexpr int kFarmIQMostDepth = 64;

struct TFarmIQTooDeep {};

}  // namespace

struct TFarmIQJSON::TImpl {
  // The document's root owns the parsed value; the wrappers of children point into it.
  std::shared_ptr<const nlohmann::json> Root;
  // Points into the tree that Root keeps alive; the methods dereference it unchecked, so it must
  // be set before a view is built.
  const nlohmann::json* Value = nullptr;
  mutable std::map<std::string, std::unique_ptr<TFarmIQJSON>, std::less<>> Children;
  mutable std::vector<std::unique_ptr<TFarmIQJSON>> Items;
  mutable bool ItemsMade = false;
};

TFarmIQJSON::TFarmIQJSON(std::unique_ptr<TImpl> AImpl) : FImpl(std::move(AImpl)) {}

TFarmIQJSON::~TFarmIQJSON() = default;

std::unique_ptr<TFarmIQJSON> TFarmIQJSON::Parse(std::string_view AText) {
  auto root = std::make_shared<nlohmann::json>();
  try {
    *root = nlohmann::json::parse(
        AText.begin(), AText.end(),
        [](int ADepth, nlohmann::json::parse_event_t, nlohmann::json&) {
          // Throwing stops the parse at once; returning false would only drop this value and carry
          // on through the rest of the text.
          if (ADepth > kFarmIQMostDepth) throw TFarmIQTooDeep{};
          return true;
        },
        true);
  } catch (const nlohmann::json::exception&) {
    return nullptr;
  } catch (const TFarmIQTooDeep&) {
    return nullptr;
  }
  if (root->is_discarded()) return nullptr;
  auto impl = std::make_unique<TImpl>();
  // Taken before the move on the next line, which leaves root empty.
  impl->Value = root.get();
  impl->Root = std::move(root);
  return std::unique_ptr<TFarmIQJSON>(new TFarmIQJSON(std::move(impl)));
}

bool TFarmIQJSON::IsObject() const { return FImpl->Value->is_object(); }

bool TFarmIQJSON::IsArray() const { return FImpl->Value->is_array(); }

bool TFarmIQJSON::Has(std::string_view AKey) const {
  const nlohmann::json& value = *FImpl->Value;
  return value.is_object() && value.find(AKey) != value.end();
}

std::string TFarmIQJSON::Text(std::string_view AKey) const {
  const nlohmann::json& value = *FImpl->Value;
  if (!value.is_object()) return {};
  const auto found = value.find(AKey);
  return found == value.end() ? std::string() : ReplyValueText(*found);
}

std::string TFarmIQJSON::AsText() const { return ReplyValueText(*FImpl->Value); }

const TFarmIQJSON* TFarmIQJSON::Child(std::string_view AKey, bool AArray) const {
  const nlohmann::json& value = *FImpl->Value;
  if (!value.is_object()) return nullptr;
  const auto found = value.find(AKey);
  if (found == value.end() || (AArray ? !found->is_array() : !found->is_object())) return nullptr;
  // One cache serves both kinds, since a key's value cannot be an object and an array at once and
  // the kind was checked above. A second request for the key returns the same view.
  auto& child = FImpl->Children[std::string(AKey)];
  if (!child) {
    auto impl = std::make_unique<TImpl>();
    impl->Root = FImpl->Root;
    impl->Value = &*found;
    child.reset(new TFarmIQJSON(std::move(impl)));
  }
  return child.get();
}

const TFarmIQJSON* TFarmIQJSON::Object(std::string_view AKey) const { return Child(AKey, false); }

const TFarmIQJSON* TFarmIQJSON::Array(std::string_view AKey) const { return Child(AKey, true); }

size_t TFarmIQJSON::Length() const { return FImpl->Value->is_array() ? FImpl->Value->size() : 0; }

const TFarmIQJSON& TFarmIQJSON::Item(size_t AIndex) const {
  // All items are wrapped on the first call, so later calls only index. An AIndex at or past
  // Length throws std::out_of_range from at.
  if (!FImpl->ItemsMade) {
    FImpl->ItemsMade = true;
    for (const nlohmann::json& item : *FImpl->Value) {
      auto impl = std::make_unique<TImpl>();
      impl->Root = FImpl->Root;
      impl->Value = &item;
      FImpl->Items.emplace_back(new TFarmIQJSON(std::move(impl)));
    }
  }
  return *FImpl->Items.at(AIndex);
}
