"""Turns the drawings in families/ into the files of resources/images and resources/cursors. Run by scripts/artwork."""

import argparse
import sys
from pathlib import Path

from contact_sheet import write_contact_sheet
from families import arrows, cursors, icons, scroll_bars, sliders, tabs
from file_formats import cursor_bytes, png_bytes

RESOURCES = Path(__file__).resolve().parent.parent
IMAGE_FAMILIES = (sliders, scroll_bars, tabs, arrows, icons)


def resource_script(lines):
    notice = "// Written by scripts/artwork from resources/artwork. Make changes there."
    return "\n".join([notice, "", *lines, ""]).encode()


def image_files(images):
    files = {image.file_name: png_bytes(image.picture) for image in images}
    if len(files) != len(images):
        raise ValueError("Two images have the same name.")
    # The names go without quotes: the resource compiler would join them to a quoted neighbour.
    lines = (f'{image.name}.png {image.type} "images/{image.file_name}"' for image in images)
    return files | {"images.rc": resource_script(sorted(lines))}


def cursor_files(all_cursors):
    files = {cursor.file_name: cursor_bytes(cursor.picture, cursor.hot_spot) for cursor in all_cursors}
    lines = (f'{cursor.id} CURSOR "cursors/{cursor.file_name}"' for cursor in all_cursors)
    return files | {"cursors.rc": resource_script(sorted(lines))}


def changes(folder, files):
    """Yields each path that is out of date with its new bytes, or with None when it should not be there."""
    present = {path.name: path.read_bytes() for path in folder.glob("*")}
    for name in sorted(present.keys() | files.keys()):
        if present.get(name) != files.get(name):
            yield folder / name, files.get(name)


def apply(path, contents):
    if contents is None:
        path.unlink()
    else:
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(contents)


def main():
    parser = argparse.ArgumentParser(prog="scripts/artwork")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="only fail when a file would change")
    mode.add_argument("--sheet", metavar="FILE", help="only write a contact sheet")
    options = parser.parse_args()

    images = [image for family in IMAGE_FAMILIES for image in family.images()]
    all_cursors = list(cursors.cursors())
    if options.sheet:
        write_contact_sheet(options.sheet, images, all_cursors)
        return

    pending = [
        *changes(RESOURCES / "images", image_files(images)),
        *changes(RESOURCES / "cursors", cursor_files(all_cursors)),
    ]
    if options.check and pending:
        sys.exit("Out of date; run scripts/artwork:" + "".join(f"\n    {path}" for path, _ in pending))
    for path, contents in pending:
        apply(path, contents)


if __name__ == "__main__":
    main()
