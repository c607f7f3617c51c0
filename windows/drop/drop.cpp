/*
 * Describes one step of a drag to the views. The constructor turns the system's key bits and point
 * into the framework's types, and the effect is then chosen from the keys or set by a view, and
 * finally read back as DROPEFFECT bits.
 */
#include "windows/drop/drop.h"

#include "core/time/clock.h"
#include "windows/tracking/tracker.h"

namespace Orvix {
namespace {

CModifierKeys ModifiersOfKeyState(DWORD keyState) {
    CModifierKeys modifiers;
    // The Ctrl key sets both the Ctrl and the Command modifier.
    modifiers.Set(kModifier_Ctrl | kModifier_Command, keyState & MK_CONTROL);
    modifiers.Set(kModifier_Alt, keyState & MK_ALT);
    modifiers.Set(kModifier_Shift, keyState & MK_SHIFT);
    return modifiers;
}

}  // namespace

CDrop::CDrop(IDataObject* data, DWORD keyState, IntPoint screenPoint, DWORD allowedEffects)
    : fSourceDrag(CurrentTracker()),
      fPoint(RealPointFromInt(screenPoint)),
      fModifiers(ModifiersOfKeyState(keyState)),
      fTime(GetTickTime()),
      fData(data),
      fKeyState(keyState),
      fScreenPoint(screenPoint),
      fAllowedEffects(allowedEffects) {
    if (fData) fData->AddRef();
}

CDrop::~CDrop() {
    if (fData) fData->Release();
}

// Tries Move, Copy and Link in turn, a later one replacing an earlier one if the keys ask for it
// or nothing is chosen yet. With all allowed and None requested, Ctrl passes Move, takes Copy and
// stops before Link, which needs Shift as well. If only Copy is allowed, no key gives Copy.
void CDrop::SetEffectFromKeys(DropEffect requested) {
    const bool ctrl = fKeyState & MK_CONTROL;
    const bool shift = fKeyState & MK_SHIFT;
    DropEffect effect = requested;
    if ((fAllowedEffects & DROPEFFECT_MOVE) && (effect == DropEffect::None || shift)) effect = DropEffect::Move;
    if (fAllowedEffects & DROPEFFECT_COPY) {
        if (!ctrl && effect != DropEffect::None) return SetEffect(effect);
        effect = DropEffect::Copy;
    }
    if (fAllowedEffects & DROPEFFECT_LINK) {
        if (!(ctrl && shift) && effect != DropEffect::None) return SetEffect(effect);
        effect = DropEffect::Link;
    }
    SetEffect(effect);
}

DWORD CDrop::GetDropEffect() const {
    switch (fEffect) {
        case DropEffect::Move: return DROPEFFECT_MOVE;
        case DropEffect::Copy: return DROPEFFECT_COPY;
        case DropEffect::Link: return DROPEFFECT_LINK;
        default: return DROPEFFECT_NONE;
    }
}

}  // namespace Orvix
