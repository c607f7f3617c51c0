"""Every colour of the artwork.

The greys are neutral, so as not to tint the photograph beside them, and nothing is lit from one side, so that a piece
can be mirrored or turned. What must take on the dialog's own colour, whichever that is, is translucent.
"""

from typing import NamedTuple

OPAQUE = 255


class Color(NamedTuple):
    """Alpha is straight, not premultiplied."""

    red: int
    green: int
    blue: int
    alpha: int = OPAQUE

    def faded(self, opacity):
        return self._replace(alpha=round(self.alpha * opacity))

    def over(self, below):
        showing = below.alpha * (OPAQUE - self.alpha) / OPAQUE
        alpha = self.alpha + showing
        if alpha == 0:
            return CLEAR
        channels = (round((mine * self.alpha + its * showing) / alpha) for mine, its in zip(self[:3], below[:3]))
        return Color(*channels, round(alpha))


def grey(level):
    return Color(level, level, level)


CLEAR = Color(0, 0, 0, 0)
BLACK = grey(0)
WHITE = grey(255)

INK = grey(64)  # glyphs
EDGE = grey(104)  # the outline of what can be dragged, and of tabs
SOFT_EDGE = grey(144)  # the outline of buttons
FACE = grey(250)  # the inside of both
ACCENT = Color(48, 116, 196)

GROOVE_EDGE = BLACK.faded(0.36)
GROOVE = BLACK.faded(0.14)
SHADE = BLACK.faded(0.08)  # whatever lies further back
GLAZE = WHITE.faded(0.55)  # a face that lets the dialog's colour through

# The characters of Picture.from_grid.
LEGEND = {".": CLEAR, "#": INK, "+": INK.faded(0.45), "o": SOFT_EDGE, "w": WHITE, "@": BLACK}
