/*
 * Stores an override and tells its title.
 */
#include "frames/title/user_item.h"

#include "frames/title/frame_title.h"

void TUserItem::SetValue(const std::string& AValue) {
  if (AValue == FValue && FExists) return;
  FValue = AValue;
  FExists = true;
  FParent.NotifyChange();
}

void TUserItem::Assign(const TUserItem& ASource) {
  SetValue(ASource.FValue);
  // SetValue turns the flag on, so the source's flag must follow.
  FExists = ASource.FExists;
}
