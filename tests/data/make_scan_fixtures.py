#!/usr/bin/env python3
"""Writes the booking file the scan tests read, straight from the booking
record's table, independently of the program's own writer. Run it again only
when the layout changes; the output is committed."""

def kurztext(buf, offset, n, text):
    data = text.encode("cp1252")
    assert len(data) <= n
    buf[offset] = len(data)
    buf[offset + 1:offset + 1 + len(data)] = data
    # Undefined bytes behind the text: they must not become part of a value.
    buf[offset + 1 + len(data):offset + 1 + n] = b"x" * (n - len(data))

# The text fields the pick lists take, each with a letter of its own so that
# a test sees which offset a list was filled from.
FIELDS = [
    (0, "W"),    # flat
    (41, "R"),   # Rubrik
    (82, "B"),   # Bezeichnung
    (123, "Z"),  # payee
    (164, "L"),  # receipt picture name
    (205, "H"),  # Hersteller
    (246, "K"),  # Kundendienst
    (309, "S"),  # Sonstiges
]

# Four bookings, not in date order. The second one's date does not convert
# and lies beyond every real one; the fourth repeats the first value in
# other letter case.
BOOKINGS = [
    ("Zaun", "15.03.2021"),
    ("Abwasser", "31.02.2030"),
    ("Müll", "01.07.2018"),
    ("zaun", "09.11.2023"),
]

out = bytearray()
for word, date in BOOKINGS:
    rec = bytearray(2000)
    for offset, letter in FIELDS:
        kurztext(rec, offset, 40, letter + " " + word)
    kurztext(rec, 287, 10, date)
    kurztext(rec, 298, 10, "  .  .    ")
    out += rec
open("scan_fields.kvd", "wb").write(out)
