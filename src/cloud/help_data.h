#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class THelpData;
class THelpGroup;

// One topic of the cloud help's index: its caption and page file, relative to the help folder.
class THelpTopic {
public:
  explicit THelpTopic(THelpGroup& AParent, std::string ACaption) : FParent(AParent), FCaption(std::move(ACaption)) {}

  const std::string& Caption() const { return FCaption; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(std::string AValue) { FFileName = std::move(AValue); }
  THelpGroup& Parent() const { return FParent; }
  bool Selected() const { return FSelected; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue) { FVisible = AValue; }
  // The only selected topic of its group from now on.
  void SetSelected();
  // True for an empty text or one the caption holds, ignoring the case of a-z.
  bool Matches(std::string_view AText) const;
  // "file://" + AHelpFolder + "/" + FileName.
  std::string FilePath(const std::string& AHelpFolder) const { return "file://" + AHelpFolder + "/" + FFileName; }

private:
  friend class THelpGroup;
  THelpGroup& FParent;
  std::string FCaption;
  std::string FFileName;
  bool FSelected = false;
  bool FVisible = true;
};

// A group of the index with its topics in index order.
class THelpGroup {
public:
  THelpGroup(THelpData& AParent, std::string ACaption) : FParent(AParent), FCaption(std::move(ACaption)) {}

  const std::string& Caption() const { return FCaption; }
  THelpData& Parent() const { return FParent; }
  bool Selected() const { return FSelected; }
  void SetSelected();
  bool Matches(std::string_view AText) const;
  int Count() const { return static_cast<int>(FList.size()); }
  THelpTopic& GetTopic(int AIndex) const { return *FList.at(static_cast<std::size_t>(AIndex)); }
  THelpTopic& Add(std::string ACaption);
  void Clear() { FList.clear(); }
  THelpTopic& FindOrCreateTopicByName(const std::string& AName);
  THelpTopic* GetTopicByName(std::string_view AName) const;
  // At least one topic passes the filter.
  bool Visible() const;
  // The first visible selected topic, else the first visible one, else none.
  THelpTopic* SelTopic() const;

private:
  friend class THelpTopic;
  friend class THelpData;
  THelpData& FParent;
  std::string FCaption;
  bool FSelected = false;
  std::vector<std::unique_ptr<THelpTopic>> FList;
};

// The cloud help's two-level index from its "index.txt": each line comma text (blanks split unquoted fields) of group
// caption, topic caption and page file, further fields ignored, shorter lines skipped; a later line of the same group
// and topic only replaces the page. Read in Windows-1252 unless the file begins with a byte-order mark.
class THelpData {
public:
  int Count() const { return static_cast<int>(FList.size()); }
  THelpGroup& GetGroup(int AIndex) const { return *FList.at(static_cast<std::size_t>(AIndex)); }
  THelpGroup& Add(std::string ACaption);
  void Clear() { FList.clear(); }
  THelpGroup& FindOrCreateGroupByName(const std::string& AName);
  THelpGroup* GetGroupByName(std::string_view AName) const;
  // The first topic of that caption (case of a-z ignored) in group order.
  THelpTopic* GetTopicByName(std::string_view AName) const;
  // A group whose caption matches shows all its topics; otherwise each topic shows when its caption matches.
  void ApplyFilter(std::string_view AText);
  // The first visible selected group, else the first visible one, else none.
  THelpGroup* SelGroup() const;

  // Replaces the index by "index.txt" of AHelpFolder; none leaves it empty. Raises TReadError when the file cannot
  // be read.
  void LoadIndex(const std::string& AHelpFolder);
  // The same from the file's bytes.
  void LoadIndexBytes(std::string_view ABytes);

private:
  friend class THelpGroup;
  void AddLines(const std::vector<std::string>& ALines);
  std::vector<std::unique_ptr<THelpGroup>> FList;
};
