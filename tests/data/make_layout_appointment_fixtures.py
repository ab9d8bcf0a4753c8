#!/usr/bin/env python3
"""Writes the byte fixtures of the data-screen layout and the appointment
file straight from the record tables, independently of the program's own
writer. Run it again only when a layout changes; the fixtures are committed."""
import struct

# "Datenbild.dtb" as a first start writes it: four arrays of ten int32,
# width at 0, height at 40, top offset at 80, left offset at 120.
defaults = [  # (width, height, top, left) of entries 0 to 9
    (900, 460, 15, -25), (800, 430, 15, -25),
    (740, 420, -9, -3), (650, 380, 10, -15),
    (850, 480, 15, -7), (696, 452, 20, -9),
    (870, 500, 15, -20), (830, 460, 0, -12),
    (1050, 650, 15, -12), (1000, 650, 15, -10),
]
d = bytearray(160)
for k, (width, height, top, left) in enumerate(defaults):
    struct.pack_into("<i", d, 0 + 4 * k, width)
    struct.pack_into("<i", d, 40 + 4 * k, height)
    struct.pack_into("<i", d, 80 + 4 * k, top)
    struct.pack_into("<i", d, 120 + 4 * k, left)
open("default_layout.dtb", "wb").write(d)

# One appointment of "Termin.trm", 896 bytes, as a writer leaves it: zeros
# behind each text's length and in the reserved areas.
def kurztext(buf, offset, n, text):
    data = text.encode("cp1252")
    assert len(data) <= n
    buf[offset] = len(data)
    buf[offset + 1:offset + 1 + len(data)] = data

t = bytearray(896)
kurztext(t, 0, 80, "Rathaus Köln, Zimmer 3")                    # Ort
kurztext(t, 81, 80, "Frau Müller")                              # Name
kurztext(t, 162, 80, "Übergabe Wohnung 3 – Schlüssel, 50 € Pfand")  # Terminbezeichnung
kurztext(t, 801, 10, "15.12.2026")                              # Datum
kurztext(t, 812, 10, "09:30")                                   # Uhrzeit
struct.pack_into("<i", t, 856, 14)                              # Vorlauf
open("appointment.trm", "wb").write(t)
