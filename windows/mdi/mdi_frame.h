#pragma once

#include "windows/window/window.h"

namespace Orvix {

class CMDIPane;

/// The top-level window of a multiple-document interface. Its views hold an MDI pane, in whose client window the
/// document windows that it owns lie. It shows the application's menu bar, and closing it ends the application's run.
class CMDIFrame : public CWindow {
public:
    /// Reads "mdi_id", the id of the MDI pane among the views; 0 means none.
    CMDIFrame(CMessenger* owner, CViewBuildContext& context);
    ~CMDIFrame() override;

    /// The frame whose native window is the owner's, or null.
    static CMDIFrame* FindFrameOf(const CMessenger* owner);

    /// Null when the frame has none.
    virtual CMDIPane* GetMDIPane() const;

protected:
    /// The close box stops the process, not only the frame.
    bool DoCommand(const CCommandMessage& message) override;
    HWND GetMDIClient() const override;

private:
    CObjID fMDIPaneId;
};

}  // namespace Orvix
