#pragma once
// Numbers as the reports print them beside the fixed formats of numbers.h.
#include <QString>

// The general number format: up to 15 significant digits, a decimal comma,
// no thousands points and no trailing zeros ("-12,5", "100", "0,000012");
// below 0.00001 or from 10^15 on in exponent form ("1,5E-7", "1E20").
QString Zahl_allgemein(double wert);
