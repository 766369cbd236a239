/*
 * Checks TIniFile, which reads and writes single settings of an INI file on disk. Objects hold no
 * copy of the content that a later read would rely on: a write reaches the file at once, and a
 * read sees what any other writer left there. Reads answer trouble with the caller's default,
 * while writes throw TIniWriteError. The fixture gives each test its own folder, and the last
 * tests follow the file's access rights through rewrites.
 */
#include "platform/ini/ini_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/fake_folders.h"
#include "support/text_files.h"
#include "platform/ini/ini_write_error.h"

namespace {

namespace fs = std::filesystem;

// Only the nine permission bits are kept. The structure starts zeroed, so if stat fails the result
// is 0, which matches none of the expected modes.
unsigned Mode(const std::string& APath) {
  struct stat info {};
  stat(APath.c_str(), &info);
  return info.st_mode & 0777;
}

// FFolders must stay declared before FPath, because members are initialised in that order and the
// path is built from the folder.
class IniFileTest : public ::testing::Test {
protected:
  TFakeFolders FFolders;
  std::string FPath = FFolders.Root() + "/settings.ini";
};

}  // namespace

TEST_F(IniFileTest, MissingFileReadsDefaults) {
  const TIniFile ini(FPath);
  EXPECT_EQ(ini.ReadString("GENERAL", "datadir", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadInteger("GENERAL", "printscale", 100), 100);
  EXPECT_TRUE(ini.ReadBool("GENERAL", "autobackup", true));
  EXPECT_FALSE(ini.SectionExists("GENERAL"));
  EXPECT_FALSE(fs::exists(FPath));
}

TEST_F(IniFileTest, IntegersAndBooleansConvertOrGiveTheDefault) {
  // A boolean is read as an integer, where 0 is false and other numbers are true; text that is no
  // whole number gives the default, true. 2147483648 is one above the largest int32_t, so it gives
  // 42 instead of wrapping round.
  const struct {
    const char* text;
    int32_t integer;  // default 42
    bool boolean;     // default true
  } kCases[] = {
      {"12", 12, true},   {"-5", -5, true},   {"+7", 7, true},        {"0", 0, false},
      {"", 42, true},     {"12x", 42, true},  {"0x10", 42, true},     {"yes", 42, true},
      {"1.5", 42, true},  {"2147483647", 2147483647, true},         {"2147483648", 42, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    WriteText(FPath, std::string("[GENERAL]\nk=") + c.text + "\n");
    const TIniFile ini(FPath);
    EXPECT_EQ(ini.ReadInteger("GENERAL", "k", 42), c.integer);
    EXPECT_EQ(ini.ReadBool("GENERAL", "k", true), c.boolean);
  }
}

TEST_F(IniFileTest, EveryWriteGoesToTheFileAndEveryReadComesFromIt) {
  TIniFile writer(FPath);
  const TIniFile reader(FPath);
  writer.WriteInteger("GENERAL", "printscale", 80);
  EXPECT_EQ(reader.ReadInteger("GENERAL", "PrintScale", 100), 80);
  writer.WriteBool("GENERAL", "autobackup", false);
  writer.WriteString("Main", "left", "5");
  // A section is added when its first key is written, and false is stored as 0.
  EXPECT_EQ(ReadText(FPath), "[GENERAL]\nprintscale=80\nautobackup=0\n[Main]\nleft=5\n");

  WriteText(FPath, "[GENERAL]\nprintscale=70\n");  // another program changes the file
  EXPECT_EQ(reader.ReadInteger("GENERAL", "printscale", 100), 70);
}

TEST_F(IniFileTest, WritingKeepsTheOtherKeysAndLines) {
  WriteText(FPath, "; written by hand\r\n[GENERAL]\r\nkg=0.5\r\nproxyserver=host\r\n");
  TIniFile(FPath).WriteString("general", "KG", "0.6");
  // The replaced line takes the caller's spelling of the key, KG, but the section head keeps its
  // own, and the CR LF breaks survive.
  EXPECT_EQ(ReadText(FPath), "; written by hand\r\n[GENERAL]\r\nKG=0.6\r\nproxyserver=host\r\n");
}

TEST_F(IniFileTest, WriteIntoAMissingFolderFailsWithTheFileName) {
  const std::string path = FFolders.Root() + "/not yet/settings.ini";
  TIniFile ini(path);
  try {
    ini.WriteBool("GENERAL", "autobackup", false);
    // Reached only if the write did not throw.
    FAIL() << "no error";
  } catch (const TIniWriteError& e) {
    EXPECT_STREQ(e.what(), ("Unable to write to " + path).c_str());
    EXPECT_EQ(e.FileName(), path);
  }
  // The failed write must not create the missing folder either.
  EXPECT_FALSE(fs::exists(FFolders.Root() + "/not yet"));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotOverwritten) {
  fs::create_directory(FPath);  // a folder where the file should be: unreadable as a file, even for root
  TIniFile ini(FPath);
  EXPECT_EQ(ini.ReadString("GENERAL", "k", "d"), "d");
  // Reading hides the trouble behind the default, but writing must report it: taking an unreadable
  // file for an empty one would replace its content with just the new key.
  EXPECT_THROW(ini.WriteString("GENERAL", "k", "v"), TIniWriteError);
  EXPECT_TRUE(fs::is_directory(FPath));
}

TEST_F(IniFileTest, WritesLeaveNoTemporaryFiles) {
  TIniFile ini(FPath);
  ini.WriteString("A", "k", "v");
  ini.EraseSection("A");
  ini.ReplaceSection("RECENT", {{"count", "0"}});
  size_t files = 0;
  // Only regular files count, since the root may also hold folders. A temporary file left behind
  // by one of the three writes would raise the number above 1.
  for (const auto& entry : fs::directory_iterator(FFolders.Root())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(ReadText(FPath), "[RECENT]\ncount=0\n");
}

TEST_F(IniFileTest, OwnerOnlyFileIsCreatedAndKeptPrivate) {
  const std::string forms = FFolders.Root() + "/forms.ini";
  // The second argument asks for a file that only its owner can read and write.
  TIniFile(forms, true).WriteString("GENERAL", "token1", "half");
  EXPECT_EQ(Mode(forms), 0600u);

  chmod(forms.c_str(), 0644);  // widened by someone else: the next write narrows it again
  TIniFile(forms, true).WriteString("GENERAL", "token2", "half");
  EXPECT_EQ(Mode(forms), 0600u);
}

TEST_F(IniFileTest, SharedFileKeepsItsRights) {
  TIniFile ini(FPath);
  ini.WriteString("A", "k", "1");
  EXPECT_EQ(Mode(FPath), 0644u);
  // 0640 differs from the 0644 of a new file, so a rewrite that put a fresh file in place without
  // carrying over the rights would show here.
  chmod(FPath.c_str(), 0640);
  ini.WriteString("A", "k", "2");
  EXPECT_EQ(Mode(FPath), 0640u);
}
