/*
 * Shows the bookings of one house file in a table window, in the view of the house, a flat, a
 * Rubrik or a search, and writes the shown rows out as csv text. An opener dresses the window and
 * starts one of the filling methods, which all end in fuellen: it scans the file record by record,
 * copies the matching bookings into a compact Buchungszeilen and hands that to the grid as its
 * cell source. The view, house, flat and criteria of the last filling stay in members, so a write
 * to the same file can repeat it. The chosen record number travels in the global Satznummer, which
 * a click sets and the change dialog is opened on.
 */
#include "records/widgets/buchungsliste.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/buchung_aendern.h"

// Picks the help context in Button3Click: 1 to 3 have one, with any other value the button does
// nothing. Of the openers here Suche_oeffnen sets it.
qint32 Ansichtsart = 0;
// The window constructed last. The destructor clears it, so it has to be tested for null before
// use.
Tbearbeiten* bearbeiten = nullptr;

namespace {

// Column numbers run from 0 to 14. The title list, the property arrays and the loops in fuellen
// all rely on this count.
constexpr int kSpalten = 15;
const QString kKeineDaten =
    QStringLiteral("      Keine Daten vorhanden.      \n                                        ");
const QString kKeineBuchungen = QStringLiteral("      Keine Daten vorhanden. \n  Bitte geben Sie Ihre Daten ein. ");
const QString kHaustitel = QStringLiteral("Datensatz bearbeiten");

// Blanks and control characters off both ends, as the export wants them.
QStringView beschnitten(QStringView text) {
  // Works on a view: nothing is copied, and the result is valid only as long as the caller's
  // string. A text of blanks alone ends with both bounds equal and gives an empty view.
  qsizetype anfang = 0;
  qsizetype ende = text.size();
  while (anfang < ende && text[anfang].unicode() <= u' ') ++anfang;
  // Cells carry their column padding: skip trailing blanks four at a time.
  constexpr quint64 vierLeer = 0x0020'0020'0020'0020ULL;
  // A cell "Bad" padded to 25 characters has 22 trailing blanks: five steps of four, then the
  // single-step loop takes the last two and any control characters. The pattern holds four equal
  // units, so it reads the same in either byte order.
  while (ende - anfang >= 4) {
    quint64 vier;
    // Copied instead of read through a cast pointer, since the position need not be aligned for a
    // 64-bit value.
    std::memcpy(&vier, text.data() + ende - 4, sizeof vier);
    if (vier != vierLeer) break;
    ende -= 4;
  }
  while (ende > anfang && text[ende - 1].unicode() <= u' ') --ende;
  return text.mid(anfang, ende - anfang);
}

// The codec's table, looked up in place for the many characters of a list.
const std::array<char16_t, 256>& zeichentabelle() {
  // Built at the first call and shared by all later ones.
  static const std::array<char16_t, 256> tabelle = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[size_t(b)] = cp1252::toUnicode(static_cast<unsigned char>(b));
    return t;
  }();
  return tabelle;
}

// `n` bytes of a text field, padded with blanks to `breite` on the right
// (links) or on the left, never cut; decoded straight into `out`, whose room
// is used again.
void gepolstert(QString& out, const char* text, int n, int breite, bool links) {
  const std::array<char16_t, 256>& tabelle = zeichentabelle();
  // One byte becomes one character, so `n` is also the text's width. With n = 3 and breite = 10
  // there are 7 blanks; with n = 30 and breite = 25 there are none and the text stays whole.
  const int luecke = std::max(breite - n, 0);
  out.resize(n + luecke);
  // Taken only after the resize, which may move the string's storage.
  QChar* ziel = out.data();
  if (!links) ziel = std::fill_n(ziel, luecke, QLatin1Char(' '));
  // Without the cast a byte above 127 would be a negative index wherever char is signed.
  for (int i = 0; i < n; ++i) *ziel++ = QChar(tabelle[static_cast<unsigned char>(text[i])]);
  if (links) std::fill_n(ziel, luecke, QLatin1Char(' '));
}

// QString::number(wert).rightJustified(breite) into `out`, whose room is used again.
void zahl_rechts(QString& out, qint64 wert, int breite) {
  char ziffern[24];
  int n = 0;
  // Negated as an unsigned number because the smallest qint64 has no positive counterpart.
  quint64 rest = wert < 0 ? 0 - quint64(wert) : quint64(wert);
  // Digits come out lowest first and are written back in reverse: -42 at width 5 collects "24-"
  // and becomes two blanks and "-42". The loop runs at least once, so 0 gives one digit. Nineteen
  // digits and a sign fit the buffer.
  do {
    ziffern[n++] = char('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  if (wert < 0) ziffern[n++] = '-';
  const int luecke = std::max(breite - n, 0);
  out.resize(n + luecke);
  QChar* ziel = std::fill_n(out.data(), luecke, QLatin1Char(' '));
  while (n > 0) *ziel++ = QLatin1Char(ziffern[--n]);
}

// What NewColFeatures1 needs for one column: the data alignment and the letter of its kind.
struct Merkmal {
  int ausrichtung;
  char typ;
};

// The columns that show a text field of the booking, in the order the rows
// keep their fields.
struct Textspalte {
  int spalte;
  TextField feld;
  int breite;  // padded to
  bool links;  // padding on the right
};
// hinzufuegen writes the fields in this order and both readers walk them by it, so entries may be
// moved without touching either. Each `spalte` has to stay below kSpalten, as it indexes the
// arrays per column.
constexpr std::array<Textspalte, 11> kTextspalten = {{
    {1, Objektsatz::Wohnung, 25, true},
    {2, Objektsatz::Rubrik, 25, true},
    {3, Objektsatz::Bezeichnung, 25, true},
    {4, Objektsatz::Zahlungspartner, 25, true},
    {6, Objektsatz::Datum, 10, false},
    {7, Objektsatz::Termindatum, 10, false},
    {8, Objektsatz::Belegbild, 25, true},
    {11, Objektsatz::Sonstiges, 15, false},
    {12, Objektsatz::Hersteller, 25, true},
    {13, Objektsatz::Kundendienst, 25, true},
    {14, Objektsatz::Bemerkung, 40, true},
}};
// These three and column 0 are the columns missing from the table above. merkmale and titel go by
// position too, so moving a column means changing them as well.
constexpr int kBetragspalte = 5;
constexpr int kTerminspalte = 9;
constexpr int kVorlaufspalte = 10;

// Per column, its place in kTextspalten; -1 for the columns made of numbers.
constexpr std::array<int, kSpalten> kFeldVon = [] {
  // Column 6, for example, maps to 4, because Datum is the fifth entry of the table; column 5
  // keeps -1.
  std::array<int, kSpalten> von{};
  von.fill(-1);
  for (size_t i = 0; i < kTextspalten.size(); ++i) von[size_t(kTextspalten[i].spalte)] = int(i);
  return von;
}();

// The rows of the list, as little as they need: per row its record number
// and where its fields lie in one block of bytes (amount, due-date flag and
// days of warning as stored, then each text field's length byte and bytes);
// a cell's text is made from them when it is read. A copy rather than the
// mapped file, so that the rows show what was read until they are refreshed,
// whatever happens to the file meanwhile; 100,000 bookings take under
// 20 MB where 1.5 million strings took 140 MB.
class Buchungszeilen {
 public:
  Buchungszeilen(bool objektansicht, QString waehrung, qint64 erwartet)
      : objektansicht_(objektansicht), waehrung_(std::move(waehrung)) {
    // `erwartet` only saves reallocations and may be 0, but not negative. More rows or longer
    // texts than reserved simply let the vectors grow.
    nummern_.reserve(size_t(erwartet));
    anfang_.reserve(size_t(erwartet));
    bytes_.reserve(size_t(erwartet) * 96);
  }

  // Appends one booking. The block of a row starts with the amount at byte 0, the due-date flag at
  // 8 and the days of warning at 12; the texts follow from byte 16. text, zeile_fuellen and
  // zahlentext count on these offsets.
  void hinzufuegen(qint32 nummer, const char* satz) {
    const int zeile = int(nummern_.size());
    nummern_.push_back(nummer);
    // The offset has to be noted before the first byte of the row is appended.
    anfang_.push_back(quint32(bytes_.size()));
    const double betrag = readDouble(satz, Objektsatz::Betrag);
    const qint32 vorlauf = readInt32(satz, Objektsatz::Vorlauf);
    anhaengen(satz + Objektsatz::Betrag.offset, 8);
    anhaengen(satz + Objektsatz::Termin_ueberwacht.offset, 4);
    anhaengen(satz + Objektsatz::Vorlauf.offset, 4);
    for (const Textspalte& t : kTextspalten) {
      const int n = kurztextLength(satz + t.feld.offset, t.feld.length);
      // A length above 127 may turn negative as a char, which is why the readers take it back
      // through quint8.
      bytes_.push_back(char(n));
      anhaengen(satz + t.feld.offset + 1, n);
      merken(t.spalte, n, zeile);
    }
    merken(0, nummer, zeile);
    // A minus sign takes a place just like one more digit, so a negative number counts ten times
    // its size: -50 is weighed as 500 and ranks before 120.
    merken(kBetragspalte, std::abs(betrag) * (betrag < 0 ? 10 : 1), zeile);
    merken(kVorlaufspalte, std::abs(double(vorlauf)) * (vorlauf < 0 ? 10 : 1), zeile);
  }

  int anzahl() const { return int(nummern_.size()); }

  // Makes one cell's text anew at each call. Row and column are used unchecked, so both have to be
  // in range.
  QString text(int zeile, int spalte) const {
    const char* z = bytes_.data() + anfang_[size_t(zeile)];
    const int feld = kFeldVon[size_t(spalte)];
    if (feld >= 0) {
      const char* f = z + 16;
      // The fields have no index of their own and are skipped by their length bytes: for column 3,
      // the third text field, the walk jumps over two.
      for (int i = 0; i < feld; ++i) f += 1 + quint8(*f);
      const Textspalte& t = kTextspalten[size_t(feld)];
      QString out;
      gepolstert(out, f + 1, quint8(*f), t.breite, t.links);
      return out;
    }
    return zahlentext(z, zeile, spalte);
  }

  // Every cell of a row into `texte`, their room used again: the export's
  // road through 100,000 rows.
  void zeile_fuellen(int zeile, QString* texte) const {
    // `texte` needs room for kSpalten strings. One walk serves all text columns, where text would
    // start again at the first field for each of them.
    const char* z = bytes_.data() + anfang_[size_t(zeile)];
    const char* f = z + 16;
    for (const Textspalte& t : kTextspalten) {
      gepolstert(texte[t.spalte], f + 1, quint8(*f), t.breite, t.links);
      f += 1 + quint8(*f);
    }
    // The widths 5 here and 4 for the days of warning have to match those in zahlentext, or the
    // export would differ from the cells shown.
    zahl_rechts(texte[0], nummern_[size_t(zeile)], 5);
    texte[kBetragspalte] = zahlentext(z, zeile, kBetragspalte);
    texte[kTerminspalte] = zahlentext(z, zeile, kTerminspalte);
    zahl_rechts(texte[kVorlaufspalte], readInt32(z + 12), 4);
  }

  // The rows whose texts are longest (largest, for the number columns).
  std::vector<int> breiteste(int spalte) const {
    // Gives candidates in heap order, not sorted by length. The list is empty for an empty table
    // and for column 9, whose "Ja" and "Nein" are both padded to four characters and are not
    // ranked.
    std::vector<int> zeilen;
    for (const auto& [wert, zeile] : breiteste_[size_t(spalte)]) zeilen.push_back(zeile);
    return zeilen;
  }

 private:
  QString zahlentext(const char* z, int zeile, int spalte) const {
    switch (spalte) {
      case 0: return QString::number(nummern_[size_t(zeile)]).rightJustified(5);
      case kBetragspalte: {
        const double betrag = readDouble(z);
        return objektansicht_ ? numbers::formatM(betrag, 12, 2, waehrung_)
                              : numbers::formatN(betrag, 12, 2) + QLatin1Char(' ') + waehrung_;
      }
      case kTerminspalte: {
        static const QString ja = QStringLiteral("Ja").rightJustified(4);
        static const QString nein = QStringLiteral("Nein").rightJustified(4);
        // Only a stored 1 reads as "Ja"; 0 and any other number read as "Nein".
        return readInt32(z + 8) == 1 ? ja : nein;
      }
      case kVorlaufspalte: return QString::number(readInt32(z + 12)).rightJustified(4);
      default: return QString();
    }
  }

  // Several rows rather than one, since the text with the most characters need not be the widest
  // in a proportional font.
  static constexpr size_t kBreiteste = 16;

  void anhaengen(const char* von, int n) { bytes_.insert(bytes_.end(), von, von + n); }
  // Keeps the kBreiteste rows of the largest `wert` per column, the first of equal ones.
  void merken(int spalte, double wert, int zeile) {
    auto& heap = breiteste_[size_t(spalte)];
    // Comparing with "greater" puts the smallest kept value at the front, the one to beat. If 5 to
    // 20 are kept, another 5 is ignored, while 21 pushes the 5 out and leaves 6 in front.
    const auto groesser = [](const std::pair<double, int>& a, const std::pair<double, int>& b) {
      return a.first > b.first;
    };
    if (heap.size() < kBreiteste) {
      heap.emplace_back(wert, zeile);
      std::push_heap(heap.begin(), heap.end(), groesser);
    } else if (wert > heap.front().first) {
      // pop_heap moves the smallest entry to the back, where the new one overwrites it; push_heap
      // then restores the heap order.
      std::pop_heap(heap.begin(), heap.end(), groesser);
      heap.back() = {wert, zeile};
      std::push_heap(heap.begin(), heap.end(), groesser);
    }
  }

  bool objektansicht_;
  // Taken over when the list is filled; a currency text changed in the options shows at the next
  // filling.
  QString waehrung_;
  std::vector<qint32> nummern_;
  // Offsets of 32 bits limit the block of all rows to 4 GiB.
  std::vector<quint32> anfang_;
  std::vector<char> bytes_;
  std::array<std::vector<std::pair<double, int>>, kSpalten> breiteste_;
};

// Data alignment and kind of each column; column 5 reads as a number in the
// house view and as money in the flat view.
std::array<Merkmal, kSpalten> merkmale(bool objektansicht) {
  // The plain columns come first and the exceptions overwrite them; columns not named here stay
  // left-aligned text.
  std::array<Merkmal, kSpalten> m{};
  m.fill({alLinks, ' '});
  m[0] = {alRechts, 'I'};
  m[5] = {alRechts, objektansicht ? 'F' : 'C'};
  m[6] = m[7] = {alZentriert, 'D'};
  m[10] = {alLinks, 'I'};
  m[14] = {alZentriert, 'I'};
  return m;
}

// The Rubrik and search views read every column as text but the record
// number and the note.
std::array<Merkmal, kSpalten> textmerkmale() {
  std::array<Merkmal, kSpalten> m{};
  m.fill({alLinks, ' '});
  m[0] = {alRechts, 'I'};
  m[14] = {alZentriert, 'I'};
  return m;
}

// The position in the list is the column number, and fuellen reads kSpalten entries from it.
// Column 4 joins two payee labels, slot 4 for "Ausgaben" and slot 13 for "Einnahmen". Slot 1, the
// title of column 1, is also the text by which fuellen sorts the house view.
QStringList titel(bool objektansicht) {
  const auto b = [](int i) { return Beschriftungen.slot(i); };
  return {objektansicht ? QStringLiteral("Nr.") : QStringLiteral("Nr"),
          b(1),
          b(2),
          b(3),
          b(4) + QStringLiteral(" / ") + b(13),
          b(5),
          b(6),
          b(7),
          b(8),
          QStringLiteral("Temin"),
          QStringLiteral("Vorlauf"),
          b(9),
          b(10),
          b(11),
          b(12)};
}

}  // namespace

// Each row becomes its cells from column 1 on, trimmed and each followed by "#", with CR LF at the
// end: "Bad" and "Miete" give "Bad#Miete#". The record number in column 0 is left out.
QByteArray Exportdaten(const TFilterGrid& grid) {
  // The rows are read in the order they are stored (as filled, or as their
  // cell source keeps them), the cheap walk; the lines are then put in the
  // order shown.
  QByteArray zeilen;
  zeilen.reserve(qsizetype(grid.RowCount()) * 100);
  // Where each stored row begins in `zeilen`. The reordering below reads a line as the bytes from
  // its own entry to the next one, hence the additional entry for the total size.
  std::vector<qsizetype> anfang(size_t(std::max(grid.RowCount(), 0)) + 1);
  grid.forEachStoredRow([&](int gespeichert, const QString* zellen, int anzahl) {
    anfang[size_t(gespeichert)] = zeilen.size();
    // One character becomes at most one byte: room for the whole line first,
    // then cut to what was written.
    qsizetype bedarf = 2;
    // Each cell needs one place more for its separator, and the 2 at the start is for the line
    // end. A surrogate pair counts two but gives one byte, so the room suffices.
    for (int c = 1; c < anzahl; ++c) bedarf += zellen[c].size() + 1;
    const qsizetype start = zeilen.size();
    zeilen.resize(start + bedarf);
    // Fetched anew for every row, because the resize before it may have moved the buffer.
    char* const basis = zeilen.data();
    char* ziel = basis + start;
    for (int c = 1; c < anzahl; ++c) {
      const QStringView text = beschnitten(zellen[c]);
      const QChar* z = text.data();
      const QChar* const ende = z + text.size();
      for (; z < ende; ++z) {
        char32_t u = z->unicode();
        // The quick way for plain ASCII. A "#" inside a cell becomes "?", so that "#" in the
        // output always marks the end of a cell. Control characters take the slower way and become
        // blanks, so a line break in a note cannot split the line.
        if (u >= U' ' && u < 0x80) {
          *ziel++ = u == U'#' ? '?' : char(u);
          continue;
        }
        // Both halves are joined before the conversion, otherwise one character would leave two
        // bytes in the file.
        if (z->isHighSurrogate() && z + 1 < ende && z[1].isLowSurrogate()) {
          u = QChar::surrogateToUcs4(z[0], z[1]);
          ++z;
        }
        *ziel++ = u < U' ' ? ' ' : char(cp1252::fromUnicode(u));
      }
      *ziel++ = '#';
    }
    *ziel++ = '\r';
    *ziel++ = '\n';
    // Gives back the room that trimming left unused; the next row then starts right behind this
    // one.
    zeilen.resize(ziel - basis);
  });
  anfang.back() = zeilen.size();

  const std::vector<int> folge = grid.shownOrder();
  bool wie_gespeichert = true;
  // An order of 0, 1, 2 and so on needs no second copy of the data; the loop stops at the first
  // row out of place.
  for (size_t i = 0; i < folge.size() && wie_gespeichert; ++i) wie_gespeichert = folge[i] == int(i);
  if (wie_gespeichert) return zeilen;
  QByteArray daten;
  daten.reserve(zeilen.size());
  for (const int s : folge)
    daten.append(zeilen.constData() + anfang[size_t(s)], anfang[size_t(s) + 1] - anfang[size_t(s)]);
  return daten;
}

// The ending counts in any letter case: "Liste.CSV" stays as it is, while "Liste.txt" becomes
// "Liste.txt.csv".
QString Exportname(const QString& name) {
  if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return name;
  return name + QStringLiteral(".csv");
}

// Writes the whole export or returns false, without a message of its own in that case. The file
// written may be named differently from `gewaehlt`, since Exportname can add the ending.
bool Export_schreiben(const QString& gewaehlt, const QByteArray& daten) {
  QSaveFile datei(Exportname(gewaehlt));
  if (!files::openRewrite(datei)) return false;
  int fehler = 0;
  if (!files::writeAll(datei, daten, &fehler)) {
    files::failRewrite(datei, fehler);
    return false;
  }
  // The user hears of success only after this step, since a QSaveFile can still fail at its
  // commit.
  if (!files::commitRewrite(datei)) return false;
  messages::information(Exportiert_Text);
  return true;
}

// The table belongs to `fenster` and is deleted with it. It starts with the heading and one empty
// row, the same state fuellen leaves when nothing is found.
TFilterGrid* Buchungstabelle(QWidget* fenster, const QString& zugangsname, int spalten, bool sortieren) {
  auto* tabelle = new TFilterGrid(fenster);
  tabelle->setObjectName(QStringLiteral("FilterGrid1"));
  tabelle->setAccessibleName(zugangsname);
  tabelle->setColCount(spalten);
  tabelle->setRowCount(2);
  tabelle->setFixedRows(1);
  // Column sizing is not among the options here; in the booking list the first click on the table
  // adds it.
  tabelle->setOptions(goFixedLines | goCellLines | goRowSelect);
  tabelle->setSortMouseEd(true);
  tabelle->setSortierenEd(sortieren);
  tabelle->setShowSortIcon(true);
  return tabelle;
}

void Tabellenfenster_anordnen(QWidget* fenster, TFilterGrid* tabelle, QFrame* leiste,
                              std::initializer_list<QPushButton*> knoepfe) {
  // All buttons get the width of the widest, but at least 110 pixels: needs of 80, 90 and 140 give
  // 140 for each. The buttons have to carry their final texts by now, since the width is measured
  // only once.
  int breite = 0;
  for (QPushButton* k : knoepfe) breite = std::max(breite, k->sizeHint().width());
  auto* reihe = new QHBoxLayout(leiste);
  reihe->setContentsMargins(5, 8, 20, 8);
  reihe->setSpacing(5);
  // With its counterpart after the buttons this stretch keeps them in the middle of the bar.
  reihe->addStretch(1);
  for (QPushButton* k : knoepfe) {
    k->setMinimumSize(std::max(breite, 110), 35);
    reihe->addWidget(k);
  }
  reihe->addStretch(1);

  // Installs the layouts of `fenster` and `leiste`, so it can run only once per window: a widget
  // takes no second layout.
  auto* aufbau = new QVBoxLayout(fenster);
  aufbau->setContentsMargins(0, 0, 0, 0);
  aufbau->setSpacing(0);
  aufbau->addWidget(tabelle, 1);
  aufbau->addWidget(leiste);
}

// Qt::Window makes it a window of its own even with a parent, which still deletes it.
Tbearbeiten::Tbearbeiten(QWidget* parent) : QWidget(parent, Qt::Window) {
  bearbeiten = this;
  setObjectName(QStringLiteral("bearbeiten"));
  // The house view's caption until an opener sets its own.
  setWindowTitle(kHaustitel);

  FilterGrid1 = Buchungstabelle(this, QStringLiteral("Buchungen"), kSpalten);
  // Asked for the look of cells at painting time, so it reads the member auswahlschrift_ and
  // follows each new filling.
  FilterGrid1->setOnRowColor([this](const TFilterGrid&, TGridDrawState state, int, int, TCellLook& look) {
    FilterGrid1RowColorProc(state, look);
  });

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Button1 = Knopf(QStringLiteral("Bearbeiten >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Export nach *.csv"), Panel1, QStringLiteral("Button4"));
  Tabellenfenster_anordnen(this, FilterGrid1, Panel1, {Button1, Button2, Button3, Button4});

  // The context menu offers its entries without commands.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The order of the entries matters: FilterGrid1Click finds the one to rename by its position,
  // counting the separator.
  PopupMenu1->addAction(QStringLiteral("Sortieren"));
  PopupMenu1->addSeparator();
  for (const char* eintrag : {"Wohnung", "Rubrik", "Bezeichnung", "Preis", "Gekauft bei", "Bild Beleg", "Sonstiges",
                              "Hersteller", "Kundendienst"})
    PopupMenu1->addAction(QString::fromUtf8(eintrag));
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(QStringLiteral("Spaltenbreite Grundeinstellung"));
  FilterGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FilterGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(FilterGrid1->viewport()->mapToGlobal(pos)); });

  connect(FilterGrid1, &TFilterGrid::Click, this, &Tbearbeiten::FilterGrid1Click);
  connect(FilterGrid1, &TFilterGrid::DblClick, this, &Tbearbeiten::FilterGrid1DblClick);
  connect(Button1, &QPushButton::clicked, this, &Tbearbeiten::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tbearbeiten::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tbearbeiten::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Tbearbeiten::Button4Click);
  // The notifier is shared by the whole program and reports other files too; Datei_geschrieben
  // sorts those out by their path.
  connect(&files::WriteNotifier::instance(), &files::WriteNotifier::written, this, &Tbearbeiten::Datei_geschrieben);

  // Can be replaced by another function. An empty result, as the file dialog gives it on cancel,
  // makes Button4Click stop.
  Exportdatei_waehlen = [this](const QString& filter) {
    return QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };

  FormCreate();
}

Tbearbeiten::~Tbearbeiten() {
  // A window constructed later may have taken the pointer over; then it has to stay.
  if (bearbeiten == this) bearbeiten = nullptr;
}

void Tbearbeiten::FormCreate() {
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  if (bildschirm) setGeometry(bildschirm->availableGeometry());
}

// --- opening ------------------------------------------------------------------------

Listenaussehen Buchungsliste_Aussehen() {
  const Schriftwahl& s = Farbsatz::Ausgabe_Schrift;
  Listenaussehen a;
  a.Kopfschriftart = Farbwerte.text(s.Kopf_Schriftart);
  a.Kopfgroesse = Schriftgroesse(s.Kopf_Groesse);
  a.Datenschriftart = Farbwerte.text(s.Daten_Schriftart);
  a.Datengroesse = Schriftgroesse(s.Daten_Groesse);
  a.Kopfschrift = Farbe(Farbsatz::Ausgabe_Kopfschrift);
  a.Kopfgrund = Farbe(Farbsatz::Ausgabe_Kopfgrund);
  a.Datenschrift = Farbe(Farbsatz::Ausgabe_Datenschrift);
  a.Datengrund = Farbe(Farbsatz::Ausgabe_Datengrund);
  a.Auswahlzeile_Schrift = Farbe(Farbsatz::Auswahlzeile_Schrift);
  // Without own colours Umrandung stays an invalid QColor, which tells fuellen to leave the
  // palette of Panel1 alone.
  if (Eigene_Farben_aktiv()) a.Umrandung = Farbe(Farbsatz::Umrandung);
  return a;
}

void Tbearbeiten::Objekt_oeffnen() {
  // Stays off until a click on a row names a booking; the other openers do the same.
  Button1->setEnabled(false);
  Bearbeitungsart = 1;
  TFilterGrid& grid = *FilterGrid1;
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  setWindowTitle(kHaustitel);
  Tabellenschrift_und_Stil(grid, Schriftblock(Hauptfenster()));
  // A house without a booking file has no bookings, whatever was counted before.
  Objektsaetze = 0;
  Objektsaetze_zaehlen();
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  // The window appears only if there is something to show. An empty house gets a message and the
  // data screen instead.
  if (Objektsaetze >= 1) {
    daten_ansehen();
    showMaximized();
    raise();
    activateWindow();
    return;
  }
  Befehl_vorbereiten();
  messages::information(kKeineBuchungen);
  Datenbild_wieder_zeigen();
}

void Tbearbeiten::Wohnung_oeffnen() {
  Button1->setEnabled(false);
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
  Tabelle_einrichten();
  setWindowTitle(QStringLiteral("Aktuelle ") + Beschriftungen.slot(1) + QStringLiteral(" ansehen/bearbeiten"));
  // Comes last because it also shows the window when bookings were found; colours and title are
  // set by then.
  wohnung_ansehen();
}

void Tbearbeiten::Rubrik_oeffnen() {
  Bearbeitungsart = 3;
  Button1->setEnabled(false);
  Befehl_vorbereiten();
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Tabelle_einrichten();
  setWindowTitle(Beschriftungen.slot(1) + QStringLiteral(" ansehen/bearbeiten"));
  rubrik_ansehen();
}

void Tbearbeiten::Tabelle_einrichten() {
  TFilterGrid& grid = *FilterGrid1;
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  grid.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  Tabellenschrift_und_Stil(grid, Schriftblock(Hauptfenster()));
}

void Tbearbeiten::Suche_oeffnen() {
  Button1->setEnabled(false);
  Ansichtsart = 1;
  setWindowTitle(kHaustitel);
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
  // The table font of the screen's block and the gradient settings of the
  // colour record.
  Tabelle_einrichten();
  daten_suchen();
}

// --- filling ------------------------------------------------------------------------

void Tbearbeiten::daten_ansehen() {
  // No booking is chosen yet. If none gets chosen, Button1Click falls back on the first row.
  Satznummer = 0;
  fuellen(Ansicht::Objekt, AktivesObjekt, AktiveWohnung);
}

void Treffer_zeigen(QWidget& fenster, int gefunden, const QString& keine, const QString& luecken) {
  // Without hits the window is not shown: the user gets the message, the hint about gaps if there
  // is one, and the data screen again. With hits the hint comes after the window, so it appears
  // over the list it speaks of.
  if (gefunden == 0) {
    messages::information(keine);
    if (!luecken.isEmpty()) messages::hint(luecken);
    Datenbild_wieder_zeigen();
    return;
  }
  fenster.showMaximized();
  fenster.raise();
  fenster.activateWindow();
  if (!luecken.isEmpty()) messages::hint(luecken);
}

void Tbearbeiten::wohnung_ansehen() {
  Satznummer = 0;
  Treffer_zeigen(*this, fuellen(Ansicht::Wohnung, AktivesObjekt, AktiveWohnung), kKeineDaten);
}

void Tbearbeiten::rubrik_ansehen() {
  // The list keeps its own copy, so that a later refresh still filters by the Rubrik it was opened
  // with, even if the global has changed since.
  kriterium_ = Kriterium;
  Satznummer = 0;
  // The gradients of the colour record; the font stays as the opener set it.
  Tabellenschrift_und_Stil(*FilterGrid1, -1);
  Treffer_zeigen(*this, fuellen(Ansicht::Rubrik, AktivesObjekt, AktiveWohnung), kKeineDaten);
}

void Tbearbeiten::daten_suchen() {
  // Kept for the same reason as kriterium_: auffrischen repeats this search, not the one entered
  // last.
  suche_ = Aktuelles_Suchkriterium();
  const int gefunden = fuellen(Ansicht::Suche, AktivesObjekt, AktiveWohnung);
  // uebergangen_ and unlesbar_ are results of the filling just above, so the text can only be made
  // after it.
  const QString luecken =
      Suchluecken_Text(uebergangen_, unlesbar_ ? QStringList{QFileInfo(dateipfad_).fileName()} : QStringList{});
  Treffer_zeigen(*this, gefunden, Keine_Suchtreffer_Text, luecken);
}

void Tbearbeiten::Aktiv_gewechselt() {
  // A hidden list needs no update, as each opener fills it again.
  if (!gefuellt_ || !isVisible()) return;
  // Only the flat view depends on the active flat.
  const bool objektansicht = ansicht_ != Ansicht::Wohnung;
  // Nothing to do if the list already shows the right rows. In the house view, changing the flat
  // within the same house ends here.
  if (haus_ == AktivesObjekt && (objektansicht || wohnung_ == AktiveWohnung)) return;
  if (AktivesObjekt.isEmpty() || (!objektansicht && AktiveWohnung.isEmpty())) {
    // hide sends no close event, so closeEvent does not bring the data screen back at this point.
    hide();
    return;
  }
  // The number belonged to a booking of the old rows and could name a different one in the new
  // file.
  Satznummer = 0;
  fuellen(ansicht_, AktivesObjekt, AktiveWohnung);
  Button1->setEnabled(false);
}

// Reads the file, replaces the rows of the grid and returns how many were found. auffrischen
// passes haus_ and wohnung_ themselves, so the assignments below may be self-assignments, which
// QString allows.
int Tbearbeiten::fuellen(Ansicht ansicht, const QString& haus, const QString& wohnung) {
  // Has its counterpart after the reading. A return added in between would leave the wait cursor
  // standing.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ansicht_ = ansicht;
  haus_ = haus;
  wohnung_ = wohnung;
  dateipfad_ = Datenpfad(haus + QStringLiteral(".kvd"));
  gefuellt_ = true;
  const bool objektansicht = ansicht == Ansicht::Objekt;

  const Listenaussehen aussehen = Buchungsliste_Aussehen();
  if (aussehen.Umrandung.isValid()) {
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, aussehen.Umrandung);
    Panel1->setPalette(p);
    Panel1->setAutoFillBackground(true);
  }

  TFilterGrid& grid = *FilterGrid1;
  // The old rows go without being turned into stored texts.
  grid.setCellSource({});
  // One empty row remains below the heading and is what an empty result shows; zeilen_ tells it
  // apart from a booking.
  grid.setRowCount(grid.FixedRows() + 1);
  grid.clearCells();
  grid.setRow(grid.FixedRows());
  const QStringList titelzeile = titel(objektansicht);
  for (int c = 0; c < kSpalten; ++c) grid.setCells(c, 0, titelzeile[c]);

  const RecordScan scan(dateipfad_, Objektsatz::Size);
  // Shared by the three functions of the cell source, so the rows live on after this method for as
  // long as the grid keeps that source. The file's record count is a fitting reservation only for
  // the house view, which takes every record.
  auto zeilen = std::make_shared<Buchungszeilen>(objektansicht, Optionen.text(Optionssatz::Waehrungstext),
                                                 objektansicht ? scan.count() : 0);
  std::optional<Buchungssuche> suche;
  if (ansicht == Ansicht::Suche) suche.emplace(suche_);
  uebergangen_ = 0;
  unlesbar_ = scan.unreadable();
  for (qint64 i = 0; i < scan.count(); ++i) {
    const char* satz = scan.record(i);
    if (suche) {
      const Suchpruefung p = suche->pruefen(satz);
      // Such a booking is not shown, but counted, so that daten_suchen can tell the user about the
      // gap.
      if (p == Suchpruefung::Datum_ungueltig) ++uebergangen_;
      if (p != Suchpruefung::Treffer) continue;
    } else if (ansicht == Ansicht::Wohnung && readText(satz, Objektsatz::Wohnung) != wohnung) {
      continue;
    } else if (ansicht == Ansicht::Rubrik && readText(satz, Objektsatz::Rubrik) != kriterium_) {
      continue;
    }
    // The number is the record's place in the file, counted from 1, not its place in the list: if
    // the third record is the first hit, row 0 shows number 3. Satznummer later carries this
    // number.
    zeilen->hinzufuegen(qint32(i + 1), satz);
  }
  const int gefunden = zeilen->anzahl();
  if (gefunden > 0) {
    grid.setCellSource({.rows = gefunden,
                        .text = [zeilen](int zeile, int spalte) { return zeilen->text(zeile, spalte); },
                        .widest = [zeilen](int spalte) { return zeilen->breiteste(spalte); },
                        .fillRow = [zeilen](int zeile, QString* texte) { zeilen->zeile_fuellen(zeile, texte); }});
  }
  zeilen_ = gefunden;
  QGuiApplication::restoreOverrideCursor();

  Spalten_gestalten(ansicht);
  auswahlschrift_ = aussehen.Auswahlzeile_Schrift;
  // Column 0 gets the heading's background for its data too and so looks like a row header. The
  // alignment set by Spalten_gestalten is not touched.
  for (int c = 0; c < kSpalten; ++c) {
    NewColFeatures(grid, c, aussehen.Kopfgroesse, aussehen.Datengroesse, aussehen.Kopfschrift, aussehen.Kopfgrund,
                   aussehen.Datenschrift, c == 0 ? aussehen.Kopfgrund : aussehen.Datengrund, alZentriert,
                   aussehen.Kopfschriftart, aussehen.Datenschriftart);
  }
  grid.ColInfo_Set();

  // The house view starts sorted by flat; the other views are not sorted here.
  if (objektansicht) {
    grid.setSortierCols(Beschriftungen.slot(1));
    grid.setSortDirection(sdAufsteigend);
    grid.SortiereIndex();
  }
  return gefunden;
}

void Tbearbeiten::Spalten_gestalten(Ansicht ansicht) {
  const std::array<Merkmal, kSpalten> m =
      ansicht == Ansicht::Rubrik || ansicht == Ansicht::Suche ? textmerkmale() : merkmale(ansicht == Ansicht::Objekt);
  for (int c = 0; c < kSpalten; ++c) NewColFeatures1(*FilterGrid1, c, m[size_t(c)].ausrichtung, m[size_t(c)].typ);
}

void Tbearbeiten::NewColFeatures(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse,
                                 const QColor& titelSchrift, const QColor& titelGrund, const QColor& datenSchrift,
                                 const QColor& datenGrund, int titelAusrichtung, const QString& titelSchriftart,
                                 const QString& datenSchriftart) {
  // The data alignment stays as it is; NewColFeatures1 sets it.
  Spalte_gestalten(grid, spalte, titelGroesse, datenGroesse, titelSchrift, titelGrund, datenSchrift, datenGrund,
                   titelAusrichtung, -1, titelSchriftart, datenSchriftart);
}

void Tbearbeiten::NewColFeatures1(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ) {
  Spaltenart_setzen(grid, spalte, datenAusrichtung, typ);
}

void Tbearbeiten::FilterGrid1RowColorProc(TGridDrawState state, TCellLook& look) const {
  // With no valid colour set, the cell keeps the font colour it came with.
  if ((state.gdSelected || state.gdFocused) && auswahlschrift_.isValid()) look.FontColor = auswahlschrift_;
}

// --- keeping the numbers true -------------------------------------------------------

void Tbearbeiten::Datei_geschrieben(const QString& pfad) {
  if (!gefuellt_ || !isVisible() || !files::samePath(pfad, dateipfad_)) return;
  // Several writes in a row (one booking per flat) refresh once.
  if (auffrischen_geplant_) return;
  // Three writes in a row find the flag set after the first and lead to one refresh. The timer of
  // 0 ms fires once control is back in the event loop, and is dropped if the window is deleted
  // before.
  auffrischen_geplant_ = true;
  QTimer::singleShot(0, this, &Tbearbeiten::auffrischen);
}

void Tbearbeiten::auffrischen() {
  // Cleared before the work and before the early return; if it stayed set, no later write could
  // plan a refresh.
  auffrischen_geplant_ = false;
  // The window may have been closed between planning and running.
  if (!isVisible()) return;
  // Column and direction have to be read before fuellen, which sorts the house view by its own
  // rule.
  const int spalte = FilterGrid1->sortedColumn();
  const TSortDirection richtung = FilterGrid1->SortDirection();
  // A dialog working on a booking keeps its number; the list's own choice
  // is gone with the old rows.
  const qint32 satz = Satznummer;
  fuellen(ansicht_, haus_, wohnung_);
  Satznummer = satz;
  // A negative column means that no sorting was in force.
  if (spalte >= 0) FilterGrid1->sortBy(spalte, richtung);
  Button1->setEnabled(false);
}

// --- events -------------------------------------------------------------------------

void Tbearbeiten::FilterGrid1Click() {
  const QStringList zellen = FilterGrid1->Rows(FilterGrid1->Row());
  // The cell is padded on the left, as in "    7", hence the trimming. An empty or unreadable
  // number gives 0, which stands for no booking chosen.
  Satznummer = zellen.isEmpty() ? 0 : zellen.front().trimmed().toInt();
  const QList<QAction*> eintraege = PopupMenu1->actions();
  // After "Sortieren", the separator, "Wohnung" and "Rubrik".
  if (eintraege.size() > 4) eintraege[4]->setText(Beschriftungen.slot(3));
  FilterGrid1->setOptions(FilterGrid1->Options() | goColSizing);
  // The empty row of an empty list names no booking.
  Button1->setEnabled(zeilen_ > 0);
}

void Tbearbeiten::Button1Click() {
  // close runs closeEvent before it returns; the flag keeps the data screen from coming back in
  // that moment and must be reset for the next ordinary closing.
  zum_aendern_ = true;
  close();
  zum_aendern_ = false;
  // The data screen stays away while the change dialog is open.
  Befehl_vorbereiten(true);
  // Without a chosen booking the first row below the heading counts, in the order shown, and
  // failing that record 1.
  if (Satznummer == 0) Satznummer = FilterGrid1->Cells(0, FilterGrid1->FixedRows()).trimmed().toInt();
  if (Satznummer == 0) Satznummer = 1;
  // If there is no change dialog, the data screen has to return, because closeEvent left it out.
  if (Form13)
    Form13->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void Tbearbeiten::FilterGrid1DblClick() {
  // A double click on the empty row of an empty list must not open the change dialog.
  if (zeilen_ > 0) Button1Click();
}

void Tbearbeiten::Button2Click() {
  // The data screen returns through closeEvent.
  close();
  Titel_setzen();
}

void Tbearbeiten::Button3Click() {
  int kontext = 0;
  switch (Ansichtsart) {
    case 1: kontext = 750; break;
    case 2: kontext = 850; break;
    case 3: kontext = 900; break;
    default: return;
  }
  Hilfe_aufrufen(kontext);
}

void Tbearbeiten::Button4Click() {
  // Without the house's file the button does nothing, not even ask for a name.
  if (!QFileInfo::exists(dateipfad_)) return;
  const QString gewaehlt = Exportdatei_waehlen ? Exportdatei_waehlen(Exportfilter) : QString();
  // False for an empty name and for a single blank, so both count as cancelled.
  if (!(gewaehlt > QStringLiteral(" "))) return;
  // The data come from the table, not from the file: a flat, Rubrik or search view exports its own
  // rows, in the order shown.
  Export_schreiben(gewaehlt, Exportdaten(*FilterGrid1));
}

void Tbearbeiten::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing by the window frame passes here as well, so the data screen comes back then too; only
  // the way into the change dialog leaves it out.
  if (!zum_aendern_) Datenbild_wieder_zeigen();
}
