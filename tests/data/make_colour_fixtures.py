#!/usr/bin/env python3
"""Writes the colour record fixtures of this folder straight from the record
table, independently of the program's own writer. Run it again only when the
layout changes; the fixtures are committed."""
import struct

def kurztext(buf, offset, n, text):
    data = text.encode("cp1252")
    assert len(data) <= n
    buf[offset] = len(data)
    buf[offset + 1:offset + 1 + len(data)] = data

def int32(buf, offset, value):
    struct.pack_into("<i", buf, offset, value)

# "farben.frb" as a first start writes it: 1976 bytes, every default set,
# everything else zero.
f = bytearray(1976)
colours = [
    (0, 0xC1E6DE), (4, 0xDAD5C0), (8, 0xA3DACF), (12, 0x8AACAC), (16, 0x804000),
    (20, 0xA3DACF), (24, 0x804000), (28, 0xDAD5C0), (32, 0xC1E6DE), (36, 0xEDECE0),
    (40, 0xA3DACF), (44, 0xA3DACF), (48, 0xE3E1D2), (52, 0xFF8080), (56, 0xDAD5C0),
    (60, 0xBBFFBB), (64, 0x000080), (68, 0xA3DACF), (72, 0x8AACAC), (76, 0x800000),
    (80, 0x800000),
]
for off, v in colours:
    int32(f, off, v)
for off, name in [(84, "Times New Roman"), (115, "Times New Roman"), (146, "Verdana"),
                  (177, "Verdana"), (208, "Verdana")]:
    kurztext(f, off, 30, name)
for off, v in [(240, 10), (244, 12), (248, 10), (252, 8), (256, 10), (260, 8)]:
    int32(f, off, v)
chart = [(264, 0xDCD5C0), (268, 0x80F0EB), (272, 0x9FBEFF), (276, 0x9570ED), (280, 0x80FF80),
         (284, 0xFF80FF), (288, 0x800080), (292, 0x0000FF)]
for off, v in chart:
    int32(f, off, v)
for i in range(5):
    int32(f, 296 + 4 * i, 10)

# Font blocks: Daten_Groesse, Kopf_Groesse, Ausgabe_Kopfgroesse, Ausgabe_Datengroesse.
sizes = [(8, 10, 10, 8), (7, 9, 8, 7), (8, 10, 11, 10), (7, 9, 10, 8),
         (9, 11, 10, 8), (8, 9, 10, 8), (12, 13, 13, 11), (10, 11, 10, 8)]
for k, s in enumerate(sizes):
    base = 316 + 100 * k
    for name_off in (0, 21, 42, 63):
        kurztext(f, base + name_off, 20, "Arial")
    for j, v in enumerate(s):
        int32(f, base + 84 + 4 * j, v)

# Working copies Ausgabe_Schrift and Haupt_Schrift.
for base in (1116, 1168):
    int32(f, base, 10)
    int32(f, base + 4, 8)
    kurztext(f, base + 8, 20, "Arial")
    kurztext(f, base + 29, 20, "Arial")

kurztext(f, 1344, 50, "marbl24m.bmp")
for off, v in [(1908, 0x80F0EB), (1912, 0x80F0EB), (1916, 1), (1920, 1), (1924, 1), (1928, 1)]:
    int32(f, off, v)
open("default_colours.frb", "wb").write(f)
