#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frames/title/user_item.h"

// The texts naming a page: the caption in its header or floating window, the suggested export file name, the
// captions and sub-caption of its printed blocks and the name of its help topic. They are built on demand from the
// parts the frame sets (page name, object name and path, farmlet, date range, tab names, the compare and combined
// flags) and the program-wide title path (frames/title/title_path.h); the user can override the caption (UserMain)
// and the printed sub-caption (UserSub). Every setter that changes something fires OnChange; the date range, the
// explicit help page, the tab names and UID are written without a notice.
class TFrameTitle {
public:
  TFrameTitle() = default;
  TFrameTitle(const TFrameTitle&) = delete;
  TFrameTitle& operator=(const TFrameTitle&) = delete;

  TUserItem& UserMain() { return FUserMain; }
  const TUserItem& UserMain() const { return FUserMain; }
  TUserItem& UserSub() { return FUserSub; }
  const TUserItem& UserSub() const { return FUserSub; }

  std::function<void(TFrameTitle& ASender)> OnChange;

  const std::string& GetPageName() const { return FPageName; }
  void SetPageName(const std::string& AValue);
  const std::string& GetObjectName() const { return FObjectName; }
  void SetObjectName(const std::string& AValue);
  const std::string& GetObjectPath() const { return FObjectPath; }
  void SetObjectPath(const std::string& AValue);
  const std::string& GetUnitName() const { return FUnitName; }
  void SetUnitName(const std::string& AValue);
  const std::string& GetDateRange() const { return FDateRange; }
  void SetDateRange(const std::string& AValue) { FDateRange = AValue; }
  bool GetCombined() const { return FCombined; }
  void SetCombined(bool AValue);
  bool GetCompare() const { return FCompare; }
  void SetCompare(bool AValue);
  bool GetIncludeObject() const { return FIncludeObject; }
  void SetIncludeObject(bool AValue);
  // The explicit help topic, or the one derived from the page name when none is set.
  std::string GetHelpPage() const;
  void SetHelpPage(const std::string& AValue) { FHelpPage = AValue; }
  // Grows the tab list with empty names as far as AIndex; no notice.
  void SetTabName(int AIndex, const std::string& AName);
  // Empty beyond the list.
  std::string GetTabName(int AIndex) const;

  // The page's activity code, logged to the cloud model by the display frame.
  int32_t UID = 0;

  bool GetIsDefault() const { return !FUserMain.GetExists() && !FUserSub.GetExists(); }
  // "Properties" for a properties page other than a block's, else the page name.
  std::string GetPageName1() const;
  std::string GetPageCaption() const;
  // The caption with every "&" doubled, for a header or window title.
  std::string GetDisplayCaption() const;
  // The caption with every ": " a blank, before the exporter cleans it.
  std::string GetFileName() const;
  // The print queue item's heading of group AIndex: the caption with the tab's name.
  std::string GetPrintItemCaption(int AIndex) const;
  // The printed block's caption of group AIndex: the tab's name without "Table" and "Plot".
  std::string GetPrintCaption(int AIndex) const;
  std::string GetPrintSubCaption() const;
  // The MurmurHash2 of the help page, as a signed number.
  int32_t GetHash() const;

  void NotifyChange();
  // Takes both overrides out of force.
  void Reset();
  // Copies every part and both overrides through the setters, and the source's help page as computed; not the tab
  // names or UID.
  void Assign(const TFrameTitle& ASource);

private:
  std::string GetPrefix() const;
  std::string GetObjectPart() const;
  void Store(std::string& AField, const std::string& AValue);
  void Store(bool& AField, bool AValue);

  TUserItem FUserMain{*this};
  TUserItem FUserSub{*this};
  std::vector<std::string> FTabNames;
  std::string FPageName;
  std::string FObjectName;
  std::string FObjectPath;
  std::string FDateRange;
  std::string FHelpPage;
  bool FCombined = false;
  bool FCompare = false;
  std::string FUnitName;
  bool FIncludeObject = true;
};
