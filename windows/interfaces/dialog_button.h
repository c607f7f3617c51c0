#pragma once

namespace Orvix {

class CButtonControl;
class CPane;

/// A push button that its window may press for Return or Escape. It enters itself with CWindow::AddButton, and
/// removes itself before it goes.
class IDialogButton {
public:
    virtual CPane& GetPane() = 0;
    virtual CButtonControl& GetButtonControl() = 0;

    virtual bool IsDefault() const = 0;
    virtual bool IsCancel() const = 0;
    virtual void SetDefault(bool isDefault) = 0;
    virtual void SetCancel(bool isCancel) = 0;
    /// Gives it the look of the button that Return would press.
    virtual void ShowAsDefault(bool asDefault) = 0;

protected:
    virtual ~IDialogButton() = default;
};

}  // namespace Orvix
