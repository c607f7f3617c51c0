#pragma once

#include "core/base/flags.h"
#include "core/files/directory.h"
#include "core/platform/win32.h"
#include "panes/files/file_type_record.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Orvix {

class CWindow;

using NavigatorOptions = Flags<struct NavigatorOptionsTag>;
inline constexpr NavigatorOptions kNavigator_NoOptions{0x0};
/// The save dialog replaces an existing file without asking.
inline constexpr NavigatorOptions kNavigator_NoReplacePrompt{0x20};

class CNavigator;

/// Called from a dialog's hook with the dialog's window, the data given with it, the message and the dialog object.
/// It runs inside a system callback and must not throw.
using NavigatorHook = void (*)(HWND window, void* data, UINT message, CNavigator& dialog);

/// Texts that a navigator keeps for the system's dialogs, which show none of them.
enum class NavigatorText { Message, ActionButton, CancelButton, ClientName };

/// What the system's open and save dialogs share: the owner, the file types offered, the title and the folder in
/// which they start. A dialog object lives on its caller's stack for one run.
class CNavigator {
public:
    /// `owner` may be null; its native window owns the dialog. The plug-in's creator code is 'QH20'.
    CNavigator(CWindow* owner, NavigatorOptions options, FourCharCode creator);
    CNavigator(const CNavigator&) = delete;
    CNavigator& operator=(const CNavigator&) = delete;
    virtual ~CNavigator() = default;

    CWindow* GetOwner() const { return fOwner; }
    NavigatorOptions GetOptions() const { return fOptions; }
    FourCharCode GetCreator() const { return fCreator; }
    FourCharCode GetDefaultType() const { return fDefaultType; }

    virtual void RemoveAllFileTypes() { fFileTypes.clear(); }
    /// After those that are there.
    virtual void AddFileType(const FileTypeRecord& type) { fFileTypes.push_back(type); }
    /// Null beyond the end.
    virtual const FileTypeRecord* GetFileType(std::size_t index) const;
    std::size_t CountFileTypes() const { return fFileTypes.size(); }

    virtual void ClearTitle() { fTitle.reset(); }
    /// The text may be a localisable literal; one that localises to nothing clears the title.
    virtual void SetTitle(const CStr& title);
    const std::optional<CStr>& GetTitle() const { return fTitle; }

    virtual void ClearText(NavigatorText which);
    /// As SetTitle.
    virtual void SetText(NavigatorText which, const CStr& text);
    const std::optional<CStr>& GetText(NavigatorText which) const;

    virtual void ClearDirectory() { fDirectory.reset(); }
    virtual void SetDirectory(const CDirectory& folder) { fDirectory = folder; }
    const std::optional<CDirectory>& GetDirectory() const { return fDirectory; }

    /// The system's filter list: for each type that has a description and an extension, the description and its
    /// patterns ("*.rcv;*.crv"), each ended by a NUL, and one more NUL at the end of the list.
    virtual std::wstring BuildFilter() const;
    /// Whether BuildFilter lists the type.
    static bool IsInFilter(const FileTypeRecord& type);

private:
    static constexpr std::size_t kTextCount = 4;

    CWindow* fOwner;
    NavigatorOptions fOptions;
    std::vector<FileTypeRecord> fFileTypes;
    FourCharCode fDefaultType = kAnyFileType;
    FourCharCode fCreator;
    std::optional<CStr> fTitle;
    std::array<std::optional<CStr>, kTextCount> fTexts;
    std::optional<CDirectory> fDirectory;
};

}  // namespace Orvix
