"""Grooves and thumbs of the three slider styles, and the dial. Each is exactly as large as the slider draws it."""

from catalog import INACTIVE, SINGLE, Image
from palette import EDGE, FACE, GLAZE, GROOVE, GROOVE_EDGE, INK, SOFT_EDGE
from picture import Picture
from shapes import box, circle, half_plane, intersection

DIAL_SIZE = 36


def groove(style, thickness, cap, radius):
    length = 2 * cap + 1
    whole = Picture(length, thickness).framed(box(0, 0, length, thickness, radius), GROOVE_EDGE, GROOVE)
    for piece, across, down in zip(whole.three_pieces(cap, cap), ("Left", "HMid", "Right"), ("Top", "VMid", "Bottom")):
        yield Image(f"{style}Groove{across}", piece, SINGLE)
        yield Image(f"{style}Groove{down}", piece.transposed(), SINGLE)


def pointer(width, height):
    """A thumb with a right-angled tip."""
    tip = (width / 2, -0.2)  # a little outside, which puts the slopes' outline squarely on a diagonal of pixels
    slopes = half_plane((tip[0] - 1, tip[1] + 1), tip), half_plane(tip, (tip[0] + 1, tip[1] + 1))
    return Picture(width, height).framed(intersection(box(0, -height, width, height, 1.5), *slopes), EDGE, FACE)


def block():
    """The slider paints the current colour over the slot."""
    body = Picture(9, 16).framed(box(0, 0, 9, 16, 1.5), EDGE, FACE)
    return body.filled(box(3, 2, 6, 12), GROOVE)


def thumbs(name, pointing_up):
    for direction, picture in pointing_up.directions().items():
        yield Image(name.format(direction), picture)


def dial(edge, face):
    # The pointer starts in the middle of the pixel below and right of the image's centre.
    center = DIAL_SIZE / 2 + 0.5
    return Picture(DIAL_SIZE, DIAL_SIZE).framed(circle(center, center, DIAL_SIZE - center), edge, face)


def images():
    yield from groove("Slider", thickness=4, cap=2, radius=1.5)
    yield from thumbs("Slider{}ButtonSm", pointer(7, 11))
    yield from thumbs("Slider{}ButtonLg", pointer(9, 16))

    yield from groove("Slider2", thickness=4, cap=1, radius=0)
    yield from thumbs("Slider2{}Button", block())

    yield from groove("Slider3", thickness=6, cap=3, radius=3)
    yield from thumbs("Slider3{}Button", pointer(13, 12))

    yield Image("Dial", dial(EDGE, FACE))
    yield Image("Dial", dial(SOFT_EDGE.faded(0.6), GLAZE.faded(0.5)), INACTIVE)
    yield Image("DialHub", Picture(3, 3).filled(circle(1.5, 1.5, 1.5), INK))
