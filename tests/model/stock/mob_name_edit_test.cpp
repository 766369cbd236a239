// The mob-name dialogs' rules: the value stored for a typed name and the warning about farms that are not open.
#include "model/stock/mob_name_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Blanks at the ends go and a small first letter is raised; 2th ewes starts with a digit and
// stays. A quote mark on its own leaves an empty name, while quotes around a name are kept, and É
// comes through unchanged.
TEST(MobNameEdit, ATypedNameIsTidiedBeforeItIsStored) {
  const struct {
    const char* typed;
    const char* stored;
  } kCases[] = {
      {"ewes", "Ewes"},  {"  ewe lambs\t", "Ewe lambs"}, {"\"", ""},       {" \" ", ""},
      {"\"Ewes\"", "\"Ewes\""}, {"2th ewes", "2th ewes"}, {"", ""},       {"Élan", "Élan"},
  };
  for (const auto& c : kCases) EXPECT_EQ(mob_names::TidyName(c.typed), c.stored) << "typed \"" << c.typed << "\"";
}

// The second argument is the same farms already joined by commas. No farms give no warning, and a
// single farm is named in both sentences.
TEST(MobNameEdit, TheWarningNamesTheUnloadedFarms) {
  EXPECT_EQ(mob_names::UnloadedFarmsWarning({}, ""), "");
  EXPECT_EQ(mob_names::UnloadedFarmsWarning({"Hill"}, "Hill"),
            "Renaming this mob may break existing transfers between it and Hill. To avoid this, click Cancel and load "
            "Hill before renaming this mob.");
  EXPECT_EQ(mob_names::UnloadedFarmsWarning({"Hill", "River"}, "Hill, River"),
            "Renaming this mob may break existing transfers between it and the following unloaded farms: Hill, River. "
            "To avoid this, click Cancel and load the other farms before renaming this mob.");
}

}  // namespace
