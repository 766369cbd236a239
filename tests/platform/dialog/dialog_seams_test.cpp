/*
 * Tests the replaceable dialog entry points together with the fakes that stand in for them. A fake
 * takes over when it is constructed, answers from a script filled in beforehand and records what
 * it was asked. Without a fake the dialog runner calls the real dialog, while the file and colour
 * dialogs throw.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/dialog/color_dialog.h"
#include "platform/dialog/dialog_runner.h"
#include "platform/dialog/file_dialogs.h"
#include "support/fake_color_dialog.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_file_dialogs.h"

TEST(DialogRunner, ScriptedPerNameAndUnscriptedFails) {
  bool shown = false;
  const auto show = [&] {
    shown = true;
    return TModalResult::mrOK;
  };
  {
    TFakeDialogRunner runner;
    // Answers queue up per dialog name: TfrmSettings gives mrCancel and then mrOK, whatever other
    // dialogs are shown in between.
    runner.Answer("TfrmSettings", TModalResult::mrCancel);
    runner.Answer("TfrmSettings", TModalResult::mrOK);
    runner.Answer("TfrmAbout", TModalResult::mrClose);
    EXPECT_EQ(GetDialogRunner().ShowModal("TfrmAbout", show), TModalResult::mrClose);
    EXPECT_EQ(GetDialogRunner().ShowModal("TfrmSettings", show), TModalResult::mrCancel);
    EXPECT_EQ(GetDialogRunner().ShowModal("TfrmSettings", show), TModalResult::mrOK);
    // The macro catches the failure the fake reports, so this test passes only if the third,
    // unscripted call complains.
    EXPECT_NONFATAL_FAILURE(GetDialogRunner().ShowModal("TfrmSettings", show), "Unscripted dialog \"TfrmSettings\"");
    // The unscripted call is recorded too, hence three entries for TfrmSettings.
    EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmAbout", "TfrmSettings", "TfrmSettings", "TfrmSettings"}));
    EXPECT_FALSE(shown);
  }
  // Without a fake the dialog itself runs.
  EXPECT_EQ(GetDialogRunner().ShowModal("TfrmAbout", show), TModalResult::mrOK);
  EXPECT_TRUE(shown);
}

TEST(FileDialogs, DefaultExtensionOnlyWithoutOne) {
  // Only a dot in the last part of the path counts as an extension, so "/farms.old/north" still
  // gets one. An empty name or an empty extension leaves the name as it is.
  const struct {
    const char* name;
    const char* ext;
    const char* want;
  } kCases[] = {
      {"/farms/north", "tvx", "/farms/north.tvx"},
      {"/farms/north.tvxg", "tvx", "/farms/north.tvxg"},
      {"/farms.old/north", "tvx", "/farms.old/north.tvx"},
      {"north", "", "north"},
      {"", "tvx", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithDefaultExtension(c.name, c.ext), c.want);
  }
}

TEST(FileDialogs, FakeAnswersFromItsScript) {
  EXPECT_THROW(GetFileDialogs(), std::logic_error);
  TFakeFileDialogs dialogs;
  dialogs.AnswerOpen({"/a.tvx", "/b.tvx"});
  dialogs.AnswerOpen({"/a.tvx", "/b.tvx"});
  dialogs.AnswerSave("/farms/copy");
  TFileDialogOptions options{"Open", "Farm files|*.tvx;*.tvxg|All|*.*", "/farms", "", "tvx", true};
  EXPECT_EQ(GetFileDialogs().Open(options).size(), 2u);
  // Without multiple selection the fake gives only the first of the two scripted files.
  options.MultiSelect = false;
  EXPECT_EQ(GetFileDialogs().Open(options), std::vector<std::string>{"/a.tvx"});
  // The scripted name has no extension, so the fake adds the default one from the options.
  EXPECT_EQ(GetFileDialogs().Save(options), "/farms/copy.tvx");
  EXPECT_EQ(GetFileDialogs().Save(options), std::nullopt);
  // The cancelled save counts as well: two opens and two saves.
  ASSERT_EQ(dialogs.Asked().size(), 4u);
  EXPECT_EQ(dialogs.Asked().front().Filter, "Farm files|*.tvx;*.tvxg|All|*.*");
}

TEST(ColorDialog, TheSeamThrowsUntilOneIsInstalledAndTheFakeAnswersItsScript) {
  EXPECT_THROW(GetColorDialog(), std::logic_error);
  TFakeColorDialog fake;
  fake.Answer(0x00FF00);
  EXPECT_EQ(GetColorDialog().Execute(0x808080), 0x00FF00u);
  EXPECT_EQ(GetColorDialog().Execute(0x00FF00), std::nullopt) << "a used-up script cancels";
  EXPECT_EQ(fake.Starts(), (std::vector<uint32_t>{0x808080, 0x00FF00}));
}
