#include "core/process/undo_handler.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/menu_message.h"

namespace Orvix {
namespace {

std::optional<UndoDirection> DirectionOf(CObjID command, const IUndoHandler& handler) {
    using enum UndoDirection;
    if (command == kCommand_Undo || command == kCommand_StepBackward) return Undo;
    if (command == kCommand_Redo || command == kCommand_StepForward) return Redo;
    if (command == kCommand_UndoRedo) return handler.CanPerform(Undo) ? Undo : Redo;
    return std::nullopt;
}

}  // namespace

bool PerformUndoCommand(IUndoHandler& handler, const CCommandMessage& command) {
    const std::optional direction = DirectionOf(command.GetId(), handler);
    if (!direction || !handler.CanPerform(*direction)) return false;
    handler.Perform(*direction);
    return true;
}

bool UpdateUndoItem(const IUndoHandler& handler, const CMenuMessage& message) {
    const CObjID command = message.GetId();
    const std::optional direction = DirectionOf(command, handler);
    if (!direction) return false;

    if (command == kCommand_StepBackward || command == kCommand_StepForward) {
        if (handler.CanPerform(*direction)) message.SendToMenu(true);
    } else if (const std::optional label = handler.GetLabel(*direction)) {
        message.SendToMenu(true);
        message.SetItemText(*label);
    }
    return true;
}

}  // namespace Orvix
