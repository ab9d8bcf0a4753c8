#pragma once
// A reversible encoding of short texts into printable symbols: three bytes
// become four symbols, as in Base64, but over the program's own symbol
// table. Texts encoded with it are stored, so the table never changes.
#include <QString>
#include <QStringView>

// 64 digit symbols, then the fill symbol at position 64.
inline constexpr char Kodiertabelle[] = "PMCcdFV5RDi6JnNewxaZ4rjy9oSLqX2O3GU1!vk8IzbTHpB0ls7EmYWQAKtg-hfu*";
inline constexpr int Kodierfuellzeichen = 64;
static_assert(sizeof(Kodiertabelle) == 65 + 1);

// The result of the last encoding or decoding.
extern QString Kodiertext;

// The encoding of `text` (each character as its Windows-1252 byte, one that
// the code page cannot hold as "?"); Kodiertext gets it too, cut to 70.
QString Text_kodieren(QStringView text);
// The text an encoding stands for; Kodiertext gets it without blanks at
// either end, cut to 70.
QString Text_dekodieren(QStringView text);
