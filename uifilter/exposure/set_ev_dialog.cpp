/*
 * Asks for the exposure of each source in a modal dialog and, after OK, writes exposure time,
 * aperture and ISO into the sources. AskForExposures builds the dialog, loads its layout, runs it
 * and copies the results; OnReady makes one record per source and fills the controls. Messages
 * then arrive in DoCommand and DoValue, which move numbers between the controls and fRecords
 * through ReadControls and WriteControls. fCurrent picks the record, thumbnail and file name on
 * show, and fMode decides which controls are read. OK stays disabled until every record is marked
 * as set.
 */
#include "uifilter/exposure/set_ev_dialog.h"

#include "controls/buttons/push_button.h"
#include "controls/buttons/radio_button.h"
#include "controls/choices/combo_box.h"
#include "controls/fields/edit_number.h"
#include "controls/static_text/static_text.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "imaging/pixmaps/memory_pixmap.h"
#include "panes/frames/frame_pane.h"
#include "panes/frames/group_pane.h"
#include "uifilter/exposure/ev_thumbnail.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Project {

using namespace Orvix;

namespace {

constexpr WindowFeatures kSetEVFeatures = kWin_CanMove | kWin_CanTarget | kWin_CanBullseye;

// Kept as two integers so that the item can be written as "1/125"; ParseFraction turns that text
// back into seconds.
struct Fraction {
    int numerator;
    int denominator;
};
constexpr std::array<Fraction, 16> kExposureTimes{{{1, 2000},
                                                   {1, 1000},
                                                   {1, 500},
                                                   {1, 250},
                                                   {1, 125},
                                                   {1, 60},
                                                   {1, 30},
                                                   {1, 15},
                                                   {1, 8},
                                                   {1, 4},
                                                   {1, 2},
                                                   {1, 1},
                                                   {2, 1},
                                                   {4, 1},
                                                   {8, 1},
                                                   {16, 1}}};
// Items are printed with one decimal and read back from their text, so an entry with more decimals
// would be offered and used rounded.
constexpr std::array kFNumbers{1.0, 1.4, 2.0, 2.8, 4.0, 5.6, 8.0, 11.0, 16.0, 22.0, 32.0};
constexpr std::array kISOs{25, 50, 100, 200, 400, 800, 1600};
// One-based, as the combo boxes count: 1/60, f/4.0 and ISO 100.
constexpr std::uint32_t kDefaultTime = 6;
constexpr std::uint32_t kDefaultFNumber = 5;
constexpr std::uint32_t kDefaultISO = 3;

constexpr CNumber kLeastEV = -1000;
constexpr CNumber kGreatestEV = 1000;
// Taken off the width of the name view before the file name is trimmed to fit.
constexpr int kFileNameSlack = 2;

// The buffer holds 31 characters and the terminator; snprintf cuts off anything longer. The point
// is localized last, so that 5.6 may read "5,6", which ParseFraction accepts as well.
CStr Printed(const char* format, auto... arguments) {
    char text[32];
    std::snprintf(text, sizeof text, format, arguments...);
    CStr printed{text};
    printed.LocalizeDecimalPoint();
    return printed;
}

// Replaces the items and picks the one-based `chosen`. The text is set as well as the value,
// because ReadControls parses the text of a box and never looks at the chosen index.
void Fill(CComboBox* box, const std::vector<CStr>& items, std::uint32_t chosen) {
    if (!box) return;
    box->RemoveAllItems(SyncNative::Yes, Repaint::Later);
    for (const CStr& item : items)
        box->AddItem(item);
    box->SetValue(chosen, Repaint::Later);
    box->SetText(box->GetItemText(chosen), false, Repaint::Later);
}

// Clamps before converting, since a double outside the range of the integer type has no defined
// conversion. 5e9 becomes 4294967295, and 100.7 loses its fraction and becomes 100.
std::uint32_t ToISO(double parsed) {
    constexpr double kLargest = 4'294'967'295.0;
    return static_cast<std::uint32_t>(std::clamp(parsed, 0.0, kLargest));
}

// Tells the kinds of change that DoValue acts on; it hands the others to CDialog.
bool IsUserChange(ChangeKind kind) {
    return kind == ChangeKind::Changed || kind == ChangeKind::Stepped || kind == ChangeKind::Typed;
}

}  // namespace

// Only the window is set up here. The records, thumbnails and combo items wait for OnReady, which
// needs the views of the layout.
PSetEVDialog::PSetEVDialog(PBrightstackUIPlugin& plugin)
    : CDialog(&plugin, kSetEVFeatures, WindowPlacement{0, {0, 0}, WindowPlacement::kCentredHigh}, kSetEV),
      fPlugin(plugin) {}

// The thumbnail pane borrows the pixmaps, which go with this object's fields: the views go first.
PSetEVDialog::~PSetEVDialog() {
    Close();
}

// Gives null when no child has the id or when the child is of another class, so each caller checks
// the result and leaves out what depends on the missing view.
template <class View>
View* PSetEVDialog::Find(CObjID id) const {
    return dynamic_cast<View*>(FindChild(id));
}

// Init goes first among the dialog's own steps: the caption needs the number of records, and
// UpdateControls reads both the records and the caption template.
void PSetEVDialog::OnReady() {
    CDialog::OnReady();
    Init();
    FillCombos();
    if (auto* field = Find<CEditNumber>(kSetEV_RawEV)) {
        field->SetRange(kLeastEV, kGreatestEV);
        field->SetDecimal(true);
    }
    if (const auto* caption = Find<CStaticText>(kSetEV_Caption)) {
        // The number of sources stays the same during the run and is filled in once. The other
        // placeholder is left for the number of the source shown, which UpdateControls fills in
        // each time.
        fCaptionTemplate = caption->GetText();
        fCaptionTemplate.ReplacePlaceholders(1, CStr::FromInt(static_cast<std::uint32_t>(fRecords.size())));
    }
    UpdateControls();
}

void PSetEVDialog::Init() {
    const int count = fPlugin.GetSourceCount();
    if (const PMergeDocument* document = fPlugin.GetMergeDocument()) {
        const PEVThumbnail* thumbnail = Find<PEVThumbnail>(kSetEV_EVThumbnail);
        const int width = thumbnail ? thumbnail->GetBoundsWidth() : 0;
        // The pane's width times the plug-in's resolution factor: a width of 120 at a factor of 2
        // asks for images 240 wide. Without the pane the size is 0 and nothing is loaded.
        const int size = static_cast<int>(static_cast<float>(width) * fPlugin.GetResolutionFactor());
        if (size > 0) fThumbnails = document->LoadSourceImages(size, FitSide::Width);
    }
    // A negative count must become 0 before the cast, which would otherwise turn it into an
    // enormous size. The new records hold zeros and are not set, even while the combo boxes show
    // their defaults.
    fRecords.assign(static_cast<std::size_t>(std::max(count, 0)), EVRecord{});
    ShowThumbnail();
}

void PSetEVDialog::FillCombos() {
    // A denominator of 1 is left out: {1, 125} gives "1/125" and {2, 1} gives "2".
    std::vector<CStr> times;
    for (const Fraction& time : kExposureTimes)
        times.push_back(time.denominator > 1 ? Printed("%d/%d", time.numerator, time.denominator)
                                             : Printed("%d", time.numerator));
    std::vector<CStr> fNumbers;
    for (const double fNumber : kFNumbers)
        fNumbers.push_back(Printed("%3.1f", fNumber));
    // Padded to four places, so 100 becomes " 100"; ParseFraction skips the space when the text is
    // read back.
    std::vector<CStr> isos;
    for (const int iso : kISOs)
        isos.push_back(Printed("%4d", iso));

    // These defaults reach a record only when ReadControls runs. If the user presses next at once,
    // the first source gets 1/60 s, f/4 and ISO 100.
    Fill(Find<CComboBox>(kSetEV_ExpTime), times, kDefaultTime);
    Fill(Find<CComboBox>(kSetEV_FStop), fNumbers, kDefaultFNumber);
    Fill(Find<CComboBox>(kSetEV_ISO), isos, kDefaultISO);
}

// Brings buttons, frames, caption and file name in line with fRecords, fCurrent and fMode. Code
// that changes one of these calls it afterwards.
void PSetEVDialog::UpdateControls() {
    const std::uint32_t count = static_cast<std::uint32_t>(fRecords.size());
    const bool allSet = std::ranges::all_of(fRecords, &EVRecord::set);
    // all_of is true for an empty list, so the count is tested too; without that, OK would be
    // enabled with no sources.
    if (auto* ok = Find<CPushButton>(kSetEV_OKButton)) ok->SetEnabled(allSet && count > 0);
    // Written as a sum because `count - 1` would wrap round to 4294967295 when there are no
    // records.
    if (auto* next = Find<CPushButton>(kSetEV_NextButton)) next->SetEnabled(fCurrent + 1 < count);
    if (auto* previous = Find<CPushButton>(kSetEV_PrevButton)) previous->SetEnabled(fCurrent > 0);
    if (auto* frame = Find<CFramePane>(kSetEV_ExpTimeControls)) frame->SetEnabled(fMode == Mode::TimeStopISO);
    if (auto* frame = Find<CFramePane>(kSetEV_EVControls)) frame->SetEnabled(fMode == Mode::EV);

    if (auto* caption = Find<CStaticText>(kSetEV_Caption)) {
        // Works on a copy, so that the template keeps its placeholder for the next source.
        CStr text = fCaptionTemplate;
        text.ReplacePlaceholders(0, CStr::FromInt(fCurrent + 1));
        caption->SetText(text, Repaint::Later);
    }
    ShowSourceName();
    InvalidateWhole();
}

// Trims the middle of a name that is too long, which keeps its beginning and its extension
// readable.
void PSetEVDialog::ShowSourceName() {
    auto* nameView = Find<CStaticText>(kSetEV_SrcFilename);
    if (!nameView || fCurrent >= fRecords.size()) return;
    const CStr name = fPlugin.GetSource(static_cast<int>(fCurrent)).GetFullName();
    const int width = nameView->GetBoundsWidth() - kFileNameSlack;
    nameView->SetText(GetPort().FitTextWith(name, nameView->GetFont(), width, kTrim_Middle), Repaint::Later);
}

void PSetEVDialog::ShowThumbnail() {
    auto* thumbnail = Find<PEVThumbnail>(kSetEV_EVThumbnail);
    if (!thumbnail) return;
    // The pane gets a bare pointer, and fThumbnails keeps ownership. A source without a thumbnail
    // passes null, so the picture of the previous source does not stay.
    thumbnail->SetImage(fCurrent < fThumbnails.size() ? fThumbnails[fCurrent].get() : nullptr);
    thumbnail->InvalidateWhole();
}

// Takes the numbers of the active mode only. In EV mode the whole record is replaced by the one
// RecordFromEV makes; otherwise the three texts are parsed and the EV is worked out from them.
void PSetEVDialog::ReadControls(EVRecord& record) {
    if (fMode == Mode::EV) {
        auto* field = Find<CEditNumber>(kSetEV_RawEV);
        record = RecordFromEV(field ? field->GetValue() : record.ev);
        return;
    }
    // "1/125" gives 0.008 and "4,0" gives 4. A missing box gives 0, a setting that ExposureValueOf
    // leaves out.
    const auto parse = [this](CObjID id) {
        const auto* box = Find<CComboBox>(id);
        return box ? ParseFraction(box->GetText()) : 0.0;
    };
    record.exposureTime = parse(kSetEV_ExpTime);
    record.fNumber = parse(kSetEV_FStop);
    record.iso = ToISO(parse(kSetEV_ISO));
    record.ev = ExposureValueOf(record.exposureTime, record.fNumber, record.iso);
}

// Fills the controls of both modes, whichever is active, so that the disabled half also belongs to
// the source shown.
void PSetEVDialog::WriteControls(const EVRecord& record) {
    ShowInCombo(Find<CComboBox>(kSetEV_ExpTime), record.exposureTime);
    ShowInCombo(Find<CComboBox>(kSetEV_FStop), record.fNumber);
    ShowInCombo(Find<CComboBox>(kSetEV_ISO), record.iso);
    if (auto* field = Find<CEditNumber>(kSetEV_RawEV)) field->SetValue(record.ev);
}

// Shows the item that stands for the number, or the number itself if no item does. Exact
// comparison works for a value picked from the list, because the record and the item both come
// from ParseFraction on the same text.
void PSetEVDialog::ShowInCombo(CComboBox* box, double number) {
    if (!box) return;
    // Items count from 1, which leaves 0 free to mean that none matches.
    std::uint32_t match = 0;
    for (std::uint32_t index = 1; index <= box->CountItems() && match == 0; ++index) {
        if (ParseFraction(box->GetItemText(index)) == number) match = index;
    }
    box->SetValue(match, Repaint::Later);
    if (match != 0) {
        box->SetText(box->GetItemText(match), false, Repaint::Later);
    } else {
        // A time of 0.02 s has no item and is written out in digits. A 0 is shown as a blank,
        // which ParseFraction reads as 0 again.
        box->SetText(number == 0 ? CStr{" "} : FormatExposureNumber(number), false, Repaint::Later);
    }
    // An empty selection at the start of the text, so nothing is left selected after the change.
    box->SetEditSelection(0, 0);
}

void PSetEVDialog::Navigate(const CCommandMessage& message) {
    if (fRecords.empty()) return;
    // Must come before fCurrent moves, while the controls still show the source being left;
    // WriteControls overwrites them below.
    ReadControls(fRecords[fCurrent]);
    if (message.GetId() == kSetEV_NextButton && fCurrent + 1 < fRecords.size()) {
        // The first source's values become everybody's starting values.
        if (fCurrent == 0 && !fRecords[0].set) std::ranges::fill(fRecords, fRecords[0]);
        fRecords[fCurrent].set = true;
        ++fCurrent;
    } else if (message.GetId() == kSetEV_PrevButton && fCurrent > 0) {
        fRecords[fCurrent].set = true;
        --fCurrent;
    }
    // fCurrent may have moved, so this is the record of the source now to be shown.
    WriteControls(fRecords[fCurrent]);
    ShowThumbnail();
    UpdateControls();
}

// Sets both radio buttons, so that they agree whichever of them sent the command. The numbers in
// the controls are not touched.
void PSetEVDialog::SetMode(Mode mode) {
    fMode = mode;
    if (auto* radio = Find<CRadioButton>(kSetEV_UseExpTime)) radio->SetChecked(mode == Mode::TimeStopISO);
    if (auto* radio = Find<CRadioButton>(kSetEV_UseEV)) radio->SetChecked(mode == Mode::EV);
    UpdateControls();
}

void PSetEVDialog::End(bool accepted) {
    fAccepted = accepted;
    // A field being edited commits its text first; whatever it answers, the run ends.
    QueryCurrentTarget(Force::No);
    // What was entered for the source shown counts, though it was never navigated away from.
    if (accepted && fCurrent < fRecords.size()) ReadControls(fRecords[fCurrent]);
    // Makes Execute in AskForExposures return; fAccepted is already set by then for IsAccepted to
    // report.
    SetStopRequest(true);
}

bool PSetEVDialog::DoCommand(const CCommandMessage& message) {
    const CObjID id = message.GetId();
    if (id == kSetEV_OKButton) {
        End(true);
        return true;
    }
    if (id == kSetEV_CancelButton) {
        End(false);
        return true;
    }
    if (id == kSetEV_UseExpTime || id == kSetEV_UseEV) {
        SetMode(id == kSetEV_UseEV ? Mode::EV : Mode::TimeStopISO);
        return true;
    }
    if (id == kSetEV_NextButton || id == kSetEV_PrevButton) Navigate(message);
    return CDialog::DoCommand(message);
}

bool PSetEVDialog::DoValue(const CValueMessage& message) {
    if (!IsUserChange(message.GetChangeKind())) return CDialog::DoValue(message);
    const CObjID id = message.GetId();
    const bool isExposureControl = id == kSetEV_ExpTime || id == kSetEV_FStop || id == kSetEV_ISO || id == kSetEV_RawEV;
    if (isExposureControl) {
        // A scratch record, so that changes on an earlier source can update the EV field without
        // touching fRecords.
        EVRecord shown;
        ReadControls(shown);
        // The EV field tells what the time, f-stop and ISO come to.
        if (auto* field = Find<CEditNumber>(kSetEV_RawEV); field && fMode == Mode::TimeStopISO)
            field->SetValue(shown.ev);
        // On the other sources the values are taken when the user moves on.
        if (!fRecords.empty() && fCurrent + 1 == fRecords.size()) {
            // The last source has no next button to confirm it, so a change does. With three
            // sources this happens at fCurrent 2, and it enables OK if the other two are set.
            fRecords[fCurrent] = shown;
            fRecords[fCurrent].set = true;
            UpdateControls();
        }
        return true;
    }
    if (id == kSetEV_EVMode || id == kSetEV_UseExpTime || id == kSetEV_UseEV) {
        const auto* group = Find<CGroupPane>(kSetEV_EVMode);
        // Anything but the exposure time button, a missing group included, means EV mode.
        fMode = group && group->GetChosenId() == kSetEV_UseExpTime ? Mode::TimeStopISO : Mode::EV;
        UpdateControls();
        return true;
    }
    return CDialog::DoValue(message);
}

bool PSetEVDialog::DoKeyboard(const CKeyboardMessage& message) {
    if (message.IsEnterKey() && IsVisible() && IsActive() && IsEnabled()) {
        // Return in a field commits it, and leaves the dialog open.
        if (auto* field = dynamic_cast<CEditString*>(CurrentTarget())) {
            // Returning true after this keeps the key from CDialog. Enter reaches CDialog when the
            // current target is not an edit field.
            if (field->IsEngaged() && !field->IsTarget()) field->BecomeTarget(Force::No);
            return true;
        }
    }
    return CDialog::DoKeyboard(message);
}

bool AskForExposures(PBrightstackUIPlugin& plugin, std::span<LXPiece> sources) {
    PSetEVDialog dialog{plugin};
    dialog.LoadLayoutResource("PSetEVDialog.qel");
    dialog.KeepOnScreen(Shrink::ToFit);
    if (dialog.IsEngaged() && !dialog.IsTarget()) dialog.BecomeTarget(Force::No);
    dialog.Execute();
    // Cancelling returns before the loop, so the sources keep the values they had.
    if (!dialog.IsAccepted()) return false;
    // Stops at the shorter of the two lists, since GetRecord throws for an index beyond the
    // records.
    for (std::size_t i = 0; i < sources.size() && i < static_cast<std::size_t>(dialog.GetSourceCount()); ++i) {
        const int source = static_cast<int>(i);
        sources[i].SetExposure(dialog.GetExposureTime(source));
        // In stops and not as an f-number: f/4 is stored as 2 log2 4 = 4.
        sources[i].SetAperture(dialog.GetAperture(source));
        sources[i].SetISO(dialog.GetISO(source));
    }
    return true;
}

}  // namespace Project
