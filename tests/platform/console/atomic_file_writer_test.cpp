#include "platform/console/atomic_file_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/console/output_error.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() / ("atomic_writer_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
  }
  void TearDown() override { fs::remove_all(FFolder); }

  static std::span<const uint8_t> Bytes(const std::string& AText) {
    return {reinterpret_cast<const uint8_t*>(AText.data()), AText.size()};
  }
  static std::string Read(const fs::path& APath) {
    std::ifstream in(APath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const fs::path& APath, const std::string& AText) { std::ofstream(APath, std::ios::binary) << AText; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FFolder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path FFolder;
};

}  // namespace

TEST_F(AtomicFileWriterTest, CreatesANewFileWithTheUsualRights) {
  const fs::path file = FFolder / "out.txt";
  const mode_t mask = ::umask(022);
  TAtomicFileWriter::Write(file.string(), Bytes(std::string("a\0b", 3)));
  ::umask(mask);
  EXPECT_EQ(Read(file), std::string("a\0b", 3));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileWriterTest, ReplacesAnExistingFileKeepingItsRights) {
  const fs::path file = FFolder / "out.txt";
  Put(file, "a much longer old content");
  fs::permissions(file, fs::perms(0600));
  TAtomicFileWriter::Write(file.string(), Bytes("new"));
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileWriterTest, AFileInAMissingFolderIsNotCreated) {
  const std::string file = (FFolder / "missing" / "out.txt").string();
  try {
    TAtomicFileWriter::Write(file, Bytes("x"));
    FAIL() << "no error";
  } catch (const TOutputError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"" + file + "\": No such file or directory.");
  }
  EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileWriterTest, AFolderIsNotReplaced) {
  fs::create_directory(FFolder / "sub");
  Put(FFolder / "sub" / "keep", "k");
  const std::string target = (FFolder / "sub").string();
  EXPECT_THROW(TAtomicFileWriter::Write(target, Bytes("x")), TOutputError);
  EXPECT_EQ(Read(FFolder / "sub" / "keep"), "k");
  EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
}

TEST_F(AtomicFileWriterTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path file = FFolder / "out.txt";
  Put(file, "old");
  // A child process whose file size limit stops the write after a few bytes.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      TAtomicFileWriter::Write(file.string(), Bytes(std::string(100, 'n')));
    } catch (const TOutputError& e) {
      ::_exit(std::string(e.what()) == "Cannot write \"" + file.string() + "\": File too large." ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileWriterTest, ADeviceIsWrittenInPlace) {
  EXPECT_NO_THROW(TAtomicFileWriter::Write("/dev/null", Bytes("gone")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
