/*
 * Turns the service's XML reply into a list of paddocks and pairs each with a paddock of the farm
 * plan. LoadFromServer fetches the reply and passes it to ReadPaddocks, which fills the list
 * through the callbacks of ReadRelayRecords. FindDefaultMatch then picks a block and lets
 * MatchInBlock look for the paddock in it. Matches are exclusive across the list, so the order in
 * which paddocks are matched affects the result. Apply copies the listed values into a farm
 * paddock.
 */
#include "cloud/cloud_paddock.h"

#include <exception>

#include <pugixml.hpp>

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "model/links/cloud_info.h"
#include "common/app/tovrel_persist.h"
#include "common/comma_text.h"
#include "common/number_format.h"
#include "common/persist/date_zone.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_dictionary.h"
#include "common/text/date_time_format.h"
#include "common/text/text_utils.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

namespace {

// Drops the first occurrence of AWord, letter case of a-z ignored.
std::string WithoutWord(const std::string& AText, std::string_view AWord) {
  // The word need not stand alone: "Paddocks 3" without "Paddock" leaves "s 3". A text shorter
  // than the word never enters the loop and comes back unchanged.
  for (std::size_t i = 0; i + AWord.size() <= AText.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < AWord.size() && same; ++j) {
      char a = AText[i + j];
      char b = AWord[j];
      if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
      same = a == b;
    }
    if (same) return AText.substr(0, i) + AText.substr(i + AWord.size());
  }
  return AText;
}

std::string PaddockWordKey(const std::string& AName) {
  // Cutting a word leaves the blanks around it, so the result is trimmed again: "Paddock 7"
  // becomes " 7", then "7". Blanks inside the name stay, so "North Paddock 2" keeps two between
  // "North" and "2".
  return TrimBlanks(WithoutWord(WithoutWord(TrimBlanks(AName), "Paddock"), "Pdk"));
}

std::string PaddockDigitKey(const std::string& AName) {
  // All digits run together, so "Block 2 Paddock 14" gives "214". A name without digits gives an
  // empty key, which MatchInBlock refuses.
  std::string digits;
  for (const char c : AName)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

}  // namespace

int32_t RelayInt(const char* AText) {
  int32_t value = 0;
  return TryParseInt32(TrimBlanks(AText), value) ? value : 0;
}

void ReadRelayRecords(const std::string& AReply, const std::function<void()>& ARecord,
                      const std::function<void(const std::string& AName, const char* AText)>& AField) {
  if (AReply.empty()) return;
  pugi::xml_document doc;
  // The whole reply is parsed before the first record is handed out, so malformed XML gives no
  // records even when its beginning is well formed.
  if (!doc.load_buffer(AReply.data(), AReply.size())) return;
  for (pugi::xml_node node = doc.document_element().first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) continue;
    ARecord();
    for (pugi::xml_node field = node.first_child(); field; field = field.next_sibling()) {
      if (field.type() != pugi::node_element) continue;
      // pugixml does not resolve namespaces, so the attribute is looked up with its literal
      // prefix. A missing attribute reads as empty text, hence not nil.
      const bool nil = std::string(field.attribute("i:nil").value()) == "true";
      // get() returns an empty string rather than null when there is no text, so it can be
      // dereferenced below. The pointer belongs to doc, so AField must copy what it wants to keep.
      const char* text = field.text().get();
      AField(field.name(), !nil && *text ? text : nullptr);
    }
  }
}

namespace {

std::size_t RelayCharCount(const std::string& AText) {
  std::size_t count = 0;
  // Counts UTF-8 characters by leaving out continuation bytes, whose top bits are 10: "é" is two
  // bytes but counts as one.
  for (const char c : AText) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string RelayProviderText(const std::vector<std::string>& ANames) {
  std::vector<std::string> distinct;
  for (const std::string& name : ANames) {
    if (name.empty()) continue;
    bool seen = false;
    for (const std::string& d : distinct) seen = seen || d == name;
    if (!seen) distinct.push_back(name);
  }
  return JoinCommaText(distinct);
}

bool TCloudPaddock::IsTaken(int ABlock, int APaddock) const {
  for (int i = 0; i < FParent.Count(); ++i) {
    const TCloudPaddock& other = FParent.GetPaddock(i);
    if (other.FTvxBlock == ABlock && other.FTvxPaddock == APaddock) return true;
  }
  return false;
}

// Sets only the paddock index, so the caller must first store ABlock with SetTvxBlock. That call
// also clears this paddock's own match, which IsTaken would otherwise report as taken.
bool TCloudPaddock::MatchInBlock(const TPlan& APlan, int ABlock) {
  const TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  if (ABlock < 0 || ABlock >= blocks.GetPastoralCount()) {
    FTvxPaddock = -1;
    return false;
  }
  const TPaddockList& paddocks = blocks.GetPastoralBlock(ABlock)->GetPaddocks();
  using TKey = std::string (*)(const std::string&);
  const TKey passes[] = {[](const std::string& A) { return TrimBlanks(A); }, PaddockWordKey, PaddockDigitKey};
  // Each pass tries the whole block before a looser key is used, so an exact name late in the
  // block wins over a loose match near its start.
  for (std::size_t pass = 0; pass < 3; ++pass) {
    const std::string key = passes[pass](Name);
    // An empty digit key would equal that of every farm paddock without a number.
    if (pass == 2 && key.empty()) break;
    for (int i = 0; i < paddocks.GetCount(); ++i) {
      if (passes[pass](paddocks.GetPaddock(i)->GetName()) != key || IsTaken(ABlock, i)) continue;
      FTvxPaddock = i;
      return true;
    }
  }
  FTvxPaddock = -1;
  return false;
}

bool TCloudPaddock::FindDefaultMatch(const TPlan& APlan) {
  const TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  const std::string wanted = TrimBlanks(BlockName);
  int named = -1;
  // The loop runs on after a hit, so the last block of that name is used. The comparison is
  // case-sensitive.
  for (int b = 0; b < blocks.GetPastoralCount(); ++b)
    if (TrimBlanks(blocks.GetPastoralBlock(b)->GetName()) == wanted) named = b;
  // Once a block has the listed name, no other block is tried. On failure that block stays set
  // with no paddock.
  if (named >= 0) {
    SetTvxBlock(named);
    return MatchInBlock(APlan, named);
  }
  for (int b = 0; b < blocks.GetPastoralCount(); ++b) {
    SetTvxBlock(b);
    if (MatchInBlock(APlan, b)) return true;
  }
  // Without a match the block falls back to 0 and the paddock to -1, so Matched() stays false.
  SetTvxBlock(0);
  return false;
}

void TCloudPaddock::Apply(TPaddock& APaddock) const {
  APaddock.SetArea(Area);
  APaddock.SetName(TrimBlanks(Name));
  APaddock.GetIDs().SetValueFor("DL", std::to_string(ID));
}

TCloudPaddock& TCloudPaddockList::Add() {
  // Paddocks are held by pointer, so a reference returned here stays valid while the list grows.
  // Each one refers back to this list, which must therefore outlive it and stay at its address.
  FList.push_back(std::make_unique<TCloudPaddock>(*this));
  return *FList.back();
}

// An empty list counts as all matched.
bool TCloudPaddockList::AllMatched() const {
  for (const auto& paddock : FList)
    if (!paddock->Matched()) return false;
  return true;
}

std::string TCloudPaddockList::LongestName() const {
  std::string longest;
  std::size_t most = 0;
  for (const auto& paddock : FList) {
    const std::size_t length = RelayCharCount(paddock->Name);
    // Of several names with the same length the first is kept.
    if (length > most) {
      most = length;
      longest = paddock->Name;
    }
  }
  return longest;
}

float TCloudPaddockList::TotalArea() const {
  float total = 0;
  for (const auto& paddock : FList) total += paddock->Area;
  return total;
}

std::string TCloudPaddockList::Provider() const {
  std::vector<std::string> names;
  for (const auto& paddock : FList) names.push_back(paddock->ProviderName);
  return RelayProviderText(names);
}

void TCloudPaddockList::ReadPaddocks(const std::string& AReply) {
  // The old paddocks go before the reply is parsed, so an empty or unreadable reply leaves an
  // empty list.
  Clear();
  // Set by the record callback, which runs before any field callback of that record, so the field
  // code can use it unchecked.
  TCloudPaddock* paddock = nullptr;
  ReadRelayRecords(
      AReply, [&] { paddock = &Add(); },
      [&](const std::string& name, const char* text) {
        if (text) {
          if (name == "BlockID") paddock->BlockID = RelayInt(text);
          else if (name == "BlockName") paddock->BlockName = text;
          else if (name == "TotalArea") {
            double area = 0;
            // Text that is no number counts as 0. SetArea1 settles the unit: 25000 is taken as
            // square metres and stored as 2.5 ha, while 12.5 is stored as it is.
            paddock->SetArea1(TryParseNumber(TrimBlanks(text), area) ? area : 0);
          } else if (name == "BlockType") paddock->BlockType = RelayInt(text);
          else if (name == "ID") paddock->ID = RelayInt(text);
          else if (name == "Name") paddock->Name = text;
          else if (name == "ProviderID") paddock->ProviderID = text;
          else if (name == "ProviderName") paddock->ProviderName = text;
        } else {
          // Nil or empty names become "?". A field absent from the record reaches neither branch
          // and keeps the default of a new paddock.
          if (name == "BlockID") paddock->BlockID = 0;
          else if (name == "BlockName") paddock->BlockName = "?";
          else if (name == "BlockTotalArea") paddock->Area = 0;
          else if (name == "BlockType") paddock->BlockType = 0;
          else if (name == "ID") paddock->ID = 0;
          else if (name == "Name") paddock->Name = "?";
          else if (name == "ProviderID") paddock->ProviderID.clear();
          else if (name == "ProviderName") paddock->ProviderName.clear();
        }
      });
}

bool TCloudPaddockList::LoadFromServer(TFarm& AFarm) {
  if (FConnect.GetTraining() || !GetPersist().GetAsBool("dlcovers")) return false;
  // AFarm supplies only the time. The farm asked for is the list's own FarmID, which must be set
  // before the call.
  const double since = AFarm.GetCloud().GetPaddocksUpdated().UTC().GetValue();
  std::string reply;
  const bool ok = CloudCall(
      FConnect, "text/xml",
      [&] {
        FConnect.Authenticate();
        FConnect.URL =
            "paddocks/paddocks/" + std::to_string(FarmID) + "/" + FormatDateTime("yyyymmddhhnnss", since);
        return FConnect.Get1(reply) && FConnect.OK();
      },
      "text/xml");
  // Read only after success, because ReadPaddocks clears the list first. The farm's update time is
  // not moved here.
  if (ok) ReadPaddocks(reply);
  return ok;
}
