#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/overseer/block_class.h"
#include "export/overseer/new_block.h"
#include "export/overseer/overseer_object.h"

class TOverseerBlock;
class TPlan;

// The blocks of an Overseer project file: its children are the template blocks in file order; it owns the new blocks
// built from a plan. It has no text of its own: in its place among its parent's children (where the template's first
// block stood) it writes the new blocks, each through its template, or from the default lines when it has none.
class TOverseerBlocks : public TOverseerObject {
public:
  explicit TOverseerBlocks(TOverseerObject* AParent) : TOverseerObject(AParent, "") {}

  TOverseerBlock& AddTemplateBlock();

  // Rebuilds the new blocks from the plan's pastoral blocks: for each, its pastoral remainder (when its fodder crops
  // leave area) followed by its visible fodder crops.
  void UpdateFromTovrel(TPlan& APlan);
  // Sets the template fields of each new block just before the template is written for it, so a template keeps the
  // values of the last block written through it.
  void AddToStringList(std::vector<std::string>& ALines, const std::string& AMargin) override;

  int NewBlockCount() const { return static_cast<int>(FNewBlocks.size()); }
  TNewBlock& GetNewBlock(int AIndex) const { return *FNewBlocks.at(static_cast<size_t>(AIndex)); }
  TNewBlock& AddNewBlock();
  void ClearNewBlocks() { FNewBlocks.clear(); }

  TOverseerBlock* FirstPastoralBlock() const { return FirstOfType(1); }
  TOverseerBlock* FirstFodderCropBlock() const { return FirstOfType(2); }
  int GetNewBlockCountByClass(TBlockClass AClass) const;
  TNewBlock* GetNewBlockByClass(TBlockClass AClass, int AIndex) const;
  // A template block is a fodder-crop block when its type is 2, else pastoral (also without "BlockType").
  int GetOldBlockCountByClass(TBlockClass AClass) const;
  TOverseerBlock* GetOldBlockByClass(TBlockClass AClass, int AIndex) const;

  // The named field of every new block's template (made when missing) gets the value as its new value.
  void UpdateIntField(const std::string& AName, int AValue);
  void UpdateFloatField(const std::string& AName, double AValue);
  void UpdateBoolField(const std::string& AName, bool AValue);

private:
  TOverseerBlock* FirstOfType(int AType) const;
  static void WriteFromTemplate(const TNewBlock& ABlock, std::vector<std::string>& ALines, const std::string& AMargin);
  static void WriteDefault(const TNewBlock& ABlock, std::vector<std::string>& ALines, const std::string& AMargin);

  std::vector<std::unique_ptr<TNewBlock>> FNewBlocks;
};

// The fixed property lines of a block written without a template, in order, without indentation; AFodderPart adds
// the fodder-crop lines a pastoral block carries.
void AddDefaultBlockLines(std::vector<std::string>& ALines, const std::string& AMargin, bool AFodderPart);
