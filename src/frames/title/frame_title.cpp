/*
 * Keeps the parts of a page title and puts the captions together from them afresh on each request,
 * so no caption can be out of date. The order is prefix, page name, tab name where one applies,
 * then the object part; a user override replaces the built text. GetTitlePath decides whether the
 * object path goes into the main caption or the printed sub-caption. Setters that go through Store
 * raise OnChange only when the value really changes.
 */
#include "frames/title/frame_title.h"

#include <algorithm>

#include "common/text/text_utils.h"
#include "frames/title/title_path.h"

namespace {

// Part of every hash: another seed would give each help page a different number.
constexpr uint32_t kHashSeed = 0x9747B28C;

// AText without its first AFind, when it holds one.
std::string RemoveFirst(std::string AText, const std::string& AFind) {
  if (const size_t at = AText.find(AFind); at != std::string::npos) AText.erase(at, AFind.size());
  return AText;
}

// A blank and the text, or nothing for an empty text.
std::string Spaced(const std::string& AText) { return AText.empty() ? "" : " " + AText; }

}  // namespace

void TFrameTitle::Store(std::string& AField, const std::string& AValue) {
  if (AField == AValue) return;
  AField = AValue;
  NotifyChange();
}

void TFrameTitle::Store(bool& AField, bool AValue) {
  if (AField == AValue) return;
  AField = AValue;
  NotifyChange();
}

void TFrameTitle::SetPageName(const std::string& AValue) { Store(FPageName, AValue); }

void TFrameTitle::SetObjectName(const std::string& AValue) { Store(FObjectName, AValue); }

void TFrameTitle::SetObjectPath(const std::string& AValue) { Store(FObjectPath, AValue); }

void TFrameTitle::SetUnitName(const std::string& AValue) { Store(FUnitName, AValue); }

void TFrameTitle::SetCombined(bool AValue) { Store(FCombined, AValue); }

void TFrameTitle::SetCompare(bool AValue) { Store(FCompare, AValue); }

void TFrameTitle::SetIncludeObject(bool AValue) { Store(FIncludeObject, AValue); }

void TFrameTitle::SetTabName(int AIndex, const std::string& AName) {
  if (AIndex < 0) return;
  // Grows the list with empty names up to the index: setting tab 3 first leaves tabs 0 to 2 empty.
  // Unlike the setters above, this raises no change notice.
  if (FTabNames.size() <= static_cast<size_t>(AIndex)) FTabNames.resize(static_cast<size_t>(AIndex) + 1);
  FTabNames[static_cast<size_t>(AIndex)] = AName;
}

std::string TFrameTitle::GetTabName(int AIndex) const {
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= FTabNames.size()) return "";
  return FTabNames[static_cast<size_t>(AIndex)];
}

// A help page that was set wins; otherwise the name is derived from the page name: "Enterprise
// Summary" becomes "enterprisesummary" and then "entsumm". Lower-casing has to come first, since
// the words to shorten are matched in lower case.
std::string TFrameTitle::GetHelpPage() const {
  if (!FHelpPage.empty()) return FHelpPage;
  std::string page;
  for (const char c : FPageName) {
    if (c == ' ' || c == '/' || c == '\\' || c == ':' || c == '&') continue;
    page += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  page = ReplaceAll(page, "reconciliation", "rec");
  page = ReplaceAll(page, "production", "prod");
  page = ReplaceAll(page, "summary", "summ");
  return ReplaceAll(page, "enterprise", "ent");
}

std::string TFrameTitle::GetPrefix() const {
  // Combined takes precedence when both flags are set.
  if (FCombined) return "Combined ";
  if (FCompare) return "Compare ";
  return "";
}

std::string TFrameTitle::GetPageName1() const {
  // "Crop Properties" is shortened to "Properties", while "Block Properties" stays whole.
  if (FPageName.find("Properties") != std::string::npos && FPageName.find("Block") == std::string::npos)
    return "Properties";
  return FPageName;
}

std::string TFrameTitle::GetObjectPart() const {
  if (!FIncludeObject) return "";
  std::string part = FObjectName;
  if (GetTitlePath() == 1) {
    // The separator is used only when both texts are there; with path "A", object "B" and unit "C"
    // the result on a named page is " for A : B (C)".
    if (!FObjectPath.empty() && !part.empty())
      part = FObjectPath + " : " + part;
    else
      part = FObjectPath + part;
  }
  if (!FUnitName.empty()) part += " (" + FUnitName + ")";
  if (!FPageName.empty() && !part.empty()) part = " for " + part;
  return part;
}

std::string TFrameTitle::GetPageCaption() const {
  if (FUserMain.GetExists()) return FUserMain.GetValue();
  return GetPrefix() + GetPageName1() + GetObjectPart();
}

// Qt reads a single "&" in many captions as a shortcut marker; doubled, it is shown as a
// character.
std::string TFrameTitle::GetDisplayCaption() const { return ReplaceAll(GetPageCaption(), "&", "&&"); }

std::string TFrameTitle::GetFileName() const { return ReplaceAll(GetPageCaption(), ": ", " "); }

std::string TFrameTitle::GetPrintItemCaption(int AIndex) const {
  // Unlike GetPrintCaption, this keeps the tab name even after a user's caption, so items of one
  // page can be told apart.
  const std::string tab = Spaced(TrimBlanks(GetTabName(AIndex)));
  if (FUserMain.GetExists()) return FUserMain.GetValue() + tab;
  return GetPrefix() + GetPageName1() + tab + GetObjectPart();
}

std::string TFrameTitle::GetPrintCaption(int AIndex) const {
  // "Plot Growth" adds " Growth", and a tab called just "Table" adds nothing, not even a blank.
  const std::string tab = Spaced(TrimBlanks(RemoveFirst(RemoveFirst(GetTabName(AIndex), "Table"), "Plot")));
  if (FUserMain.GetExists()) return FUserMain.GetValue();
  return GetPrefix() + GetPageName1() + tab + GetObjectPart();
}

std::string TFrameTitle::GetPrintSubCaption() const {
  if (FUserSub.GetExists()) return FUserSub.GetValue();
  // In this mode the path belongs to the object part of the main caption, so only the dates are
  // left.
  if (GetTitlePath() == 1) return FDateRange;
  std::string text = FObjectPath;
  // An object name left out of the main caption is shown here: path "A", object "B" and range
  // "2022" give "A : B, 2022".
  if (!FIncludeObject) {
    if (!text.empty()) text += " : ";
    text += FObjectName;
  }
  if (!text.empty() && !FDateRange.empty()) text += ", ";
  return text + FDateRange;
}

// Hash values above the signed range come out negative.
int32_t TFrameTitle::GetHash() const { return static_cast<int32_t>(MurmurHash2(GetHelpPage(), kHashSeed)); }

void TFrameTitle::NotifyChange() {
  if (OnChange) OnChange(*this);
}

// Only the overrides go; the parts stay, so the built captions apply again.
void TFrameTitle::Reset() {
  FUserMain.Reset();
  FUserSub.Reset();
}

// Copies part by part through the setters, so a handler on OnChange may run while the title is
// only partly copied. Tab names and the handler itself are not copied.
void TFrameTitle::Assign(const TFrameTitle& ASource) {
  SetPageName(ASource.FPageName);
  SetObjectName(ASource.FObjectName);
  SetObjectPath(ASource.FObjectPath);
  SetDateRange(ASource.FDateRange);
  SetCombined(ASource.FCombined);
  SetCompare(ASource.FCompare);
  SetHelpPage(ASource.GetHelpPage());
  SetIncludeObject(ASource.FIncludeObject);
  SetUnitName(ASource.FUnitName);
  FUserMain.Assign(ASource.FUserMain);
  FUserSub.Assign(ASource.FUserSub);
}
