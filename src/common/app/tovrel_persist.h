#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/app/persist_list.h"

class TDockPanel;
class TFormWindow;
class TIniFile;
class TProductInfo;

// The settings store: the user's preferences from one run to the next, in three INI files that every read and write
// goes straight to (no load or save step):
// - "settings.ini" of the application folder, section "GENERAL": typed settings; section "RECENT": the recent files;
// - "forms.ini" of the application folder (readable by its owner only: it may hold halves of a password): one
//   section per window or panel, named by the caller's name in upper case, and texts of section "GENERAL";
// - "settings.ini" of the program folder, section "GENERAL": common texts, read only.
// Keys of "GENERAL" are lower-cased, so "ScreenText" and "SCREENTEXT" are one setting. Every key has a built-in
// default by type (false, 0, 0.0 or empty for keys no table names); a number or Boolean whose text is empty or does
// not convert reads as its default, a text key present with an empty value reads as empty. Typed values are cached
// per type on the first read and on every write, and never invalidated: a change another program makes after the
// first read is seen at the next start. Floats are written with "." and read with "." or ",". A write into a settings
// folder that does not exist yet (a fresh account) makes the folder first. A write the file system refuses raises
// TIniWriteError ("Unable to write to <file>") and leaves the cache as it was, unless a handler of refused writes is
// installed: the handler then hears of it and the typed value is kept in the cache for the rest of the run. Window and
// panel geometry goes through the window, panel and screen seams. Main thread only.
class TTovrelPersist {
public:
  explicit TTovrelPersist(const TProductInfo& AInfo);
  ~TTovrelPersist();
  TTovrelPersist(const TTovrelPersist&) = delete;
  TTovrelPersist& operator=(const TTovrelPersist&) = delete;

  // Installed by the programs, so that settings that cannot be stored never end a run: each refused write is handed
  // to the handler instead of raising. Empty: refused writes raise.
  using TWriteRefusedHandler = std::function<void(const std::exception& AError)>;
  void SetOnWriteRefused(TWriteRefusedHandler AHandler) { FOnWriteRefused = std::move(AHandler); }

  TPersistList& Recent() { return *FRecent; }
  const TPersistList& Recent() const { return *FRecent; }

  bool GetAsBool(std::string_view AKey);
  int32_t GetAsInt(std::string_view AKey);
  float GetAsFloat(std::string_view AKey);
  std::string GetAsString(std::string_view AKey);
  void SetAsBool(std::string_view AKey, bool AValue);
  void SetAsInt(std::string_view AKey, int32_t AValue);
  void SetAsFloat(std::string_view AKey, float AValue);
  void SetAsString(std::string_view AKey, std::string_view AValue);

  // Texts of "forms.ini", section "GENERAL", with the text defaults; not cached.
  std::string GetAsString2(std::string_view AKey) const;
  void SetAsString2(std::string_view AKey, std::string_view AValue);
  // Texts of the program folder's "settings.ini", section "GENERAL", with the text defaults; not cached.
  std::string GetAsCommonString(std::string_view AKey) const;

  void Toggle(std::string_view AKey);
  // Add or take 1; the value stops at the ends of the integer range.
  void Inc(std::string_view AKey);
  void Dec(std::string_view AKey);

  // Holds the screen text size at a value for its lifetime, in memory only: GetScreenText (and what reads it) answers
  // that value, at least 8, and settings.ini is neither read for it nor written. Printing lays views out this way
  // for its duration without touching the user's stored size. Scopes nest; each gives back what was in force before
  // it, so they must end in the reverse order of their making. The store must outlive the scope.
  class TScreenTextOverride {
  public:
    TScreenTextOverride(TTovrelPersist& AStore, int AValue);
    ~TScreenTextOverride();
    TScreenTextOverride(const TScreenTextOverride&) = delete;
    TScreenTextOverride& operator=(const TScreenTextOverride&) = delete;

  private:
    TTovrelPersist& FStore;
    std::optional<int> FPrevious;
  };

  // The screen text size: "ScreenText", or the override in force, at least 8.
  int GetScreenText();
  // Stores the size and, for the record, "ScreenRowHeight" as the size times 1.7, rounded.
  void SetScreenText(int AValue);
  // ScreenText times 1.7, rounded (halves to even); the stored "ScreenRowHeight" is not read.
  int GetScreenRowHeight();
  // ABase times ScreenText / 8, rounded (halves to even).
  int ButtonWidth(int ABase);

  // Restores a window's place, size and state from its section, or on first use a default size for the name, fitted
  // into the work area of the screen (TScreen::WorkArea) and centred there: a default larger than the work area
  // takes 80 % of it, one that fits only without its title bar gives up twice the title bar's height. The window is
  // then kept inside the virtual screen. The place is that of the window's frame.
  void LoadForm(TFormWindow& AWindow, std::string_view AName);
  // Whether LoadForm finds a stored place for AName; when not, it gives the window its first size.
  bool FormStored(std::string_view AName) const;
  // Stores whether the window is maximised and, when it is not, its place and size.
  void SaveForm(const TFormWindow& AWindow, std::string_view AName);
  // Restores a docked panel's height (top or bottom) or width (left or right) from "margin", at least 20.
  void LoadPanel(TDockPanel& APanel, std::string_view AName);
  void SavePanel(const TDockPanel& APanel, std::string_view AName);

private:
  friend class TPersistList;

  std::string TextDefault(const std::string& AKey) const;
  // Runs one write of a settings file, making the application folder when it is missing; a refused write raises or
  // goes to the handler (then false).
  bool Write(const std::function<void()>& AWrite);

  std::unique_ptr<TIniFile> FForms;
  std::unique_ptr<TIniFile> FSettings;
  std::unique_ptr<TIniFile> FCommon;
  std::unique_ptr<TPersistList> FRecent;
  std::unordered_map<std::string, bool> FCacheBool;
  std::unordered_map<std::string, float> FCacheFloat;
  std::unordered_map<std::string, int32_t> FCacheInt;
  std::unordered_map<std::string, std::string> FCacheString;
  std::string FDataDir;  // the default of "datadir"
  std::optional<int> FScreenTextOverride;
  std::string FAppDir;
  TWriteRefusedHandler FOnWriteRefused;
};

// The program's settings store, installed by the start-up code; std::logic_error when none is installed.
TTovrelPersist& GetPersist();
void SetPersist(TTovrelPersist* APersist);
// The installed settings store, or nullptr when none is (a model built without the program around it).
TTovrelPersist* FindPersist();
