/*
 * Builds a page from two child frames, a live-weight report above a splitter and an event list
 * below it, and keeps them on the same selection and lock. The constructor creates panels and
 * children once; Refresh then hands the page's state down and refreshes both. Printing, copying
 * and export are passed to the upper child. The lower panel's size goes through the persist
 * object: stored when the splitter moves, loaded again at each Refresh.
 */
#include "reports/stock/frames/frame_live_weights3.h"

#include <sstream>

#include "common/app/tovrel_persist.h"
#include "common/text/text_utils.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "model/events/mob_event.h"
#include "model/stock/mob.h"
#include "platform/console/atomic_file_writer.h"
#include "platform/dialog/file_dialogs.h"
#include "reports/stock/frames/frame_live_weights2.h"

namespace {

constexpr const char* kLiveWeightsPanelKey = "LiveWeights";
constexpr int kLiveWeightsEventsHeight = 264;  // pixels
constexpr int kLiveWeightsSplitterSize = 3;

}  // namespace

TFrameLiveWeights3::TFrameLiveWeights3(QWidget* AOwner) : TFrameDisplay(AOwner) {
  Title().SetPageName("Live Weights");
  Title().SetHelpPage("liveweights");
  Title().UID = 285;
  pnlHeader->hide();

  pnlEvents = new TCustomPanel(pnlDisplayBack);
  pnlEvents->SetAlign(alBottom);
  pnlEvents->SetBevelOuter(bvNone);
  pnlEvents->resize(pnlEvents->width(), kLiveWeightsEventsHeight);
  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alBottom);
  Splitter1->resize(Splitter1->width(), kLiveWeightsSplitterSize);
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);
  pnlLwts = new TCustomPanel(pnlDisplayBack);
  pnlLwts->SetAlign(alClient);
  pnlLwts->SetBevelOuter(bvNone);

  FFrameEvents = new TFrameAllEventsDisplay(pnlEvents);
  TAlignLayout::SetAlign(*FFrameEvents, alClient);
  // The filter is a bit mask with one bit per event type code. The one is 64 bits wide before the
  // shift, so a code of 32 or more still gives a defined result.
  FFrameEvents->SetFilter((uint64_t{1} << etShear) | (uint64_t{1} << etWeight));
  FFrameEvents->SetMonthCode(0);
  FFrameEvents->pnlHeader->hide();
  pnlEvents->AlignLayout().addWidget(FFrameEvents);

  // Created with the page as its parent, then moved under pnlLwts, which from then on destroys it.
  FFrameLiveWeights = new TFrameLiveWeights2(this);
  FFrameLiveWeights->setParent(pnlLwts);
  TAlignLayout::SetAlign(*FFrameLiveWeights, alClient);
  FFrameLiveWeights->SetShowPGR(false);
  FFrameLiveWeights->Show().SetActive(false);
  pnlLwts->AlignLayout().addWidget(FFrameLiveWeights);
  Loaded();
}

TFrameLiveWeights3::~TFrameLiveWeights3() = default;

const TViewFrameClass& TFrameLiveWeights3::FrameLiveWeights3Class() {
  static const TViewFrameClass kClass{"TFrameLiveWeights3",
                                      [](QWidget* AOwner) { return new TFrameLiveWeights3(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameLiveWeights3::GetFrameClass() const { return FrameLiveWeights3Class(); }

void TFrameLiveWeights3::Refresh() {
  Title().SetPageName("Live Weights");
  TFrameDisplay::Refresh();
  // Without a persist object the panel keeps the height it has, at first the 264 pixels set in the
  // constructor.
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlEvents, kLiveWeightsPanelKey);
  pnlHeader->hide();
  // A selection that is not a mob leaves FMob and FPlan null, but both children are still given
  // the selected object itself.
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
  FFrameLiveWeights->SetSelObject(GetSelObject());
  FFrameEvents->SetSelObject(GetSelObject());
  // Each child gets its selection and lock before its own Refresh, so it never refreshes with the
  // previous ones.
  FFrameEvents->SetLocked(GetLocked());
  FFrameEvents->Refresh();
  pnlEvents->setVisible(!GetMiniature());
  Splitter1->setVisible(!GetMiniature());
  FFrameLiveWeights->pnlHeader->setVisible(!GetMiniature());
  FFrameLiveWeights->SetLocked(GetLocked());
  FFrameLiveWeights->Refresh();
  FrameResize();
}

// Stores under the key that Refresh loads from; a height not stored here would be replaced by the
// old one at the next Refresh.
void TFrameLiveWeights3::Splitter1Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEvents, kLiveWeightsPanelKey);
}

void TFrameLiveWeights3::AddToPrintQueue(bool ANewItem) { FFrameLiveWeights->AddToPrintQueue(ANewItem); }

void TFrameLiveWeights3::itmExportClick() {
  TFileDialogOptions options;
  options.Title = "Export As...";
  options.Filter = "Comma-delimited Text (*.csv)|*.csv";
  options.DefaultExt = "csv";
  options.FileName = MakeFileSafeName(Title().GetFileName(), false) + ".csv";
  const std::optional<std::string> chosen = GetFileDialogs().Save(options);
  // A cancelled dialog returns no name, and nothing is produced or written.
  if (!chosen) return;
  // The text is completed in memory before the writer is called, so an exception during the export
  // leaves the chosen file untouched. The writer gets a pointer into bytes, which therefore has to
  // stay a named local until the call is over.
  std::ostringstream text;
  FFrameLiveWeights->ExportToFile(text, false);
  const std::string bytes = text.str();
  TAtomicFileWriter::Write(*chosen, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

void TFrameLiveWeights3::itmCopyTextClick() { FFrameLiveWeights->CopyTextToClipboard(); }

void TFrameLiveWeights3::itmCopyImageClick() { FFrameLiveWeights->itmCopyImageClick(); }
