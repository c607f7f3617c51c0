#include "core/process/window_naming.h"

#include "core/process/process.h"

namespace Orvix {
namespace {

std::wstring_view ClassSuffixOf(WindowClassKind kind) {
    switch (kind) {
        case WindowClassKind::Modal: return L"_ModalClass";
        case WindowClassKind::Floating: return L"_FloatingClass";
        case WindowClassKind::Popup: return L"_PopupClass";
        case WindowClassKind::Layered: return L"_LayeredClass";
        case WindowClassKind::MDIFrame: return L"_MDIFrameClass";
        case WindowClassKind::MDIChild: return L"_MDIChildClass";
        case WindowClassKind::Child: return L"_ChildClass";
        default: return L"_WindowClass";
    }
}

}  // namespace

std::wstring WindowNaming::GetWindowClassName(WindowClassKind kind) const {
    return std::wstring{fClassPrefix}.append(ClassSuffixOf(kind));
}

FourCharCode WindowNaming::GetWindowTypeCode(WindowTypeKind kind) const {
    switch (kind) {
        case WindowTypeKind::SystemPane: return fSystemPaneCode;
        case WindowTypeKind::Control: return fControlCode;
        case WindowTypeKind::RadioPopup: return fRadioPopupCode;
        case WindowTypeKind::ComboBox: return fComboBoxCode;
        default: return fWindowCode;
    }
}

std::wstring WindowClassNameFor(WindowClassKind kind) {
    if (const CProcess* process = CurrentProcess()) return process->GetWindowNaming().GetWindowClassName(kind);
    return kFrameworkWindowNaming.GetWindowClassName(kind);
}

FourCharCode WindowTypeCodeFor(WindowTypeKind kind) {
    const CProcess* const process = CurrentProcess();
    return (process ? process->GetWindowNaming() : kFrameworkWindowNaming).GetWindowTypeCode(kind);
}

}  // namespace Orvix
