#pragma once

#include "controls/native/system_control.h"
#include "core/geometry/insets.h"
#include "core/time/timer.h"
#include "drawing/ports/font_info.h"
#include "drawing/ports/text_options.h"
#include "layout/vocabulary/control_constants.h"

#include <functional>

namespace Orvix {

class CKeyboardMessage;

/// Whether a text given to a field is a localisable literal.
enum class LocalizeText { No, Yes };

/// A text field over the system's "EDIT" control: single or multi-line, framed or bare, read-only or password, and
/// perhaps growing with its text. It decides which keys are its own and which go on to the window, answers the edit
/// commands, and reports an editing phase by plain value messages: EditingBegan when it becomes the target, Typed for
/// each change that the user makes, Committed when the phase ends. A field with id 0 reports nothing.
///
/// The text lives in the native control. The timer runs during an editing phase, at the caret's blink rate.
class CEditString : public CSystemControl, public CTimer {
public:
    /// Asked at the end of an editing phase; false ends it without the Committed report. `interactive` says whether
    /// the user could be asked something just now.
    using Validator = std::function<bool(CEditString& field, bool interactive)>;

    static constexpr Orvix::Insets kDefaultWhiteSpace = Orvix::Insets::Uniform(1);
    static constexpr Orvix::Insets kDefaultInsets = Orvix::Insets::Uniform(2);
    static constexpr std::int32_t kDefaultMinGrowWidth = 3;
    static constexpr std::int32_t kDefaultMaxGrowWidth = 128;
    static constexpr std::int32_t kDefaultMinGrowLines = 1;
    static constexpr std::int32_t kDefaultMaxGrowLines = 3;

    /// Reads the text keys, "white_space", the alignment, "max_characters" and the grow keys.
    CEditString(CView& parent, const CViewBuildContext& context);
    /// Takes the grow parameters from the layout.
    CEditString(CView& parent, const CViewBuildContext& context, const IntRect& frame, const Orvix::Insets& whiteSpace,
                ViewOptions options, ViewBinding binding, CObjID id, TextOptions textOptions, const CFont& font,
                TextAlign alignment, std::int32_t maxCharacters);
    CEditString(CView& parent, const IntRect& frame, const Orvix::Insets& whiteSpace, ViewOptions options,
                ViewBinding binding, CObjID id, TextOptions textOptions, const CFont& font, TextAlign alignment,
                std::int32_t maxCharacters);
    ~CEditString() override;

    /// Fills in the width and height that the layout leaves out, from "text_width", "text_characters", "text_digits",
    /// "text_lines" and the pads, and then adds the cushions.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// Outside and inside the border: the frame allowance on each axis, and the height of `lines` lines of the font.
    static std::int32_t GetFrameAllowance(bool framed) { return framed ? 6 : 2; }
    static std::int32_t WidthForCharacters(const CFontInfo& metrics, std::int32_t count, bool framed);

    // ---- The editing phase ----

    bool IsEditing() const { return fFlags.Has(kEditing); }
    /// Starting reports EditingBegan; ending finishes the editing. Nothing happens when the phase is as asked.
    virtual void SetEditing(bool editing);

    // ---- The text ----

    virtual CStr GetText() const;
    /// Sets the text only when it differs, reports nothing, and grows the field.
    virtual void SetText(const CStr& text, LocalizeText localize);
    void SetText(const CStr& text) override { SetText(text, LocalizeText::Yes); }
    /// In characters.
    virtual std::uint32_t GetTextLength() const;
    /// Whether one more character may be typed, in place of the selection.
    virtual bool HasRoomFor() const;
    virtual bool HasSelection() const;
    /// Character positions; the end is past the last selected one.
    virtual void GetSelection(std::int32_t& start, std::int32_t& end) const;
    virtual void SetSelection(std::int32_t start, std::int32_t end);
    virtual void SelectAll() { SetSelection(0, -1); }
    /// At least 1.
    virtual std::int32_t GetLineCount() const;

    bool IsMultiLine() const { return fFlags.Has(kMultiLine); }
    bool IsFramed() const { return fFlags.Has(kFramed); }
    bool IsReadOnly() const { return fFlags.Has(kReadOnly); }
    Orvix::Insets GetWhiteSpace() const { return fWhiteSpace; }

    // ---- Growing with the text ----

    virtual bool IsAutoGrow() const { return fFlags.Has(kAutoGrow); }
    virtual void SetAutoGrow(bool autoGrow);
    /// `anchor` is 3 × vertical + horizontal: 0 keeps the left or top edge, 1 the middle, 2 the right or bottom.
    /// Widths are those of the text, without the padding.
    virtual void SetGrowParameters(std::int32_t anchor, std::int32_t minWidth, std::int32_t maxWidth,
                                   std::int32_t minLines, std::int32_t maxLines);

    // ---- Which keys go on to the window ----

    virtual void SetValidator(Validator validator) { fValidator = std::move(validator); }
    virtual void ClearValidator() { fValidator = nullptr; }
    /// Return ends the editing of a multi-line field too.
    virtual void SetReturnIsEnter(bool on) { fFlags.Set(kReturnIsEnter, on); }
    /// Function keys go to the window, and F2 to F4 are no edit shortcuts.
    virtual void SetIgnoreFKeys(bool on) { fFlags.Set(kIgnoreFKeys, on); }
    virtual void SetNoRangeAlert(bool on) { fFlags.Set(kNoRangeAlert, on); }
    virtual void SetTabToWindow(bool on) { fFlags.Set(kTabToWindow, on); }
    virtual void SetEnterToWindow(bool on) { fFlags.Set(kEnterToWindow, on); }
    virtual void SetReturnToWindow(bool on) { fFlags.Set(kReturnToWindow, on); }
    virtual void SetEscapeToWindow(bool on) { fFlags.Set(kEscapeToWindow, on); }
    virtual void SetLeftRightToWindow(bool on) { fFlags.Set(kLeftRightToWindow, on); }
    virtual void SetUpDownToWindow(bool on) { fFlags.Set(kUpDownToWindow, on); }
    /// Characters that AcceptsCharacter refuses go to the window instead of the text.
    virtual void SetCharacterFilter(bool on) { fFlags.Set(kCharacterFilter, on); }

    // ---- Edit commands ----

    virtual bool CanUndo() const { return false; }
    /// Not read-only, and the clipboard holds text.
    virtual bool CanPaste() const;
    virtual void Undo();
    virtual void Cut();
    virtual void Copy();
    virtual void Paste();
    virtual void Clear();

    // ---- The view ----

    /// EN_SETFOCUS makes the field the target; EN_CHANGE grows it and reports the change. Neither counts as handled.
    bool OnNotifyCode(WORD code) override;
    BackFill GetBackFill() const override;
    void AdjustCursor(const CEventInfo& event) override;
    /// For "00" in the control font.
    IntPoint GetMinimumSize() const override;
    /// For the present text.
    IntPoint GetPreferredSize() const override;

protected:
    // The bits of the flag word.
    using EditFlags = Flags<struct EditFlagsTag>;
    static constexpr EditFlags kEditing{0x1};
    static constexpr EditFlags kMultiLine{0x2};
    static constexpr EditFlags kAutoGrow{0x4};
    static constexpr EditFlags kFramed{0x8};
    static constexpr EditFlags kReadOnly{0x10};
    static constexpr EditFlags kPassword{0x20};
    static constexpr EditFlags kVerticalScrollBar{0x40};
    static constexpr EditFlags kReturnIsEnter{0x80};
    static constexpr EditFlags kIgnoreFKeys{0x100};
    static constexpr EditFlags kTabToWindow{0x200};
    static constexpr EditFlags kEnterToWindow{0x400};
    static constexpr EditFlags kReturnToWindow{0x800};
    static constexpr EditFlags kEscapeToWindow{0x1000};
    static constexpr EditFlags kLeftRightToWindow{0x2000};
    static constexpr EditFlags kUpDownToWindow{0x4000};
    static constexpr EditFlags kCharacterFilter{0x8000};
    static constexpr EditFlags kReportsSuppressed{0x10000};
    static constexpr EditFlags kEndingEditing{0x20000};
    static constexpr EditFlags kGrowing{0x40000};
    static constexpr EditFlags kNoRangeAlert{0x80000};

    /// The builder form, for a subclass whose class forbids some of the text options.
    CEditString(CView& parent, const CViewBuildContext& context, TextOptions forbidden);

    bool HasFlag(EditFlags flag) const { return fFlags.Has(flag); }
    /// While it lives, the field reports no change and starts no nested end of editing.
    class QuietScope {
    public:
        explicit QuietScope(CEditString& field);
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;
        ~QuietScope();

    private:
        CEditString& fField;
        EditFlags fSaved;
    };

    /// Whether the application and the field are active, and the field can be used: whether the user may be asked.
    bool IsInteractive() const;

    // The steps of an editing phase.
    virtual void BeganEditing();
    virtual void EndedEditing() { FinishEditing(); }
    /// The user changed the text.
    virtual void TextChanged();
    /// Ends the phase, and answers false when the text may not stand: Return is then consumed.
    virtual bool FinishEditing();
    /// Offers the field's id as a command. True when a messenger took it.
    virtual bool SendCommand();

    // The keys, as keyboard messages made from the native ones.
    virtual bool IsKeyForWindow(const CKeyboardMessage& message) const;
    /// With the character filter on, only what this accepts reaches the text. Here every character.
    virtual bool AcceptsCharacter(const CKeyboardMessage& message) const;
    /// The edit shortcuts and Return. True when the key is dealt with; then `passOn` says whether the window gets it.
    virtual bool HandleShortcut(const CKeyboardMessage& message, bool& passOn);

    /// Passes up a plain value message with the field's id, unless that is 0.
    void ReportPhase(ChangeKind kind);

    LRESULT OnKey(const NativeMessage& message) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnTookTarget() override;
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

    /// Grows or shrinks the field to its text, within the grow limits and the parent's bounds.
    void Grow();

private:
    void ApplyTextOptions(TextOptions options);
    void CreateEdit();
    void StartEditingIfTarget();
    /// Sends a key to the window, or lets the native control have it.
    LRESULT SendKeyToWindow(const NativeMessage& message) { return CSystemControl::OnKey(message); }
    LRESULT GiveKeyToNative(const NativeMessage& message);
    bool RunEditCommand(CObjID command);
    CFontInfo GetTextMetrics() const;
    std::int32_t GrowWidth(const CStr& text, const CFontInfo& metrics) const;
    void GrowFrame(const IntRect& frame);

    EditFlags fFlags;
    Orvix::Insets fWhiteSpace;
    TextAlign fAlignment = kAlign_Default;
    std::int32_t fMaxCharacters = 0;
    std::int32_t fGrowAnchor = 0;
    std::int32_t fMinGrowWidth = kDefaultMinGrowWidth;
    std::int32_t fMaxGrowWidth = kDefaultMaxGrowWidth;
    std::int32_t fMinGrowLines = kDefaultMinGrowLines;
    std::int32_t fMaxGrowLines = kDefaultMaxGrowLines;
    Validator fValidator;
};

/// Registers "CEditString".
void RegisterEditStringBuilder();

}  // namespace Orvix
