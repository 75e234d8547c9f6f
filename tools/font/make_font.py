#!/usr/bin/python3
"""Makes data/qndl.ttf, the game's font with the face name "Zozozor".

The face is Comic Neue Bold (SIL Open Font License 1.1, no Reserved Font
Name) from Debian's fonts-comic-neue. Its cubic outlines are turned into
TrueType outlines and every name that the font shows to a program is
replaced. This is a one-off step: the result is committed, so neither the
build nor the tests need fontTools.

    apt-get install fonts-comic-neue python3-fonttools
    /usr/bin/python3 tools/font/make_font.py [SOURCE.otf] [OUTPUT.ttf]
"""
import sys
from pathlib import Path

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

SOURCE = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
OUTPUT = Path(__file__).resolve().parents[2] / "data" / "qndl.ttf"

FAMILY = "Zozozor"
STYLE = "Bold"
POSTSCRIPT = "Zozozor-Bold"
# Font units; the face has 1000 units to the em, so the curves stay within
# a thousandth of an em of the originals.
MAX_CURVE_ERROR = 1.0


def to_truetype_outlines(font):
    glyph_order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in glyph_order:
        tt_pen = TTGlyphPen(glyph_set)
        # CFF contours run counter-clockwise, TrueType ones clockwise.
        glyph_set[name].draw(Cu2QuPen(tt_pen, MAX_CURVE_ERROR, reverse_direction=True))
        glyphs[name] = tt_pen.glyph()

    font["loca"] = newTable("loca")
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = glyph_order
    glyf.glyphs = glyphs
    del font["CFF "]
    glyf.compile(font)

    hmtx = font["hmtx"]
    for name, glyph in glyphs.items():
        advance, _ = hmtx.metrics[name]
        hmtx.metrics[name] = (advance, getattr(glyph, "xMin", 0))

    maxp = font["maxp"] = newTable("maxp")
    maxp.tableVersion = 0x00010000
    maxp.maxZones = 1
    maxp.maxTwilightPoints = 0
    maxp.maxStorage = 0
    maxp.maxFunctionDefs = 0
    maxp.maxInstructionDefs = 0
    maxp.maxStackElements = 0
    maxp.maxSizeOfInstructions = 0
    maxp.maxComponentElements = 0
    maxp.compile(font)

    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = glyph_order
    font.sfntVersion = "\x00\x01\x00\x00"


def rename(font):
    names = font["name"]
    original = names.getDebugName(4)
    new_names = {
        1: FAMILY,
        2: STYLE,
        3: f"{POSTSCRIPT};derived from {original}",
        4: f"{FAMILY} {STYLE}",
        6: POSTSCRIPT,
        16: FAMILY,
        17: STYLE,
    }
    for record in list(names.names):
        if record.nameID in new_names:
            names.removeNames(nameID=record.nameID)
    for name_id, text in new_names.items():
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    # Keep the copyright, designer and licence records: the licence asks for them.


def main(argv):
    source = argv[1] if len(argv) > 1 else SOURCE
    output = Path(argv[2]) if len(argv) > 2 else OUTPUT
    # Keep the source's time stamp, so that the same source gives the same file.
    font = TTFont(source, recalcTimestamp=False)
    if font.sfntVersion != "OTTO":
        sys.exit(f"{source}: expected a font with CFF outlines")
    to_truetype_outlines(font)
    rename(font)
    font.save(output)
    check = TTFont(output)
    family = check["name"].getDebugName(1)
    if family != FAMILY or "glyf" not in check:
        sys.exit(f"{output}: family {family!r}, not a TrueType font named {FAMILY!r}")
    print(f"{output}: {family} ({len(check.getGlyphOrder())} glyphs)")


if __name__ == "__main__":
    main(sys.argv)
