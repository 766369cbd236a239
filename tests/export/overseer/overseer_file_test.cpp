// The object text of Overseer project files: reading, joining, the tree, writing, the update's root fields and the
// failures of loading and saving.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/persist/read_error.h"
#include "common/persist/write_error.h"
#include "common/series/missing_integer.h"
#include "common/text/text_utils.h"
#include "export/overseer/overseer_blocks.h"
#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_stock_rec.h"
#include "export/overseer/overseer_supps.h"
#include "model/land/overseer_plan_fields.h"
#include "support/fake_folders.h"
#include "support/fake_message_prompt.h"
#include "support/overseer_plan.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

std::string DataFile(const std::string& AName) { return std::string(TOVREL_TEST_DATA) + "/export/overseer/" + AName; }

// The reading step of the format as it stands: each continuation appended, then the whole line searched again.
std::vector<std::string> JoinOneAtATime(std::vector<std::string> ALines) {
  // The slow but plain form that the one-pass joining is compared with. A line starts a property
  // or object if it has "=", begins with "object" or "end", or is the first one; the last case
  // also keeps ALines[i - 1] in range.
  size_t i = 0;
  while (i < ALines.size()) {
    const std::string trimmed = TrimBlanks(ALines[i]);
    const bool starts = trimmed.find('=') != std::string::npos || trimmed.starts_with("object") ||
                        trimmed.starts_with("end") || i == 0;
    if (starts) {
      ++i;
      continue;
    }
    // The joining mark is taken out of the whole line so far: "T = 'a' +" and "'b'" give "T = 'a'
    // +'b'", then "T = 'ab'".
    ALines[i - 1] = ReplaceAll(ALines[i - 1] + trimmed, "' +'", "");
    // The index stays where it is, because the next line has just moved into this place.
    ALines.erase(ALines.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return ALines;
}

// Files are written and read in the temporary folder of Folders, so loading and saving go through
// real bytes on disk.
class OverseerFileTest : public ::testing::Test {
protected:
  std::string Path(const std::string& AName) const { return Folders.Temp() + "/" + AName; }

  // AText written as a file (bytes as given) and loaded.
  void LoadText(const std::string& AText, const std::string& AName = "t.ovp") {
    WriteText(Path(AName), AText);
    File.LoadFromFile(Path(AName));
  }
  std::string Saved(const std::string& AName = "out.ovp") {
    File.SaveToFile(Path(AName));
    return ReadText(Path(AName));
  }

  // Declared before File, so the fake folders are in place when File is built and are still there
  // when it is destroyed.
  TFakeFolders Folders;
  TOverseerFile File;
};

}  // namespace

TEST_F(OverseerFileTest, ATemplateSavedAtOnceIsWrittenInTheFileCodePageWithTheStockAndSupplementObjects) {
  File.LoadFromFile(DataFile("tiny.ovp"));
  const std::string saved = Saved();
  // Nothing from a plan is involved here: the load and the save alone must give these bytes.
  EXPECT_EQ(saved, ReadText(DataFile("tiny-saved.ovp")));
  // The template block is gone: no new blocks were built.
  EXPECT_EQ(saved.find("TPastoralBlockv5"), std::string::npos);
  EXPECT_EQ(File.StockRec().FieldCount(), 103);

  // Reading back its own output and saving it must change nothing, so whatever the first save
  // added is not added twice.
  TOverseerFile again;
  again.LoadFromFile(Path("out.ovp"));
  again.SaveToFile(Path("again.ovp"));
  EXPECT_EQ(ReadText(Path("again.ovp")), saved);
}

TEST_F(OverseerFileTest, TheGrammarOfPropertiesObjectsAndContinuations) {
  // The "object" case shows that a caption is what follows the first seven characters, the length
  // of "object " with its blank: "objectName = 3" leaves "ame = 3". A line beginning with "end"
  // but holding "=" is an ordinary field.
  const struct {
    const char* name;
    const char* text;        // the object's inner lines, LF between
    const char* fieldName;   // of the root's first field, or the caption of its first child when child is set
    const char* value;
    bool quoted;
    bool child;
  } kCases[] = {
      {"a string over three pieces", "  T = 'a' +\n  'b' +\n  'c'", "T", "abc", true, false},
      {"a name beginning with object", "  objectName = 3", "ame = 3", "", false, true},
      {"a name beginning with end", "  endDate = 1", "endDate", "1", false, false},
      {"a line without = joins the one before", "  A = x\n  y", "A", "xy", false, false},
      {"a blank line vanishes", "  A = x\n\n  B = 2", "A", "x", false, false},
      {"an empty quoted text", "  Name = '", "Name", "", true, false},
      {"doubled apostrophes kept as read", "  P = 'it''s'", "P", "it''s", true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    LoadText(std::string("object TFarmV5\n") + c.text + "\nend\n");
    if (c.child) {
      ASSERT_EQ(File.ChildCount(), 1);
      // Such a line makes a child and no field, so the field checks below are skipped for it.
      EXPECT_EQ(File.GetChild(0).GetCaption(), c.fieldName);
      continue;
    }
    ASSERT_GE(File.FieldCount(), 1);
    const TOverseerField& field = File.GetField(0);
    EXPECT_EQ(field.GetName(), c.fieldName);
    EXPECT_EQ(field.Old().GetValue(), c.value);
    // After a load the new value equals the old one, so a field nobody changes is written as it
    // was read.
    EXPECT_EQ(field.New().GetValue(), c.value);
    EXPECT_EQ(field.GetQuoted(), c.quoted);
  }
  LoadText("object TFarmV5\n  T = 'a' +\n  'b' +\n  'c'\nend\n");
  // The pieces are written back as one line with a single pair of apostrophes.
  EXPECT_EQ(File.ToLines()[1], "  T = 'abc'");

  // The first line without "=" is a field of its own, empty.
  LoadText("lonely\n  A = 1\n");
  ASSERT_EQ(File.FieldCount(), 2);
  EXPECT_EQ(File.GetField(0).GetName(), "");
  EXPECT_EQ(File.GetField(0).Old().GetValue(), "");
  // The text of a line without "=" is kept as the caption, while name and value stay empty.
  EXPECT_EQ(File.GetField(0).GetCaption(), "lonely");

  // A surplus end at the root keeps the root current.
  LoadText("object TFarmV5\nend\nend\n  A = 1\n");
  // The field written after the surplus end is found at the root.
  EXPECT_EQ(File.GetFieldByName("A")->Old().AsInteger(), 1);
}

TEST_F(OverseerFileTest, FieldsAreFoundWithoutRegardToCaseAndReadAsNumbersWithAPoint) {
  LoadText("object TPastoralBlockv5x\n  olsenp = 25\nend\n");
  TOverseerField* field = File.GetFieldByName("olsenP");
  ASSERT_NE(field, nullptr);
  // Asking for an existing name in other case gives the same field and makes no second one.
  EXPECT_EQ(&File.FindOrCreateByName("OLSENP"), field);
  field->New().SetAsFloat(30);
  // The spelling of the file, "olsenp", is what gets written, not the spelling used in the lookup.
  EXPECT_EQ(File.ToLines()[1], "  olsenp = 30.0");
  EXPECT_EQ(File.FindOrCreateByName1("Made", "0.00").GetName(), "Made");

  // The whole text must be a number of the kind asked for, otherwise the answer is 0: "3.0" is no
  // integer, and "12,5" is neither cut to 12 nor read with a comma. "true" is accepted although
  // files are written with "True".
  const struct {
    const char* value;
    int32_t integer;
    double number;
    bool boolean;
  } kValues[] = {{"3.0", 0, 3.0, false}, {"", 0, 0, false},      {"12,5", 0, 0, false},
                 {"12.5", 0, 12.5, false}, {"true", 0, 0, true}, {"-7", -7, -7, false}};
  for (const auto& v : kValues) {
    SCOPED_TRACE(v.value);
    TOverseerSubField sub(nullptr);
    sub.SetValue(v.value);
    EXPECT_EQ(sub.AsInteger(), v.integer);
    EXPECT_DOUBLE_EQ(sub.AsFloat(), v.number);
    EXPECT_EQ(sub.AsBoolean(), v.boolean);
  }
  TOverseerSubField sub(nullptr);
  // A lone apostrophe is both the opening and the closing one, so taking off the marks must not
  // run past the text.
  sub.SetValue("'");
  EXPECT_EQ(sub.AsString(), "");
  sub.SetValue("'abc'");
  EXPECT_EQ(sub.AsString(), "abc");
  sub.SetAsFloat(12.25);
  // One decimal, with a half rounded away from zero. The usual printf formatting would give 12.2,
  // since 12.25 is exact in binary and ties go to the even digit.
  EXPECT_EQ(sub.GetValue(), "12.3");
  sub.SetValue("3");
  // The same 3 is looked up in three separate code lists.
  EXPECT_EQ(sub.TopographyString(), "Easy Hill");
  EXPECT_EQ(sub.SheepBreedString(), "Hoggets");
  EXPECT_EQ(sub.DeerBreedString(), "Breeding Replacements");
  sub.SetValue("17");
  // Unknown codes differ by list: topography answers "?", the beef breed an empty text.
  EXPECT_EQ(sub.TopographyString(), "?");
  EXPECT_EQ(sub.BeefBreedString(), "");
}

TEST_F(OverseerFileTest, EncodingsAndLineEndsReadTheSameTree) {
  // The é takes two bytes in UTF-8, one in Windows-1252 and one 16-bit unit in UTF-16, and the
  // title also runs over a continuation. Decoding must thus be finished before lines are split and
  // joined.
  const std::string lines[] = {"object TFarmV5", "  Title = 'Café ' +", "  'Farm'", "  object TFertV5", "  end",
                               "end"};
  const auto join = [&](const std::string& AEnd) {
    std::string text;
    for (const std::string& line : lines) text += line + AEnd;
    return text;
  };
  LoadText("\xEF\xBB\xBF" + join("\n"));
  const std::vector<std::string> want = File.ToLines();
  EXPECT_EQ(want[1], "  Title = 'Café Farm'");

  std::string utf16 = "\xFF\xFE";
  for (char16_t unit : std::u16string(u"object TFarmV5\r\n  Title = 'Caf\u00e9 ' +\r\n  'Farm'\r\n  object TFertV5\r\n"
                                      u"  end\r\nend\r\n")) {
    // Low byte first, to agree with the FF FE mark at the start: é becomes E9 00.
    utf16 += static_cast<char>(unit & 0xFF);
    utf16 += static_cast<char>(unit >> 8);
  }
  // The Windows-1252 form has no byte order mark, ends its lines with CR alone and has no line end
  // after the last "end".
  const struct {
    const char* name;
    std::string bytes;
  } kForms[] = {{"UTF-16 LE", utf16},
                {"Windows-1252, CR", "object TFarmV5\r  Title = 'Caf\xE9 ' +\r  'Farm'\r  object TFertV5\r  end\rend"},
                {"UTF-8, CR LF", "\xEF\xBB\xBF" + join("\r\n")}};
  for (const auto& f : kForms) {
    SCOPED_TRACE(f.name);
    LoadText(f.bytes);
    EXPECT_EQ(File.ToLines(), want);
  }
}

TEST_F(OverseerFileTest, JoiningInOnePassGivesWhatJoiningPieceByPieceGives) {
  // A fixed seed, so a failing round comes up again with the same lines.
  std::mt19937 random(185);
  // The apostrophe is listed twice so that the joining mark turns up often, and "=" makes some
  // lines start a new property.
  const char kAlphabet[] = {'\'', ' ', '+', 'a', '=', '\''};
  for (int round = 0; round < 3000; ++round) {
    // One to six lines of 0 to 11 characters, so blank lines are tried as well.
    std::vector<std::string> lines(1 + random() % 6);
    for (std::string& line : lines) {
      const size_t length = random() % 12;
      for (size_t i = 0; i < length; ++i) line += kAlphabet[random() % sizeof kAlphabet];
    }
    ASSERT_EQ(TOverseerFile::JoinContinuationLines(lines), JoinOneAtATime(lines)) << "round " << round;
  }
  // Marks a removal closes up are removed only after the next piece.
  const std::vector<std::string> nested = {"A = ' ' ' +'+'+'", "x", "y"};
  EXPECT_EQ(TOverseerFile::JoinContinuationLines(nested), JoinOneAtATime(nested));
  // Adding "x" removes one mark and leaves "A = ' ' +'+'x", in which a new mark has formed. Adding
  // "y" removes that one and gives "A = ' +'xy". The mark formed last stays, as no further piece
  // follows.
  EXPECT_EQ(TOverseerFile::JoinContinuationLines(nested)[0], "A = ' +'xy");
}

TEST_F(OverseerFileTest, TheUpdateSetsTheRootFieldsAndMakesTheMissingObjects) {
  TFakeMessagePrompt prompt;
  TOverseerPlan fixture;
  File.LoadFromFile(DataFile("tiny.ovp"));
  File.UpdateFromTovrel(fixture.Plan);
  // Gives "(none)" for a missing field, so that it can be told from a field that is there but
  // empty.
  const auto value = [&](const char* AName) {
    const TOverseerField* field = File.GetFieldByName(AName);
    return field ? field->New().GetValue() : std::string("(none)");
  };
  // Only the file names go into the note, not their folders.
  EXPECT_EQ(value("Notes"), "Based on Tovrel file Hill.tvx and Overseer template tiny.ovp");
  EXPECT_TRUE(File.GetFieldByName("Notes")->GetQuoted());
  EXPECT_EQ(value("PerHaStock"), "False");
  EXPECT_EQ(value("MilkIn"), "0.0");
  EXPECT_EQ(value("OADmilk"), "1");
  EXPECT_EQ(value("SRSheep"), "200.0");
  EXPECT_EQ(value("WoolIn"), "0.0");
  EXPECT_EQ(value("VelvetIn"), "0.0");
  EXPECT_EQ(value("Region"), "(none)");  // neither plan nor template has one
  EXPECT_EQ(File.RegionAsString(), "");
  // Asking for the region must not create the field, or it would then be written to the file.
  EXPECT_EQ(File.GetFieldByName("Region"), nullptr);
  // The template had neither object: both were appended at the end of the root's children.
  ASSERT_GE(File.ChildCount(), 3);
  // The order is fixed: the stock object comes before the supplement object.
  EXPECT_EQ(File.GetChild(File.ChildCount() - 2).GetCaption(), "TStockReconV5");
  EXPECT_EQ(File.GetChild(File.ChildCount() - 1).GetCaption(), "TFarmSuppV5");

  const std::string first = Saved("a.ovp");
  // Saving does not alter the tree, so a second save gives the same bytes.
  EXPECT_EQ(Saved("b.ovp"), first);

  fixture.Plan.GetOverseer().GetRegion().SetValue(14);
  fixture.Plan.GetOverseer().GetRegion().SetExists(true);
  File.UpdateFromTovrel(fixture.Plan);
  EXPECT_EQ(value("Region"), "14");
  EXPECT_EQ(File.RegionAsString(), "Canterbury");
  // Codes on either side of the list, 0 and 18, give an empty name and raise nothing.
  EXPECT_EQ(TOverseerFile::RegionName(0), "");
  EXPECT_EQ(TOverseerFile::RegionName(18), "");
  EXPECT_EQ(TOverseerFile::RegionName(17), "High Country (>300m)");
}

TEST_F(OverseerFileTest, NamesInNotesCannotEndTheTextOrBreakTheLine) {
  TOverseerPlan fixture;
  // An apostrophe would close the quoted text and a line break would split the property. They are
  // dropped and not replaced, so the name becomes "Bobsfarm.tvx".
  fixture.S.Farm->SetFileName("Bob's\rfarm\n.tvx");
  // The template's name goes into the same note, so it carries both kinds of character too.
  LoadText("object TFarmV5\nend\n", "it's\nnew.ovp");
  File.UpdateFromTovrel(fixture.Plan);
  EXPECT_EQ(File.GetFieldByName("Notes")->New().GetValue(),
            "Based on Tovrel file Bobsfarm.tvx and Overseer template itsnew.ovp");
}

TEST_F(OverseerFileTest, FailuresLeaveNothingHalfDone) {
  LoadText("object TFarmV5\n  A = 1\nend\n");
  EXPECT_THROW(File.LoadFromFile(Path("missing.ovp")), TReadError);
  // The field A of the load before must be gone: a failed load leaves an empty tree, not the old
  // one.
  EXPECT_EQ(File.FieldCount(), 0);
  EXPECT_EQ(File.ChildCount(), 0);

  LoadText("object TFarmV5\n  A = 1\nend\n");
  EXPECT_THROW(File.SaveToFile(Path("no/such/folder/x.ovp")), TWriteError);
  // A save does not make missing folders, not even the first of them.
  EXPECT_FALSE(fs::exists(Path("no")));

  // A save that cannot replace the file leaves it as it was.
  WriteText(Path("kept.ovp"), "old bytes");
  // Write permission is taken from the folder, not the file, since putting a new file in place of
  // the old one needs the folder to be writable.
  fs::permissions(Folders.Temp(), fs::perms::owner_read | fs::perms::owner_exec);
  const bool writable = ::access(Folders.Temp().c_str(), W_OK) == 0;  // root writes anyway
  if (!writable) EXPECT_THROW(File.SaveToFile(Path("kept.ovp")), TWriteError);
  // Given back before the next steps, which create entries in the same folder.
  fs::permissions(Folders.Temp(), fs::perms::owner_all);
  if (!writable) EXPECT_EQ(ReadText(Path("kept.ovp")), "old bytes");
  // A folder in the place of the file cannot be replaced either.
  fs::create_directory(Path("dir.ovp"));
  EXPECT_THROW(File.SaveToFile(Path("dir.ovp")), TWriteError);
  EXPECT_TRUE(fs::is_directory(Path("dir.ovp")));

  // An unreadable user supplement file makes the load raise.
  fs::create_directories(Folders.Documents() + "/o5custdb.dat");
  // A folder stands where the supplement file is expected, which fails for root as well, unlike
  // permission bits. The supplement object already read must not stay behind in the tree.
  EXPECT_THROW(LoadText("object TFarmV5\n  object TFarmSuppV5\n  end\nend\n"), TReadError);
  EXPECT_EQ(File.ChildCount(), 0);
}

TEST_F(OverseerFileTest, ObjectsNestedTooDeepAreRefused) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "object X\n";
  // No "end" lines are given: objects still open at the end of the text are accepted, so depth
  // alone is tested.
  LoadText(text);  // 1000 deep is read
  text += "object X\n";
  try {
    LoadText(text);
    FAIL() << "no error";
  } catch (const TReadError& e) {
    EXPECT_EQ(e.Message(), "The Overseer file nests objects more than 1000 deep.");
  }
  // The 1000 objects of the earlier load are gone as well once the deeper text has been refused.
  EXPECT_EQ(File.ChildCount(), 0);
}

TEST_F(OverseerFileTest, TheWrittenFileDoesNotDependOnTheLocale) {
  TOverseerPlan fixture;
  const auto writeAll = [&] {
    // Loads afresh on each call, so the second run does not start from the values the first update
    // left.
    File.LoadFromFile(DataFile("tiny.ovp"));
    std::string text = Saved("plain.ovp");
    File.UpdateFromTovrel(fixture.Plan);
    return text + Saved("updated.ovp");
  };
  const std::string before = writeAll();
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the bytes must not change either way
  const std::string after = writeAll();
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(after, before);
  // The text begins with the plain save, so its first bytes must equal the stored file. This ties
  // both runs to known output, not only to each other.
  EXPECT_EQ(before.substr(0, ReadText(DataFile("tiny-saved.ovp")).size()), ReadText(DataFile("tiny-saved.ovp")));
}
