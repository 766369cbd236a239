/*
 * Lets the user edit a shared list of stock-class schemes through two trees and a rule grid.
 * Control runs downwards: choosing a scheme refills the line tree, choosing a line resizes the
 * grid, and the grid asks for each cell's look and text through a callback. Edits go straight into
 * the model objects and raise FChanges, which ShowModal reads once the dialog has closed. FScheme
 * and FLine hold the selection, and the tree items carry only positions, so the scheme tree must
 * be rebuilt whenever the list gains or loses a scheme. FBuilding is set around changes made by
 * the code, so that the trees' signals are not taken for the user's.
 */
#include "app/shell/dialogs/frm_stock_classes.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "common/text/month_names.h"
#include "common/text/text_utils.h"
#include "controls/buttons/button_bar.h"
#include "controls/buttons/button_bar_item.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_rule.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/error_display/error_display.h"

namespace fs = std::filesystem;

namespace {

// Kept as a name and not a position: BuildLineTree looks for it among the lines of whichever
// scheme is shown. SelectLine overwrites it only when a line is really selected.
std::string GStockClassLine = "Ewes";  // the line chosen last in this run

// The listed positions are 0 to 10. The species icons and the separators both rely on the groups
// 0-3, 4-7 and 8-10, so a change to this number or to the line order must be carried to both.
constexpr int kClassesListedLines = 11;           // sheep, beef and deer; the dairy lines are kept but not listed
constexpr int kClassesRowKindRole = Qt::UserRole;
// In the scheme tree this role holds the scheme's position in the list, in the line tree the
// line's position, with -1 on a separator.
constexpr int kClassesLineRole = Qt::UserRole + 1;
constexpr TColour kClassesLockedColour = 0xF0FBFF;  // cream
constexpr TColour kClassesShadeColour = 0xE8E8E8;
constexpr int kClassesMargin = 6;          // pixels
constexpr int kClassesBarHeight = 30;      // pixels
constexpr int kClassesSchemeWidth = 190;   // pixels
constexpr int kClassesLineWidth = 140;     // pixels
constexpr int kClassesHeaderHeight = 24;   // pixels
constexpr const char* kClassesFilter = "Tovrel Stock Class Schemes|*.scl";
// The order must match TCommand, because the pressed item's position is used as the command
// number: "Duplicate" is item 2 and cmDuplicate is 2.
constexpr const char* kClassesCommandCaptions[] = {"New Scheme", "Select", "Duplicate", "Delete", "Export", "Import", "Help"};

// A 16 x 16 picture: a page, with a tick for the current scheme and a padlock for a locked one.
QIcon ClassesSchemeIcon(bool ALocked, bool ACurrent) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QColor(90, 90, 90));
  painter.setBrush(Qt::white);
  painter.drawRect(2, 1, 10, 13);
  painter.drawLine(4, 4, 10, 4);
  painter.drawLine(4, 7, 10, 7);
  if (ACurrent) {
    painter.setPen(QPen(QColor(0, 140, 0), 2));
    painter.drawLine(6, 10, 9, 13);
    painter.drawLine(9, 13, 15, 6);
  }
  if (ALocked) {
    painter.setPen(QColor(120, 90, 0));
    painter.setBrush(QColor(230, 180, 40));
    painter.drawRect(8, 9, 7, 6);
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 draws the upper half circle that
    // forms the shackle.
    painter.drawArc(9, 5, 5, 7, 0, 180 * 16);
  }
  return QIcon(picture);
}

// A 16 x 16 animal mark in the species' colour.
QIcon ClassesSpeciesIcon(int ALine) {
  // Positions 0-3 get the first colour, 4-7 the second and the rest the third, the same groups
  // that BuildLineTree parts with separators.
  const QColor colour = ALine <= 3 ? QColor(245, 245, 235) : ALine <= 7 ? QColor(120, 70, 30) : QColor(200, 150, 80);
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(60, 60, 60));
  painter.setBrush(colour);
  painter.drawEllipse(2, 5, 11, 8);
  painter.drawEllipse(10, 3, 5, 5);
  return QIcon(picture);
}

// The rows of both trees: a current scheme bold, a locked one in the grey-text colour, a separator an etched line
// across the middle of its row (a dark line over a light one).
class TStockClassDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const int kind = AIndex.data(kClassesRowKindRole).toInt();
    if (kind == TfrmStockClasses::rkSeparator) {
      const int middle = AOption.rect.center().y();
      // The pen is changed twice, so the painter's state is saved and restored to keep the colours
      // from leaking into the next rows. The return skips the base class, which would otherwise
      // draw the item's "#" text.
      APainter->save();
      APainter->setPen(ToQColor(ColorToRGB(clBtnShadow)));
      APainter->drawLine(AOption.rect.left() + 2, middle, AOption.rect.right() - 2, middle);
      APainter->setPen(ToQColor(ColorToRGB(clBtnHighlight)));
      APainter->drawLine(AOption.rect.left() + 2, middle + 1, AOption.rect.right() - 2, middle + 1);
      APainter->restore();
      return;
    }
    // The option arrives const, so a copy carries the bold font and grey text to the base class,
    // which still draws the icon, selection and text.
    QStyleOptionViewItem option = AOption;
    if (kind == TfrmStockClasses::rkCurrent || kind == TfrmStockClasses::rkLockedCurrent) option.font.setBold(true);
    if (kind == TfrmStockClasses::rkLocked || kind == TfrmStockClasses::rkLockedCurrent)
      option.palette.setColor(QPalette::Text, ToQColor(ColorToRGB(clGrayText)));
    QStyledItemDelegate::paint(APainter, option, AIndex);
  }

  QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    // The base class measures with the option's normal font, while paint draws current schemes in
    // bold. The 4 extra pixels of width make room for the wider letters.
    QSize size = QStyledItemDelegate::sizeHint(AOption, AIndex);
    if (AIndex.data(kClassesRowKindRole).toInt() == TfrmStockClasses::rkCurrent ||
        AIndex.data(kClassesRowKindRole).toInt() == TfrmStockClasses::rkLockedCurrent)
      size.rwidth() += 4;
    return size;
  }
};

QLabel* ClassesHeader(QWidget* AParent) {
  auto* header = new QLabel(AParent);
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);
  // A QLabel does not paint its own background unless this is on, so the palette colour set below
  // would not show.
  header->setAutoFillBackground(true);
  QPalette palette = header->palette();
  palette.setColor(QPalette::Window, ToQColor(0xE0E0E0));
  header->setPalette(palette);
  header->setIndent(6);
  return header;
}

}  // namespace

TfrmStockClasses::TfrmStockClasses(TStockClassSchemeList& ASchemes, QWidget* AParent)
    : TModalForm("TfrmStockClasses", AParent), FSchemes(ASchemes) {
  setWindowTitle("Stock Classes");
  SetToolDialogLook(kClientWidth, kClientHeight);

  barCommands = new TButtonBar(this);
  barCommands->setGeometry(kClassesMargin, kClassesMargin, kClientWidth - 2 * kClassesMargin, kClassesBarHeight);
  barCommands->SetAllowAllUp(true);
  for (const char* caption : kClassesCommandCaptions) barCommands->Add().SetCaption1(caption);
  // The item is raised before its command runs, so a command that opens a file dialog does not
  // leave its button down meanwhile. A click that leaves no item down gives a negative index and
  // is ignored.
  barCommands->SetOnClick([this](QWidget&) {
    // The bar's items are push buttons here: the one pressed runs its command and comes up again.
    const int pressed = barCommands->GetItemIndex();
    if (pressed < 0) return;
    barCommands->GetItem(pressed).SetDown(false);
    RunCommand(pressed);
  });

  // With the constants above, the area under the bar starts at 2 * 6 + 30 = 42 and is 420 - 42 - 6
  // = 372 pixels high.
  const int top = 2 * kClassesMargin + kClassesBarHeight;
  const int height = kClientHeight - top - kClassesMargin;
  // One delegate serves both trees. A view does not take ownership of its delegate, so the form is
  // its parent and deletes it.
  auto* delegate = new TStockClassDelegate(this);
  tvSchemes = new QTreeWidget(this);
  tvSchemes->setObjectName("tvSchemes");
  tvSchemes->setGeometry(kClassesMargin, top, kClassesSchemeWidth, height);
  tvSchemes->setHeaderHidden(true);
  tvSchemes->setRootIsDecorated(false);
  tvSchemes->setItemDelegate(delegate);
  // F2 or a click on the already selected row opens the editor, but only on items with the
  // editable flag, which BuildSchemeTree withholds from locked schemes.
  tvSchemes->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  tvSchemes->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tvSchemes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* AItem) {
    if (FBuilding) return;
    const int index = AItem ? AItem->data(0, kClassesLineRole).toInt() : -1;
    SelectScheme(FSchemes.GetScheme(index));
  });
  connect(tvSchemes, &QTreeWidget::itemDoubleClicked, this, [this] { SelectCurrent(); });
  // Qt sends itemChanged for icon, data and flag changes as well as for typed text, so without the
  // FBuilding test filling the tree would look like a series of renames.
  connect(tvSchemes, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* AItem) {
    if (!FBuilding && AItem) RenameDone(AItem->text(0).toStdString());
  });

  mnuSchemes = new QMenu(this);
  itmSelectScheme = mnuSchemes->addAction("Select Scheme", this, [this] { SelectCurrent(); });
  mnuSchemes->addSeparator();
  itmNewScheme = mnuSchemes->addAction("New Scheme", this, [this] { NewScheme(); });
  mnuSchemes->addSeparator();
  itmDuplicate = mnuSchemes->addAction("Duplicate", this, [this] { Duplicate(); });
  itmDelete = mnuSchemes->addAction("Delete", this, [this] { Delete(); });
  itmRename = mnuSchemes->addAction("Rename", this, [this] { Rename(); });
  mnuSchemes->addSeparator();
  itmExport = mnuSchemes->addAction("Export", this, [this] { Export(); });
  // The menu's actions work on FScheme, so the row under the pointer is made current first. A
  // click on empty space keeps the present selection.
  connect(tvSchemes, &QWidget::customContextMenuRequested, this, [this](const QPoint& APos) {
    if (QTreeWidgetItem* item = tvSchemes->itemAt(APos)) tvSchemes->setCurrentItem(item);
    mnuSchemes->popup(tvSchemes->viewport()->mapToGlobal(APos));
  });

  const int right = 2 * kClassesMargin + kClassesSchemeWidth;
  pnlScheme = new QWidget(this);
  pnlScheme->setGeometry(right, top, kClientWidth - right - kClassesMargin, height);
  lblScheme = ClassesHeader(pnlScheme);
  lblScheme->setObjectName("lblScheme");
  lblScheme->setGeometry(0, 0, pnlScheme->width(), kClassesHeaderHeight);
  const int linesTop = kClassesHeaderHeight + kClassesMargin;
  tvLines = new QTreeWidget(pnlScheme);
  tvLines->setObjectName("tvLines");
  tvLines->setGeometry(0, linesTop, kClassesLineWidth, height - linesTop);
  tvLines->setHeaderHidden(true);
  tvLines->setRootIsDecorated(false);
  tvLines->setItemDelegate(delegate);
  connect(tvLines, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* AItem) {
    if (!FBuilding) SelectLine(AItem ? AItem->data(0, kClassesLineRole).toInt() : -1);
  });

  // The rules panel starts at 140 + 6 = 146 and is 432 - 146 = 286 pixels wide. Its header takes
  // 216 of them, and the Clear button starts at 222, leaving a gap of 6.
  const int rulesLeft = kClassesLineWidth + kClassesMargin;
  pnlRules = new QWidget(pnlScheme);
  pnlRules->setGeometry(rulesLeft, linesTop, pnlScheme->width() - rulesLeft, height - linesTop);
  lblLine = ClassesHeader(pnlRules);
  lblLine->setObjectName("lblLine");
  lblLine->setGeometry(0, 0, pnlRules->width() - 70, kClassesHeaderHeight);
  btnClear = new QPushButton("Clear", pnlRules);
  btnClear->setGeometry(pnlRules->width() - 64, 0, 64, kClassesHeaderHeight);
  connect(btnClear, &QPushButton::clicked, this, [this] { Clear(); });
  grdRules = new TQuorReport(pnlRules);
  grdRules->setObjectName("grdRules");
  grdRules->setGeometry(0, kClassesHeaderHeight + kClassesMargin, pnlRules->width(),
                        pnlRules->height() - kClassesHeaderHeight - kClassesMargin);
  grdRules->SetBorder(false);
  grdRules->SetGroupCount(1);
  // Only the data band of the single group is used. The other bands get no rows, so the row
  // numbers in the two callbacks are rule positions.
  TQuorReportGroup& group = grdRules->GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.ColHeader(), &group.Total(), &group.FootNote()})
    band->SetRowCount(0);
  group.Data().SetColCount(4);
  group.Data().SetRowCount(1);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetRuleCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterRuleEdit(ACell); };

  // Showing: the current scheme chosen, the line chosen last.
  FScheme = FSchemes.Current();
  // This must stay after all controls are made: BuildLineTree ends in SelectLine, which fills the
  // grid and sets the state of the bar, the menu actions and the panels.
  BuildSchemeTree();
  BuildLineTree();
  RefreshEnabling();
}

TfrmStockClasses::~TfrmStockClasses() = default;

const std::string& TfrmStockClasses::RememberedLine() { return GStockClassLine; }

// The name takes effect the next time a line tree is built; a form already showing keeps its
// selected line until then.
void TfrmStockClasses::SetRememberedLine(const std::string& AName) { GStockClassLine = AName; }

std::string TfrmStockClasses::ClassNameAsTyped(const std::string& AText) {
  const std::string text = TrimCellText(AText);
  std::string result;
  result.reserve(text.size());
  // Only capitals are added, never taken away, and only a blank starts a new word: "mixed-age
  // EWES" becomes "Mixed-age EWES". Bytes outside a-z pass unchanged, so accented letters in UTF-8
  // text are not damaged.
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    const bool capital = i == 0 || text[i - 1] == ' ';
    if (capital && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    result += c;
  }
  return result;
}

TModalResult TfrmStockClasses::ShowModal() {
  const TModalResult result = TModalForm::ShowModal();
  // FChanges is not cleared by a save, so the caller can still read it through GetChanges, and
  // showing the same form object again saves again on closing.
  if (FChanges) {
    try {
      FSchemes.SaveAll();
    } catch (const std::exception& e) {
      // The edits stay in the list; the next close with changes tries again.
      GetErrorDisplay().ShowError(e.what());
    }
  }
  return result;
}

// The one place where the selection is turned into a line. It gives nullptr when no scheme is
// chosen or FLine is outside 0-10, so callers test the result before touching FScheme or the
// rules.
TStockClassLine* TfrmStockClasses::Line() const {
  return FScheme && FLine >= 0 && FLine < kClassesListedLines ? FScheme->GetLine(FLine) : nullptr;
}

// Each item's stored position is looked up in the list and the pointers are compared. The answer
// is right only while the tree matches the list, so after an addition or removal BuildSchemeTree
// has to come first.
QTreeWidgetItem* TfrmStockClasses::SchemeItem(const TStockClassScheme* AScheme) const {
  for (int i = 0; i < tvSchemes->topLevelItemCount(); ++i)
    if (FSchemes.GetScheme(tvSchemes->topLevelItem(i)->data(0, kClassesLineRole).toInt()) == AScheme)
      return tvSchemes->topLevelItem(i);
  return nullptr;
}

// Refills the tree and marks FScheme's row, or sets FScheme to null if the list no longer has it.
// The line tree is not touched, so callers that change FScheme go on to SelectScheme or
// BuildLineTree.
void TfrmStockClasses::BuildSchemeTree() {
  FBuilding = true;
  tvSchemes->clear();
  for (int i = 0; i < FSchemes.Count(); ++i) {
    const TStockClassScheme* scheme = FSchemes.GetScheme(i);
    const bool locked = scheme->GetLocked();
    const bool current = scheme == FSchemes.Current();
    auto* item = new QTreeWidgetItem(tvSchemes, {QString::fromStdString(scheme->GetName())});
    item->setIcon(0, ClassesSchemeIcon(locked, current));
    item->setData(0, kClassesLineRole, i);
    item->setData(0, kClassesRowKindRole, locked ? (current ? rkLockedCurrent : rkLocked) : (current ? rkCurrent : rkPlain));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!locked) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
  }
  if (QTreeWidgetItem* selected = SchemeItem(FScheme))
    tvSchemes->setCurrentItem(selected);
  else
    FScheme = nullptr;
  FBuilding = false;
  lblScheme->setText(FScheme ? QString::fromStdString(FScheme->GetName()) : QString());
}

// The selected line is found again by name, so switching from one scheme to another stays on the
// same line. If no listed line has the remembered name, FLine stays -1 and the name is kept for
// the next scheme.
void TfrmStockClasses::BuildLineTree() {
  FBuilding = true;
  tvLines->clear();
  FLine = -1;
  if (FScheme) {
    for (int i = 0; i < kClassesListedLines; ++i) {
      const TStockClassLine* line = FScheme->GetLine(i);
      auto* item = new QTreeWidgetItem(tvLines, {QString::fromStdString(line->GetName())});
      item->setIcon(0, ClassesSpeciesIcon(i));
      item->setData(0, kClassesLineRole, i);
      item->setData(0, kClassesRowKindRole, rkPlain);
      if (line->GetName() == GStockClassLine) FLine = i;
      // A separator between the species carries no line and cannot be chosen.
      if (i == 3 || i == 7) {
        auto* separator = new QTreeWidgetItem(tvLines, {QStringLiteral("#")});
        separator->setData(0, kClassesLineRole, -1);
        separator->setData(0, kClassesRowKindRole, rkSeparator);
        separator->setFlags(Qt::ItemIsEnabled);
      }
    }
  }
  FBuilding = false;
  SelectLine(FLine);
}

// Works both as the answer to a click and as a call from code. From code the tree's current item
// is moved with FBuilding set, so its signal does not call this method again. A null scheme
// empties the line tree and hides the right-hand panel.
void TfrmStockClasses::SelectScheme(TStockClassScheme* AScheme) {
  FScheme = AScheme;
  if (QTreeWidgetItem* item = SchemeItem(AScheme); item && tvSchemes->currentItem() != item) {
    FBuilding = true;
    tvSchemes->setCurrentItem(item);
    FBuilding = false;
  }
  lblScheme->setText(FScheme ? QString::fromStdString(FScheme->GetName()) : QString());
  BuildLineTree();
  RefreshEnabling();
}

void TfrmStockClasses::SelectLine(int ALine) {
  FLine = FScheme && ALine >= 0 && ALine < kClassesListedLines ? ALine : -1;
  // Separators also carry -1, so the row kind is tested too; otherwise clearing the selection
  // would make a separator the current row.
  for (int i = 0; i < tvLines->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = tvLines->topLevelItem(i);
    if (item->data(0, kClassesRowKindRole).toInt() != rkSeparator && item->data(0, kClassesLineRole).toInt() == FLine &&
        tvLines->currentItem() != item) {
      FBuilding = true;
      tvLines->setCurrentItem(item);
      FBuilding = false;
    }
  }
  if (TStockClassLine* line = Line()) {
    GStockClassLine = line->GetName();
    lblLine->setText(QString::fromStdString(line->GetName()));
  }
  LoadRules();
  RefreshEnabling();
}

void TfrmStockClasses::LoadRules() {
  const TStockClassLine* line = Line();
  // One row more than there are rules: three rules give rows 0-2 and the adding row 3. Without a
  // line a single row remains, which GetRuleCell leaves untouched.
  grdRules->GetGroups(0).Data().SetRowCount(line ? line->Count() + 1 : 1);
  grdRules->Refresh(true);
}

// The grid calls this for a cell it needs, and everything is worked out afresh from the line, so a
// changed rule shows after a refresh. In a line without rules, row 0 is both the birth row and the
// adding row.
void TfrmStockClasses::GetRuleCell(TReportCell& ACell) {
  const TStockClassLine* line = Line();
  if (!line) return;
  const int row = ACell.Row();
  const int count = line->Count();
  const bool adding = row >= count;
  const bool locked = FScheme->GetLocked();
  ACell.SetSize(9);
  ACell.SetGradientFill(false);
  ACell.SetBevel(false);
  ACell.SetAlignment(caLeft);
  ACell.Frame().Show();
  ACell.Frame().SetColor(clSilver);
  ACell.SetState(csDisplay);
  // Locked cells can still be selected but not edited. AfterRuleEdit tests the lock again before
  // it changes a rule.
  const auto editable = [&] {
    if (locked) {
      ACell.SetColor(kClassesLockedColour);
      ACell.SetState(csSelectable);
    } else {
      ACell.SetColor(clWhite);
      ACell.SetState(csEditable);
    }
  };
  const auto shaded = [&] {
    ACell.SetShaded(true);
    ACell.SetColor(kClassesShadeColour);
  };
  switch (ACell.Col()) {
    case 0:
      ACell.SetColWidth(0.7);
      shaded();
      ACell.SetText(row == 0 ? "Born as a" : "becomes a");
      break;
    case 1:
      editable();
      ACell.SetText(adding ? std::string() : line->GetRule(row)->GetNewStockClass());
      break;
    case 2:
      shaded();
      if (row > 0) ACell.SetText("in the following");
      if (row > 0 && adding) ACell.SetTextColor(clGrayText);
      break;
    default:
      ACell.SetColWidth(0.7);
      // The birth class has no starting month, and the adding row has no rule to read one from, so
      // GetRule must not be reached for either.
      if (row == 0 || adding) {
        shaded();
        break;
      }
      editable();
      ACell.SetStyle(csList);
      ACell.SetHideButton(locked);
      for (int month = 1; month <= 12; ++month) ACell.Items().push_back(TMonthNames::English().GetLongName(month));
      ACell.SetText(line->GetRule(row)->GetMonthAsString());
      // Months count from 1 and list entries from 0, so month 7 selects entry 6. AfterRuleEdit
      // adds the 1 back.
      ACell.SetItemIndex(line->GetRule(row)->GetMonth() - 1);
      break;
  }
}

// The row number decides what an edit means: below Count() it changes that rule, otherwise it may
// add one. Edits that are not accepted return early, so they neither raise FChanges nor reload the
// grid.
void TfrmStockClasses::AfterRuleEdit(TReportCellEdit& ACell) {
  TStockClassLine* line = Line();
  if (!line || FScheme->GetLocked()) return;
  const int row = ACell.Row();
  if (row < 0) return;
  if (row < line->Count()) {
    TStockClassRule& rule = *line->GetRule(row);
    if (ACell.Col() == 1) {
      rule.SetNewStockClass(ClassNameAsTyped(ACell.Text()));
    } else if (ACell.Col() == 3 && row > 0 && ACell.ItemIndex() >= 0 && ACell.ItemIndex() < 12) {
      rule.SetMonth(ACell.ItemIndex() + 1);
    } else {
      return;
    }
  } else {
    // The adding row: only a class name adds a rule.
    const std::string name = ClassNameAsTyped(ACell.Text());
    if (ACell.Col() != 1 || name.empty()) return;
    // The reload below then gives the new rule a normal row and puts a fresh adding row under it.
    // Unless it is the birth row, its month can now be chosen in the last column.
    line->Add1(name, 7);
  }
  FChanges = true;
  LoadRules();
}

// The current scheme cannot be deleted, nor can a locked one; another scheme has to be made
// current first. New Scheme, Import and Help need no selection and are always offered.
bool TfrmStockClasses::CommandEnabled(TCommand ACommand) const {
  switch (ACommand) {
    case cmSelect:
    case cmDuplicate:
    case cmExport:
      return FScheme != nullptr;
    case cmDelete:
      return FScheme && !FScheme->GetLocked() && FScheme != FSchemes.Current();
    default:
      return true;
  }
}

// Has to run after any change to FScheme, FLine or the current scheme. Bar items are matched to
// commands by position, while Rename and Clear have no bar item and test the lock themselves.
void TfrmStockClasses::RefreshEnabling() {
  for (int i = 0; i < barCommands->Count(); ++i)
    barCommands->GetItem(i).SetEnabled(CommandEnabled(static_cast<TCommand>(i)));
  itmSelectScheme->setEnabled(CommandEnabled(cmSelect));
  itmDuplicate->setEnabled(CommandEnabled(cmDuplicate));
  itmDelete->setEnabled(CommandEnabled(cmDelete));
  itmRename->setEnabled(FScheme && !FScheme->GetLocked());
  itmExport->setEnabled(CommandEnabled(cmExport));
  pnlScheme->setVisible(FScheme != nullptr);
  pnlRules->setVisible(Line() != nullptr);
  btnClear->setEnabled(FScheme && !FScheme->GetLocked());
}

void TfrmStockClasses::RunCommand(int ACommand) {
  if (!CommandEnabled(static_cast<TCommand>(ACommand))) return;
  switch (ACommand) {
    case cmNewScheme: NewScheme(); break;
    case cmSelect: SelectCurrent(); break;
    case cmDuplicate: Duplicate(); break;
    case cmDelete: Delete(); break;
    case cmExport: Export(); break;
    case cmImport: Import(); break;
    case cmHelp: Help(); break;
    default: break;
  }
}

void TfrmStockClasses::NewScheme() {
  TStockClassScheme* scheme = FSchemes.Add();
  scheme->SetName("<New Scheme>");
  FChanges = true;
  // FScheme is set before the rebuild so that BuildSchemeTree marks the new row; SelectScheme then
  // fills the lines and rules for it.
  FScheme = scheme;
  BuildSchemeTree();
  SelectScheme(scheme);
}

void TfrmStockClasses::SelectCurrent() {
  if (!FScheme) return;
  if (FScheme != FSchemes.Current()) {
    try {
      FScheme->SetIsCurrent();
    } catch (const std::exception& e) {
      GetErrorDisplay().ShowError(e.what());
    }
    FChanges = true;
  }
  // Two rows change their icon and weight, the old current scheme and the new one, so the whole
  // tree is redrawn. The lines stay as they are because FScheme is the same.
  BuildSchemeTree();
  RefreshEnabling();
}

void TfrmStockClasses::Duplicate() {
  if (!FScheme) return;
  // The source is read through this reference after Add, so the list must keep existing schemes at
  // their addresses when it grows. The name is set after Assign so that nothing copied from the
  // source can replace it.
  const TStockClassScheme& source = *FScheme;
  TStockClassScheme* copy = FSchemes.Add();
  copy->Assign(source);
  copy->SetName("Copy of " + source.GetName());
  FChanges = true;
  FScheme = copy;
  BuildSchemeTree();
  SelectScheme(copy);
}

// Tries the file the scheme was read from first, then the one named after it. Both are compared by
// their resolved parent folder, so ".." parts and symbolic links cannot lead outside, and a path
// that fails to resolve counts as outside.
void TfrmStockClasses::DeleteSchemeFile(const TStockClassScheme& AScheme) const {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(TStockClassSchemeList::FolderPath(), ec);
  const auto inFolder = [&](const fs::path& AFile) {
    std::error_code error;
    return !AFile.empty() && fs::weakly_canonical(AFile, error).parent_path() == folder && !error;
  };
  fs::path file = AScheme.GetFileName();
  // A scheme saved since it was read (or made in this run) lies in the folder under its file-safe name, unless
  // another scheme of the list is saved to the same file.
  if (!inFolder(file)) {
    file.clear();
    const std::string safe = AScheme.FileSafeName();
    // An empty safe name counts as shared, so no file is touched. If two unlocked schemes have the
    // same safe name, deleting one leaves the file for the other.
    bool shared = safe.empty();
    for (int i = 0; i < FSchemes.Count(); ++i)
      if (const TStockClassScheme* other = FSchemes.GetScheme(i);
          other != &AScheme && !other->GetLocked() && other->FileSafeName() == safe)
        shared = true;
    if (!shared) file = fs::path(TStockClassSchemeList::FolderPath()) / (safe + ".ini");
  }
  // The folder test is repeated because the path may have just been built from the name. A failed
  // removal is not reported, and the scheme still leaves the list.
  if (!file.empty() && inFolder(file)) fs::remove(file, ec);
}

void TfrmStockClasses::Delete() {
  if (!CommandEnabled(cmDelete)) return;
  // The file goes first, since the scheme's names are needed to find it. FScheme is then cleared
  // before the rebuild so that no pointer to the deleted scheme stays behind.
  DeleteSchemeFile(*FScheme);
  FSchemes.DeleteScheme(FScheme);
  FScheme = nullptr;
  BuildSchemeTree();
  SelectScheme(nullptr);
}

void TfrmStockClasses::Rename() {
  if (!FScheme || FScheme->GetLocked()) return;
  // This only opens the editor. The typed name comes back later through the tree's itemChanged
  // signal, which calls RenameDone.
  if (QTreeWidgetItem* item = SchemeItem(FScheme)) tvSchemes->editItem(item);
}

void TfrmStockClasses::RenameDone(const std::string& ATyped) {
  if (!FScheme || FScheme->GetLocked()) return;
  std::string name = ATyped;
  // Just one star is taken off: "Hill*" becomes "Hill", but "Hill**" becomes "Hill*".
  if (!name.empty() && name.back() == '*') name.pop_back();
  // A name a file cannot be called by would be saved nowhere: the old name stays.
  if (!MakeFileSafeName(name, true).empty() && name != FScheme->GetName()) {
    FScheme->SetName(name);
    FChanges = true;
  }
  // The node shows the name the scheme has; the tree itself stays, as its editor may still be closing.
  if (QTreeWidgetItem* item = SchemeItem(FScheme)) {
    // Setting the text sends itemChanged again, and without the flag that would call this method
    // from within itself.
    FBuilding = true;
    item->setText(0, QString::fromStdString(FScheme->GetName()));
    FBuilding = false;
  }
  lblScheme->setText(QString::fromStdString(FScheme->GetName()));
  RefreshEnabling();
}

void TfrmStockClasses::Export() {
  if (!FScheme) return;
  TFileDialogOptions options;
  options.Title = "Export Stock Class Scheme as...";
  options.Filter = kClassesFilter;
  options.FileName = FScheme->FileSafeName() + ".scl";
  options.DefaultExt = "scl";
  const std::optional<std::string> file = GetFileDialogs().Save(options);
  // No value means the dialog was cancelled. An export leaves the list as it was, so FChanges is
  // not raised.
  if (!file) return;
  try {
    FScheme->SaveToFile(*file);
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
}

void TfrmStockClasses::Import() {
  TFileDialogOptions options;
  options.Title = "Select a Stock Class Scheme to Import:";
  options.Filter = kClassesFilter;
  options.DefaultExt = "scl";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  if (files.empty()) return;
  // The count tells whether a scheme arrived, even when LoadFrom threw halfway. The new one is
  // taken to be the last in the list, and if none arrived the old selection is kept.
  const int before = FSchemes.Count();
  try {
    FSchemes.LoadFrom(files.front());
  } catch (const std::exception& e) {
    // The scheme is in the list with the rules read before the damaged one.
    GetErrorDisplay().ShowError(e.what());
  }
  if (FSchemes.Count() > before) {
    FChanges = true;
    FScheme = FSchemes.GetScheme(FSchemes.Count() - 1);
  }
  BuildSchemeTree();
  SelectScheme(FScheme);
}

void TfrmStockClasses::Clear() {
  TStockClassLine* line = Line();
  if (!line || FScheme->GetLocked()) return;
  line->Clear();
  FChanges = true;
  // With no rules left the grid shrinks to one row, "Born as a", where typing a class name starts
  // the line again.
  LoadRules();
}

void TfrmStockClasses::Help() {
  // The first request passes true, so the help page is sure to be shown; later ones pass false and
  // may toggle it.
  if (FOnHelp) FOnHelp("stockclass", FFirstHelp);
  FFirstHelp = false;
}
