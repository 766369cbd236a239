// The mob list's stored forms and the steps that settle a read once all its mobs are there.
#include <string>
#include <utility>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_object_pointer.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/feed/ration.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"

// Stores the mobs in the legacy, tagged and JSON forms and rebuilds the list from them. Each
// reader clears the list, makes the mobs in stored order through AddStoredMob, and resolves the
// links between mobs only afterwards, since a mob can refer to one stored after it. AddStoredMob
// turns the dairy refusal into a read error before AddSpeciesItem can throw its own, and passes on
// nullptr for a species that cannot be made. Legacy and tagged reads finish in RunReadSteps, which
// also converts older data by file version.
TMob* TMobList::AddStoredMob(TSpecies ASpecies) {
  if (ASpecies == spDairy) throw TReadError(kDairyMobsRefused);
  return AddSpeciesItem(ASpecies);
}

TSpecies TMobList::LegacySpecies(uint8_t AByte) {
  // The legacy record carries no size: a mob of a species this program does not know cannot be passed over.
  if (AByte > spDairy) throw TReadError("A stored mob has the unknown species " + std::to_string(AByte) + ".");
  // Dairy passes the range test above, so it is refused here with its own message, before any mob
  // is made.
  if (AByte == spDairy) throw TReadError(kDairyMobsRefused);
  return static_cast<TSpecies>(AByte);
}

TMob* TMobList::ReadLegacyMob(TSpecies ASpecies, TMemoryStream& AStream) {
  // The result is used without a null test, so ASpecies must be one AddSpeciesItem can make. The
  // mob joins the list before its record is read.
  TMob* mob = AddStoredMob(ASpecies);
  mob->ReadStream(AStream);
  return mob;
}

// Matches what WriteStream2 writes and must change with it: mobs of sizes 50 and 70 take the
// compact count plus 51 and 71, the extra byte being the species.
int TMobList::GetSize() const {
  int size = SizeOfInt(NonNilCount());
  for (int i = 0; i < GetCount(); ++i)
    if (const TUndoObject* mob = GetItem(i)) size += 1 + mob->GetSize();
  return size;
}

void TMobList::ReadStream(TMemoryStream& AStream) {
  Clear();
  const int32_t count = AStream.ReadInt32();
  CheckStoredCount(count, AStream);
  CheckBound(count);
  // The species byte is read while the argument is worked out, so the stream already stands at the
  // mob's record when ReadLegacyMob starts.
  for (int32_t k = 0; k < count; ++k) ReadLegacyMob(LegacySpecies(AStream.ReadByte()), AStream);
  RunReadSteps(false);
}

void TMobList::WriteStream(TMemoryStream& AStream) const {
  // The count covers non-null items only, and the loop skips nulls to match; otherwise a reader
  // would expect more mobs than follow.
  AStream.WriteInt32(NonNilCount());
  for (int i = 0; i < GetCount(); ++i)
    if (const TMob* mob = GetMob(i)) {
      AStream.WriteByte(static_cast<uint8_t>(mob->GetSpecies()));
      mob->WriteStream(AStream);
    }
}

void TMobList::ReadStream2(TMemoryStream& AStream) {
  Clear();
  const int count = ReadInt(AStream);
  CheckStoredCount(count, AStream);
  CheckBound(count);
  for (int k = 0; k < count; ++k) {
    const uint8_t species = AStream.ReadByte();
    // A species that cannot be made gives nullptr, and its object is skipped whole so that the
    // mobs after it are still read. Dairy throws instead.
    if (TMob* mob = AddStoredMob(static_cast<TSpecies>(species)))
      mob->ReadStream2(AStream);
    else
      SkipNextObject(AStream);
  }
  RunReadSteps(true);
}

void TMobList::WriteStream2(TMemoryStream& AStream) const {
  WriteInt(AStream, NonNilCount());
  for (int i = 0; i < GetCount(); ++i)
    if (const TMob* mob = GetMob(i)) {
      AStream.WriteByte(static_cast<uint8_t>(mob->GetSpecies()));
      mob->WriteStream2(AStream);
    }
}

char TMobList::ReadJSON(TMemoryStream& AStream) {
  Clear();
  CheckJSONBound(AStream);
  const int most = GetReadBound().Most;
  char result = '\0';
  std::string content;
  for (;;) {
    const char delimiter = ReadJSONItem(AStream, content);
    // For null the list stays empty, and the delimiter already taken from the stream goes back to
    // the caller; other endings return '\0'.
    if (content == "null") {
      result = delimiter;
      break;
    }
    if (delimiter == ']') break;
    if (delimiter != '{') continue;
    // JSON gives no count beforehand, so the bound is checked before each mob is made.
    CheckRoomForOneMore(most);
    // The species is not stored: every mob is of the enterprise's.
    TMob* mob = AddStoredMob(OwnerSpecies());
    char ended;
    if (mob) {
      ended = mob->ReadJSON(AStream);
    } else {
      // A throwaway object reads through the mob that could not be made, leaving the stream where
      // the next item begins.
      TUndoObject skipped(nullptr);
      ended = skipped.ReadJSON(AStream);
    }
    if (ended == '}') break;
  }
  const std::vector<TMob*> mobs = Mobs();
  for (TMob* mob : mobs)
    if (TMatingList* matings = mob->GetMatings()) matings->ResolveWeanMobs();
  for (TMob* mob : mobs) {
    mob->GetGrazeSourcePointer().Resolve();
    mob->GetOtherMobPointer().Resolve();
  }
  return result;
}

void TMobList::RunReadSteps(bool ATagged) {
  const int v = GetStreamVersion();
  const std::vector<TMob*> mobs = Mobs();
  // Both version tests are strict: 6117 and earlier get only the ration step, 6118 to 6121 get
  // both, and 6122 onwards only this one.
  if (v > 6117)
    for (TMob* mob : mobs)
      if (TMatingList* matings = mob->GetMatings()) matings->ResolveWeanMobs();
  if (v < 6122)
    for (TMob* mob : mobs)
      for (int h = 1; h <= TMob::kRationCount; ++h) mob->GetRation(h).ConvertToAmountRule();
  for (TMob* mob : mobs) {
    if (ATagged) mob->GetGrazeSourcePointer().Resolve();
    // Must come before ConvertBornMob, which finds the dam mob through this link.
    mob->GetOtherMobPointer().Resolve();
    if (mob->GetRawOpenState() == osBorn) ConvertBornMob(*mob);
  }
}

// Old files kept a mob of weaned offspring as "born" of its dam mob (OtherMob); it becomes the weaning mob of the dam
// mob's matings weaned this year and stands alone.
void TMobList::ConvertBornMob(TMob& AMob) {
  std::vector<TMating*> weaned;
  if (TMob* dam = AMob.GetOtherMobObject())
    if (TMatingList* matings = dam->GetMatings()) {
      // Judged first: setting a weaning mob raises changes that may rebuild the apparent matings.
      TMatingYearList& years = matings->GetApparent();
      for (int y = 0; y < years.Count(); ++y)
        if (TMating* mating = years.GetItem(y)->GetMating(); mating && mating->WeanedThisYear())
          weaned.push_back(mating);
    }
  const bool female = AMob.GetMobClass().GetSex().IsFemale();
  for (TMating* mating : weaned) {
    // Only the side matching the mob's sex is set, so the mating's other weaning mob is left
    // alone.
    if (female) {
      mating->GetWean().SetMobFemale(&AMob);
      mating->WeanEventFemaleUID = -1;
    } else {
      mating->GetWean().SetMobMale(&AMob);
      mating->WeanEventMaleUID = -1;
    }
    AMob.GetEvents().RemoveStaticWeaning();
  }
  // Done last, since the dam was reached through the other mob, and done even when no mating was
  // found, so the mob never stays in the born state.
  AMob.SetOpenState(osNone);
  AMob.SetOtherMob(nullptr);
}
