#pragma once

#include "core/host_interface/toning_suite.h"

#include <emmintrin.h>

namespace StandIn {

/// The tones of a scene's base layer that its compression is fitted to, in stops.
struct BaseTones {
    /// The log-average, the darkest half percent, the brightest half percent and the brightest light.
    float key = 0;
    float darkest = 0;
    float brightest = 0;
    float top = 0;
    /// The mean of the brightest two percent, which moves by degrees as a bright region grows or shrinks.
    float lights = 0;
};

/// The base layer's tones on the display, in stops from where the key lands. Below the key and above it each part is
/// compressed as little as brings its far end within reach: the darkest tones a few stops under middle grey, the
/// brightest half percent below the shoulder's knee. That half percent, up to the brightest light, is given room of its
/// own under the knee, as much as its span in the scene asks for, so that a lamp keeps the shape of its bulb. Strength
/// raises the compressions to a power and gamma divides them by its square root. Where one compression gives way to the
/// next, its slope runs straight from one to the other, so that no crease shows in a gradient.
class BaseCurve {
public:
    /// `keyDrop`, in stops, is how far under middle grey the key lands: the lights keep the room it leaves them.
    /// `stretch` from 0 to 1: how far shadows that end short of the display's black may be stretched down to it.
    BaseCurve(const Lumetra::ToningParams& params, const BaseTones& tones, float keyDrop, float stretch);

    float operator()(float base) const;
    /// The same for four bases at once, with the same operations in the same order, and so the same bits.
    __m128 operator()(__m128 base) const;

private:
    float fKey;
    float fBelow = 1;
    float fAbove = 1;
    float fTop = 1;
    /// Where, in stops from the key, the brightest half percent begins.
    float fTopStart = 0;
};

}  // namespace StandIn
