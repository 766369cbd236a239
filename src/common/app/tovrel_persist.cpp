/*
 * Keeps the program's preferences and the places of its windows and panels in INI files. A typed
 * getter lower-cases the key, looks in the cache of its type, and only then reads settings.ini
 * with a default from the tables below; a typed setter writes the file first and the cache after
 * it. Writes made here pass through Write, which makes a missing folder and decides whether a
 * refusal raises or goes to the handler. Window and panel places live in forms.ini under
 * upper-cased section names and are not cached. SetPersist must install a store before GetPersist
 * can answer.
 */
#include "common/app/tovrel_persist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "common/app/cloud_address.h"
#include "common/app/feedback_service.h"
#include "common/app/helpdesk.h"
#include "common/app/product_info.h"
#include "common/app/remote_support.h"
#include "common/number_format.h"
#include "platform/ini/ini_file.h"
#include "platform/ini/ini_write_error.h"
#include "platform/window/dock_panel.h"
#include "platform/window/form_window.h"
#include "platform/window/screen.h"

namespace {

constexpr const char* kGeneral = "GENERAL";

// Not owned: whoever calls SetPersist keeps the store alive while it is installed and installs
// nullptr before destroying it.
TTovrelPersist* gPersist = nullptr;

struct TNamedInt {
  const char* Name;
  int32_t Value;
};

struct TNamedFloat {
  const char* Name;
  float Value;
};

// Keys whose Boolean default is true. Names here and in the two number tables are compared exactly
// with a lower-cased key, so an entry must be in lower case to be found.
const char* const kTrueBooleans[] = {"autobackup",   "offfarmtransfers", "dlcovers",      "printversion",
                                     "showgestation", "srofffarm",        "multihighlight", "autocalc",
                                     "showcanonical", "agrigatesync"};

const TNamedFloat kFloatDefaults[] = {{"kg", 0.49f}, {"kglact", 0.6f}, {"kgmilk", 0.7f},
                                      {"kl", 0.63f}, {"km", 0.73f},    {"matwt", 70.0f}};

const TNamedInt kIntDefaults[] = {{"printscale", 100},     {"productionfilter1", 80}, {"screentext", 8},
                                  {"screenrowheight", 14}, {"cdaxport", 4},           {"exportdpi", 600},
                                  {"rowshading", 2},       {"printrowshading", 2},    {"customcolour", 0x808080},
                                  {"cloudlocalport", kCloudLocalPort}, {"cloudconnecttimeout", kCloudConnectTimeout},
                                  {"cloudstalltimeout", kCloudStallTimeout}, {"bannerlocalport", kBannerLocalPort}};

struct TWindowDefault {
  const char* Section;
  int Width;
  int Height;
};

const TWindowDefault kWindowDefaults[] = {
    {"MAIN", 1000, 800},      {"CSVCOVERS", 450, 540}, {"COVEREVENTS", 800, 400},
    {"LWTEVENTS", 800, 400},  {"PGLIBRARY", 640, 400}, {"HELP", 900, 600},
    {"MOBMATCH", 900, 600},   {"COVERCALC2", 900, 600}, {"CLOUDOPEN", 946, 680},
    {"MODIFY", 600, 422},     {"PREVIEW", 1122, 829}};
constexpr int kOtherWindowWidth = 640;
constexpr int kFrameBorders = 8;  // pixels a window frame adds to the title bar's height, top and bottom
constexpr int kOtherWindowHeight = 480;

const TNamedInt kMarginDefaults[] = {
    {"WEDGEMOB", 200},    {"MAIN", 240},         {"MAINMENU", 150},    {"MAINBOTTOM", 240}, {"MAINRIGHT", 330},
    {"PREVIEW", 200},     {"PGR", 250},          {"TARGET", 300},      {"COVER", 180},      {"COVEREVENTS", 200},
    {"CORVITH", 330},     {"LASTIMPORT", 360},   {"LIVEWEIGHTS", 360}, {"COVERTABLE2", 450},
    {"COVERCALC2", 450},  {"FRAMEWEDGEBASE", 200}, {"HELP", 300},        {"MODIFY", 188},
    {"CROPS", 116},       {"CROPLIST", 121},     {"NITROGEN", 190},    {"NITROGENLIST", 137}};
constexpr int kMinimumMargin = 20;

// Changes ASCII letters only, whatever the locale, so a key gives the same text on every machine;
// other bytes, such as those of accented UTF-8 letters, pass through unchanged.
std::string LowerText(std::string_view AText) {
  std::string result(AText);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

std::string UpperText(std::string_view AText) {
  std::string result(AText);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

bool BoolDefault(const std::string& AKey) {
  return std::any_of(std::begin(kTrueBooleans), std::end(kTrueBooleans),
                     [&](const char* AName) { return AKey == AName; });
}

int32_t IntDefault(const std::string& AKey) {
  for (const auto& entry : kIntDefaults)
    if (AKey == entry.Name) return entry.Value;
  return 0;
}

float FloatDefault(const std::string& AKey) {
  for (const auto& entry : kFloatDefaults)
    if (AKey == entry.Name) return entry.Value;
  return 0.0f;
}

// Older files may hold a float written with a decimal comma by a machine set to such a locale.
bool TryParseFloat(std::string AText, float& AValue) {
  // A comma counts as the decimal sign only when the text has no point: "0,49" becomes "0.49",
  // while "1,234.5" goes to the parser as it is.
  if (AText.find('.') == std::string::npos) std::replace(AText.begin(), AText.end(), ',', '.');
  double value = 0;
  // The range is checked before the cast, because converting a double outside float's range is
  // undefined behaviour. On failure AValue is left untouched.
  if (!TryParseNumber(AText, value) || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    return false;
  AValue = static_cast<float>(value);
  return true;
}

// The float's shortest decimal text, so 0.49f is stored as "0.49" and not as the digits of its binary value.
std::string FloatText(float AValue) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, AValue);
  // The widened float is only the fallback. Normally the short text is parsed back: 0.49f widened
  // is about 0.4900000095, but its text "0.49" gives the double nearest to 0.49, which can be
  // written without the extra digits.
  double decimal = AValue;
  TryParseNumber(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), decimal);
  return FormatGeneral(decimal);
}

int32_t Clamped(int64_t AValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(AValue, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

TTovrelPersist::TTovrelPersist(const TProductInfo& AInfo)
    : FForms(std::make_unique<TIniFile>(AInfo.AppDir() + "/forms.ini", true)),
      FSettings(std::make_unique<TIniFile>(AInfo.AppDir() + "/settings.ini")),
      FCommon(std::make_unique<TIniFile>(AInfo.ExeDir() + "/settings.ini")),
      FRecent(std::make_unique<TPersistList>(*this)),
      FDataDir(AInfo.DataDir()),
      FAppDir(AInfo.AppDir()) {
  // Loaded in the body because FDataDir and FAppDir are declared after FRecent: while the list is
  // being made with its reference to this store, they do not exist yet.
  FRecent->Load();
}

// Defined here because the header only forward-declares TIniFile, and unique_ptr needs the
// complete type to delete it.
TTovrelPersist::~TTovrelPersist() = default;

// AWrite may run twice, so it must be repeatable from its start. The inner try deals with a
// missing folder; what it rethrows, or what the second attempt raises, reaches the outer catch,
// where the handler makes the difference between false and an exception. Other exceptions than
// TIniWriteError pass straight through.
bool TTovrelPersist::Write(const std::function<void()>& AWrite) {
  try {
    try {
      AWrite();
    } catch (const TIniWriteError&) {
      // A fresh account has no settings folder yet: it is made, and the write tried once more.
      std::error_code error;
      // With no folder name, or with the folder already there, making it cannot help, so the first
      // refusal stands.
      if (FAppDir.empty() || std::filesystem::is_directory(FAppDir, error)) throw;
      std::filesystem::create_directories(FAppDir, error);
      AWrite();
    }
    return true;
  } catch (const TIniWriteError& e) {
    if (!FOnWriteRefused) throw;
    FOnWriteRefused(e);
    return false;
  }
}

std::string TTovrelPersist::TextDefault(const std::string& AKey) const {
  if (AKey == "aggtesturl" || AKey == "aggprodurl") return AgrigateDataURL();
  if (AKey == "datadir") return FDataDir;
  if (AKey == "cloudhost") return kCloudServiceHost;
  if (AKey == "remotesupporturl") return kRemoteSupportURL;
  if (AKey == "bannerprodurl") return kBannerProdURL;
  if (AKey == "bannertesturl") return kBannerTestURL;
  if (AKey == "bannerprodlatestkey") return kBannerProdLatestKey;
  if (AKey == "bannerprodimagekey") return kBannerProdImageKey;
  if (AKey == "bannertestlatestkey") return kBannerTestLatestKey;
  if (AKey == "bannertestimagekey") return kBannerTestImageKey;
  if (AKey == "makerwebsite") return kMakerWebSite;
  if (AKey == "pasturemapurl") return kPastureMapURL;
  if (AKey == "pasturemaplogin") return kPastureMapLogin;
  if (AKey == "helpbrlusdurl") return kHelpBRLUSDURL;
  if (AKey == "helpnzdusdurl") return kHelpNZDUSDURL;
  if (AKey == "helptaxvalurl") return kHelpTAXVALURL;
  if (AKey == "helpdesktelephone") return kHelpdeskTelephone;
  for (const TFeedbackKey& key : kFeedbackKeys)
    if (AKey == key.Setting) return key.Default;
  return {};
}

// The first read fixes the value for the run, even when it was only the default, which goes into
// the cache and not into the file. Each type has its own cache, so a key should keep to one type:
// SetAsInt leaves a Boolean cached under the same key as it was.
bool TTovrelPersist::GetAsBool(std::string_view AKey) {
  const std::string key = LowerText(AKey);
  if (const auto it = FCacheBool.find(key); it != FCacheBool.end()) return it->second;
  return FCacheBool[key] = FSettings->ReadBool(kGeneral, key, BoolDefault(key));
}

int32_t TTovrelPersist::GetAsInt(std::string_view AKey) {
  const std::string key = LowerText(AKey);
  if (const auto it = FCacheInt.find(key); it != FCacheInt.end()) return it->second;
  return FCacheInt[key] = FSettings->ReadInteger(kGeneral, key, IntDefault(key));
}

float TTovrelPersist::GetAsFloat(std::string_view AKey) {
  const std::string key = LowerText(AKey);
  if (const auto it = FCacheFloat.find(key); it != FCacheFloat.end()) return it->second;
  float value = FloatDefault(key);
  float read = 0;
  if (TryParseFloat(FSettings->ReadString(kGeneral, key, ""), read)) value = read;
  return FCacheFloat[key] = value;
}

std::string TTovrelPersist::GetAsString(std::string_view AKey) {
  const std::string key = LowerText(AKey);
  if (const auto it = FCacheString.find(key); it != FCacheString.end()) return it->second;
  return FCacheString[key] = FSettings->ReadString(kGeneral, key, TextDefault(key));
}

// The write comes first so that an exception skips the cache line. When a handler takes the
// refusal, Write returns false instead, and the cache is still set, so the run goes on with the
// new value. The other typed setters follow the same order.
void TTovrelPersist::SetAsBool(std::string_view AKey, bool AValue) {
  const std::string key = LowerText(AKey);
  Write([&] { FSettings->WriteBool(kGeneral, key, AValue); });
  FCacheBool[key] = AValue;
}

void TTovrelPersist::SetAsInt(std::string_view AKey, int32_t AValue) {
  const std::string key = LowerText(AKey);
  Write([&] { FSettings->WriteInteger(kGeneral, key, AValue); });
  FCacheInt[key] = AValue;
}

void TTovrelPersist::SetAsFloat(std::string_view AKey, float AValue) {
  const std::string key = LowerText(AKey);
  Write([&] { FSettings->WriteString(kGeneral, key, FloatText(AValue)); });
  FCacheFloat[key] = AValue;
}

void TTovrelPersist::SetAsString(std::string_view AKey, std::string_view AValue) {
  const std::string key = LowerText(AKey);
  Write([&] { FSettings->WriteString(kGeneral, key, AValue); });
  FCacheString[key] = std::string(AValue);
}

std::string TTovrelPersist::GetAsString2(std::string_view AKey) const {
  const std::string key = LowerText(AKey);
  return FForms->ReadString(kGeneral, key, TextDefault(key));
}

void TTovrelPersist::SetAsString2(std::string_view AKey, std::string_view AValue) {
  Write([&] { FForms->WriteString(kGeneral, LowerText(AKey), AValue); });
}

std::string TTovrelPersist::GetAsCommonString(std::string_view AKey) const {
  const std::string key = LowerText(AKey);
  return FCommon->ReadString(kGeneral, key, TextDefault(key));
}

void TTovrelPersist::Toggle(std::string_view AKey) { SetAsBool(AKey, !GetAsBool(AKey)); }

// The step is taken in 64 bits before Clamped, since 2147483647 + 1 would overflow a 32-bit
// integer; the result stays 2147483647.
void TTovrelPersist::Inc(std::string_view AKey) { SetAsInt(AKey, Clamped(int64_t{GetAsInt(AKey)} + 1)); }

void TTovrelPersist::Dec(std::string_view AKey) { SetAsInt(AKey, Clamped(int64_t{GetAsInt(AKey)} - 1)); }

// FPrevious is copied before the body sets the new value, and is empty when no override was in
// force. With 12 set inside 10, the inner end gives back 10 and the outer end gives back the
// stored size.
TTovrelPersist::TScreenTextOverride::TScreenTextOverride(TTovrelPersist& AStore, int AValue)
    : FStore(AStore), FPrevious(AStore.FScreenTextOverride) {
  FStore.FScreenTextOverride = AValue;
}

TTovrelPersist::TScreenTextOverride::~TScreenTextOverride() { FStore.FScreenTextOverride = FPrevious; }

int TTovrelPersist::GetScreenText() {
  if (FScreenTextOverride) return std::max(*FScreenTextOverride, 8);
  return std::max(GetAsInt("ScreenText"), int32_t{8});
}

// The size is stored as given; the minimum of 8 is applied on reading. A size of 10 stores a row
// height of 17. An override in force still hides the new size from GetScreenText.
void TTovrelPersist::SetScreenText(int AValue) {
  SetAsInt("ScreenText", AValue);
  SetAsInt("ScreenRowHeight", RoundToInt32(AValue * 1.7));
}

int TTovrelPersist::GetScreenRowHeight() { return RoundToInt32(GetScreenText() * 1.7); }

// A width meant for text size 8 grows in proportion: a base of 75 at size 10 gives 93.75, rounded
// to 94.
int TTovrelPersist::ButtonWidth(int ABase) { return RoundToInt32(static_cast<double>(ABase) * GetScreenText() / 8.0); }

void TTovrelPersist::LoadForm(TFormWindow& AWindow, std::string_view AName) {
  const std::string section = UpperText(AName);
  bool maximised = false;
  int64_t left = 0, top = 0, width = 0, height = 0;
  // The section's presence alone chooses this branch; a key missing from it reads as 100, 100, 750
  // or 550, not as the size in kWindowDefaults.
  if (FormStored(section)) {
    maximised = FForms->ReadBool(section, "maximised", false);
    left = FForms->ReadInteger(section, "left", 100);
    top = FForms->ReadInteger(section, "top", 100);
    width = FForms->ReadInteger(section, "width", 750);
    height = FForms->ReadInteger(section, "height", 550);
  } else {
    width = kOtherWindowWidth;
    height = kOtherWindowHeight;
    for (const auto& entry : kWindowDefaults)
      if (section == entry.Section) {
        width = entry.Width;
        height = entry.Height;
      }
    // The first time, the window fits the work area of its monitor (without task bars and panels) with room for its
    // frame's title bar above it, centred. A default that is about as high as the work area keeps all but twice the
    // title bar's height (cut to 80 %, the main window would open lower than the cloud dialog it shows first): before
    // a window first shows, some window managers put its client area, not its frame, at the place given, and the
    // title bar then still shows.
    const TScreen& screen = GetScreen();
    const TWindowBounds area = screen.WorkArea();
    const int64_t frame = int64_t{screen.CaptionButtonHeight()} + kFrameBorders;
    if (width > area.Width) width = RoundToInt32(area.Width * 0.8);
    // In a work area 768 high, a default of 800 becomes 614. In one 820 high with a frame of 30,
    // 800 fits but 830 does not, so the height becomes 820 - 60 = 760.
    if (height > area.Height)
      height = RoundToInt32(area.Height * 0.8);
    else if (height + frame > area.Height)
      height = area.Height - 2 * frame;
    left = int64_t{area.Left} + (area.Width - width) / 2;
    // The second term keeps the bottom of the frame inside the work area when the gap is small:
    // 800 in 840 with a frame of 30 would be centred at 20, but 840 - 800 - 30 gives 10, and 10 +
    // 30 + 800 ends exactly at 840.
    top = int64_t{area.Top} + std::min<int64_t>((area.Height - height) / 2, area.Height - height - frame);
  }
  // Keep the window on the desktop: a monitor may have gone since the place was stored.
  const TWindowBounds desktop = GetScreen().VirtualScreen();
  const int64_t right = int64_t{desktop.Left} + desktop.Width;
  const int64_t bottom = int64_t{desktop.Top} + desktop.Height;
  // The order matters: move in from the right, hold at the left edge, and cut the width only if it
  // still does not fit. On a desktop from 0 to 1920, a width of 750 stored at 2500 moves to 1165;
  // a width of 2000 gets -85, then 5, and is cut to 1910. The height follows the same steps.
  if (left + width > right) left = right - width - 5;
  if (left < desktop.Left) left = int64_t{desktop.Left} + 5;
  if (left + width > right) width = right - left - 5;
  if (top + height > bottom) top = bottom - height - 5;
  if (top < desktop.Top) top = int64_t{desktop.Top} + 5;
  if (top + height > bottom) height = bottom - top - 5;
  AWindow.SetBounds(TWindowBounds{Clamped(left), Clamped(top), Clamped(width), Clamped(height)});
  AWindow.SetMaximised(maximised);
}

bool TTovrelPersist::FormStored(std::string_view AName) const { return FForms->SectionExists(UpperText(AName)); }

void TTovrelPersist::SaveForm(const TFormWindow& AWindow, std::string_view AName) {
  const std::string section = UpperText(AName);
  const bool maximised = AWindow.Maximised();
  // When a handler takes this refusal, the place is not tried either, so one save reports at most
  // one refusal.
  if (!Write([&] { FForms->WriteBool(section, "maximised", maximised); })) return;
  // A maximised window keeps its last normal place and size in the file.
  if (maximised) return;
  const TWindowBounds bounds = AWindow.Bounds();
  Write([&] {
    FForms->WriteInteger(section, "left", bounds.Left);
    FForms->WriteInteger(section, "top", bounds.Top);
    FForms->WriteInteger(section, "width", bounds.Width);
    FForms->WriteInteger(section, "height", bounds.Height);
  });
}

// A stored margin goes before the table's value, and that before the general 320 or 150; the
// result is then raised to the minimum, so a stored 3 comes back as 20. A panel aligned to none of
// the four sides is left as it is.
void TTovrelPersist::LoadPanel(TDockPanel& APanel, std::string_view AName) {
  const std::string section = UpperText(AName);
  const TPanelAlign align = APanel.Align();
  const bool vertical = align == paTop || align == paBottom;
  int32_t margin = vertical ? 320 : 150;
  for (const auto& entry : kMarginDefaults)
    if (section == entry.Name) margin = entry.Value;
  margin = std::max(FForms->ReadInteger(section, "margin", margin), int32_t{kMinimumMargin});
  if (vertical)
    APanel.SetHeight(margin);
  else if (align == paLeft || align == paRight)
    APanel.SetWidth(margin);
}

// Height and width share the one key "margin", so a panel should be loaded with the same kind of
// alignment, top or bottom against left or right, as it was saved with.
void TTovrelPersist::SavePanel(const TDockPanel& APanel, std::string_view AName) {
  const TPanelAlign align = APanel.Align();
  if (align == paTop || align == paBottom)
    Write([&] { FForms->WriteInteger(UpperText(AName), "margin", APanel.Height()); });
  else if (align == paLeft || align == paRight)
    Write([&] { FForms->WriteInteger(UpperText(AName), "margin", APanel.Width()); });
}

TTovrelPersist& GetPersist() {
  if (!gPersist) throw std::logic_error("The settings store has not been created.");
  return *gPersist;
}

void SetPersist(TTovrelPersist* APersist) { gPersist = APersist; }

TTovrelPersist* FindPersist() { return gPersist; }
