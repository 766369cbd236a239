#pragma once

#include <string>
#include <vector>

#include "frames/base/frame_properties.h"

class QLabel;
class QTextEdit;
class TBlock;
class TNumPanel;
class TStringPanel;

// What the forestry and undeveloped block pages share: one card (pnlMain) with "Block Type", "Name", "Area" (no
// block-area check follows), the rows a page adds below them, the notes box and a grey three-line note that opens the
// help on "Area". The notes are stored when the box loses the focus and when the page is tidied up, once per change.
// While the page is locked every field and the notes box are read-only, the box taking the read-only field colour.
class TFrameNonGrazedProperties : public TFrameProperties {
public:
  // ABlockType is the "Block Type" text, AFirstLine the note's first line, AExtraRows the rows the page adds after
  // "Area".
  TFrameNonGrazedProperties(QWidget* AOwner, const std::string& ABlockType, const std::string& AFirstLine,
                            int AExtraRows);
  ~TFrameNonGrazedProperties() override;

  void Refresh() override;
  void TidyUp() override;
  // "Area," and the block's area "0.0".
  void GetCSV1(std::vector<std::string>& AStrings) override;
  // The notes written into the block when they changed since they were last stored.
  void StoreNotes();

  TCustomPanel* pnlMain;
  TStringPanel* edtBlockType;
  TStringPanel* edtName;
  TNumPanel* edtArea;
  QTextEdit* edtComment;
  QLabel* lblNote;
  bool FCommentChanged = false;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  // The page's own rows, filled after the shared ones.
  virtual void FillMore() {}

  TBlock* FBlock = nullptr;  // not owned

private:
  bool FFilling = false;
};
