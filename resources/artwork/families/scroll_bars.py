"""The drawn scroll bar in its full (FSB1) and its mini size (SB). Drawn lying down, and turned for the upright bar."""

from catalog import Image
from families.arrows import MEDIUM, SMALL, triangle
from palette import FACE, GROOVE, SOFT_EDGE
from picture import Picture
from shapes import box

THUMB_CAP = 3

GRIP = Picture.from_grid("""
    .o.o.o.
    .o.o.o.
    .o.o.o.
    .o.o.o.
    .o.o.o.
""")


def both_ways(bar, name, upright_name, picture):
    yield Image(f"{bar}H_{name}", picture)
    yield Image(f"{bar}V_{upright_name}", picture.transposed())


def scroll_bar(bar, track_name, thickness, button_length, arrow_size):
    def track(length):
        return Picture.solid(length, thickness, GROOVE)

    length = 2 * THUMB_CAP + 1
    thumb = Picture(length, thickness).framed(box(0, 1, length, thickness - 1, 2), SOFT_EDGE, FACE)
    start, middle, end = thumb.three_pieces(THUMB_CAP, THUMB_CAP)
    button = track(button_length).centered(triangle(arrow_size, "Lf"))

    yield from both_ways(bar, track_name, track_name, track(1))
    yield from both_ways(bar, "ThumbLeft", "ThumbTop", start)
    yield from both_ways(bar, "ThumbMid", "ThumbMid", middle)
    yield from both_ways(bar, "ThumbRight", "ThumbBottom", end)
    yield from both_ways(bar, "BtnLeft", "BtnUp", button)
    yield from both_ways(bar, "BtnRight", "BtnDown", button.mirrored())


def images():
    yield from scroll_bar("FSB1", "Track", thickness=15, button_length=14, arrow_size=MEDIUM)
    yield from both_ways("FSB1", "Grip", "Grip", GRIP)
    yield from scroll_bar("SB", "Background", thickness=11, button_length=10, arrow_size=SMALL)
