/*
 * Checks the shell functions against files on disk. Registering a URL scheme writes a desktop
 * entry and then names that entry as the scheme's default handler in mimeapps.list; deleting a
 * folder tree has to refuse the root and the home folder and must not follow symbolic links. The
 * tests of both begin with a TFakeFolders, which supplies the folders the functions use, so it has
 * to exist before they are called. Written files are compared whole, and one Exec line is also
 * decoded as a launcher would, to show that the program path comes back unchanged.
 */
#include "platform/shell/shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_folders.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// Binary mode keeps line ends as they were written. A file that cannot be opened reads as empty
// text.
std::string Read(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& APath, const std::string& AText) {
  fs::create_directories(APath.parent_path());
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // caller goes on.
  std::ofstream(APath, std::ios::binary) << AText;
}

std::string ValueOf(const std::string& AEntry, const std::string& AKey) {
  std::istringstream in(AEntry);
  // The key has to start the line and be followed directly by "=", so "Name" does not match
  // "NoDisplay=true". The first match wins and a missing key gives an empty string.
  for (std::string line; std::getline(in, line);)
    if (line.rfind(AKey + "=", 0) == 0) return line.substr(AKey.size() + 1);
  return {};
}

// The arguments of an Exec value as a launcher reads them: first the value's escapes (\\ \n \t \r \s), then the
// quoting (inside double quotes a backslash takes the next character), then %% as a literal %.
std::vector<std::string> ExecArguments(const std::string& AValue) {
  // The passes undo the writer's steps in reverse, so their order matters: four backslashes in the
  // file become two here and one after the quoting pass.
  std::string unescaped;
  for (size_t i = 0; i < AValue.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (AValue[i] == '\\' && i + 1 < AValue.size()) {
      const char c = AValue[++i];
      unescaped += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == 's' ? ' ' : c;
    } else {
      unescaped += AValue[i];
    }
  }
  std::vector<std::string> args;
  std::string arg;
  // An opening quote sets any as well, so "" counts as an empty argument, while a run of blanks
  // adds none.
  bool inQuotes = false, any = false;
  for (size_t i = 0; i < unescaped.size(); ++i) {
    const char c = unescaped[i];
    if (inQuotes) {
      if (c == '"') inQuotes = false;
      else if (c == '\\' && i + 1 < unescaped.size()) arg += unescaped[++i];
      else arg += c;
    } else if (c == '"') {
      inQuotes = any = true;
    } else if (c == ' ') {
      if (any) args.push_back(arg);
      arg.clear();
      any = false;
    } else {
      arg += c;
      any = true;
    }
  }
  if (any) args.push_back(arg);
  for (auto& a : args) {
    std::string out;
    for (size_t i = 0; i < a.size(); ++i) {
      out += a[i];
      // Only a doubled % loses one of the pair: "%%y" becomes "%y", while the field code "%u"
      // stays.
      if (a[i] == '%' && i + 1 < a.size() && a[i + 1] == '%') ++i;
    }
    a = out;
  }
  return args;
}

}  // namespace

TEST(RegisterURLProtocol, WritesTheDesktopEntryAndTheDefaultHandler) {
  TFakeFolders folders;
  RegisterURLProtocol("tvxx", "Tovrel Analysis", "/opt/tovrel/tovrel-quenlar");
  EXPECT_EQ(Read(folders.LocalAppData() + "/applications/tovrel-quenlar-tvxx.desktop"),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=URL:tvxx (Tovrel Analysis)\n"
            "Exec=\"/opt/tovrel/tovrel-quenlar\" %u\n"
            "MimeType=x-scheme-handler/tvxx;\n"
            "NoDisplay=true\n"
            "Terminal=false\n");
  EXPECT_EQ(Read(folders.RoamingAppData() + "/mimeapps.list"),
            "[Default Applications]\nx-scheme-handler/tvxx=tovrel-quenlar-tvxx.desktop\n");
}

TEST(RegisterURLProtocol, ProgramPathSurvivesQuotingAndTheLinkIsTheOneArgument) {
  TFakeFolders folders;
  const std::string path = "/opt/Tovrel Quenlar/bin/t\"q$1`\\x%y";
  RegisterURLProtocol("tvxx", "Tovrel\nAnalysis", path);
  const std::string entry = Read(folders.LocalAppData() + "/applications/tovrel-quenlar-tvxx.desktop");
  const std::string exec = ValueOf(entry, "Exec");
  // Quoting turns the path's " into \" and the value's own escape then doubles that backslash,
  // giving \\". By the same two steps the path's single backslash ends up as four. The % is
  // doubled so that it is not read as a field code.
  EXPECT_EQ(exec, R"("/opt/Tovrel Quenlar/bin/t\\"q\\$1\\`\\\\x%%y" %u)");
  EXPECT_THAT(ExecArguments(exec), ElementsAre(path, "%u"));
  // A line break in the description stays inside the Name line.
  EXPECT_EQ(ValueOf(entry, "Name"), "URL:tvxx (Tovrel\\nAnalysis)");
}

TEST(RegisterURLProtocol, ReplacesTheSchemesOldHandlerAndKeepsTheRest) {
  TFakeFolders folders;
  // The old handler's line has blanks around its "=", so it has to be recognised by its key and
  // not by an exact prefix. The new line goes at the end of its own section, before [Removed
  // Associations], not at the end of the file.
  Write(folders.RoamingAppData() + "/mimeapps.list",
        "[Added Associations]\ntext/plain=editor.desktop\n\n[Default Applications]\n"
        "x-scheme-handler/tvxx = old.desktop\ntext/html=browser.desktop\n[Removed Associations]\n");
  RegisterURLProtocol("tvxx", "Tovrel Analysis", "/opt/tq");
  EXPECT_EQ(Read(folders.RoamingAppData() + "/mimeapps.list"),
            "[Added Associations]\ntext/plain=editor.desktop\n\n[Default Applications]\n"
            "text/html=browser.desktop\nx-scheme-handler/tvxx=tovrel-quenlar-tvxx.desktop\n[Removed Associations]\n");
}

TEST(RegisterURLProtocol, FailedWriteRaises) {
  TFakeFolders folders;
  // The data folder is a file, so no applications folder can be made in it.
  Write(folders.LocalAppData(), "not a folder");
  try {
    RegisterURLProtocol("tvxx", "Tovrel Analysis", "/opt/tq");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Unable to write to " + folders.LocalAppData() + "/applications/tovrel-quenlar-tvxx.desktop");
  }
  // The entry is written before the list, so when the entry fails the list is not touched and no
  // default points to a missing entry.
  EXPECT_FALSE(fs::exists(folders.RoamingAppData() + "/mimeapps.list"));
}

TEST(RegisterURLProtocol, RefusesKeysThatAreNotSchemeNames) {
  TFakeFolders folders;
  // The key becomes part of a file name and of lines in both files: "tv/../x" would change the
  // path and "tv\nx" would start a new line.
  for (const char* key : {"", "1tv", "tv/../x", "tv xx", "tv\nx"}) {
    SCOPED_TRACE(key);
    EXPECT_THROW(RegisterURLProtocol(key, "d", "/opt/tq"), std::invalid_argument);
  }
  // The key is checked before any folder is made, so a refused call leaves nothing behind.
  EXPECT_FALSE(fs::exists(folders.LocalAppData()));
}

TEST(DeleteFolderTree, RemovesTheTreeAndIgnoresAMissingFolder) {
  TFakeFolders folders;
  const fs::path tree = folders.Temp() + "/help";
  Write(tree / "a/b/page.html", "x");
  Write(tree / "top.txt", "y");
  DeleteFolderTree(tree.string());
  EXPECT_FALSE(fs::exists(tree));
  EXPECT_TRUE(fs::exists(folders.Temp()));
  // The tree is already gone here; deleting it again is not an error.
  EXPECT_NO_THROW(DeleteFolderTree(tree.string()));
}

TEST(DeleteFolderTree, RefusesEmptyRootAndHome) {
  TFakeFolders folders;
  Write(folders.Home() + "/keep.txt", "x");
  // Several entries spell the root or the home folder indirectly: "/tmp/.." comes down to "/", and
  // "/../home" after the home folder leads back to it. Comparing the plain text would miss them.
  for (const std::string& path : {std::string(), std::string("/"), std::string("/."), std::string("/tmp/.."),
                                  folders.Home(), folders.Home() + "/", folders.Home() + "/../home",
                                  folders.Root()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(MayDeleteFolderTree(path));
  }
  EXPECT_TRUE(MayDeleteFolderTree(folders.Temp()));
  EXPECT_TRUE(MayDeleteFolderTree(folders.Home() + "/sub"));
  // Refused paths return quietly and do not throw; the kept file shows that nothing was deleted.
  DeleteFolderTree(folders.Home());
  DeleteFolderTree(folders.Home() + "/");
  DeleteFolderTree(folders.Root());
  DeleteFolderTree("");
  EXPECT_TRUE(fs::exists(folders.Home() + "/keep.txt"));
}

TEST(DeleteFolderTree, DoesNotDeleteThroughSymbolicLinks) {
  TFakeFolders folders;
  const fs::path outside = folders.Temp() + "/outside";
  Write(outside / "precious.txt", "x");
  const fs::path tree = folders.Temp() + "/tree";
  fs::create_directories(tree);
  fs::create_directory_symlink(outside, tree / "link");
  const fs::path link = folders.Temp() + "/link-to-outside";
  fs::create_directory_symlink(outside, link);

  DeleteFolderTree(link.string());
  // A trailing slash makes the system resolve the link to its target, so this spelling has to be
  // caught as well as the plain one.
  DeleteFolderTree(link.string() + "/");
  EXPECT_TRUE(fs::exists(outside / "precious.txt"));
  EXPECT_TRUE(fs::is_symlink(link));

  // Inside a tree the link itself is removed like any other entry, while the folder it points to
  // keeps its contents.
  DeleteFolderTree(tree.string());
  EXPECT_FALSE(fs::exists(tree));
  EXPECT_TRUE(fs::exists(outside / "precious.txt"));
}

TEST(Shell, IsWindows64) { EXPECT_TRUE(IsWindows64()); }
