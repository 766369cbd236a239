/*
 * Derives what the user sees of a unit from a few stored children. The name yields the
 * abbreviation and captions, and the colour yields the shades and the two pictures. GetChild and
 * GetChildName expose those children by position to the base class, whose reads fill them without
 * passing through the setters here. What depends on a child is therefore worked out when asked for
 * or, like the tree picture, checked before reuse. SelfIndex links the unit to the allocations
 * that decide whether it can be deleted.
 */
#include "model/core/farmlet.h"

#include "common/draw/bitmap_painter.h"
#include "common/draw/color_utils.h"
#include "platform/canvas/system_colors.h"
#include "common/palette.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_color.h"
#include "common/persist/undo_string.h"
#include "common/text/text_utils.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/lifetime_id.h"
#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/core/plan.h"
#include "model/core/tree_view_util.h"
#include "model/feed/unit_intake.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"

namespace {

// Children after the store object's.
enum { kColor, kAbbrev, kIntake, kLifetimeID, kShowStockGroups, kShowBlockGroups };

// UTF-8 continuation bytes have the top bits 10, so any other byte starts a character.
bool IsLeadByte(char AChar) { return (static_cast<unsigned char>(AChar) & 0xC0) != 0x80; }

// The bytes of the first character of a UTF-8 text.
std::string FirstCharacter(std::string_view AText) {
  // Starting at one takes the first byte whatever it is; an empty text gives zero and so an empty
  // result.
  size_t n = AText.empty() ? 0 : 1;
  while (n < AText.size() && !IsLeadByte(AText[n])) ++n;
  return std::string(AText.substr(0, n));
}

std::string AbbreviationOf(std::string_view AName) {
  // Replaced first so that the loop meets "&", which it keeps: "North and 2 Hill" becomes "North &
  // 2 Hill" and then "N&2H".
  const std::string text = ReplaceAll(AName, " and ", " & ");
  std::string result;
  bool first = true;
  bool afterBlank = false;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    while (i + n < text.size() && !IsLeadByte(text[i + n])) ++n;
    const char c = text[i];
    // A blank that follows another blank is kept as well, since the test looks only at the
    // character before.
    if (first || afterBlank || c == '&' || (c >= '0' && c <= '9')) result.append(text, i, n);
    first = false;
    afterBlank = c == ' ';
    // Moves on by a whole character, so a multi-byte letter is kept or dropped in one piece and
    // the result stays valid UTF-8 for valid input.
    i += n;
  }
  return result;
}

// Adds the three low bytes, giving 0 to 765; bits above them are ignored. TextColor and
// ContrastColor use the sum as their measure of brightness.
int ComponentSum(TColour AColor) {
  return static_cast<int>(AColor & 0xFF) + static_cast<int>((AColor >> 8) & 0xFF) +
         static_cast<int>((AColor >> 16) & 0xFF);
}

}  // namespace

TFarmlet::TFarmlet(TUndoObject* AParent)
    : TFarmObject(AParent),
      FColor(std::make_unique<TUndoColor>(this)),
      FAbbrev(std::make_unique<TUndoString>(this)),
      FIntake(std::make_unique<TUnitIntake>(this)),
      FTreeViewUtil(std::make_unique<TTreeViewUtil>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)),
      FShowSpecies(std::make_unique<TUndoBoolean>(this)),
      FShowBlockGroups(std::make_unique<TUndoBoolean>(this)) {}

// Defined here because the unique_ptr members need their complete types for deletion, and the
// header only declares those.
TFarmlet::~TFarmlet() = default;

void TFarmlet::Touch() { FIntake->TouchDemand(); }

std::string TFarmlet::GetName() const {
  if (FIsWholeFarm) {
    // A unit without a farm falls through to its stored name.
    const TFarmObject* farm = GetFarm();
    if (farm && !farm->GetShowFarmlets()) return std::string();
  }
  return TFarmObject::GetName();
}

void TFarmlet::SetName(std::string_view AValue) {
  // Leaving early also preserves an abbreviation set by hand when the same name is entered again.
  if (AValue == GetName()) return;
  TFarmObject::SetName(AValue);
  if (!AValue.empty()) SetAbbrev(AbbreviationOf(AValue));
}

std::string TFarmlet::GetAbbrev() const {
  const std::string stored = FAbbrev->GetValue();
  return stored.empty() ? FirstCharacter(GetName()) : stored;
}

void TFarmlet::SetAbbrev(std::string_view AValue) { FAbbrev->SetValue(AValue); }

std::string TFarmlet::ButtonCaption() const {
  const std::string name = GetName();
  // Counts characters and not bytes, so accented letters do not shorten the limit; a name of
  // exactly five is still shown in full.
  return CharacterCount(name) > 5 ? GetAbbrev() : name;
}

std::string TFarmlet::GetCaption() const { return ReplaceAll(GetName(), "&", "&&"); }

TColour TFarmlet::GetColor() const { return static_cast<TColour>(FColor->GetValue()); }

void TFarmlet::SetColor(TColour AValue) {
  if (AValue == GetColor()) return;
  FColor->SetValue(static_cast<int32_t>(AValue));
  FBitmapIntact = false;
  FBitmap2Intact = false;
}

TColour TFarmlet::HeaderColor() const {
  return FIsWholeFarm ? static_cast<TColour>(GetInactiveCaptionColor()) : GetColor();
}

TColour TFarmlet::LineColor() const { return DarkenColor(GetColor(), 20); }

TColour TFarmlet::TreeColor() const { return LightenColor(GetColor(), 60); }

TColour TFarmlet::TextColor() const {
  const TColour color = GetColor();
  // The limit belongs to the dark side: components 200, 40 and 10 add up to 250 and are darkened,
  // while a sum of 249 is lightened.
  return ComponentSum(color) >= 250 ? DarkenColor(color, 60) : LightenColor(color, 60);
}

TColour TFarmlet::ContrastColor() const {
  if (FIsWholeFarm) return clBlack;
  const TColour color = GetColor();
  return ComponentSum(color) >= 250 ? DarkenColor(color, 50) : LightenColor(color, 50);
}

int TFarmlet::SelfIndex() const {
  // The whole farm answers before the search, so −1 does not depend on where the unit hangs in the
  // tree.
  if (FIsWholeFarm) return -1;
  const auto* data = const_cast<TFarmlet*>(this)->GetAncestor<TFarmletData>();
  return data ? data->IndexOf(this) : -1;
}

TBitmap TFarmlet::DrawTreePicture(TColour ABrush, TColour APen) {
  TBitmap bitmap(14, 12);
  TBitmapPainter p(bitmap);
  p.SetBrushColour(ABrush);
  p.SetPenColour(APen);
  // The filled frame comes first because it would cover the lines drawn after it.
  p.Rectangle({0, 0, 14, 12});
  p.MoveTo(0, 7);
  p.LineTo(13, 7);
  p.MoveTo(0, 6);
  p.LineTo(4, 2);
  p.LineTo(7, 5);
  p.MoveTo(6, 6);
  p.LineTo(13, 6);
  p.MoveTo(7, 5);
  p.LineTo(12, 5);
  p.MoveTo(8, 4);
  p.LineTo(11, 4);
  return bitmap;
}

TBitmap TFarmlet::DrawListPicture(TColour ABrush, TColour ALines) {
  TBitmap bitmap(16, 16);
  TBitmapPainter p(bitmap);
  p.SetBrushColour(ABrush);
  p.SetPenColour(clGray);
  p.Rectangle({2, 2, 15, 15});
  p.SetPenColour(clBlack);
  // Drawn one pixel up and left of the grey card, so that only a grey edge remains visible as a
  // shadow at the right and bottom.
  p.Rectangle({1, 1, 14, 14});
  p.SetPenColour(ALines);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 5; ++j) {
      // The columns start at x 3 and 8, and the rows run from y 3 to 11 in steps of two.
      p.MoveTo(5 * i + 3, 2 * j + 3);
      p.LineTo(5 * i + 7, 2 * j + 3);
    }
  return bitmap;
}

const TBitmap& TFarmlet::GetBitmap() {
  const TColour brush = FIsWholeFarm ? LightenColor(GetColor(), 40) : GetColor();
  const TColour pen = ContrastColor();
  // Comparing the colours also catches a change of IsWholeFarm, which alters brush and pen but
  // clears no flag.
  if (!FBitmapIntact || brush != FBitmapBrush || pen != FBitmapPen) {
    FBitmap = DrawTreePicture(brush, pen);
    FBitmapBrush = brush;
    FBitmapPen = pen;
    FBitmapIntact = true;
  }
  return FBitmap;
}

const TBitmap& TFarmlet::GetBitmap2() {
  // The reference returned is to the member, so the next call replaces the picture behind it.
  FBitmap2 = DrawListPicture(GetColor(), ContrastColor());
  FBitmap2Intact = true;
  return FBitmap2;
}

bool TFarmlet::GetCanDelete() const {
  const auto* list = dynamic_cast<const TFarmletList*>(GetParent());
  // The last farmlet of a list must stay, and a unit outside a farmlet list cannot be deleted at
  // all.
  if (!list || list->GetCount() <= 1) return false;
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  if (!plan) return true;
  // Allocations know units by number, so the position is looked up now; it shifts when the list
  // changes.
  const int unit = SelfIndex();
  const TPastoralBlockList& blocks = plan->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b)
    if (blocks.GetBlock(b)->GetAllocation().GetAll().GetIncludes(unit)) return false;
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m)
    if (enterprises.GetMob(m)->GetAllocation().GetAll().GetIncludes(unit)) return false;
  return true;
}

bool TFarmlet::GetCanRename() const { return dynamic_cast<const TFarmletList*>(GetParent()) != nullptr; }

TUndoObject* TFarmlet::GetChild(int AIndex) const {
  // Positions below base belong to the base class. The enum, this switch, GetChildName and the
  // count of six in the header must agree; moving an entry would change the ids by which children
  // are stored.
  const int base = TFarmObject::GetChildCount();
  if (AIndex < base) return TFarmObject::GetChild(AIndex);
  switch (AIndex - base) {
    case kColor: return FColor.get();
    case kAbbrev: return FAbbrev.get();
    case kIntake: return FIntake.get();
    case kLifetimeID: return FLifetimeID.get();
    case kShowStockGroups: return FShowSpecies.get();
    case kShowBlockGroups: return FShowBlockGroups.get();
    default: return nullptr;
  }
}

std::string TFarmlet::GetChildName(int AIndex) const {
  const int base = TFarmObject::GetChildCount();
  if (AIndex < base) return TFarmObject::GetChildName(AIndex);
  switch (AIndex - base) {
    case kColor: return "Color";
    case kAbbrev: return "Abbrev";
    case kIntake: return "Intake";
    case kLifetimeID: return "LifetimeID";
    case kShowStockGroups: return "ShowStockGroups";
    case kShowBlockGroups: return "ShowBlockGroups";
    default: return TFarmObject::GetChildName(AIndex);
  }
}

void TFarmlet::ReadStream(TMemoryStream& AStream) {
  // Cleared before the base class reads, so that a stream without a stamp, such as the legacy one
  // with its name only, does not leave the former identity in place. The other two reads do the
  // same.
  FLifetimeID->Clear();
  TFarmObject::ReadStream(AStream);
}

void TFarmlet::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}

char TFarmlet::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}
