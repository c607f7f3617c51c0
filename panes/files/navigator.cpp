/*
 * Holds what the open and save dialogs have in common and turns the file types into the system's
 * filter list. Titles and texts are localised when they are set, and an empty result is stored as
 * absent. Descriptions stay as given and are localised each time the filter is built.
 */
#include "panes/files/navigator.h"

#include "core/process/process.h"

namespace Orvix {
namespace {

std::optional<CStr> LocalizedUnlessEmpty(const CStr& text) {
    CStr localized = text.Localized();
    if (localized.IsEmpty()) return std::nullopt;
    return localized;
}

std::wstring PatternOf(FourCharCode extension) {
    return L"*." + FourCharCodeToText(extension).ToStdWString();
}

}  // namespace

CNavigator::CNavigator(CWindow* owner, NavigatorOptions options, FourCharCode creator)
    : fOwner(owner), fOptions(options), fCreator(creator) {
    // Without a current process the client name stays unset.
    if (const CProcess* process = CurrentProcess()) {
        fTexts[static_cast<std::size_t>(NavigatorText::ClientName)] = LocalizedUnlessEmpty(process->GetProcessName());
    }
}

const FileTypeRecord* CNavigator::GetFileType(std::size_t index) const {
    return index < fFileTypes.size() ? &fFileTypes[index] : nullptr;
}

void CNavigator::SetTitle(const CStr& title) {
    fTitle = LocalizedUnlessEmpty(title);
}

void CNavigator::ClearText(NavigatorText which) {
    fTexts[static_cast<std::size_t>(which)].reset();
}

void CNavigator::SetText(NavigatorText which, const CStr& text) {
    fTexts[static_cast<std::size_t>(which)] = LocalizedUnlessEmpty(text);
}

const std::optional<CStr>& CNavigator::GetText(NavigatorText which) const {
    return fTexts[static_cast<std::size_t>(which)];
}

// BuildFilter skips types by this test, so code that counts positions in the filter has to use it
// too.
bool CNavigator::IsInFilter(const FileTypeRecord& type) {
    return type.CountExtensions() > 0 && type.GetDescription().Localized().HasText();
}

std::wstring CNavigator::BuildFilter() const {
    std::wstring filter;
    for (const FileTypeRecord& type : fFileTypes) {
        if (!IsInFilter(type)) continue;
        filter += type.GetDescription().Localized().ToStdWString();
        filter += L'\0';
        // The first pattern has no semicolon before it; IsInFilter has already made sure that
        // extension 0 exists.
        filter += PatternOf(type.GetExtension(0));
        for (std::size_t index = 1; index < type.CountExtensions(); ++index) {
            filter += L';' + PatternOf(type.GetExtension(index));
        }
        filter += L'\0';
    }
    // With no type listed, the result is still two NULs, so the list keeps its double terminator.
    if (filter.empty()) filter += L'\0';
    filter += L'\0';
    return filter;
}

}  // namespace Orvix
