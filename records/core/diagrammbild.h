#pragma once
// What a chart window draws, worked out without a window: its kind, its
// three texts and its points in order. The cost chart and the energy chart
// each compute one from their own files; one chart frame draws either.
#include <QString>
#include <vector>

// Where the points go: horizontal bars, vertical bars, or a line with a
// mark at every point.
enum class Diagrammform { Balken_waagrecht, Balken_senkrecht, Linie };

struct Diagrammpunkt {
  QString Beschriftung;  // the point's label on the category axis
  double Wert = 0;
  bool Negativ = false;  // drawn in the negative colour
};

struct Diagrammbild {
  Diagrammform Form = Diagrammform::Balken_senkrecht;
  // False until a point was computed: the chart then has no texts at all.
  bool Texte = false;
  QString Titel;
  QString Fusszeile;
  QString Achsentitel;  // of the value axis
  QString Einheit;      // after every value ("€"); empty: none
  std::vector<Diagrammpunkt> Punkte;
  // A second series beside the first (vertical bars or a line only), in
  // the negative colour; its labels are those of the first series.
  std::vector<Diagrammpunkt> Punkte2;
  // The value labels of the points as their chart formats them, one per
  // point of Punkte and Punkte2; without them Diagrammzahl with two decimals.
  std::vector<QString> Werttexte;
  std::vector<QString> Werttexte2;
};

// A value as the chart writes it: German decimal comma, no thousands
// points, at least one and at most `hoechstens` decimals ("##0.0#" is 2,
// "###0.0###" is 4); never "-0,0".
QString Diagrammzahl(double wert, int hoechstens);
