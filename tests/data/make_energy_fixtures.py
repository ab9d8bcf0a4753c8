#!/usr/bin/env python3
"""Writes the byte fixtures of the house energy book straight from the
record tables, independently of the program's own writer: two monthly
records of an electricity book as the entry dialog writes them and an
energy master record. Run it again only when a layout changes; the
fixtures are committed."""
import struct


def kurztext(buf, offset, n, text):
    data = text.encode("cp1252")
    assert len(data) <= n
    buf[offset] = len(data)
    buf[offset + 1:offset + 1 + len(data)] = data


def monat(text, art, bemerkung, preis, abschlag, grundpreis, stand, anfang, guthaben, gasfaktor, jahr):
    r = bytearray(440)
    kurztext(r, 0, 15, text)
    kurztext(r, 16, 10, art)
    kurztext(r, 27, 60, bemerkung)
    for offset, wert in ((88, preis), (96, abschlag), (104, grundpreis), (112, stand), (120, anfang),
                         (152, guthaben), (160, gasfaktor)):
        struct.pack_into("<d", r, offset, wert)
    struct.pack_into("<i", r, 192, jahr)
    return r


book = monat("Januar", "Strom", "Ablesung", 0.3012, 45.0, 12.5, 4712.3, -1.0, 0.0, 10.123456, 2024)
book += monat("März", "Strom", "Zählerwechsel", 0.3125, 45.0, 12.5, 60.0, 0.0, -12.34, 10.123456, 2024)
assert len(book) == 880
open("energy_book.Seg", "wb").write(book)

# The master record: prices Gas, Strom, Wasser, Heizöl; VAT Strom, Gas,
# Wasser, Heizöl; heating-oil unit 0 (read as Liter); the int at 208 is 1.
m = bytearray(416)
struct.pack_into("<i", m, 208, 1)
werte = {232: 0.1234, 240: 0.3012, 248: 2.15, 256: 1.05, 264: 80.0, 272: 45.0, 280: 30.0, 288: 150.0,
         296: 15.0, 304: 12.5, 312: 8.0, 320: 0.0, 360: 10.123456, 376: 19.0, 384: 7.0, 392: 7.0, 400: 19.0}
for offset, wert in werte.items():
    struct.pack_into("<d", m, offset, wert)
struct.pack_into("<i", m, 408, 0)
open("energy_master.Ste", "wb").write(m)
