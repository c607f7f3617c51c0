#pragma once

#include "windows/window/window.h"

namespace Orvix {

/// A document's window: an MDI child when its owner belongs to an MDI frame, else an ordinary top-level window. Its
/// close box and the close command end its own run.
class CDocumentWindow : public CWindow {
public:
    CDocumentWindow(CMessenger* owner, CViewBuildContext& context);
    ~CDocumentWindow() override;

protected:
    /// Enables the close command.
    bool DoMenu(const CMenuMessage& message) override;
    bool DoCommand(const CCommandMessage& message) override;
};

}  // namespace Orvix
