#!/usr/bin/env python3
"""Writes one flat record (flat.Bew) and one house master record (house.sti)
straight from the record tables, independently of the program's writer.
Every field holds its own value; behind each text's length, in the
alignment gaps and in the reserved areas lie filler bytes that a reader
must keep. Run it again only when a layout changes; the outputs are
committed."""
import struct


def filler(offset, n):
    return bytes(((offset + i) * 37 + 11) & 0xFF for i in range(n))


def kurztext(buf, offset, n, text):
    data = text.encode("cp1252")
    assert len(data) <= n, text
    buf[offset] = len(data)
    buf[offset + 1:offset + 1 + len(data)] = data
    rest = n - len(data)
    buf[offset + 1 + len(data):offset + 1 + n] = filler(offset, rest)


# WohnungsSatz, 840 bytes.
w = bytearray(840)
flat_texts = [
    (0, 30, "EG links"),
    (31, 30, "W-07"),
    (62, 30, "Müller"),
    (93, 30, "Jürgen"),
    (124, 30, "Schloßallee 123, Hinterhaus 4"),  # 29 characters
    (155, 30, "50667"),
    (186, 30, "Köln"),
    (217, 30, "0221 123456"),
    (248, 30, "0221 123457"),
    (279, 30, "0170 9876543"),
    (310, 30, "Erdgeschoss, Eingang über Hof"),
    (341, 50, "jmueller.eg-links@beispiel-hausverwaltung-linde.de"),  # fills the field
    (440, 10, "01.04.2019"),
    (451, 10, "  .  .    "),
]
for off, n, t in flat_texts:
    kurztext(w, off, n, t)
for off, value in [(392, 3.5), (400, 78.25), (408, 650.0), (416, 180.5), (424, 1950.0), (432, 2.0)]:
    struct.pack_into("<d", w, off, value)
w[462:464] = b"\xAB\xCD"                      # alignment gap
struct.pack_into("<i", w, 464, 3)             # keys
for i in range(5):                            # reserved int32
    struct.pack_into("<i", w, 468 + 4 * i, 1000 + i)
for i in range(5):                            # reserved 8-byte values
    struct.pack_into("<d", w, 488 + 8 * i, 0.25 * (i + 1))
for i in range(10):                           # reserved texts
    kurztext(w, 528 + 31 * i, 30, "Reserve %d" % i)
w[838:840] = b"\xEE\xEF"                      # alignment gap
open("flat.Bew", "wb").write(w)

# ObjektStammSatz, 1688 bytes: 40 text slots of 30 characters, 31 apart.
slots = [
    # owner
    "Schneider", "Anna", "Lindenstraße 5", "80331", "München", "089 445566", "089 445567",
    "0151 2233445", "DE12 3456 7890 1234 5678 90", "143/555/12345", "IBAN", "Steuernummer",
    # manager
    "Hausverwaltung Öztürk u. Söhne", "Mehmet", "Marktplatz 1", "80333", "München",
    "089 1000", "089 1001", "0160 1000", "Notruf 24 h", "Büro Mo–Fr 9–12", "Notdienst", "Sprechzeiten",
    # house
    "Mehrfamilienhaus Linde", "frei", "Lindenstraße 5", "80331", "München", "6",
    "1962", "Gas-Brennwert", "2015", "2008", "€ 1.250 Rücklage",
    "Baujahr", "Heizung", "Dach", "Fenster", "Rücklage",
]
assert len(slots) == 40
h = bytearray(1688)
for i, t in enumerate(slots):
    kurztext(h, 31 * i, 30, t)
h[1240:1280] = filler(1240, 40)               # reserved
struct.pack_into("<i", h, 1280, 26)           # row height of the appointment tables
h[1284:1296] = filler(1284, 12)               # reserved
struct.pack_into("<i", h, 1296, 14)           # days a past appointment stays shown
struct.pack_into("<i", h, 1300, 1)            # coloured by nearness
h[1304:1688] = filler(1304, 384)              # reserved
open("house.sti", "wb").write(h)
