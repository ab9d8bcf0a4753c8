#!/usr/bin/env python3
"""Writes the hand-made byte fixtures of this folder straight from the record
tables, independently of the program's own writer. Run it again only when a
layout changes; the fixtures are committed."""
import struct

def kurztext(buf, offset, n, text, filler=b"x"):
    data = text.encode("cp1252")
    assert len(data) <= n
    buf[offset] = len(data)
    buf[offset + 1:offset + 1 + len(data)] = data
    # What a Windows program leaves behind a text's length is undefined;
    # fill it so a test sees whether those bytes are kept.
    buf[offset + 1 + len(data):offset + 1 + n] = filler * (n - len(data))

# One booking, 2000 bytes, every field set.
b = bytearray(2000)
texts = [
    (0, 40, "EG links"), (41, 40, "Heizung"), (82, 40, "Wartung Brenner"),
    (123, 40, "Müller & Söhne GmbH"), (164, 40, "rechnung1.jpg"), (205, 40, "Viessmann"),
    (246, 40, "Kundendienst Nord"), (287, 10, "15.03.2024"), (298, 10, "15.03.2025"),
    (309, 40, "Garantie 2 Jahre"), (350, 40, "alt"), (400, 60, "Bemerkung: Ölfilter getauscht für 12 €"),
    (472, 40, "Schmidt"), (513, 40, "Viessmann Werke"), (554, 25, "Anna"), (580, 30, "35108 Allendorf"),
    (611, 30, "Viessmannstraße 1"), (642, 40, "Weber"), (683, 40, "Heizungsbau Weber"), (724, 25, "Jörg"),
    (750, 30, "20095 Hamburg"), (781, 30, "Hauptstraße 7"), (812, 40, "info@viessmann.de"),
    (853, 40, "www.viessmann.de"), (894, 40, "weber@heizung.de"), (935, 40, "www.heizung-weber.de"),
    (976, 20, "06452 700"), (997, 20, "06452 701"), (1018, 20, "0170 1234567"),
    (1039, 20, "040 123456"), (1060, 20, "040 123457"), (1081, 20, "0171 7654321"),
    (1102, 40, "Wartungsvertrag"), (1143, 40, "Notdienst 24 h"),
]
for off, n, t in texts:
    kurztext(b, off, n, t)
b[391] = 0xAA                              # alignment gap
struct.pack_into("<i", b, 392, 14)         # days of warning
struct.pack_into("<i", b, 396, 1)          # due date watched
b[461:464] = b"\xBB\xBB\xBB"               # alignment gap
struct.pack_into("<d", b, 464, -249.9)     # amount: an expense
b[1184:2000] = bytes((i * 7) & 0xFF for i in range(816))  # reserved
open("booking.kvd", "wb").write(b)

# The options record a first start writes: 1076 bytes, only the defaults set.
o = bytearray(1076)
struct.pack_into("<i", o, 136, 22)   # Zeilenhoehe
struct.pack_into("<i", o, 140, 1)    # Diagrammart
o[215] = 1; o[216] = 0x80            # Waehrungstext "€"
struct.pack_into("<i", o, 232, 1)    # Minusfarbe_Datenbild
struct.pack_into("<i", o, 508, 19)   # Mehrwertsteuer
open("default_options.opt", "wb").write(o)

# The default field captions: 16 slots of 20 characters, 21 bytes apart.
c = bytearray(336)
captions = ["", "Wohnung", "Rubrik", "Bezeichnung", "Gezahlt an", "Betrag", "Gekauft am",
            "Termindatum", "Bild Beleg", "Sonstiges", "Hersteller", "Kundendienst", "Bemerkung",
            "Erhalten von", "", ""]
for i, t in enumerate(captions):
    kurztext(c, 21 * i, 20, t, filler=b"\0")
open("default_captions.men", "wb").write(c)
