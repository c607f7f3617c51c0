"""What a family of drawings yields: pictures under the names and types by which the plug-in asks for them."""

from typing import NamedTuple

from picture import Picture

# Resource types. A control derives every state that has no image of its own from the normal one.
SINGLE = "PNGf"
NORMAL = "PICn"
INACTIVE = "PICi"


class Image(NamedTuple):
    name: str
    picture: Picture
    type: str = NORMAL

    @property
    def file_name(self):
        return f"{self.name}_inactive.png" if self.type == INACTIVE else f"{self.name}.png"


class Cursor(NamedTuple):
    name: str
    id: int
    picture: Picture
    hot_spot: tuple[int, int]

    @property
    def file_name(self):
        return f"{self.name}.cur"
