#pragma once

#include "core/geometry/point.h"
#include "core/input/modifier_keys.h"
#include "core/platform/win32.h"

#include <ole2.h>

#include <cstdint>

namespace Orvix {

class CTracker;

/// What a drop does with the data: the effects that views ask for.
enum class DropEffect : std::uint32_t { None = 0, Move = 1, Copy = 2, Link = 3 };

/// One step of a drag from the system's drag and drop, as the views over which it passes see it. It holds its own
/// reference to the dragged data.
class CDrop {
public:
    /// The key state holds MK_ bits and the allowed effects DROPEFFECT bits, as the system gave them.
    CDrop(IDataObject* data, DWORD keyState, IntPoint screenPoint, DWORD allowedEffects);
    CDrop(const CDrop&) = delete;
    CDrop& operator=(const CDrop&) = delete;
    virtual ~CDrop();

    /// The drag of this process's own tracker, when the drag comes from there; else null.
    CTracker* GetSourceDrag() const { return fSourceDrag; }
    RealPoint GetScreenPoint() const { return fPoint; }
    CModifierKeys GetModifiers() const { return fModifiers; }
    double GetTime() const { return fTime; }
    /// Borrowed from the drop.
    IDataObject* GetData() const { return fData; }
    DWORD GetKeyState() const { return fKeyState; }
    DWORD GetAllowedEffects() const { return fAllowedEffects; }

    DropEffect GetEffect() const { return fEffect; }
    virtual void SetEffect(DropEffect effect) { fEffect = effect; }
    /// The effect that the keys ask for among the allowed ones, `requested` when they leave the choice open: with all
    /// allowed, no key moves, Ctrl copies and Ctrl with Shift links.
    virtual void SetEffectFromKeys(DropEffect requested);
    /// The effect as DROPEFFECT bits.
    DWORD GetDropEffect() const;

private:
    CTracker* fSourceDrag;
    RealPoint fPoint;
    CModifierKeys fModifiers;
    double fTime;
    DropEffect fEffect = DropEffect::None;
    IDataObject* fData;
    DWORD fKeyState;
    IntPoint fScreenPoint;
    DWORD fAllowedEffects;
};

}  // namespace Orvix
