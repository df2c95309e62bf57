"""Turns a drawing into pixels."""

import base64
import math
import re
from xml.etree import ElementTree

from PIL import Image

from . import places, vendor
from .cache import BakeError, cached, run

PIXELS_PER_UNIT = 0.625
LARGEST_SIDE = 4096
JPEG_QUALITY = 88
# Emoji are shaded by dozens of filters, and each filter costs the renderer a pass over the whole picture. An emoji that
# covers little of a large picture is therefore rendered by itself, somewhat larger than needed, and pasted in.
LARGE_AREA = 400 * 400
PASTED_SHARE = 0.25
PASTED_OVERSAMPLING = 1.4
NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'

ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.S)
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", re.S)
BORROWING = re.compile(r"""<use\b([^>]*?href\s*=\s*["']((?:emoji|art):[^"']+)[^>]*?)(/?)>""")
ID_OR_LINK = re.compile(r"""(\sid=["']|url\(["']?#|href=["']#)""")
SCALING = re.compile(r"(scale|matrix)\s*\(([^)]*)\)")
COMMENT = re.compile(r"<!--.*?-->", re.S)


def _attributes(text):
    return {name: value.replace('"', "'") for name, _, value in ATTRIBUTE.findall(text)}


def _written(attributes):
    return " ".join(f'{name}="{value}"' for name, value in attributes.items())


def numbers(text):
    return [float(word) for word in text.replace("px", "").replace(",", " ").split()]


def _parse(text):
    return ElementTree.fromstring(text.strip().replace("xlink:href", "href"))


def _largest_scales(root, pixels_per_unit):
    """For each element that is drawn, by id: the most pixels that one unit inside it covers."""
    by_id = {element.get("id"): element for element in root.iter()}
    scales = {}

    def visit(element, scale, box):
        for kind, values in SCALING.findall(element.get("transform", "")):
            values = numbers(values)
            scale *= (
                max(map(abs, values)) if kind == "scale" else max(math.hypot(*values[:2]), math.hypot(*values[2:4]))
            )
        if "viewBox" in element.attrib and not box.get("width", "%").endswith("%"):
            scale *= numbers(box.get("width"))[0] / numbers(element.get("viewBox"))[2]
        name = element.get("id")
        if name and scale <= scales.get(name, 0):
            return
        scales[name] = scale
        if element.tag.endswith("}use") and element.get("href", "")[1:] in by_id:
            visit(by_id[element.get("href")[1:]], scale, element)
        for child in element:
            if not child.tag.endswith(("}defs", "}symbol")):
                visit(child, scale, child)

    visit(root, pixels_per_unit, root)
    return scales


class Drawing:
    """An SVG document, with its size in canvas units and the drawings that it borrows."""

    def __init__(self, text, sources, borrowers=()):
        self.text = text
        self.sources = sources
        match = ROOT.search(COMMENT.sub("", text))
        if not match:
            raise BakeError("there is no <svg>...</svg> element")
        self.root, self.body = _attributes(match[1]), match[2]
        if "width" in self.root and "height" in self.root:
            self.size = numbers(f"{self.root['width']} {self.root['height']}")
        else:
            self.size = numbers(self.root.get("viewBox", ""))[2:]
        if len(self.size) != 2 or min(self.size) <= 0:
            raise BakeError("<svg> needs a width and a height, or a viewBox")
        self.root.setdefault("viewBox", f"0 0 {self.size[0]} {self.size[1]}")

        self.art = {}
        for _, link, _ in BORROWING.findall(self.body):
            if link in borrowers:
                raise BakeError(f"{link} uses itself")
            if link.startswith("art:") and link not in self.art:
                part = sources.find(link.removeprefix("art:"), ".svg")
                self.art[link] = Drawing(part.text, sources, (*borrowers, link))

    def identity(self):
        return self.text, [part.identity() for part in self.art.values()]

    def render(self, pixels_per_unit=PIXELS_PER_UNIT):
        """The path of a PNG of the drawing."""
        scale = pixels_per_unit * float(self.root.get("data-scale", 1))
        width, height = (max(1, round(side * scale)) for side in self.size)
        if max(width, height) > LARGEST_SIDE:
            raise BakeError(f"{width}x{height} pixels is over {LARGEST_SIDE}: lower data-scale or split the picture")

        def rasterise(folder):
            command = ["rsvg-convert", "--unlimited", "-w", width, "-h", height, "-o", folder / "picture.png"]
            run(*command, stdin=self._document(width, height).encode(), env=vendor.font_environment())

        return cached(rasterise, self.identity(), width, height, places.NPM_VERSION) / "picture.png"

    def render_jpeg(self, pixels_per_unit=PIXELS_PER_UNIT):
        picture = self.render(pixels_per_unit)

        def compress(folder):
            image = Image.open(picture).convert("RGBA")
            flat = Image.alpha_composite(Image.new("RGBA", image.size, "white"), image).convert("RGB")
            flat.save(folder / "picture.jpg", quality=JPEG_QUALITY, subsampling=0)

        return cached(compress, picture.parent.name) / "picture.jpg"

    def _check(self):
        # The renderer would report a mistake at its place in the assembled document, which nobody can look at.
        try:
            _parse(self.text)
        except ElementTree.ParseError as error:
            raise BakeError(f"bad XML: {error}") from None

    def _presentation(self):
        dropped = ("xmlns", "width", "height", "id", "data-")
        return _written({name: value for name, value in self.root.items() if not name.startswith(dropped)})

    def _document(self, width, height):
        symbols = {}
        body = self._linked_body("", symbols)

        def assemble():
            size = f'width="{self.size[0]}" height="{self.size[1]}"'
            definitions = "".join(
                f'<symbol id="{name}" {part._presentation()}>{inside}</symbol>'
                for name, part, inside in symbols.values()
            )
            return f"<svg {NAMESPACES} {size} {self._presentation()}><defs>{definitions}</defs>{body}</svg>"

        if width * height > LARGE_AREA:
            scales = _largest_scales(_parse(assemble()), width / self.size[0])
            for link, (name, part, _) in symbols.items():
                side = scales.get(name, 0) * vendor.EMOJI_SIZE
                if link.startswith("emoji:") and 0 < side * side < width * height * PASTED_SHARE:
                    symbols[link] = name, part, part._as_image(side * PASTED_OVERSAMPLING)
        return assemble()

    def _as_image(self, least_side):
        # Powers of two, so that pictures share the results.
        side = 1 << math.ceil(least_side).bit_length()
        data = base64.b64encode(self.render(side / self.size[0]).read_bytes()).decode()
        return f'<image width="{self.size[0]}" height="{self.size[1]}" href="data:image/png;base64,{data}"/>'

    def _linked_body(self, prefix, symbols):
        """The body, with its ids made unique and whatever it borrows added to `symbols`."""
        self._check()

        def link_to_symbol(match):
            link = match[2]
            if link not in symbols:
                name = re.sub(r"\W", "_", link)
                try:
                    part = self.art.get(link) or Drawing(vendor.emoji(link.removeprefix("emoji:")), self.sources)
                    inside = part._linked_body(f"{name}-", symbols)
                except BakeError as error:
                    raise BakeError(f"{link}: {error}") from None
                symbols[link] = name, part, inside
            name, part, _ = symbols[link]
            width, height = part.size
            use = _attributes(match[1])
            use.pop("xlink:href", None)
            use["href"] = f"#{name}"
            if "width" not in use:
                use["width"] = float(use.get("height", height)) * width / height
            if "height" not in use:
                use["height"] = float(use["width"]) * height / width
            return f"<use {_written(use)}{match[3]}>"

        return BORROWING.sub(link_to_symbol, ID_OR_LINK.sub(rf"\g<1>{prefix}", self.body))
