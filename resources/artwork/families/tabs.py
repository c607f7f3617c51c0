"""The tabs of a tabbed frame: slanted text tabs (Tb2), icon tabs and square tabs (KixTab).

A "Fill" of the text tabs is a mask: the frame paints the tab's colour through it, then draws the outline on top.
"""

from catalog import SINGLE, Image
from families.arrows import MEDIUM, SMALL, triangle, up_and_down
from palette import EDGE, GLAZE, GROOVE, GROOVE_EDGE, SHADE, SOFT_EDGE, WHITE
from picture import Picture
from shapes import box, inset, polygon, rim, without

STRIP_HEIGHT = 16
FRONT_HEIGHT = 15
BACK_HEIGHT = 14
LEFT_WIDTH = 17
RIGHT_WIDTH = 28
TAB_WIDTH = LEFT_WIDTH + 1 + RIGHT_WIDTH
# Tabs overlap so far that the next title begins 12 pixels before a tab ends. The slope must be down by then.
RIGHT_CLEARANCE = 13
OPTIONS_WIDTH = 18

ICON_TAB_WIDTH = 26
ICON_TAB_HEIGHT = 25


def slanted_tab():
    """One pixel across for two down, and open at the bottom."""
    depth = 2 * BACK_HEIGHT
    left = BACK_HEIGHT / 2
    right = TAB_WIDTH - RIGHT_CLEARANCE - left
    return polygon((left, 0), (right, 0), (right + depth / 2, depth), (left - depth / 2, depth))


def mask(width, height, shape):
    # Ends under the outline, so that no tab colour shows outside it.
    return Picture(width, height).filled(inset(shape, 0.5), WHITE)


def front_outline(width, height, shape):
    """The frame draws a white line along the strip's last row, but not across this image: carry it up and round."""
    face = inset(shape, 2)
    lit = Picture(width, height).filled(without(inset(shape, 0.5), face), WHITE).filled(rim(shape), EDGE)
    return lit.filled(without(box(0, height - 1, width, height), face), WHITE)


def text_tabs():
    shape = slanted_tab()
    back_outline = Picture(TAB_WIDTH, BACK_HEIGHT).framed(shape, EDGE.faded(0.8), SHADE)
    for name, whole in (
        ("Tb2Front{}", front_outline(TAB_WIDTH, FRONT_HEIGHT, shape)),
        ("Tb2Front{}Fill", mask(TAB_WIDTH, FRONT_HEIGHT, shape)),
        ("Tb2Back{}", back_outline),
        ("Tb2Back{}Fill", mask(TAB_WIDTH, BACK_HEIGHT, shape)),
    ):
        left = "LeftNoGrip" if name == "Tb2Front{}" else "Left"
        for side, piece in zip((left, "Center", "Right"), whole.three_pieces(LEFT_WIDTH, RIGHT_WIDTH)):
            yield Image(name.format(side), piece)
    yield Image("Tb2Cycle", up_and_down(SMALL))


def options_button():
    """A tab in the strip's right corner, open to the right and to the bottom."""
    size = OPTIONS_WIDTH, STRIP_HEIGHT
    shape = box(0, 1, 2 * OPTIONS_WIDTH, 2 * STRIP_HEIGHT, 3)
    yield Image("Tb2FlyoutShape", front_outline(*size, shape))
    yield Image("Tb2FlyoutShapeFill", mask(*size, shape))
    yield Image("Tb2OptionFlyout", Picture(*size).overlaid(triangle(MEDIUM, "Dn"), 6, 7))


def icon_tabs():
    """The top band holds the tabs; the bottom band, which the front tab opens into, fades into the page."""
    tab = Picture(ICON_TAB_WIDTH, ICON_TAB_HEIGHT)
    band = Picture(1, ICON_TAB_HEIGHT, lambda x, y: EDGE if y == ICON_TAB_HEIGHT - 1 else GROOVE)
    front = tab.framed(box(0, 0, tab.width, 2 * tab.height, 2), EDGE, GLAZE)
    yield Image("IconTabFillTop", band, SINGLE)
    yield Image("IconTabFillTopFront", front, SINGLE)
    yield Image("IconTabFillBottom", Picture(1, 16, lambda x, y: GLAZE.faded(1 - y / 16)), SINGLE)
    yield Image("IconTabBox", tab.framed(box(2, 2, tab.width - 2, tab.height - 2, 2), GROOVE_EDGE, GLAZE.faded(0.5)))


def square_tabs():
    """A tab is an edge, a stretched continuation and another edge; a divider parts two tabs at the back."""
    for name, edge, inside in (("Front", EDGE, GLAZE), ("Back", SOFT_EDGE, SHADE)):
        whole = Picture(3, STRIP_HEIGHT).framed(box(0, 0, 3, 2 * STRIP_HEIGHT), edge, inside)
        side, continuation, _ = whole.three_pieces(1, 1)
        yield Image(f"KixTab{name}Edge", side)
        yield Image(f"KixTab{name}Cont", continuation)
    yield Image("KixTabDivider", Picture(1, STRIP_HEIGHT).filled(box(0, 3, 1, STRIP_HEIGHT - 3), SOFT_EDGE))


def images():
    yield from text_tabs()
    yield from options_button()
    yield from icon_tabs()
    yield from square_tabs()
