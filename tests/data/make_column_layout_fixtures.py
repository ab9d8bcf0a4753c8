#!/usr/bin/env python3
"""Writes the byte fixtures of the three column layout files straight from
the record table, independently of the program's own writer: the defaults
each kind gets on a fresh start with the default captions. Run it again only
when the layout changes; the fixtures are committed."""
import struct

# Drucklayout, 1612 bytes: column number i (length byte and 2 characters) at
# 3 (i - 1); print step i (int32) at 48 + 4 (i - 1); column name i (length
# byte and 30 characters) at 112 + 31 (i - 1); orientation (int32) at 1604,
# kind (int32) at 1608; everything else reserved and zero.
captions = ["Wohnung", "Rubrik", "Bezeichnung", "Gezahlt an", "Betrag", "Gekauft am", "Termindatum",
            "Bild Beleg"]
energy = ["Monat", "Jahr", "Zählerst.", "Verbr. Monat", "Preis kw/h", "Abschlag", "Zwischens.", "Mwst.",
          "Gesamts.", "Grundpr.", "Guth./Nachz."]
kinds = {
    "default_account_layout.ald": (1, [2, 100, 120, 130, 190, 40, 75, 40], captions),
    "default_object_layout.ald": (2, [2, 100, 120, 140, 195, 40, 75, 40], captions),
    "default_energy_layout.ald": (3, [10, 80, 100, 80, 70, 80, 80, 70, 80, 65, 70], energy),
}


def text(d, offset, length, value):
    b = value.encode("cp1252")
    d[offset] = len(b)
    d[offset + 1:offset + 1 + len(b)] = b


for name, (kind, steps, names) in kinds.items():
    d = bytearray(1612)
    for i in range(1, 15):
        text(d, 3 * (i - 1), 2, str(i))
        if i <= len(steps):
            struct.pack_into("<i", d, 48 + 4 * (i - 1), steps[i - 1])
            text(d, 112 + 31 * (i - 1), 30, names[i - 1])
    struct.pack_into("<i", d, 1604, 0)  # landscape until a layout says otherwise
    struct.pack_into("<i", d, 1608, kind)
    open(name, "wb").write(d)
