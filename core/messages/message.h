#pragma once

#include "core/base/weak_ref.h"
#include "core/ids/object_id.h"
#include "core/input/modifier_keys.h"

#include <memory>

namespace Orvix {

class CMessenger;

/// The base of all that travels up a chain of messengers. A message lives on its sender's stack; posting copies it.
class CMessage {
public:
    // Without modifiers and a time, a message has no modifiers and the present time.
    explicit CMessage(CObjID id);
    CMessage(CMessenger* source, CObjID id);
    CMessage(CModifierKeys modifiers, double time, CObjID id);
    CMessage(CMessenger* source, CModifierKeys modifiers, double time, CObjID id);
    CMessage& operator=(const CMessage&) = delete;
    virtual ~CMessage() = default;

    virtual std::unique_ptr<CMessage> Clone() const = 0;

    /// Null also when the sender has been destroyed since.
    CMessenger* GetSource() const { return fSource.Get(); }
    CModifierKeys GetModifiers() const { return fModifiers; }
    double GetTime() const { return fTime; }
    CObjID GetId() const { return fId; }
    /// True for the copy that the task queue delivers, and not for copies of that.
    bool IsPosted() const { return fPosted; }

protected:
    CMessage(const CMessage& other);

private:
    friend class CMessageEvent;

    WeakRef<CMessenger> fSource;
    CModifierKeys fModifiers;
    double fTime;
    CObjID fId;
    bool fPosted = false;
};

}  // namespace Orvix
