#pragma once

#include "core/messages/message.h"

namespace Orvix {

/// Asks for the command, or reports the press of the button, that its id names.
class CCommandMessage : public CMessage {
public:
    using CMessage::CMessage;

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CCommandMessage>(*this); }
};

}  // namespace Orvix
