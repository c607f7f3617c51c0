"""The zoom panel's buttons, the curve editor's buttons and the general-purpose icons."""

from catalog import SINGLE, Image
from palette import FACE, GLAZE, INK, SOFT_EDGE
from picture import Picture
from shapes import box, circle, intersection, polygon, rim, sector, union, without

SWAP_AXIS = Picture.from_grid("""
    .#############.
    #wwwwwwwwwwwww#
    #wwww#wwwowwww#
    #www##wwwoowww#
    #ww###wwwoooww#
    #www##wwwoowww#
    #wwww#wwwowwww#
    #wwwwwwwwwwwww#
    .#############.
""")

FOLDER_CLOSED = Picture.from_grid("""
    +####+..........
    #wwww#+.........
    #wwwww#######+..
    #wwwwwwwwwwww#..
    #oooooooooooo#..
    #wwwwwwwwwwww#..
    #wwwwwwwwwwww#..
    #wwwwwwwwwwww#..
    #wwwwwwwwwwww#..
    #wwwwwwwwwwww#..
    #wwwwwwwwwwww#..
    +############+..
""")

FOLDER_OPEN = Picture.from_grid("""
    +####+..........
    #wwww#+.........
    #wwwww#######+..
    #wwwwwwwwwwww#..
    #wwo############
    #ww#wwwwwwwwwww#
    #woowwwwwwwwwwo+
    #w#wwwwwwwwwww#.
    #oowwwwwwwwwwo+.
    ##wwwwwwwwwww#..
    #owwwwwwwwwwo+..
    +############...
""")

NEW = Picture.from_grid("""
    #######+...
    #wwwww##+..
    #wwwww#w#+.
    #wwwww#ww#+
    #wwwww#####
    #wwwwwwwww#
    #wwwwwwwww#
    #wwwwwwwww#
    #wwwwwwwww#
    #wwwwwwwww#
    #wwwwwwwww#
    #wwwwwwwww#
    ###########
""")

TRASH = Picture.from_grid("""
    ...+###+...
    ...#...#...
    ###########
    .#wwwwwww#.
    .#wowowow#.
    .#wowowow#.
    .#wowowow#.
    .#wowowow#.
    .#wowowow#.
    .#wowowow#.
    .#wowowow#.
    .#wwwwwww#.
    .+#######+.
""")

MINUS = Picture(8, 8).filled(box(0, 3, 8, 5), INK)
PLUS = MINUS.overlaid(MINUS.transposed())


def zoom_buttons():
    """Two joined faces, centred on the signs. Beside a scroll bar, only the first 16 rows show."""
    return Picture(38, 18).framed(box(2, 0, 37, 16, 2), SOFT_EDGE, GLAZE).filled(box(19, 1, 20, 15), SOFT_EDGE)


def mountains(height):
    """A higher and a lower peak, on the same ground whatever their height."""
    width, ground = 16, 10

    def peak(x, rise):
        return polygon((x, ground - rise), (x + rise * 0.75, ground), (x - rise * 0.75, ground))

    peaks = union(peak(width / 2 + height / 4, height), peak(width / 2 - height / 2, height * 0.6))
    return Picture(width, ground + 2).filled(peaks, INK)


def eye():
    lids = intersection(circle(7.5, 9, 9), circle(7.5, 0, 9))
    return Picture(15, 9).framed(lids, INK, FACE).filled(circle(7.5, 4.5, 2.5), INK)


def reset():
    """An arrow that goes round against the clock."""
    arc = without(rim(circle(6, 6, 5.5), 1.7), sector(6, 6, 238, 310))
    head = polygon((0, -0.5), (5.5, 5), (0, 5))
    return Picture(12, 12).filled(union(arc, head), INK)


def images():
    yield Image("ZoomBack", zoom_buttons())
    yield Image("ZoomMinus", MINUS)
    yield Image("ZoomPlus", PLUS)
    yield Image("ZoomOutMtn", mountains(5))
    yield Image("ZoomInMtn", mountains(8))

    yield Image("P_Reset_SM", reset())
    # The darker arrow points to the ramp's black end.
    yield Image("SwapAxisR", SWAP_AXIS, SINGLE)
    yield Image("SwapAxisL", SWAP_AXIS.mirrored(), SINGLE)

    yield Image("Minus", MINUS)
    yield Image("Plus", PLUS)
    yield Image("FolderClose", FOLDER_CLOSED)
    yield Image("FolderOpen", FOLDER_OPEN)
    yield Image("New", NEW)
    yield Image("Trash", TRASH)
    yield Image("Eye", eye())
