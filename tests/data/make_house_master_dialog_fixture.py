#!/usr/bin/env python3
"""Writes the house master record of "Haus Sonnenweg" (house_sonnenweg.sti)
for the master data dialog's tests, straight from the record table: 40 text
slots of 30 characters, slot i at byte 31 * i, each slot holding a text of
its own so that a field showing the wrong slot is seen. Behind each text's
length, in the reserved slot 25 and in the bytes after the slots lie filler
bytes that the dialog must keep. Run it again only when the layout changes;
the output is committed."""
import struct


def filler(offset, n):
    return bytes(((offset + i) * 53 + 7) & 0xFF for i in range(n))


SLOTS = [
    # 0 to 11: owner, two free values (8, 9) and their captions (10, 11)
    "Brandt", "Helga", "Sonnenweg 12", "79098", "Freiburg im Breisgau",
    "0761 204411", "0761 204412", "0171 5566778",
    "DE44 6805 0101 0012 3456 78", "Sparkasse Freiburg", "IBAN", "Bank",
    # 12 to 23: manager, in the same order
    "Immobilienverwaltung Kaiser KG", "Jörg", "Rathausgasse 3", "79100", "Freiburg-Wiehre",
    "0761 88990", "0761 88991", "0160 4455667",
    "Mo–Do 8–16 Uhr", "0761 88999", "Bürozeiten", "Notdienst",
    # 24 to 29: house; 25 is reserved and has no field
    "Haus Sonnenweg", "reserviert", "Sonnenweg 14", "79104", "Freiburg-Herdern", "3",
    # 30 to 34: free values of the house, 35 to 39: their captions
    "1958", "Öl-Zentralheizung", "2019", "Doppelgarage", "€ 4.800",
    "Baujahr", "Heizung", "Dach erneuert", "Garage", "Rücklage",
]
assert len(SLOTS) == 40
assert len(set(SLOTS)) == 40, "every slot its own text"
assert len(SLOTS[12]) == 30, "one slot fills its field"

record = bytearray(1688)
for i, text in enumerate(SLOTS):
    offset = 31 * i
    data = text.encode("cp1252")
    assert len(data) <= 30, text
    record[offset] = len(data)
    record[offset + 1:offset + 1 + len(data)] = data
    record[offset + 1 + len(data):offset + 31] = filler(offset, 30 - len(data))
assert 31 * 40 == 1240
record[1240:1688] = filler(1240, 448)        # reserved and the appointment settings
struct.pack_into("<i", record, 1280, 24)     # row height of the appointment tables
struct.pack_into("<i", record, 1296, 10)     # days a past appointment stays shown
struct.pack_into("<i", record, 1300, 1)      # coloured by nearness
open("house_sonnenweg.sti", "wb").write(record)
