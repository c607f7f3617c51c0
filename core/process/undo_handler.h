#pragma once

#include "core/text/str.h"

#include <optional>

namespace Orvix {

class CCommandMessage;
class CMenuMessage;

enum class UndoDirection { Undo, Redo };

/// The application's history, to which the process passes the undo commands that nobody else takes.
class IUndoHandler {
public:
    virtual ~IUndoHandler() = default;

    virtual bool CanPerform(UndoDirection direction) const = 0;
    virtual void Perform(UndoDirection direction) = 0;
    /// The text of the menu item; none leaves the item disabled.
    virtual std::optional<CStr> GetLabel(UndoDirection direction) const = 0;
};

/// True when the command is one of the five undo commands and the handler could perform it.
bool PerformUndoCommand(IUndoHandler& handler, const CCommandMessage& command);
/// True when the message is about the item of one of them.
bool UpdateUndoItem(const IUndoHandler& handler, const CMenuMessage& message);

}  // namespace Orvix
