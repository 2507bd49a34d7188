#!/usr/bin/python3
"""Builds Garth Hand, the score board's handwriting face, from Kaushan Script.

usage: make_font.py SOURCE.otf OUTPUT.ttf

The PostScript outlines become TrueType quadratic outlines and every name that carries the
Reserved Font Name is replaced, as the SIL Open Font License asks of a Modified Version. The
copyright notice and the licence records stay. The result depends only on the source file: no
time stamp is touched.
"""
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

FAMILY = "Garth Hand"
POSTSCRIPT = "GarthHand-Regular"
# Largest distance, in font units, between a cubic curve and its quadratic replacement.
MAX_CURVE_ERROR = 1.0
NAMES = {
    1: FAMILY,
    2: "Regular",
    3: "1.002;Marvole;" + POSTSCRIPT,
    4: FAMILY,
    5: "Version 1.002; Garth Hand",
    6: POSTSCRIPT,
    10: "Garth Hand is a Modified Version of Kaushan Script by Pablo Impallari and Igino "
        "Marini: outlines converted to TrueType and names changed for the game Marvole.",
}
# Names dropped: the trademark notice of the original name, and typographic family names.
DROPPED = (7, 16, 17, 21, 22)


def to_truetype(font):
    glyph_order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in glyph_order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_CURVE_ERROR, reverse_direction=True))
        glyphs[name] = pen.glyph()

    font["loca"] = newTable("loca")
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = glyph_order
    glyf.glyphs = glyphs
    del font["CFF "]
    glyf.compile(font)

    hmtx = font["hmtx"]
    for name, glyph in glyphs.items():
        if hasattr(glyph, "xMin"):
            hmtx[name] = (hmtx[name][0], glyph.xMin)

    maxp = font["maxp"] = newTable("maxp")
    maxp.tableVersion = 0x00010000
    maxp.maxZones = 1
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)

    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = glyph_order

    # Unhinted outlines: ask for smooth (grey-scale) rendering at every size.
    gasp = font["gasp"] = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000F}
    font.sfntVersion = "\000\001\000\000"


def rename(font):
    table = font["name"]
    table.names = [r for r in table.names if r.nameID not in DROPPED]
    platforms = sorted({(r.platformID, r.platEncID, r.langID) for r in table.names})
    for name_id, text in NAMES.items():
        for platform, encoding, language in platforms:
            table.setName(text, name_id, platform, encoding, language)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    font = TTFont(sys.argv[1], recalcTimestamp=False)
    to_truetype(font)
    rename(font)
    font.save(sys.argv[2], reorderTables=True)


if __name__ == "__main__":
    main()
