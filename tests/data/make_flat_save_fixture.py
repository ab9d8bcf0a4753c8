#!/usr/bin/env python3
"""Writes flat_saved.Bew: the flat record flat.Bew (see
make_flat_house_fixtures.py) as the flat dialog's "Speichern >>" leaves it
after the inputs of the dialog test were changed, straight from the record
table. A text written shorter keeps the bytes behind its new length, the
alignment gaps keep theirs, the reserved numbers and texts are zero. Run it
again only when the layout or the test's inputs change; the output is
committed."""
import struct

w = bytearray(open("flat.Bew", "rb").read())
assert len(w) == 840


def kurztext(offset, n, text):
    data = text.encode("cp1252")
    assert len(data) <= n, text
    w[offset] = len(data)
    w[offset + 1:offset + 1 + len(data)] = data


# The name at 0 stays the flat's own: "EG links".
for off, n, t in [
    (31, 30, "W-08"),
    (62, 30, "Meier"),
    (93, 30, "Eva"),
    (124, 30, "Hof 2"),
    (155, 30, "79098"),
    (186, 30, "Freiburg"),
    # 217 telephone and 279 mobile as they were
    (248, 30, ""),
    (310, 30, "1. OG"),
    (341, 50, "eva.meier@beispiel.de"),
    (440, 10, "15.05.2024"),
    (451, 10, "31.12.2025"),
]:
    kurztext(off, n, t)
for off, value in [(392, 4.0), (400, 80.75), (408, 1250.0), (416, 99.5), (432, 3.0)]:
    struct.pack_into("<d", w, off, value)
# 424 deposit: its input was left empty, the value read stays (1950.0).
struct.pack_into("<i", w, 464, 5)
w[468:838] = bytes(838 - 468)  # reserved: 5 int32, 5 doubles, 10 texts
open("flat_saved.Bew", "wb").write(w)
