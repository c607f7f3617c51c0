"""Whatever says that something opens: pop-up arrows, fly-out menu buttons and disclosure marks."""

from catalog import Image
from palette import ACCENT, CLEAR, EDGE, FACE, INK, SOFT_EDGE, WHITE
from picture import Picture
from shapes import circle

# A triangle's size is the distance from its base to its tip.
SMALL, MEDIUM, LARGE = 3, 4, 5

CHEVRONS_UP = Picture.from_grid("""
    ...##...
    ..####..
    .##..##.
    ##....##
    ...##...
    ..####..
    .##..##.
    ##....##
""")

NARROW_CHEVRONS_UP = Picture.from_grid("""
    ...#...
    ..###..
    .##.##.
    ##...##
    ...#...
    ..###..
    .##.##.
    ##...##
""")


def triangle(size, direction):
    up = Picture(2 * size - 1, size, lambda x, y: INK if abs(x - (size - 1)) <= y else CLEAR)
    return up.directions()[direction]


def up_and_down(size):
    up = triangle(size, "Up")
    half = Picture(up.width, 2 * size + 3).overlaid(up)
    return half.overlaid(half.flipped())


def menu_mark(line_length, arrow_size):
    """Three lines, and an arrow to their right."""
    lines = Picture(line_length, 7, lambda x, y: INK if y % 3 == 0 else CLEAR)
    arrow = triangle(arrow_size, "Dn")
    return Picture(line_length + 1 + arrow.width, lines.height).overlaid(lines).overlaid(arrow, line_length + 1, 2)


def popup_arrows():
    for suffix, size in (("Sm", SMALL), ("Md", MEDIUM), ("Lg", LARGE)):
        for direction, picture in triangle(size, "Up").directions().items():
            yield Image(f"Popup{direction}Arrow{suffix}", picture)
    yield Image("UpDnPopupArrows", up_and_down(SMALL))


def flyouts():
    def round_button(edge, face, ink):
        button = Picture(13, 13).framed(circle(6.5, 6.5, 6.5), edge, face)
        return button.overlaid(triangle(MEDIUM, "Rt").tinted(ink), 5, 3)

    large = Picture(18, 13).centered(menu_mark(8, MEDIUM))
    yield Image("IconTabFlyout", menu_mark(8, SMALL))
    yield Image("KIXFlyout", large)
    yield Image("KixTabFlyoutD", large)
    yield Image("KixTabFlyoutL", large.tinted(FACE))
    yield Image("FlyoutX", round_button(SOFT_EDGE, FACE, INK))
    yield Image("PopoutRightAqua", round_button(ACCENT, ACCENT, WHITE))
    yield Image("PopoutRightGraphite", round_button(EDGE, EDGE, WHITE))


def disclosure_marks():
    for name, direction in (("Right", "Rt"), ("Down", "Dn")):
        mark = Picture(11, 11).centered(triangle(LARGE, direction))
        yield Image(f"Disclose{name}", mark)
        yield Image(f"Disclose{name}X", mark.tinted(EDGE))

    # Each fills its whole button. The classic button draws a face of its own; the themed one does not.
    classic = Picture(17, 16)
    themed = Picture(18, 19).framed(circle(9, 9, 9), SOFT_EDGE, FACE)
    yield Image("DiscloseChevronUp", classic.centered(NARROW_CHEVRONS_UP))
    yield Image("DiscloseChevronDown", classic.centered(NARROW_CHEVRONS_UP.flipped()))
    yield Image("DiscloseChevronXPUp", themed.overlaid(CHEVRONS_UP, 5, 4))
    yield Image("DiscloseChevronXPDown", themed.overlaid(CHEVRONS_UP.flipped(), 5, 6))


def images():
    yield from popup_arrows()
    yield from flyouts()
    yield from disclosure_marks()
