"""Everything on one page: enlarged and at its true size, on the colours of a themed and of a classic dialog."""

import subprocess
from base64 import b64encode

from file_formats import png_bytes

DIALOG_COLORS = ("rgb(240,240,240)", "rgb(212,208,200)")
SHEET_WIDTH = 1800
ZOOM = 4
GAP = 6
LABEL_HEIGHT = 14
LABEL_CHARACTER_WIDTH = 6.1


class Cell:
    """One picture under its label. A cursor's hot spot is marked in red."""

    def __init__(self, name, picture, hot_spot=None):
        self.label = f"{name} {picture.width}×{picture.height}"
        self.picture = picture
        self.hot_spot = hot_spot
        self.swatch_width = picture.width * (ZOOM + 1) + 3 * GAP
        self.swatch_height = picture.height * ZOOM + 2 * GAP
        self.width = max(len(DIALOG_COLORS) * self.swatch_width, round(len(self.label) * LABEL_CHARACTER_WIDTH))
        self.height = LABEL_HEIGHT + self.swatch_height

    def svg(self):
        label = f'<text y="10" font-family="DejaVu Sans Mono" font-size="10">{self.label}</text>'
        swatches = (moved(self._swatch(c), i * self.swatch_width, LABEL_HEIGHT) for i, c in enumerate(DIALOG_COLORS))
        return label + "".join(swatches)

    def _swatch(self, color):
        enlarged = self.picture.stretched(self.picture.width * ZOOM, self.picture.height * ZOOM)
        pictures = embedded(enlarged) + moved(embedded(self.picture), enlarged.width + GAP, 0)
        if self.hot_spot:
            pictures += moved(rectangle(ZOOM, ZOOM, "red"), *(ZOOM * coordinate for coordinate in self.hot_spot))
        return rectangle(self.swatch_width, self.swatch_height, color) + moved(pictures, GAP, GAP)


def moved(svg, x, y):
    return f'<g transform="translate({x} {y})">{svg}</g>'


def rectangle(width, height, color):
    return f'<rect width="{width}" height="{height}" fill="{color}"/>'


def embedded(picture):
    data = b64encode(png_bytes(picture)).decode()
    return f'<image width="{picture.width}" height="{picture.height}" href="data:image/png;base64,{data}"/>'


def page(cells):
    body = ""
    x, y, bottom = GAP, GAP, GAP
    for cell in cells:
        if x + cell.width > SHEET_WIDTH:
            x, y = GAP, bottom
        body += moved(cell.svg(), x, y)
        x += cell.width + 2 * GAP
        bottom = max(bottom, y + cell.height + GAP)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{bottom}">{body}</svg>'


def write_contact_sheet(path, images, cursors):
    cells = [Cell(image.file_name.removesuffix(".png"), image.picture) for image in images]
    cells += [Cell(f"{cursor.id} {cursor.name}", cursor.picture, cursor.hot_spot) for cursor in cursors]
    command = ["rsvg-convert", "--background-color=white", "--output", path]
    subprocess.run(command, input=page(cells).encode(), check=True)
