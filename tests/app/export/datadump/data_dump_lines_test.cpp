// The data dump's lines without the grids: which lines count as empty, the headings, how a table joins the lines, and
// the file, replaced only when the whole text is written.
#include "app/export/datadump/data_dump_lines.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console/output_error.h"
#include "support/qt/widget_grab.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

TEST(DataDumpLines, EmptyLinesHeadingsAndTables) {
  // Commas and spaces alone make a line empty, while a zero is data and keeps its line.
  const struct {
    const char* line;
    bool empty;
  } kLines[] = {{"", true}, {",,, ,", true}, {"  ", true}, {",0,", false}, {"Start,,", false}};
  for (const auto& c : kLines) EXPECT_EQ(TDataDumpLines::IsEmptyLine(c.line), c.empty) << '"' << c.line << '"';
  EXPECT_EQ(TDataDumpLines::Heading("Pasture Growth Rates"), "*** PASTURE GROWTH RATES ***");

  TDataDumpLines dump;
  dump.AddTable("Net Growth", {"Month,Pot", ",,", "Jul 25,1,2", " , "});
  // A table left without lines still puts in its heading and the closing empty line.
  dump.AddTable("Only Commas", {",,", ","});
  // The last argument cuts that many leading columns: 1 turns "a,b,c" into "b,c" and "e,f" into
  // "f", while "d", having no comma, stays whole. An empty title gives no heading line.
  dump.AddTable("", {"a,b,c", "d", "e,f"}, 1);
  dump.AddTable("Two", {"a,b,c", "d"}, 2);
  EXPECT_EQ(dump.GetLines(), (std::vector<std::string>{"*** NET GROWTH ***", "Month,Pot", "Jul 25,1,2", "",
                                                       "*** ONLY COMMAS ***", "", "b,c", "d", "f", "",
                                                       "*** TWO ***", "c", "d", ""}));
}

TEST(DataDumpLines, TheFileIsReplacedOnlyWhenTheWholeTextIsWritten) {
  const fs::path folder = fs::path(TestScratchFolder()) / "datadump";
  fs::create_directories(folder);
  const fs::path file = folder / "Flat Farm Export.csv";
  TDataDumpLines dump;
  dump.AddTable("Nitrogen", {",Units,Total", "Rate,kgN/ha,"});
  dump.WriteCSVToFile(file.string());
  EXPECT_EQ(ReadText(file), "*** NITROGEN ***\r\n,Units,Total\r\nRate,kgN/ha,\r\n\r\n");

  // A write stopped half way (a child process whose file size limit ends it): the old file stays.
  WriteText(file, "old");
  dump.AddTable("Long", {std::string(4000, 'x')});
  // The size limit holds for the whole process, so it is set in a child to leave the test
  // program's own files alone.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With the signal ignored, a write past the limit fails with an error the writer can report,
    // instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Exit code 0 means the error named the file, 2 that it did not, and 1 that no error came.
    // _exit skips the exit handlers and buffers inherited from the test program.
    try {
      dump.WriteCSVToFile(file.string());
    } catch (const TOutputError& e) {
      ::_exit(std::string(e.what()).find(file.string()) != std::string::npos ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadText(file), "old");

  const std::string missing = (folder / "no such folder" / "x.csv").string();
  try {
    // The writer does not create a missing folder; the error carries the path and the system's
    // reason.
    dump.WriteCSVToFile(missing);
    ADD_FAILURE() << "no error";
  } catch (const TOutputError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"" + missing + "\": No such file or directory.");
  }
}

}  // namespace
