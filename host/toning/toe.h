#pragma once

#include "host/toning/exponentials.h"

namespace StandIn {

/// Where the picture's darkest half percent of pixels lie before the toe, by their luminance and by their brightest
/// channel, in stops from the key or display-linear as the caller gives them.
struct DarkestPixels {
    float luminance = 0;
    float brightestChannel = 0;
};

/// What the tones of a scene, in stops, become on the display: a shift that places them, then a toe that takes the
/// deepest shadows down to black, smoothly, so that a wide scene has true blacks and no grey veil over them.
class DisplayPlacement {
public:
    /// The shift, in stops, and the display-linear level that the darkest tones of the scene land on before the toe;
    /// the toe brings those to `black`. A scene whose range is narrow keeps its shadows: `toeShare` runs from 0,
    /// no toe, to 1, the whole way.
    DisplayPlacement(float shift, float darkest, float black, float toeShare);
    /// The same for a bracket that tells its shadow floor, the darkest tone that its longest photograph shows, which
    /// lands on `floor` before the toe: what lies below goes to black, and what lies above stays a tone. A floor
    /// brighter than twice the level of a tone just above black is brought to that level; a darker one is halved.
    /// Where the floor lies under the picture's darkest half percent of pixels, which land on `darkest` before the
    /// toe, those are brought to the edge of black, so that a scene whose longest photograph shows every pixel still
    /// has its blacks and not a dark grey: their brightest channel to the tone just above black, but their luminance
    /// no lower than a little under it, so that a dark colour is not crushed for the sake of its brightest channel.
    static DisplayPlacement AboveFloor(float shift, float floor, DarkestPixels darkest, float toeShare);

    /// `stops` placed and bent by the toe, display-linear: 1 is white, and above it lies the shoulder's work.
    float operator()(float stops) const {
        const float linear = Exp2(stops + fShift);
        if (fBlackPoint <= 0) return linear;
        const float toed = linear < 2 * fBlackPoint ? linear * linear / (4 * fBlackPoint) : linear - fBlackPoint;
        return toed / (1 - fBlackPoint);
    }

private:
    explicit DisplayPlacement(float shift) : fShift(shift) {}

    float fShift = 0;
    float fBlackPoint = 0;
};

/// The display-linear level where the toe brings a wide scene's darkest half percent.
float GetToeBlack();

/// How far the toe should go for a scene whose darkest and brightest shares of pixels lie so many stops apart.
float GetToeShare(float darkest, float brightest);

/// Places tones given in stops from the scene's key so that the key lands `keyDrop` stops under middle grey, and sets
/// the toe from their darkest share, or where the bracket tells its floor, from the floor's tone and the tone of the
/// picture's darkest half percent of pixels, their detail included.
DisplayPlacement PlaceTones(float darkestTone, float toeShare, float keyDrop = 0);
DisplayPlacement PlaceTonesAboveFloor(float floorTone, DarkestPixels darkestTones, float toeShare, float keyDrop = 0);

}  // namespace StandIn
