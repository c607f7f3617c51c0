"""Pictures as PNG and cursor files."""

import struct
import zlib

from picture import Picture

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_RGBA = 6

CURSOR_SIZE = 32
CURSOR_FILE_TYPE = 2
CURSOR_DIRECTORY = struct.Struct("<3H 4B 2H 2I")  # with its only entry
BITMAP_HEADER = struct.Struct("<I 2i 2H 24x")


def png_bytes(picture):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">2I 2B 3x", picture.width, picture.height, 8, PNG_RGBA)
    unfiltered = b"".join(b"\0" + b"".join(map(bytes, row)) for row in picture.rows)
    # Not compressed: the images are tiny, and their bytes then do not depend on the compressor's version.
    stored = zlib.compress(unfiltered, level=0)
    return PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", stored) + chunk(b"IEND", b"")


def cursor_bytes(picture, hot_spot):
    """The picture at the top left of a 32-bit cursor, with a mask for displays that cannot blend."""
    if max(picture.width, picture.height) > CURSOR_SIZE:
        raise ValueError(f"A cursor is at most {CURSOR_SIZE} pixels wide and high.")

    def mask(row):
        return int("".join("0" if color.alpha >= 128 else "1" for color in row), 2).to_bytes(CURSOR_SIZE // 8, "big")

    rows = Picture(CURSOR_SIZE, CURSOR_SIZE, picture.at).flipped().rows
    bitmap = (
        BITMAP_HEADER.pack(BITMAP_HEADER.size, CURSOR_SIZE, 2 * CURSOR_SIZE, 1, 32)
        + b"".join(bytes((color.blue, color.green, color.red, color.alpha)) for row in rows for color in row)
        + b"".join(map(mask, rows))
    )
    entry = (CURSOR_SIZE, CURSOR_SIZE, 0, 0, *hot_spot, len(bitmap), CURSOR_DIRECTORY.size)
    return CURSOR_DIRECTORY.pack(0, CURSOR_FILE_TYPE, 1, *entry) + bitmap
