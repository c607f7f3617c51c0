#pragma once

#include "core/messages/message.h"

#include <cstdint>

namespace Orvix {

/// What happened to a value, as a value message reports it.
enum class ChangeKind : std::uint32_t {
    EditingBegan = 1,  ///< a field became the target
    Changed,           ///< the change is complete; also follows the end of a gesture
    Stepped,           ///< by a key or a step operation
    Typed,             ///< the text changed under the user's hands
    Committed,         ///< editing finished, or a default was restored
    GestureBegan,      ///< a drag or scrub
    GestureChanged,
    GestureEnded,
    GestureHeld,  ///< the mouse rests during a gesture
};

/// Reports a change in the view that its id names, where the kind of change says enough.
class CValueMessage : public CMessage {
public:
    CValueMessage(CMessenger* source, CObjID id, ChangeKind kind) : CMessage(source, id), fKind(kind) {}
    CValueMessage(CMessenger* source, CModifierKeys modifiers, double time, CObjID id, ChangeKind kind)
        : CMessage(source, modifiers, time, id), fKind(kind) {}

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CValueMessage>(*this); }

    ChangeKind GetChangeKind() const { return fKind; }

private:
    ChangeKind fKind;
};

/// A value at three moments of a change.
template <class T>
struct ValueChange {
    T fValue;
    T fPrevious;  ///< before this step
    T fStart;     ///< before the gesture or the editing began
};

/// A value message with the values. A handler finds its type with dynamic_cast.
template <class T>
class CValMsg : public CValueMessage {
public:
    CValMsg(CMessenger* source, CObjID id, ChangeKind kind, const ValueChange<T>& change)
        : CValueMessage(source, id, kind), fChange(change) {}
    CValMsg(CMessenger* source, CModifierKeys modifiers, double time, CObjID id, ChangeKind kind,
            const ValueChange<T>& change)
        : CValueMessage(source, modifiers, time, id, kind), fChange(change) {}

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CValMsg>(*this); }

    const ValueChange<T>& GetChange() const { return fChange; }
    const T& GetValue() const { return fChange.fValue; }
    const T& GetPrevious() const { return fChange.fPrevious; }
    const T& GetStart() const { return fChange.fStart; }

private:
    ValueChange<T> fChange;
};

/// The value of a number field, a slider or a scroll bar.
using CNumber = double;

}  // namespace Orvix
