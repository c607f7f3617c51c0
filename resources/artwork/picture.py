"""The image type that everything is drawn in."""

from palette import CLEAR, LEGEND
from shapes import inset, rim


class Picture:
    """Rows of colours, top row first. A picture never changes: every operation answers a new one."""

    def __init__(self, width, height, color_at=lambda x, y: CLEAR):
        self.width = width
        self.height = height
        self.rows = [[color_at(x, y) for x in range(width)] for y in range(height)]

    @staticmethod
    def solid(width, height, color):
        return Picture(width, height, lambda x, y: color)

    @staticmethod
    def from_grid(grid):
        """One word for each row, one character of palette.LEGEND for each pixel."""
        rows = grid.split()
        if len({len(row) for row in rows}) != 1:
            raise ValueError(f"The rows differ in length:{grid}")
        return Picture(len(rows[0]), len(rows), lambda x, y: LEGEND[rows[y][x]])

    def at(self, x, y):
        """Clear outside the picture."""
        return self.rows[y][x] if 0 <= x < self.width and 0 <= y < self.height else CLEAR

    # Painting

    def overlaid(self, other, left=0, top=0):
        return self._like(lambda x, y: other.at(x - left, y - top).over(self.at(x, y)))

    def centered(self, other):
        return self.overlaid(other, (self.width - other.width) // 2, (self.height - other.height) // 2)

    def filled(self, shape, color):
        def coverage(x, y):
            return min(max(0.5 - shape(x + 0.5, y + 0.5), 0), 1)

        return self.overlaid(self._like(lambda x, y: color.faded(coverage(x, y))))

    def framed(self, shape, edge, inside):
        """The shape with an outline of one pixel."""
        return self.filled(inset(shape, 1), inside).filled(rim(shape), edge)

    def outlined(self, color):
        """One pixel larger all round, with the colour wherever a drawn pixel is next door."""

        def touches(x, y):
            return any(self.at(*pixel).alpha for pixel in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))

        outline = Picture(self.width + 2, self.height + 2, lambda x, y: color if touches(x - 1, y - 1) else CLEAR)
        return outline.centered(self)

    def tinted(self, color):
        return self._like(lambda x, y: color._replace(alpha=self.at(x, y).alpha))

    def faded(self, opacity):
        return self._like(lambda x, y: self.at(x, y).faded(opacity))

    # Cutting and turning

    def columns(self, left, right):
        return Picture(right - left, self.height, lambda x, y: self.at(left + x, y))

    def three_pieces(self, start_width, end_width):
        """The two ends, and between them one column to be stretched. Cut from one drawing, they always join."""
        return (
            self.columns(0, start_width),
            self.columns(start_width, start_width + 1),
            self.columns(self.width - end_width, self.width),
        )

    def stretched(self, width, height):
        return Picture(width, height, lambda x, y: self.at(x * self.width // width, y * self.height // height))

    def mirrored(self):
        """Left becomes right."""
        return self._like(lambda x, y: self.at(self.width - 1 - x, y))

    def flipped(self):
        """Up becomes down."""
        return self._like(lambda x, y: self.at(x, self.height - 1 - y))

    def transposed(self):
        """Left becomes up, and up becomes left."""
        return Picture(self.height, self.width, lambda x, y: self.at(y, x))

    def directions(self):
        """A picture that points up, pointing each way, by the abbreviations used in resource names."""
        left = self.transposed()
        return {"Up": self, "Dn": self.flipped(), "Lf": left, "Rt": left.mirrored()}

    def _like(self, color_at):
        return Picture(self.width, self.height, color_at)
