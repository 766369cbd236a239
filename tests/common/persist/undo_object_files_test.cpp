/*
 * Saves trees of undo objects to files, streams and pipes, and checks what is written and what
 * loads back. The usual path is to fill a tree with fixed values, save it in one form, load it
 * into a second tree and compare the tagged streams of both. Error cases compare message text, so
 * changed wording in the code under test breaks them. One test puts a recording zip container in
 * the process-wide slot for the life of a local object, so the scope of that object decides which
 * container a save uses.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stored_size.h"
#include "common/persist/undo_dictionary.h"
#include "common/persist/undo_integer_list.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/unique_id.h"
#include "common/persist/write_error.h"
#include "platform/zip/lib_zip_container.h"
#include "platform/zip/zip_archive.h"
#include "platform/zip/zip_container.h"
#include "support/fake_folders.h"
#include "support/fake_zip_container.h"
#include "support/test_lists.h"
#include "support/test_tree.h"
#include "support/zip_builder.h"

namespace {

namespace fs = std::filesystem;

// A small tree with a legacy form: value leaves, a list of named items, a reference into it and a value list.
class TFileTree : public TStreamedTestObject {
  UNDO_CLASS(TFileTree, TStreamedTestObject)
public:
  // Items has to be created before SetDataList, since Ref is tied to that list. The order of the
  // Add calls is also the order of the elements in the XML golden below, so moving a line here
  // changes the expected text.
  explicit TFileTree(TUndoObject* AParent) : TStreamedTestObject(AParent) {
    Integer = Add<TUndoInteger>("Integer");
    Text = Add<TUndoString>("Text");
    Double = Add<TUndoDouble>("Double");
    Date = Add<TUndoDate>("Date");
    Flag = Add<TUndoBoolean>("Flag");
    Items = Add<TNamedList>("Items");
    Ref = Add<TUndoObjectPointer>("Ref");
    Numbers = Add<TUndoIntegerList>("Numbers");
    Ref->SetDataList(Items);
  }

  // Sets values that are awkward to store: a negative number, a text with quotes, an ampersand and
  // a backslash, an item with an empty name, and numbers out of order. Ref points to index 1,
  // "Rams", so the items must be added before it is set.
  void Fill() {
    Integer->SetValue(-42);
    Text->SetValue("Paddock \"A\", north & \\ side");
    Double->SetValue(2.5);
    // The XML golden shows this day number as 2023-03-15.
    Date->SetValue(45000);
    Flag->SetValue(true);
    for (const char* n : {"Ewes", "Rams", ""}) Items->AddNamed(n);
    Ref->SetObject(Items->GetItem(1));
    for (int v : {3, 1, 2}) Numbers->Add(v);
  }


  // The byte form by which two trees are compared. It lacks the four bytes 54 45 04 03 that
  // precede it in a zip entry, so tests that build or check an entry put those in front
  // themselves.
  std::vector<uint8_t> Tagged() const {
    TMemoryStream s;
    WriteStream2(s);
    return s.Bytes();
  }

  // These are the pointers Add returned in the constructor; this class never deletes them.
  TUndoInteger* Integer;
  TUndoString* Text;
  TUndoDouble* Double;
  TUndoDate* Date;
  TUndoBoolean* Flag;
  TNamedList* Items;
  TUndoObjectPointer* Ref;
  TUndoIntegerList* Numbers;

protected:
  // Ref is resolved once reading is over. The round-trip test depends on it: after a load, Ref
  // must give the very item that sits at index 1 of the loaded tree's own list.
  void AfterRead() override { Ref->Resolve(); }
};

// Records which reader the recognition chose, and where the stream stood.
class TProbe : public TUndoObject {
public:
  TProbe() : TUndoObject(nullptr) {}
  void ReadStream(TMemoryStream& AStream) override { Seen("legacy", AStream); }
  void ReadStream2(TMemoryStream& AStream) override { Seen("tagged", AStream); }
  char ReadJSON(TMemoryStream& AStream) override {
    Seen("json", AStream);
    return '\0';
  }
  std::string Form;
  // Where the chosen reader found the stream: 4 for the tagged form, whose leading four bytes are
  // already consumed, and 0 for the JSON and legacy forms.
  size_t Position = 0;
  std::string Rest;

private:
  // The position is taken before the rest is read, because ReadString moves the stream. Consuming
  // everything lets a test see that recognition gave back the bytes it had looked at.
  void Seen(const char* AForm, TMemoryStream& AStream) {
    Form = AForm;
    Position = AStream.Position();
    Rest = AStream.ReadString(AStream.Remaining());
  }
};

// Returns an empty vector if the file cannot be opened, so a missing file shows up as a failed
// comparison and not as an exception.
std::vector<uint8_t> ReadBytes(const std::string& APath) {
  std::ifstream f(APath, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Truncates a file that already exists. The stream is closed on return, so the bytes are on hand
// for a load on the next line. A failure to open goes unreported here.
void WriteBytes(const std::string& APath, const std::vector<uint8_t>& ABytes) {
  std::ofstream f(APath, std::ios::binary);
  f.write(reinterpret_cast<const char*>(ABytes.data()), static_cast<std::streamsize>(ABytes.size()));
}

// A literal passed here ends at its first zero byte, as the view takes its length from the
// terminator.
std::vector<uint8_t> Bytes(std::string_view AText) { return std::vector<uint8_t>(AText.begin(), AText.end()); }

// Turns the outcome into text, so that one comparison covers both whether a read failed and why.
// Success gives "no error", which the pipe test expects. Exceptions of other types pass through
// and fail the test.
std::string ReadErrorOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const TReadError& e) {
    return e.what();
  }
  return "no error";
}

// Names of the files in AFolder.
std::vector<std::string> FilesIn(const std::string& AFolder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(AFolder)) names.push_back(e.path().filename().string());
  // Directory iteration has no set order; sorting makes the result comparable with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// Refuses any head, as a farm refuses bytes that cannot be a farm file; keeps how many bytes it was shown.
class TRefusingHead : public TUndoObject {
public:
  TRefusingHead() : TUndoObject(nullptr) {}
  // Mutable because CheckStreamHead is const. It is set before the throw, so it can still be read
  // after the load has failed.
  mutable size_t HeadBytes = 0;

protected:
  void CheckStreamHead(TMemoryStream& AHead) const override {
    HeadBytes = AHead.Size();
    throw TReadError("Not this object's form.");
  }
};

// Each test creates its own. A name may contain a subfolder, which Path does not create; the test
// of a failing save uses that to aim at a folder that does not exist.
struct TFilesFixture {
  TFakeFolders Folders;
  std::string Path(const std::string& AName) const { return Folders.Temp() + "/" + AName; }
};

TEST(UndoObjectFiles, EveryReadableFormLoadsIntoAnEqualTree) {
  TFilesFixture f;
  TFileTree source(nullptr);
  source.Fill();
  // The save methods take different arguments, so each is wrapped in a lambda with one common
  // signature.
  const struct {
    const char* name;
    std::function<void(TUndoObject&, const std::string&)> save;
  } kForms[] = {
      {"SaveToFile", [](TUndoObject& o, const std::string& p) { o.SaveToFile(p); }},
      {"SaveToZipFile", [](TUndoObject& o, const std::string& p) { o.SaveToZipFile(p); }},
      {"SaveToZipFile2", [](TUndoObject& o, const std::string& p) { o.SaveToZipFile2(p); }},
      {"SaveToJSONFile", [](TUndoObject& o, const std::string& p) { o.SaveToJSONFile(p, ""); }},
      {"SaveToZippedJSONFile", [](TUndoObject& o, const std::string& p) { o.SaveToZippedJSONFile(p, ""); }},
  };
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    // Each form gets the same extension, JSON included, so the name gives no hint and the load
    // must tell the forms apart by content.
    const std::string path = f.Path(std::string(form.name) + ".tvx");
    form.save(source, path);
    TFileTree loaded(nullptr);
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Tagged(), source.Tagged());
    // Compares addresses within the loaded tree: the reference must lead to its own list item, not
    // merely to one of equal name.
    EXPECT_EQ(loaded.Ref->GetObject(), loaded.Items->GetItem(1));
    EXPECT_EQ(loaded.Text->GetValue(), source.Text->GetValue());
  }
  EXPECT_EQ(FilesIn(f.Folders.Temp()).size(), 5u);  // no temporary files left behind
}

// The libzip container, keeping what a save handed it: the size it announced and the pieces of the entry, one piece
// when the entry came whole.
class TPieceRecordingZip : public TZipContainer {
public:
  // Installs itself for the whole process, and the destructor sets the slot to null instead of
  // restoring an earlier container. Nesting two of these would therefore leave the outer one
  // uninstalled.
  TPieceRecordingZip() { SetZipContainer(this); }
  ~TPieceRecordingZip() override { SetZipContainer(nullptr); }
  // A copy would clear the process-wide slot when destroyed, although the original is still in
  // use.
  TPieceRecordingZip(const TPieceRecordingZip&) = delete;
  TPieceRecordingZip& operator=(const TPieceRecordingZip&) = delete;

  // Forwards without recording. A save that took this way would leave FPieces at 0 and fail the
  // check for one piece.
  std::vector<uint8_t> Write(const std::string& AEntryName, std::span<const uint8_t> APayload) const override {
    return FReal.Write(AEntryName, APayload);
  }
  // Passes the real container a wrapped producer, which counts each piece and its bytes before
  // handing it to the real sink. The archive comes out as it would without the recording.
  void WriteTo(const std::string& AEntryName, uint64_t ASizeHint, const TPayloadProducer& AProduce,
               TSeekableOutput& AOutput) const override {
    FHint = ASizeHint;
    const auto recording = [&](const TPayloadSink& ASink) {
      // The counts restart with each run of the producer, so if the container ran it more than
      // once, only the last run would count.
      FPieces = 0;
      FBytes = 0;
      AProduce([&](std::span<const uint8_t> APiece) {
        ++FPieces;
        FBytes += APiece.size();
        ASink(APiece);
      });
    };
    FReal.WriteTo(AEntryName, ASizeHint, recording, AOutput);
  }
  // The entry arrives whole, so it counts as one piece, even when empty, and the announced size
  // equals the size written.
  void WriteTo(const std::string& AEntryName, std::span<const uint8_t> APayload,
               TSeekableOutput& AOutput) const override {
    FHint = FBytes = APayload.size();
    FPieces = 1;
    FReal.WriteTo(AEntryName, APayload, AOutput);
  }
  std::unique_ptr<TZipArchive> Open(std::vector<uint8_t> ABytes) const override { return FReal.Open(std::move(ABytes)); }

  // Mutable because the container's write methods are const.
  mutable uint64_t FHint = 0, FBytes = 0;
  mutable int FPieces = 0;

private:
  // Calls go straight to this member and not through the installed container, which is this very
  // object and would call itself again.
  TLibZipContainer FReal;
};

// The entry is written whole, each object once where it goes, so it goes to the container as it lies: not copied
// into another buffer piece by piece.
TEST(UndoObjectFiles, ALargeTreeGoesToTheZipContainerWholeOnceItIsWritten) {
  TFilesFixture f;
  TFileTree source(nullptr);
  source.Fill();
  std::string text;
  // Appends words until the text reaches 5 MiB (5242880 bytes), with numbers that jump about: 0,
  // 7919, 15838, and at i = 13, 102947 % 100003 = 2944. The LL matters, since i passes 300000 and
  // the product then no longer fits in a 32-bit int.
  for (int i = 0; text.size() < (size_t(5) << 20); ++i) text += "paddock " + std::to_string(i * 7919LL % 100003) + " ";
  source.Text->SetValue(text);
  const std::string path = f.Path("large.tvx");
  {
    TPieceRecordingZip zip;
    source.SaveToZipFile2(path);
    // The entry: the magic and the tagged stream, in one piece.
    std::vector<uint8_t> entry = {0x54, 0x45, 0x04, 0x03};
    const std::vector<uint8_t> tagged = source.Tagged();
    entry.insert(entry.end(), tagged.begin(), tagged.end());
    EXPECT_EQ(zip.FHint, entry.size());
    EXPECT_EQ(zip.FBytes, entry.size());
    EXPECT_EQ(zip.FPieces, 1);
    const auto archive = zip.Open(ReadBytes(path));
    EXPECT_EQ(archive->Entry(0).FMethod, kZipDeflated);
    EXPECT_EQ(archive->ExtractFirst(), entry);
  }
  // Loaded after the block, when the recording container is gone, so reading does not depend on
  // it.
  TFileTree loaded(nullptr);
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Tagged(), source.Tagged());
}

TEST(UndoObjectFiles, ZipFile2HoldsOneEntryDataWithTheTaggedMagic) {
  TFilesFixture f;
  TFileTree source(nullptr);
  source.Fill();
  source.SaveToZipFile2(f.Path("farm.tvx"));
  const std::vector<uint8_t> file = ReadBytes(f.Path("farm.tvx"));
  // Stops the test before begin() + 4 could run past the end of a short file.
  ASSERT_GE(file.size(), 4u);
  // The outer file starts with the zip signature "PK" 03 04; the tagged magic checked below stands
  // inside the entry, once it is unpacked.
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 4), (std::vector<uint8_t>{0x50, 0x4B, 0x03, 0x04}));
  const auto archive = GetZipContainer().Open(file);
  ASSERT_EQ(archive->Count(), 1u);
  EXPECT_EQ(archive->Entry(0).FName, "data");
  std::vector<uint8_t> want = {0x54, 0x45, 0x04, 0x03};
  const std::vector<uint8_t> tagged = source.Tagged();
  want.insert(want.end(), tagged.begin(), tagged.end());
  EXPECT_EQ(archive->ExtractFirst(), want);
}

TEST(UndoObjectFiles, ZippedFormsNameTheirEntries) {
  TFakeZipContainer zip;
  TFileTree source(nullptr);
  source.Fill();
  TMemoryStream legacy, zipped, json, zippedJSON;
  source.WriteStream(legacy);
  source.WriteStreamZipped(zipped);
  source.WriteJSON(json, "", "", "", "");
  source.WriteJSONZipped(zippedJSON, "", "", "", "");
  const auto* entries = zip.Entries(zipped.Bytes());
  // The lookup may give null, and the lines after it dereference the first entry, so this has to
  // be an ASSERT and not an EXPECT.
  ASSERT_TRUE(entries && entries->size() == 1);
  EXPECT_EQ((*entries)[0].FName, "data");
  EXPECT_EQ((*entries)[0].FData, legacy.Bytes());
  entries = zip.Entries(zippedJSON.Bytes());
  ASSERT_TRUE(entries && entries->size() == 1);
  EXPECT_EQ((*entries)[0].FName, "data.json");
  EXPECT_EQ((*entries)[0].FData, json.Bytes());

  TFileTree loaded(nullptr);
  // The stream has just been written, so it is set back to its start before it is read.
  zippedJSON.SetPosition(0);
  loaded.ReadJSONZipped(zippedJSON);
  EXPECT_EQ(loaded.Tagged(), source.Tagged());
}

TEST(UndoObjectFiles, ArchivesMadeElsewhereReadTheSame) {
  TFilesFixture f;
  TFileTree source(nullptr);
  source.Fill();
  std::vector<uint8_t> payload = {0x54, 0x45, 0x04, 0x03};
  const std::vector<uint8_t> tagged = source.Tagged();
  payload.insert(payload.end(), tagged.begin(), tagged.end());
  // Here stored holds the bytes as they lie in the archive, already compressed by the stated
  // method, while the builder also gets the plain payload. The first row changes only the entry
  // name, which must not matter for loading.
  const struct {
    const char* name;
    std::string entry;
    int method;
    std::vector<uint8_t> stored;
  } kCases[] = {
      {"another entry name", "farm/other.bin", kZipStored, payload},
      {"deflate", "data", kZipDeflated, DeflateForZip(payload)},
      {"bzip2", "data", kZipBzip2, Bzip2ForZip(payload)},
      {"LZMA", "data", kZipLZMA, LZMAForZip(payload)},
      {"xz", "data", kZipXZ, XZForZip(payload)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TZipBuilder builder;
    builder.Add(c.entry, c.method, c.stored, payload);
    // A second entry that is no tree at all: the load has to take the first entry and leave this
    // one alone.
    builder.AddStored("second", Bytes("ignored"));
    WriteBytes(f.Path("made.zip"), builder.Build());
    TFileTree loaded(nullptr);
    loaded.LoadFromFile(f.Path("made.zip"));
    EXPECT_EQ(loaded.Tagged(), tagged);
  }
}

TEST(UndoObjectFiles, BadFilesRaiseAReadErrorNamingTheFile) {
  TFilesFixture f;
  const std::string path = f.Path("bad.tvx");
  const std::string prefix = "Unable to read \"" + path + "\": ";
  TFileTree good(nullptr);
  good.Fill();
  std::vector<uint8_t> payload = {0x54, 0x45, 0x04, 0x03};
  const std::vector<uint8_t> tagged = good.Tagged();
  payload.insert(payload.end(), tagged.begin(), tagged.end());

  TZipBuilder wrongCRC;
  // Add returns the entry, so it can be altered before Build. Flipping one bit makes the checksum
  // certain to differ from the right one.
  wrongCRC.Add("data", kZipDeflated, DeflateForZip(payload), payload).FCRC ^= 1;
  TZipBuilder tooLarge;
  // Only the stated size is changed, to 4294967296; the data stays small. The refusal must
  // therefore come from the stated size. The cast is needed because shifting a 32-bit int by 32 is
  // undefined.
  tooLarge.Add("data", kZipDeflated, DeflateForZip(payload), payload).FSize = uint64_t(1) << 32;
  // Starts with the zip signature, so it is taken for an archive, and then fails because nothing
  // valid follows.
  std::vector<uint8_t> damaged = {0x50, 0x4B, 0x03, 0x04, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The four magic bytes and the first 8 bytes of the tagged stream, so the form is recognised and
  // the data breaks off.
  std::vector<uint8_t> truncatedTagged(payload.begin(), payload.begin() + 12);

  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string want;
  } kCases[] = {
      {"wrong checksum", wrongCRC.Build(),
       "The zip entry \"data\" is damaged: its checksum does not match its contents."},
      {"entry over the cap", tooLarge.Build(),
       "The zip entry \"data\" is too large to read: 4294967296 bytes, more than the limit of 67108864 bytes."},
      {"damaged archive", damaged, "The zip archive is damaged or is not a zip archive."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, c.bytes);
    TFileTree loaded(nullptr);
    EXPECT_EQ(ReadErrorOf([&] { loaded.LoadFromFile(path); }), prefix + c.want);
  }
  WriteBytes(path, truncatedTagged);
  TFileTree loaded(nullptr);
  // A result of 0 from rfind with position 0 means "starts with". Only the prefix naming the file
  // is checked; the reason after it is left open.
  EXPECT_EQ(ReadErrorOf([&] { loaded.LoadFromFile(path); }).rfind(prefix, 0), 0u);
  EXPECT_EQ(ReadErrorOf([&] { loaded.LoadFromFile(f.Path("missing.tvx")); }),
            "Unable to read \"" + f.Path("missing.tvx") + "\": The file could not be opened.");
}

// The size and kind of a source are known before its bytes are read: a file past the limit is refused from its size,
// a stream that cannot be the object's form from its first bytes, and an endless one at the limit; a zipped stream is
// read to the end of its archive, whatever follows it.
TEST(UndoObjectFiles, ReadingIsBoundedByTheSourcesRealSize) {
  TFilesFixture f;
  const std::string large = f.Path("large.tvx");
  WriteBytes(large, {1, 2, 3});
  // Extends the file to 67108865 bytes, one more than the limit and so the smallest size to be
  // refused, without writing 64 MiB from the test.
  fs::resize_file(large, kMaxStoredBytes + 1);
  TFileTree loaded(nullptr);
  EXPECT_EQ(ReadErrorOf([&] { loaded.LoadFromFile(large); }),
            "Unable to read \"" + large +
                "\": The file is too large to read: 67108865 bytes, more than the limit of 67108864 bytes (64 MiB).");
  // The device never ends and has no total to report, so this message says "more than the limit"
  // without a byte count.
  EXPECT_EQ(ReadErrorOf([&] { loaded.LoadFromFile("/dev/zero"); }),
            "Unable to read \"/dev/zero\": The file is too large to read: it holds more than the limit of 67108864 "
            "bytes (64 MiB).");
  TRefusingHead refusing;
  EXPECT_EQ(ReadErrorOf([&] { refusing.LoadFromFile("/dev/zero"); }),
            "Unable to read \"/dev/zero\": Not this object's form.");
  // The refusal came after the head alone: from an endless source, exactly kZipHeadBytes bytes
  // were shown to the check.
  EXPECT_EQ(refusing.HeadBytes, kZipHeadBytes);

  // The farm file's form through a pipe, with zeros after it for as long as the pipe is read.
  TFileTree good(nullptr);
  good.Fill();
  good.SaveToZipFile2(f.Path("good.tvx"));
  const std::vector<uint8_t> archive = ReadBytes(f.Path("good.tvx"));
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Once no reader is left, a write to the pipe raises SIGPIPE, which by default ends the process.
  // Ignored, the write returns -1 instead and the writer thread can finish.
  const auto oldPipeSignal = std::signal(SIGPIPE, SIG_IGN);
  // Needs its own thread: a pipe holds a limited amount, so a writer on the reading thread would
  // block for good once it was full.
  std::thread writer([&] {
    std::vector<uint8_t> bytes = archive;
    for (;;) {
      // A write may take only part of the bytes, so the loop goes on from where it stopped. A
      // failed write is the thread's only way out.
      for (size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(ends[1], bytes.data() + at, bytes.size() - at);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
      }
      bytes.assign(64 * 1024, 0);
    }
  });
  TFileTree piped(nullptr);
  EXPECT_EQ(ReadErrorOf([&] { piped.LoadFromFile("/dev/fd/" + std::to_string(ends[0])); }), "no error");
  ::close(ends[0]);
  // The read end has to be closed before this join, or the writer would stay blocked on a full
  // pipe. The write end is closed only afterwards, as the thread uses it until it returns.
  writer.join();
  ::close(ends[1]);
  EXPECT_EQ(piped.Tagged(), good.Tagged());

  // A zipped stream whose first entry is stated to unzip past the limit is refused from its head.
  TZipBuilder bomb;
  const std::vector<uint8_t> plain = {0x54, 0x45, 0x04, 0x03};
  // States 2147483648 bytes for an entry that really holds four, so the size in the message can
  // come only from the head.
  bomb.Add("data", kZipDeflated, DeflateForZip(plain), plain).FSize = uint64_t(1) << 31;
  const std::vector<uint8_t> bombBytes = bomb.Build();
  ASSERT_EQ(::pipe(ends), 0);
  // The archive is small enough to go into the pipe in a single write, with nobody reading yet.
  // Closing the write end then lets a reader reach the end.
  std::thread bombWriter([&] {
    const ssize_t written = ::write(ends[1], bombBytes.data(), bombBytes.size());
    EXPECT_EQ(written, static_cast<ssize_t>(bombBytes.size()));
    ::close(ends[1]);
  });
  const std::string name = "/dev/fd/" + std::to_string(ends[0]);
  EXPECT_EQ(ReadErrorOf([&] { piped.LoadFromFile(name); }),
            "Unable to read \"" + name +
                "\": The zip entry \"data\" is too large to read: 2147483648 bytes, more than the limit of 67108864 "
                "bytes.");
  // The order is the reverse of the one above: this writer ends by itself, and closing the read
  // end first could make its write fail.
  bombWriter.join();
  ::close(ends[0]);
  // Restored only when both writer threads have ended, since either could otherwise meet the
  // default action.
  std::signal(SIGPIPE, oldPipeSignal);
}

TEST(UndoObjectFiles, AnArchiveWithoutEntriesRaises) {
  TFilesFixture f;
  TFakeZipContainer zip;
  // The fake container supplies the bytes that stand for an archive with an empty entry list; they
  // go through a real file, so the message names its path.
  WriteBytes(f.Path("empty.zip"), zip.AddArchive({}));
  TFileTree loaded(nullptr);
  EXPECT_EQ(ReadErrorOf([&] { loaded.LoadFromFile(f.Path("empty.zip")); }),
            "Unable to read \"" + f.Path("empty.zip") + "\": The zip archive holds no entries.");
}

TEST(UndoObjectFiles, RecognitionPicksTheReader) {
  // Rows with an explicit length do not rely on a terminator: "\x05\x00\x00\x00" would otherwise
  // be cut to one byte. JSON is recognised by a brace and then a quote, with spaces, CR or LF
  // allowed between them; the tab row shows that a tab there leads to the legacy reader.
  const struct {
    const char* name;
    std::string bytes;
    const char* form;
    size_t position;
  } kCases[] = {
      {"tagged", std::string("TE\x04\x03\x01\x02", 6), "tagged", 4},
      {"JSON as written", "{\r\n  \"name\": 1}", "json", 0},
      {"JSON with blanks", "  \n{ \r \"a\"", "json", 0},
      {"JSON name after a tab", "{\r\n\t\"name\": 1}", "legacy", 0},
      {"brace without a name", "{ 1 }", "legacy", 0},
      {"brace at the end", "  {  ", "legacy", 0},
      {"under 4 bytes", "TE\x04", "legacy", 0},
      {"empty", "", "legacy", 0},
      {"other bytes", std::string("\x05\x00\x00\x00", 4), "legacy", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TProbe probe;
    TMemoryStream s(c.bytes);
    // The bytes are not zipped, yet they go through the zipped entry point, since that is where
    // the form is recognised.
    probe.ReadStreamZipped(s);
    EXPECT_EQ(probe.Form, c.form);
    EXPECT_EQ(probe.Position, c.position);
    // For JSON with leading blanks this includes the blanks: recognition looks past them but
    // leaves them unread.
    EXPECT_EQ(probe.Rest, c.bytes.substr(c.position));
  }
}

TEST(UndoObjectFiles, XMLExportMatchesGoldenAndNamesAnEmptyRootRoot) {
  TFilesFixture f;
  TFileTree source(nullptr);
  source.Fill();
  // Removes the item with the empty name. It stands after "Rams", so the reference keeps index 1,
  // as the golden shows.
  source.Items->DeleteItem(2);
  // The golden has no element for the emptied list.
  source.Numbers->Clear();
  source.SaveToXMLFile(f.Path("farm.xml"), "");
  const std::vector<uint8_t> bytes = ReadBytes(f.Path("farm.xml"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Root>\r\n"
            "  <integer>-42</integer>\r\n"
            "  <text>Paddock \"A\", north &amp; \\ side</text>\r\n"
            "  <double>2.5</double>\r\n"
            "  <date>2023-03-15</date>\r\n"
            "  <flag>true</flag>\r\n"
            "  <items>\r\n"
            "    <StoreObject>\r\n"
            "      <name>Ewes</name>\r\n"
            "    </StoreObject>\r\n"
            "    <StoreObject>\r\n"
            "      <name>Rams</name>\r\n"
            "    </StoreObject>\r\n"
            "  </items>\r\n"
            "  <ref>1</ref>\r\n"
            "</Root>\r\n");
  source.SaveToXMLFile(f.Path("farm.xml"), "Farm");
  const std::vector<uint8_t> named = ReadBytes(f.Path("farm.xml"));
  EXPECT_NE(std::string(named.begin(), named.end()).find("\r\n<Farm>\r\n"), std::string::npos);
}

// A tree holding one of the kinds that have no legacy form, or both.
class TModernTree : public TFileTree {
public:
  // The flags choose which extra children exist; a pointer whose flag is false stays null, so a
  // test must check it before use. The base constructor has run by then, so these children come
  // after those of TFileTree.
  TModernTree(bool ADictionary, bool AIdentity) : TFileTree(nullptr) {
    if (ADictionary) Dict = Add<TUndoDictionary>("Ids");
    if (AIdentity) ID = Add<TUniqueID>("UniqueID");
  }
  TUndoDictionary* Dict = nullptr;
  TUniqueID* ID = nullptr;
};

TEST(UndoObjectFiles, LegacyWritersRefuseDictionaryAndIdentityAndLeaveTheOldFile) {
  TFilesFixture f;
  const std::string path = f.Path("farm.tvx");
  WriteBytes(path, Bytes("old content"));
  const struct {
    const char* name;
    bool dictionary;
    std::function<void(TUndoObject&)> save;
  } kCases[] = {
      {"SaveToFile, dictionary", true, [&](TUndoObject& o) { o.SaveToFile(path); }},
      {"SaveToZipFile, dictionary", true, [&](TUndoObject& o) { o.SaveToZipFile(path); }},
      {"SaveToFile, identity", false, [&](TUndoObject& o) { o.SaveToFile(path); }},
      {"SaveToZipFile, identity", false, [&](TUndoObject& o) { o.SaveToZipFile(path); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Exactly one of the two kinds is present in each case, so each must cause the refusal on its
    // own.
    TModernTree tree(c.dictionary, !c.dictionary);
    tree.Fill();
    if (tree.Dict) tree.Dict->SetValueFor("DL", "1");
    EXPECT_THROW(c.save(tree), std::logic_error);
    // The refusal must come before the target is touched; the next check shows that no temporary
    // file stays either.
    EXPECT_EQ(ReadBytes(path), Bytes("old content"));
    EXPECT_EQ(FilesIn(f.Folders.Temp()), std::vector<std::string>{"farm.tvx"});
  }
  // The other forms hold both.
  TModernTree tree(true, true);
  tree.Fill();
  tree.Dict->SetValueFor("DL", "1");
  tree.ID->SetSource(usExternal);
  tree.SaveToZipFile2(path);
  TModernTree loaded(true, true);
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Dict->GetValueFor("DL"), "1");
  EXPECT_EQ(loaded.ID->GetSource(), usExternal);
}

TEST(UndoObjectFiles, ASaveThatCannotReplaceTheTargetLeavesNothingBehind) {
  TFilesFixture f;
  const std::string target = f.Path("taken");
  fs::create_directory(target);
  // With a file inside, the directory cannot be replaced by a file nor removed as an empty one.
  WriteBytes(target + "/inside", Bytes("x"));
  TFileTree tree(nullptr);
  tree.Fill();
  try {
    tree.SaveToZipFile2(target);
    // Reached only when the save did not throw; FAIL records the failure and returns from the
    // test.
    FAIL();
  } catch (const TWriteError& e) {
    const std::string want = "Unable to save \"" + target + "\": The file could not be written. Is a directory.";
    EXPECT_EQ(std::string(e.what()).rfind(want, 0), 0u) << e.what();
  }
  EXPECT_EQ(FilesIn(f.Folders.Temp()), std::vector<std::string>{"taken"});
  // Here the folder itself is missing, so the save has nowhere to write, and this too must surface
  // as a TWriteError.
  EXPECT_THROW(tree.SaveToFile(f.Path("no such folder/farm.tvx")), TWriteError);
}

TEST(UndoObjectFiles, ASaveThroughASymbolicLinkReplacesTheFileItLeadsTo) {
  TFilesFixture f;
  const std::string file = f.Path("farm.tvx");
  const std::string link = f.Path("link.tvx");
  WriteBytes(file, Bytes("old content"));
  fs::create_symlink(file, link);
  TFileTree tree(nullptr);
  tree.Fill();
  tree.SaveToZipFile2(link);
  // Renaming a new file onto the link's own path would turn the link into a plain file; it has to
  // survive while the file behind it changes.
  EXPECT_TRUE(fs::is_symlink(link));
  TFileTree loaded(nullptr);
  loaded.LoadFromFile(file);
  EXPECT_EQ(loaded.Tagged(), tree.Tagged());
  // The two names are the file and the link, so no temporary file remains.
  EXPECT_EQ(FilesIn(f.Folders.Temp()).size(), 2u);
}

TEST(UndoObjectFiles, ASaveReplacesTheWholeFile) {
  TFilesFixture f;
  const std::string path = f.Path("farm.json");
  // Far longer than the JSON of an unfilled tree, so writing over the old bytes without truncating
  // would leave a tail of x and fail the comparison.
  WriteBytes(path, std::vector<uint8_t>(100000, 'x'));
  TFileTree tree(nullptr);
  tree.SaveToJSONFile(path, "");
  TMemoryStream json;
  tree.WriteJSON(json, "", "", "", "");
  EXPECT_EQ(ReadBytes(path), json.Bytes());
}

}  // namespace
