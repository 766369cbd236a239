/*
 * Exercises the atomic writer on real files: a save either puts the whole new content under the
 * target's name or leaves the old file as it was, with no temporary file left over. Content comes
 * as bytes or from a producer, which gets a seekable output and may go back over what it wrote.
 * The fixture gives each test a folder of its own; tests read the target back and list that
 * folder, where a stray temporary file would show. Two tests fork children, to make a write fail
 * half way and to kill saves at arbitrary moments.
 */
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
    // The process id and the test name keep test processes that run side by side apart. The folder
    // is still cleared first, because a crashed run whose process id is used again may have left
    // files in it.
    FFolder = fs::temp_directory_path() / ("atomic_writer_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
  }
  void TearDown() override { fs::remove_all(FFolder); }

  // Gives a view into AText, not a copy. A temporary string passed here lives until the end of the
  // full expression, so the result may go straight into a call but must not be kept.
  static std::span<const uint8_t> Bytes(const std::string& AText) {
    return {reinterpret_cast<const uint8_t*>(AText.data()), AText.size()};
  }
  static std::string Read(const fs::path& APath) {
    std::ifstream in(APath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const fs::path& APath, const std::string& AText) { std::ofstream(APath, std::ios::binary) << AText; }
  // Sorted, because directory iteration has no defined order. Names with a leading dot are listed
  // too, which is how a hidden temporary file is noticed.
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
  // With this mask a new file gets 0666 & ~022 = 0644. The mask belongs to the whole process, so
  // it is put back right after the write.
  const mode_t mask = ::umask(022);
  // The explicit length 3 keeps the zero byte and the b after it; the literal alone would end at
  // the a.
  TAtomicFileWriter::Write(file.string(), Bytes(std::string("a\0b", 3)));
  ::umask(mask);
  EXPECT_EQ(Read(file), std::string("a\0b", 3));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileWriterTest, ReplacesAnExistingFileKeepingItsRights) {
  const fs::path file = FFolder / "out.txt";
  Put(file, "a much longer old content");
  // 0600 differs from the 0644 expected of a new file, so the check below shows that the rights
  // were carried over.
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
  // The file inside shows that the folder was neither emptied nor swapped for another.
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
  // The link holds a relative path, which is resolved from the link's own folder and not from the
  // current directory.
  fs::create_symlink(fs::path("real") / "farm.tvx", FFolder / "link.tvx");
  TAtomicFileWriter::Write((FFolder / "link.tvx").string(), Bytes("new"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(FFolder / "link.tvx")));
  EXPECT_EQ(fs::read_symlink(FFolder / "link.tvx"), fs::path("real") / "farm.tvx");
  EXPECT_EQ(Read(FFolder / "real" / "farm.tvx"), "new");
  EXPECT_EQ(fs::status(FFolder / "real" / "farm.tvx").permissions(), fs::perms(0600));
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.tvx", "real"}));
  // Names() does not descend into subfolders, so a temporary file left beside the real target
  // would show only in this second listing.
  std::vector<std::string> real;
  for (const auto& entry : fs::directory_iterator(FFolder / "real")) real.push_back(entry.path().filename().string());
  EXPECT_EQ(real, std::vector<std::string>{"farm.tvx"});
}

TEST_F(AtomicFileWriterTest, ALinkToAFolderOrToNothingIsRefusedWithNothingWritten) {
  fs::create_directory(FFolder / "sub");
  fs::create_directory_symlink("sub", FFolder / "to_folder");
  fs::create_symlink("missing.tvx", FFolder / "dangling");
  // In both cases the message names the path the caller gave, not the one the link leads to.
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
    // By default SIGXFSZ would end the child. Ignored, it lets the write fail with EFBIG, whose
    // text is "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    // Only 8 of the 100 bytes fit. The limit is set in the child alone, so the test process can go
    // on writing files.
    const rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      TAtomicFileWriter::Write(file.string(), Bytes(std::string(100, 'n')));
    } catch (const TOutputError& e) {
      ::_exit(std::string(e.what()) == "Cannot write \"" + file.string() + "\": File too large." ? 0 : 2);
    }
    ::_exit(1);
  }
  // Exit code 0 stands for the expected message, 2 for another message and 1 for no error. The
  // child reports this way because a gtest failure recorded there would stay in its own process.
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
    // The header takes 7 bytes and the first body 11, which makes 18.
    AOutput.Write(Bytes("size=?;"));
    AOutput.Write(Bytes("a long body"));
    EXPECT_EQ(AOutput.Size(), 18u);
    // Position 7 is the start of the body. "body" ends at 11, and the cut there drops the rest of
    // the longer text.
    AOutput.SetPosition(7);
    AOutput.Write(Bytes("body"));
    AOutput.Truncate(11);
    EXPECT_EQ(AOutput.Size(), 11u);
    EXPECT_EQ(AOutput.Position(), 11u);
    // Offset 5 holds the question mark; the 4 put over it is the length of the new body.
    AOutput.SetPosition(5);
    AOutput.Write(Bytes("4"));
    EXPECT_EQ(AOutput.Position(), 6u);
    AOutput.Truncate(11);  // a position before the new end stays
    EXPECT_EQ(AOutput.Position(), 6u);
    // Truncate only shortens: 12 is past the size of 11.
    EXPECT_THROW(AOutput.Truncate(12), std::logic_error);
    // The position is still 6, so without this move the full stop would overwrite the semicolon.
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
    // The producer throws after it has written something, so there is half made output to discard.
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
  // Nothing is written yet, so position 1 lies past the end.
  EXPECT_THROW(TAtomicFileWriter::Write(file.string(), [](TSeekableOutput& AOutput) { AOutput.SetPosition(1); }),
               std::logic_error);
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileWriterTest, ADeviceIsWrittenInPlace) {
  EXPECT_NO_THROW(TAtomicFileWriter::Write("/dev/null", Bytes("gone")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(AtomicFileWriterTest, AReadOnlyFileOrAFolderIsRefusedBeforeAnythingIsWritten) {
  const fs::path file = FFolder / "locked.tvx";
  Put(file, "old");
  fs::permissions(file, fs::perms(0444));
  fs::create_directory(FFolder / "sub");
  // A trailing slash names a folder whether or not one exists, so "new/" gets the same answer as
  // the existing "sub/".
  const struct {
    std::string target, message;
  } kCases[] = {
      {file.string(), "Cannot write \"" + file.string() + "\": Permission denied."},
      {(FFolder / "sub").string() + "/", "Cannot write \"" + (FFolder / "sub").string() + "/\": Is a directory."},
      {(FFolder / "new").string() + "/", "Cannot write \"" + (FFolder / "new").string() + "/\": Is a directory."},
      {".", "Cannot write \".\": Is a directory."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.target);
    // Stays false only if the refusal comes before the producer is called, which spares a caller
    // the work of making content that cannot be saved.
    bool produced = false;
    try {
      TAtomicFileWriter::Write(c.target, [&](TSeekableOutput& AOutput) {
        produced = true;
        AOutput.Write(Bytes("new"));
      });
      ADD_FAILURE() << "no error";
    } catch (const TOutputError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_FALSE(produced);
  }
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
  EXPECT_EQ(Names(), (std::vector<std::string>{"locked.tvx", "sub"}));
}

// What a killed save left of this target goes with the next save; another target's, and a temporary file that a
// running save still holds, stay.
TEST_F(AtomicFileWriterTest, TheNextSaveRemovesWhatAKilledSaveOfTheSameTargetLeft) {
  const fs::path file = FFolder / "farm.tvx";
  Put(FFolder / ".farm.tvx.0badf00d.tmp", "killed");
  Put(FFolder / ".other.tvx.0badf00d.tmp", "another target's");
  Put(FFolder / ".farm.tvx.notmine.tmp", "not the writer's name");
  TAtomicFileWriter::Write(file.string(), [&](TSeekableOutput& AOutput) {
    // A second save of the same target while this one runs leaves this one's temporary file alone.
    TAtomicFileWriter::Write(file.string(), Bytes("inner"));
    AOutput.Write(Bytes("outer"));
  });
  // The inner save replaced the target first and the outer one replaced it again, so the save that
  // finishes last wins.
  EXPECT_EQ(Read(file), "outer");
  EXPECT_EQ(Names(), (std::vector<std::string>{".farm.tvx.notmine.tmp", ".other.tvx.0badf00d.tmp", "farm.tvx"}));
}

// A save killed at any moment leaves the old file or the new one whole under the target's name, never a mixture or
// an empty file; the next save leaves no temporary file behind.
TEST_F(AtomicFileWriterTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  const fs::path file = FFolder / "farm.tvx";
  // 256 KiB of a single letter for each generation: a mixture of two neighbouring generations
  // would hold two letters, and a cut one would be too short. The letters repeat after 26
  // generations.
  const auto content = [](int AGeneration) { return std::string(256 << 10, static_cast<char>('a' + AGeneration % 26)); };
  Put(file, content(0));
  // A fixed seed gives the same sequence of waits in each run, though where a kill lands still
  // depends on the machine.
  unsigned seed = 212;
  int replaced = 0;
  for (int round = 1; round <= 50; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      const std::string bytes = content(round);
      try {
        // The child saves the same content over and over, so a kill may land inside a save,
        // between two saves or in a later one.
        for (;;)
          TAtomicFileWriter::Write(file.string(), [&](TSeekableOutput& AOutput) {
            // Four pieces of 64 KiB, which gives a kill more places to land within one save.
            for (size_t at = 0; at < bytes.size(); at += 64 * 1024)
              AOutput.Write(Bytes(bytes.substr(at, 64 * 1024)));
          });
      } catch (...) {
      }
      ::_exit(1);
    }
    // The upper bits of the seed choose a wait of 200 to 8199 microseconds.
    seed = seed * 1103515245u + 12345u;
    ::usleep(200 + (seed >> 16) % 8000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = Read(file);
    // This must be an ASSERT, because now[0] below needs a file that is not empty.
    ASSERT_EQ(now.size(), content(0).size()) << "round " << round;
    EXPECT_EQ(now.find_first_not_of(now[0]), std::string::npos) << "round " << round;
    // Counts the rounds that find something other than generation 0. If no save ever got through
    // before its kill, the test would have shown nothing about replacing.
    replaced += now != content(0) ? 1 : 0;
  }
  // The moments were not all before the first save ended.
  EXPECT_GT(replaced, 0);
  // An undisturbed save clears what the kills left, so only the target remains.
  TAtomicFileWriter::Write(file.string(), Bytes("last"));
  EXPECT_EQ(Names(), std::vector<std::string>{"farm.tvx"});
}
