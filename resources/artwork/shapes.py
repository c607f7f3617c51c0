"""Shapes to paint with. Each is a function that gives a point's distance from its edge, negative inside.

Whole coordinates lie between pixels, so a level or upright edge on a whole coordinate comes out sharp.
"""

from math import cos, hypot, radians, sin


def circle(center_x, center_y, radius):
    return lambda x, y: hypot(x - center_x, y - center_y) - radius


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        beyond_x = max(left - x, x - right) + radius
        beyond_y = max(top - y, y - bottom) + radius
        return hypot(max(beyond_x, 0), max(beyond_y, 0)) + min(max(beyond_x, beyond_y), 0) - radius

    return distance


def half_plane(start, end):
    """What lies on the right hand when walking from start to end."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    return lambda x, y: ((x - start[0]) * dy - (y - start[1]) * dx) / hypot(dx, dy)


def polygon(*corners):
    """A convex polygon; the corners go clockwise."""
    return intersection(*map(half_plane, corners, corners[1:] + corners[:1]))


def line(start, end, width):
    """A stroke with round ends."""
    dx, dy = end[0] - start[0], end[1] - start[1]

    def distance(x, y):
        along = min(max(((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy), 0), 1)
        return hypot(x - start[0] - along * dx, y - start[1] - along * dy) - width / 2

    return distance


def sector(center_x, center_y, start, end):
    """An endless wedge of less than half a turn, in degrees clockwise from twelve o'clock."""
    center = (center_x, center_y)
    first, last = ((center_x + sin(radians(angle)), center_y - cos(radians(angle))) for angle in (start, end))
    return intersection(half_plane(center, first), half_plane(last, center))


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def intersection(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def without(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def inset(shape, amount):
    return lambda x, y: shape(x, y) + amount


def rim(shape, width=1):
    """The band just inside the shape's edge."""
    return without(shape, inset(shape, width))
