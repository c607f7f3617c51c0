"""The cursors. Each has both black and white in it, so that it shows on any photograph."""

from catalog import Cursor
from palette import ACCENT, BLACK, WHITE
from picture import Picture
from shapes import box, circle, inset, intersection, line, rim, sector, union

FIRST_WAIT_FRAME = 26038
WAIT_FRAMES = 8

OPEN_HAND = Picture.from_grid("""
    .......ww......
    ....ww.ww.ww...
    ....ww.ww.ww...
    ....ww.ww.ww.ww
    ....ww.ww.ww.ww
    ....ww.ww.ww.ww
    ....ww.ww.ww.ww
    ww..wwwwwwwwwww
    www.wwwwwwwwwww
    .wwwwwwwwwwwwww
    ..wwwwwwwwwwwww
    ..wwwwwwwwwwww.
    ...wwwwwwwwwww.
    ....wwwwwwwww..
    .....wwwwwwww..
    .....wwwwwwww..
""").outlined(BLACK)

# The wrist stays where the open hand has it.
CLOSED_HAND = Picture.from_grid("""
    ...............
    ...............
    ...............
    ...............
    ....ww.ww.ww...
    ....ww.ww.ww.ww
    ....wwwwwwwwwww
    ..w.wwwwwwwwwww
    .ww.wwwwwwwwwww
    .wwwwwwwwwwwwww
    .wwwwwwwwwwwwww
    ..wwwwwwwwwwww.
    ...wwwwwwwwwww.
    ....wwwwwwwww..
    .....wwwwwwww..
    .....wwwwwwww..
""").outlined(BLACK)

POINTING_HAND = Picture.from_grid("""
    ....ww.........
    ....ww.........
    ....ww.........
    ....ww.........
    ....ww.........
    ....ww.........
    ....ww.ww......
    ....ww.ww.ww...
    ....ww.ww.ww.ww
    ww..wwwwwwwwwww
    www.wwwwwwwwwww
    .wwwwwwwwwwwwww
    ..wwwwwwwwwwwww
    ..wwwwwwwwwwww.
    ...wwwwwwwwwww.
    ....wwwwwwwww..
    .....wwwwwwww..
    .....wwwwwwww..
""").outlined(BLACK)

SCRUB_ARROWS = Picture.from_grid("""
    ..@..............@..
    .@@..............@@.
    @@@@@@@......@@@@@@@
    .@@..............@@.
    ..@..............@..
""").outlined(WHITE)

SPLIT = Picture.from_grid("""
    ........@.@........
    ........@.@........
    ........@.@........
    ........@.@........
    ...@....@.@....@...
    ..@@....@.@....@@..
    .@@@....@.@....@@@.
    @@@@@@@@@.@@@@@@@@@
    .@@@....@.@....@@@.
    ..@@....@.@....@@..
    ...@....@.@....@...
    ........@.@........
    ........@.@........
    ........@.@........
    ........@.@........
""").outlined(WHITE)

ARROW_WITH_MENU = Picture.from_grid("""
    @......................
    @@.....................
    @w@....................
    @ww@...................
    @www@..................
    @wwww@.................
    @wwwww@................
    @wwwwww@...............
    @wwwwwww@..............
    @wwwwwwww@.............
    @wwwwwwwww@..@@@@@@@@@@
    @wwwww@@@@@@.@wwwwwwww@
    @ww@ww@......@w@@@@@@w@
    @w@.@ww@.....@wwwwwwww@
    @@..@ww@.....@w@@@@@@w@
    @....@ww@....@wwwwwwww@
    .....@ww@....@w@@@@@@w@
    ......@@.....@wwwwwwww@
    .............@w@@@@@@w@
    .............@wwwwwwww@
    .............@@@@@@@@@@
""")


def magnifiers():
    lens = circle(7.5, 7.5, 6.5)
    body = union(lens, line((13, 13), (17.5, 17.5), 3))
    plain = Picture(21, 21).filled(inset(body, -1), WHITE).filled(body, BLACK).filled(inset(lens, 1.2), WHITE)
    minus = plain.filled(box(4, 7, 11, 8), BLACK)
    plus = minus.filled(box(7, 4, 8, 11), BLACK)

    middle_of_lens = (7, 7)
    yield Cursor("ZoomIn", 26008, plus, middle_of_lens)
    yield Cursor("ZoomOut", 26009, minus, middle_of_lens)
    yield Cursor("Zoom", 26010, plain, middle_of_lens)


def wait_frames():
    """A ring round which a coloured arc runs clockwise."""
    size = 21
    center = size / 2
    disc = circle(center, center, center - 1)
    inside = rim(inset(disc, 1), 3.5)
    ring = Picture(size, size).filled(rim(disc, 5.5), BLACK).filled(inside, WHITE)
    for frame in range(WAIT_FRAMES):
        start = 360 * frame / WAIT_FRAMES
        arc = intersection(inside, sector(center, center, start, start + 120))
        yield Cursor(f"Wait{frame}", FIRST_WAIT_FRAME + frame, ring.filled(arc, ACCENT), (size // 2, size // 2))


def cursors():
    palm = (9, 9)
    yield Cursor("Hand", 26005, OPEN_HAND, palm)
    yield Cursor("ClosedHand", 26006, CLOSED_HAND, palm)
    yield from magnifiers()
    yield Cursor("SplitHorizontal", 26021, SPLIT, (10, 8))
    yield Cursor("SplitVertical", 26022, SPLIT.transposed(), (8, 10))
    yield from wait_frames()
    yield Cursor("MenuArrow", 26046, ARROW_WITH_MENU, (0, 0))
    yield Cursor("Scrub", 26066, Picture(22, 21).overlaid(SCRUB_ARROWS).overlaid(POINTING_HAND, 5, 1), (10, 2))
