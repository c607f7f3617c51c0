/*
 * Lays an edit field over a scroll pane's content and takes it away when its place or the keyboard
 * is lost. BeginEdit deletes the previous field, makes a new one and shows it, while EndEdit only
 * hides and disables it, so the field outlives the edit. Bounds changes, scrolling, deactivation
 * and loss of the target all lead to EndEdit, which can be repeated without effect. Messages go to
 * the fallbacks, which subclasses replace.
 */
#include "panes/sheets/sheet.h"

#include "controls/fields/edit_string.h"
#include "core/errors/guard.h"
#include "core/messages/keyboard_message.h"
#include "drawing/ports/system_port.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

#include <algorithm>

namespace Orvix {
namespace {

inline constinit const CNamedId kView_SheetEditField{IdKind::Object, "Orvix/Sheet/EditField"};

constexpr Insets kEditorWhiteSpace{1, 0, 1, 1};
constexpr ViewOptions kEditorHidden = kView_Invisible | kView_Disabled;

/// Grown by a pixel on the left, the right and the bottom, which is where the field's edges fall on the cell's, and
/// kept within the bounds.
IntRect EditorFrame(const IntRect& rect, const IntRect& bounds) {
    // A cell at {0, 20, 80, 36} in bounds {0, 0, 80, 100} grows to {-1, 20, 81, 37} and is cut to
    // {0, 20, 80, 37}. A cell wholly outside collapses to an empty rectangle on the nearest edge.
    const IntRect grown{rect.left - 1, rect.top, rect.right + 1, rect.bottom + 1};
    return {std::clamp(grown.left, bounds.left, bounds.right), std::clamp(grown.top, bounds.top, bounds.bottom),
            std::clamp(grown.right, bounds.left, bounds.right), std::clamp(grown.bottom, bounds.top, bounds.bottom)};
}

}  // namespace

CSheet::CSheet(CView& parent, const CViewBuildContext& context)
    : CSheet(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context, kDefaultOptions),
             ReadViewBinding(context, kDefaultBinding),
             {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})) {}

CSheet::CSheet(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
               ViewBinding binding, IntPoint contentSize, CObjID id)
    : CScrollPane(parent, context, frame, AdjustOptions(options), binding, contentSize, id) {}

CSheet::~CSheet() {
    RunGuarded([this] {
        if (CEditString* field = fEditField.Get()) {
            EndEdit();
            // The reference is read again because hiding and disabling can run other code, after
            // which the field may be gone.
            if (fEditField) DeleteChild(*field);
        }
    });
    Close();
}

CEditString* CSheet::GetActiveEditor() const {
    CEditString* field = fEditField.Get();
    // The field stays a child after an edit ends, so its existence alone does not mean that
    // editing is under way.
    return field && field->IsVisible() && field->IsEnabled() ? field : nullptr;
}

CEditString& CSheet::CreateEditor(const IntRect& rect, const CFont& font, TextAlign alignment) {
    constexpr std::int32_t kNoCharacterLimit = 0;
    return Add<CEditString>(EditorFrame(rect, GetBounds()), kEditorWhiteSpace, kEditorHidden, kBind_FixedTopLeft,
                            kView_SheetEditField, kEdit_NoFrame, font, alignment, kNoCharacterLimit);
}

CEditString& CSheet::BeginEdit(const IntRect& rect, const CFont& font, const CStr& text, TextAlign alignment,
                               bool select) {
    EndEdit();
    // Frame, font and alignment are given to the field at construction, so each edit starts with a
    // new one.
    if (CEditString* old = fEditField.Get()) DeleteChild(*old);

    CEditString& field = CreateEditor(rect, font, alignment);
    // Stored before the field is shown or made target, so that an EndEdit or GetActiveEditor
    // called from those steps finds it.
    fEditField = WeakRef<CEditString>{&field};
    field.Enable();
    field.SetText(text, LocalizeText::Yes);
    field.Show();
    Redraw(Repaint::Now);
    if (select) {
        field.BecomeTarget(Force::No);
        field.SelectAll();
    }
    return field;
}

void CSheet::EndEdit() {
    CEditString* field = fEditField.Get();
    if (!field) return;
    field->Hide();
    field->Disable();
}

bool CSheet::DoKeyFallback(const CKeyboardMessage& message) {
    CEditString* field = GetActiveEditor();
    if (!field || !field->IsActive() || !message.IsEnterKey() || !field->IsOnTargetPath()) return false;
    // The keyboard is given up while the field is still visible and enabled; hiding comes after.
    field->GiveUpTarget(Force::No);
    EndEdit();
    return true;
}

bool CSheet::DoCommand(const CCommandMessage& message) {
    return DoCommandFallback(message);
}

bool CSheet::DoValue(const CValueMessage& message) {
    return DoValueFallback(message);
}

bool CSheet::DoMenu(const CMenuMessage& message) {
    return DoMenuFallback(message);
}

bool CSheet::DoKeyboard(const CKeyboardMessage& message) {
    // An unusable sheet skips the fallback, but the key still gets the plain view handling.
    if (IsUsable() && DoKeyFallback(message)) return true;
    return DoViewKeyboard(message);
}

void CSheet::AdjustBounds(const EdgeDeltas& change) {
    CScrollPane::AdjustBounds(change);
    // A call that changes nothing leaves the edit open; OnWillScroll has no such test and ends it
    // for a zero delta too.
    if (change != EdgeDeltas{}) EndEdit();
}

void CSheet::OnWillScroll(IntPoint delta) {
    CScrollPane::OnWillScroll(delta);
    EndEdit();
}

void CSheet::OnDeactivated() {
    CScrollPane::OnDeactivated();
    EndEdit();
}

void CSheet::OnTargetLost() {
    CScrollPane::OnTargetLost();
    EndEdit();
}

void CSheet::FillWithBack(CSystemPort& port, const IntRect& rect) const {
    const BackFill back = GetBackFill();
    // Set before the fill, so the pattern starts from the back fill's origin and not from the
    // rectangle, and neighbouring fills join without a seam.
    port.SetPatternOrigin(back.origin);
    port.FillRectWith(rect, back.fill);
}

void CSheet::FillWithBack(CSystemPort& port, const CRegion& region) const {
    const BackFill back = GetBackFill();
    port.SetPatternOrigin(back.origin);
    port.FillRegionWith(region, back.fill);
}

}  // namespace Orvix
