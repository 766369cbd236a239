/*
 * Checks the start-up test for another running copy: when the user is asked, whether the program
 * goes on, and whether the session becomes read-only. Each row feeds PassSingleInstanceTest a fake
 * instance and a prompt with a prepared answer, then checks the return value, the prompts shown
 * and the static flag on TFarm.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/farm.h"
#include "support/fake_message_prompt.h"
#include "support/fake_single_instance.h"

namespace {

// Every case leaves the session as it found it.
struct TReadOnlySessionReset {
  // The flag is static and would carry over into the next row; a destructor clears it even when an
  // ASSERT leaves the test early.
  ~TReadOnlySessionReset() { TFarm::SetReadOnlySession(false); }
};

}  // namespace

TEST(StartUp, AsksOnlyAStartThatMayEditWhileAnotherCopyRuns) {
  // Rows that expect no prompt have Cancel prepared, so going on there shows that the answer
  // played no part.
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool otherRunning;
    TPromptButton answer;
    bool asked;
    bool goesOn;
    bool readOnly;
  } kCases[] = {
      {"no argument, OK", {}, true, TPromptButton::OK, true, true, true},
      {"no argument, Cancel", {}, true, TPromptButton::Cancel, true, false, false},
      {"an empty argument", {""}, true, TPromptButton::OK, true, true, true},
      {"a farm file", {"hill.tvx"}, true, TPromptButton::OK, true, true, true},
      {"a farm file, Cancel", {"hill.tvx"}, true, TPromptButton::Cancel, true, false, false},
      {"a slash switch", {"/V"}, true, TPromptButton::Cancel, false, true, false},
      {"a dash switch", {"-x"}, true, TPromptButton::Cancel, false, true, false},
      {"two arguments", {"a", "b"}, true, TPromptButton::Cancel, false, true, false},
      {"no other copy", {}, false, TPromptButton::Cancel, false, true, false},
      {"no other copy, a farm file", {"hill.tvx"}, false, TPromptButton::Cancel, false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TReadOnlySessionReset reset;
    TFakeSingleInstance instance;
    instance.OtherRunning = c.otherRunning;
    TFakeMessagePrompt prompt;
    prompt.Answer(c.answer);
    EXPECT_EQ(PassSingleInstanceTest(instance, c.args, prompt), c.goesOn);
    // Must stop the test on a mismatch, as the checks below read the first prompt shown.
    ASSERT_EQ(prompt.Shown().size(), c.asked ? 1U : 0U);
    if (c.asked) {
      EXPECT_EQ(prompt.Shown()[0].Text,
                "Tovrel Quenlar is already running on this machine.\rYou can start another session, but will not be "
                "able to edit or save files. \rContinue?");
      EXPECT_EQ(prompt.Shown()[0].Kind, TPromptKind::Warning);
      EXPECT_EQ(prompt.Shown()[0].Buttons, (std::vector<TPromptButton>{TPromptButton::OK, TPromptButton::Cancel}));
    }
    // After Cancel the flag must still be false: only an OK makes the session read-only.
    EXPECT_EQ(TFarm::GetReadOnlySession(), c.readOnly);
  }
}
