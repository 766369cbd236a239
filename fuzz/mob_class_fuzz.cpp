// A mob class read from outside bytes in each stored form, then asked what the stock model and the editors ask of
// it. The first byte picks the form (0 legacy, 1 tagged, 2 JSON); the second, for the legacy form, whether the record
// is older than the category and breeding flag. Only the read error may escape a read; whatever breed, sex or
// category bytes were read must still answer every question and write every form. Anything else (a crash, a
// sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(mob_class)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  TMobClass mobClass(nullptr);
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  try {
    switch (data[0] % 3) {
      case 0: {
        const TStreamVersionGuard version(data[1] % 2 ? 6131 : ProgramVersion);
        mobClass.ReadStream(stream);
        break;
      }
      case 1:
        mobClass.ReadStream2(stream);
        break;
      default:
        mobClass.ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
  }
  (void)mobClass.MatureWtUnadjusted();
  (void)mobClass.MatureWtFemaleUnadjusted();
  (void)mobClass.FleeceScaler();
  (void)mobClass.LambPctScaler();
  (void)mobClass.BreedAsString();
  (void)mobClass.IsDairy();
  (void)mobClass.IsLike(mobClass);
  (void)mobClass.GetSex().GetName();
  (void)mobClass.GetSex().GetIsLike(mobClass.GetSex().GetSex());
  (void)mobClass.GetDamBreed().MatureWtNeuter();
  mobClass.SetDefaultCategory();
  TMemoryStream out;
  mobClass.WriteStream(out);
  mobClass.WriteStream2(out);
  mobClass.WriteJSON(out, "", "", "", "");
  return 0;
}
