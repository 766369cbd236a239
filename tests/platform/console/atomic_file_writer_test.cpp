#include "platform/console/atomic_file_writer.h"

#include <algorithm>
#include <stdexcept>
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

#include "platform/console/memory_output.h"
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

TEST_F(AtomicFileWriterTest, ASymbolicLinkStaysAndTheFileItLeadsToIsReplacedBesideItself) {
  fs::create_directory(FFolder / "real");
  Put(FFolder / "real" / "farm.tvx", "old");
  fs::permissions(FFolder / "real" / "farm.tvx", fs::perms(0600));
  fs::create_symlink(fs::path("real") / "farm.tvx", FFolder / "link.tvx");
  TAtomicFileWriter::Write((FFolder / "link.tvx").string(), Bytes("new"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(FFolder / "link.tvx")));
  EXPECT_EQ(fs::read_symlink(FFolder / "link.tvx"), fs::path("real") / "farm.tvx");
  EXPECT_EQ(Read(FFolder / "real" / "farm.tvx"), "new");
  EXPECT_EQ(fs::status(FFolder / "real" / "farm.tvx").permissions(), fs::perms(0600));
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.tvx", "real"}));
  std::vector<std::string> real;
  for (const auto& entry : fs::directory_iterator(FFolder / "real")) real.push_back(entry.path().filename().string());
  EXPECT_EQ(real, std::vector<std::string>{"farm.tvx"});
}

TEST_F(AtomicFileWriterTest, ALinkToAFolderOrToNothingIsRefusedWithNothingWritten) {
  fs::create_directory(FFolder / "sub");
  fs::create_directory_symlink("sub", FFolder / "to_folder");
  fs::create_symlink("missing.tvx", FFolder / "dangling");
  const struct {
    const char* link;
    const char* reason;
  } kCases[] = {{"to_folder", "Is a directory"}, {"dangling", "No such file or directory"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.link);
    const std::string path = (FFolder / c.link).string();
    try {
      TAtomicFileWriter::Write(path, Bytes("x"));
      FAIL();
    } catch (const TOutputError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot write \"" + path + "\": " + c.reason + ".");
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(FFolder / c.link)));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling", "sub", "to_folder"}));
  EXPECT_TRUE(fs::is_empty(FFolder / "sub"));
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

TEST_F(AtomicFileWriterTest, AProducerWritesStraightToTheFileAndMayMendWhatItWrote) {
  // A header written first and mended once the body is known, as the zip writer does, and a longer body replaced
  // by a shorter one; on a file, in memory, and on a device, which is made in memory first.
  const auto produce = [](TSeekableOutput& AOutput) {
    AOutput.Write(Bytes("size=?;"));
    AOutput.Write(Bytes("a long body"));
    EXPECT_EQ(AOutput.Size(), 18u);
    AOutput.SetPosition(7);
    AOutput.Write(Bytes("body"));
    AOutput.Truncate(11);
    EXPECT_EQ(AOutput.Size(), 11u);
    EXPECT_EQ(AOutput.Position(), 11u);
    AOutput.SetPosition(5);
    AOutput.Write(Bytes("4"));
    EXPECT_EQ(AOutput.Position(), 6u);
    AOutput.Truncate(11);  // a position before the new end stays
    EXPECT_EQ(AOutput.Position(), 6u);
    EXPECT_THROW(AOutput.Truncate(12), std::logic_error);
    AOutput.SetPosition(AOutput.Size());
    AOutput.Write(Bytes("."));
  };
  const fs::path file = FFolder / "out.txt";
  Put(file, "an older and longer text");
  TAtomicFileWriter::Write(file.string(), produce);
  EXPECT_EQ(Read(file), "size=4;body.");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
  TMemoryOutput memory;
  produce(memory);
  EXPECT_EQ(std::string(memory.Bytes().begin(), memory.Bytes().end()), "size=4;body.");
  EXPECT_NO_THROW(TAtomicFileWriter::Write("/dev/null", produce));
}

TEST_F(AtomicFileWriterTest, AProducerThatFailsLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path file = FFolder / "out.txt";
  Put(file, "old");
  // Its own error passes unchanged; an error of the output is the writer's.
  try {
    TAtomicFileWriter::Write(file.string(), [](TSeekableOutput& AOutput) {
      AOutput.Write(Bytes("half"));
      throw std::runtime_error("The archive could not be made.");
    });
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "The archive could not be made.");
  }
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
  EXPECT_THROW(TAtomicFileWriter::Write(file.string(), [](TSeekableOutput& AOutput) { AOutput.SetPosition(1); }),
               std::logic_error);
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileWriterTest, ADeviceIsWrittenInPlace) {
  EXPECT_NO_THROW(TAtomicFileWriter::Write("/dev/null", Bytes("gone")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
