// The messenger's place in its chain, and the road that messages take along it.
#include "core/messages/messenger.h"

#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/menu_message.h"
#include "core/messages/value_message.h"

namespace Orvix {

template <class Visit>
bool CMessenger::Climb(Visit visit) {
    for (WeakRef messenger{this}; messenger;) {
        const WeakRef formerSupervisor = messenger->fSupervisor;
        if (visit(*messenger.Get())) return true;
        const CMessenger* const survivor = messenger.Get();
        messenger = survivor ? survivor->fSupervisor : formerSupervisor;
    }
    return false;
}

CMessenger* CMessenger::FindById(CObjID id) {
    return id == fId ? this : FindChildById(id);
}

void CMessenger::SetSupervisor(CMessenger* supervisor) {
    if (fSupervisor && fSupervisor.Get() != supervisor) fSupervisor->ForgetTarget(*this);
    fSupervisor = supervisor;
}

HWND CMessenger::PassUpRequest() const {
    return fSupervisor ? fSupervisor->PassUpRequest() : nullptr;
}

HWND CMessenger::PassUpQuery() const {
    return fSupervisor ? fSupervisor->PassUpQuery() : nullptr;
}

CExecutable* CMessenger::GetExecutable() {
    return fSupervisor ? fSupervisor->GetExecutable() : nullptr;
}

HWND CMessenger::GetOwnerWindow() const {
    return fSupervisor ? fSupervisor->PassUpQuery() : ::GetActiveWindow();
}

bool CMessenger::ReceiveMessage(const CMessage& message) {
    if (const auto* menu = dynamic_cast<const CMenuMessage*>(&message)) return HandleMenuMessage(*menu);
    if (const auto* key = dynamic_cast<const CKeyboardMessage*>(&message)) return HandleKeyboardMessage(*key);
    if (const auto* command = dynamic_cast<const CCommandMessage*>(&message)) return HandleCommandMessage(*command);
    if (const auto* value = dynamic_cast<const CValueMessage*>(&message)) return HandleValueMessage(*value);
    return HandleOtherMessage(message);
}

bool CMessenger::HandleCommandMessage(const CCommandMessage& message) {
    return Climb([&](CMessenger& messenger) { return messenger.DoCommand(message); });
}

bool CMessenger::HandleValueMessage(const CValueMessage& message) {
    return Climb([&](CMessenger& messenger) { return messenger.DoValue(message); });
}

bool CMessenger::HandleKeyboardMessage(const CKeyboardMessage& message) {
    return Climb([&](CMessenger& messenger) { return messenger.DoKeyboard(message); });
}

bool CMessenger::HandleMenuMessage(const CMenuMessage& message) {
    return Climb([&](CMessenger& messenger) { return messenger.DoMenu(message); });
}

bool CMessenger::HandleOtherMessage(const CMessage& message) {
    return Climb([&](CMessenger& messenger) { return messenger.DoOther(message); });
}

bool CMessenger::PassUpMessage(const CMessage& message) {
    return fSupervisor && fSupervisor->ReceiveMessage(message);
}

bool CMessenger::PassUpCommand(const CCommandMessage& message) {
    return fSupervisor && fSupervisor->HandleCommandMessage(message);
}

bool CMessenger::PassUpValue(const CValueMessage& message) {
    return fSupervisor && fSupervisor->HandleValueMessage(message);
}

bool CMessenger::PassUpKeyboard(const CKeyboardMessage& message) {
    return fSupervisor && fSupervisor->HandleKeyboardMessage(message);
}

bool CMessenger::PassUpMenu(const CMenuMessage& message) {
    return fSupervisor && fSupervisor->HandleMenuMessage(message);
}

bool CMessenger::PassUpOther(const CMessage& message) {
    return fSupervisor && fSupervisor->HandleOtherMessage(message);
}

void CMessenger::NotifyUp(CMenu* menu, MenuUpdateCause cause) {
    Climb([&](CMessenger& messenger) {
        messenger.OnNotify(menu, cause);
        return false;
    });
}

void CMessenger::NotifyTargetChanged() {
    Climb([](CMessenger& messenger) {
        messenger.OnTargetChangedA();
        messenger.OnTargetChangedB();
        return false;
    });
}

}  // namespace Orvix
