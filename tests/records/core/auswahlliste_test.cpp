/*
 * Checks Auswahlliste, a list model of unique texts, against a plain second implementation of its
 * rules. alt_vor orders two texts with keys rebuilt for each comparison; alt_einzeln_einsortiert
 * and erwartete_liste use it to work out what the list must hold. The tests feed the same values
 * to the list one by one, as a batch, or as Windows-1252 bytes through Bytewerte. Both sides keep
 * the first spelling of a folded key and skip the empty text and the single blank. Other tests pin
 * the folding itself and the signals a view receives from the model.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QSet>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/core/cp1252.h"
#include "records/core/auswahlliste.h"

namespace {

QStringList texte(std::initializer_list<const char*> werte) {
  QStringList out;
  for (const char* w : werte) out << QString::fromUtf8(w);
  return out;
}

std::string zeile(const QStringList& werte) { return werte.join(QStringLiteral(" | ")).toStdString(); }

// The German order as it was first written: both keys built with Qt's own
// folding for every comparison, each value inserted behind its equals.
bool alt_vor(const QString& a, const QString& b) {
  // Reduces the folded text to base letters, so an umlaut ranks with its vowel and ß counts as two
  // letters: "Straße" gives "strasse". Folding first means that only the lower-case umlauts need a
  // branch.
  const auto grund = [](const QString& w) {
    QString out;
    for (QChar c : w.toCaseFolded()) {
      if (c == u'ä')
        out += u'a';
      else if (c == u'ö')
        out += u'o';
      else if (c == u'ü')
        out += u'u';
      else if (c == u'ß')
        out += QStringLiteral("ss");
      else
        out += c;
    }
    return out;
  };
  // Three stages, each reached only on a tie in the one before. "Äpfel" and "apfel" both reduce to
  // "apfel"; then the folded forms decide, and a (U+0061) comes before ä (U+00E4).
  if (const int c = grund(a).compare(grund(b))) return c < 0;
  if (const int d = a.toCaseFolded().compare(b.toCaseFolded())) return d < 0;
  // Texts with the same folded form go by descending character code, which puts "miete" before
  // "Miete" (m is 0x6D, M is 0x4D). The helpers here drop repeated keys first, so the lists they
  // build do not depend on it.
  return a.compare(b) > 0;
}

QStringList alt_einzeln_einsortiert(const QStringList& werte) {
  QStringList out, gefaltet;
  for (const QString& w : werte) {
    if (w.isEmpty() || w == QLatin1String(" ") || gefaltet.contains(w.toCaseFolded())) continue;
    gefaltet << w.toCaseFolded();
    // upper_bound needs out to be sorted, which holds because each value goes straight to its
    // place. gefaltet stays in order of arrival and serves only the lookup.
    out.insert(std::upper_bound(out.begin(), out.end(), w, alt_vor) - out.begin(), w);
  }
  return out;
}

TEST(PickList, TakesEachValueOnceInItsFirstSpelling) {
  Auswahlliste liste;
  // Blanks count: two blanks are a value and "Heizung " differs from "Heizung", while one blank
  // alone is refused. Folding leaves ß as it is, so "Straße" and "STRASSE" have different keys and
  // both enter.
  const struct {
    const char* wert;
    bool aufgenommen;
  } faelle[] = {
      {"Heizung", true}, {"heizung", false}, {"HEIZUNG", false}, {"", false},      {" ", false},
      {"  ", true},      {"Äpfel", true},    {"äpfel", false},   {"ÄPFEL", false}, {"Apfel", true},
      {"Straße", true},  {"STRASSE", true},  {"Heizung ", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wert);
    EXPECT_EQ(liste.aufnehmen(QString::fromUtf8(f.wert)), f.aufgenommen);
  }
  EXPECT_EQ(liste.werte(), (QStringList{"Heizung", "  ", QStringLiteral("Äpfel"), "Apfel", QStringLiteral("Straße"),
                                        "STRASSE", "Heizung "}));
  EXPECT_EQ(liste.rowCount(), 7);
  EXPECT_EQ(liste.data(liste.index(2)).toString(), QStringLiteral("Äpfel"));
}

TEST(PickList, SortsAsGermanUsersExpect) {
  Auswahlliste liste;
  for (const char* w :
       {"Zaun", "öl", "Ofen", "Äpfel", "apfel", "Müll", "Mull", "Abwasser", "Übergabe", "Ufer", "Strom"})
    liste.aufnehmen(QString::fromUtf8(w));
  liste.sortieren();
  QStringList erwartet;
  for (const char* w :
       {"Abwasser", "apfel", "Äpfel", "Mull", "Müll", "Ofen", "öl", "Strom", "Übergabe", "Ufer", "Zaun"})
    erwartet << QString::fromUtf8(w);
  EXPECT_EQ(liste.werte(), erwartet);
}

TEST(PickList, SortedListKeepsEveryNewValueInOrder) {
  Auswahlliste liste;
  for (const char* w : {"Zaun", "Abwasser"}) liste.aufnehmen(QString::fromUtf8(w));
  // Turning sorting on reorders what is already there, and later additions go to their place at
  // once. "mull" lands before "Müll" because both reduce to "mull" and u precedes ü; "zaun"
  // repeats the key of "Zaun" and is dropped.
  liste.setSortiert(true);
  EXPECT_EQ(liste.werte(), (QStringList{"Abwasser", "Zaun"}));
  for (const char* w : {"Müll", "mull", "Ofen", "zaun", "Äpfel"}) liste.aufnehmen(QString::fromUtf8(w));
  EXPECT_EQ(liste.werte(),
            (QStringList{"Abwasser", QStringLiteral("Äpfel"), "mull", QStringLiteral("Müll"), "Ofen", "Zaun"}));
}

// Every way a list is sorted gives the order of the one-by-one insertion
// with keys built per comparison, whatever the values.
TEST(PickList, BatchSortGivesTheOrderOfOneByOneInsertion) {
  // Blanks and digits are compared as characters: "Wohnung 10" precedes "Wohnung 2" because 1 is
  // below 2, and leading blanks sort before letters. In the ß row "STRASSE" vanishes as a repeat
  // of "Strasse", whereas "Straße" stays, directly behind it.
  const struct {
    const char* name;
    QStringList werte;
    QStringList erwartet;  // empty: only against the one-by-one insertion
  } faelle[] = {
      {"umlauts beside their base letters",
       texte({"Übergabe", "Ufer", "uber", "Öl", "Ol", "ol", "Ärger", "Arger", "arg", "Ärgernis", "Zaun"}),
       texte({"arg", "Arger", "Ärger", "Ärgernis", "Ol", "Öl", "uber", "Übergabe", "Ufer", "Zaun"})},
      {"ß as ss", texte({"Straßen", "Strasse", "Straße", "STRASSE", "Stras", "Strassen", "Strasze"}),
       texte({"Stras", "Strasse", "Straße", "Strassen", "Straßen", "Strasze"})},
      {"case variants and ties", texte({"miete", "Miete", "MIETE", "Mieter", "MIETER", "mietE", "Miet", "MIET"}),
       texte({"Miet", "miete", "Mieter"})},
      {"digits as text", texte({"Wohnung 10", "Wohnung 2", "Wohnung 1", "10. OG", "2. OG", "EG", "1"}),
       texte({"1", "10. OG", "2. OG", "EG", "Wohnung 1", "Wohnung 10", "Wohnung 2"})},
      {"leading blanks", texte({" Zaun", "Zaun", "  Abwasser", "Abwasser", "  ", " ", "", "   a"}),
       texte({"  ", "   a", "  Abwasser", " Zaun", "Abwasser", "Zaun"})},
      {"Latin-1 capitals and letters beyond it",
       texte({"Élan", "élan", "Elan", "Øl", "Þorn", "×", "µ-Filter", "Μ-Filter", "Œuvre", "œuvre", "Ÿsop", "€ Rücklage",
              "Šaltl", "Ǆ", "ǅ", "ǆ", "ÿsop"}),
       {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QStringList alt = alt_einzeln_einsortiert(f.werte);
    if (!f.erwartet.isEmpty()) {
      EXPECT_EQ(zeile(alt), zeile(f.erwartet));
    }

    Auswahlliste einzeln;
    einzeln.setSortiert(true);
    for (const QString& w : f.werte) einzeln.aufnehmen(w);
    Auswahlliste stapel;
    stapel.alle_aufnehmen(f.werte, true);
    Auswahlliste danach;
    danach.alle_aufnehmen(f.werte);
    danach.sortieren();
    Auswahlliste rueckwaerts;  // the batch sort does not depend on the order of arrival
    QStringList umgekehrt = f.werte;
    std::reverse(umgekehrt.begin(), umgekehrt.end());
    // Taking the values unsorted first fixes the spellings; the reversed batch then brings only
    // known keys and merely asks for the sort. Fed in reverse from the start, the last spelling of
    // a key would win, "mietE" instead of "miete".
    for (const QString& w : f.werte) rueckwaerts.aufnehmen(w);  // first spellings as above
    rueckwaerts.alle_aufnehmen(umgekehrt, true);
    for (const Auswahlliste* l : {&einzeln, &stapel, &danach, &rueckwaerts}) EXPECT_EQ(zeile(l->werte()), zeile(alt));
    // Neighbours must be strictly ascending, so Deutsch_vor has to agree with alt_vor and may not
    // treat two different keys as equal.
    for (qsizetype i = 1; i < alt.size(); ++i) EXPECT_TRUE(Deutsch_vor(alt[i - 1], alt[i])) << alt[i].toStdString();
  }
}

// What a list of texts must become: the first spelling of each key, in the
// order met, or sorted in German order.
QStringList erwartete_liste(const QStringList& werte, bool sortiert) {
  QStringList out;
  QSet<QString> gesehen;
  for (const QString& w : werte) {
    if (w.isEmpty() || w == QLatin1String(" ")) continue;
    const QString g = w.toCaseFolded();
    if (gesehen.contains(g)) continue;
    gesehen.insert(g);
    out << w;
  }
  // std::sort is not stable, which does not matter here: the folded keys are distinct, so alt_vor
  // finds no ties.
  if (sortiert) std::sort(out.begin(), out.end(), alt_vor);
  return out;
}

// Values as a scan takes them from booking files, as Windows-1252 bytes
// from many sources gathered apart, give the list the decoded texts give:
// the same first spellings and the same German order, for every byte, for
// merges long enough to be cut into ranges, and beside values the list
// holds already. The lists learn their keys afterwards as well.
TEST(PickList, StoredBytesFromManySourcesGiveTheListOfTheTexts) {
  using Quellen = std::vector<std::vector<QByteArray>>;
  // Each byte value stands alone, then between lower-case letters, then between capitals. The
  // third source folds to the same keys as the second, so its values must be dropped as repeats.
  Quellen jedes_byte(3);
  for (int b = 0; b < 256; ++b) {
    jedes_byte[0].push_back(QByteArray(1, char(b)));
    jedes_byte[1].push_back(QByteArray("a") + char(b) + "z");
    jedes_byte[2].push_back(QByteArray("A") + char(b) + "Z");
  }
  // Syllables that fold, reduce and order alike or apart; the values
  // recur across sources in other spellings.
  const char* const silben[] = {"ä", "a", "Ä", "A", "ö", "O", "ü", "u", "ß", "ss", "SS", "e", "É", "é",
                                "Œ", "œ", "Š", "š", "Ÿ", "ÿ", "µ", "€", "x", "-",  " ",  "1", "0", "Z"};
  // The fixed seed gives the same 28,000 texts on each run, one to six syllables long.
  std::mt19937 zufall(20261226);
  Quellen viele(40);
  for (auto& quelle : viele)
    for (int i = 0; i < 700; ++i) {
      QString text;
      for (int n = 1 + int(zufall() % 6); n > 0; --n) text += QString::fromUtf8(silben[zufall() % std::size(silben)]);
      quelle.push_back(cp1252::encode(text));
    }
  // The same keys in every source in a spelling of its own: a long merge
  // must not cut between equal keys.
  Quellen gleiche(30);
  // q stays below 32, so its five bits pick a different set of positions to capitalise for each
  // source: source 0 keeps "wert ärger 0000", source 1 has "Wert Ärger 0000". Thirty sources thus
  // bring only 400 keys, and the spelling of source 0 must win.
  for (size_t q = 0; q < gleiche.size(); ++q)
    for (int i = 0; i < 400; ++i) {
      QString text = QStringLiteral("wert ärger %1").arg(i, 4, 10, QLatin1Char('0'));
      for (qsizetype k = 0; k < text.size(); ++k)
        if ((q >> (k % 5)) & 1) text[k] = text[k].toUpper();
      gleiche[q].push_back(cp1252::encode(text));
    }
  // These are four different keys. The expected number of new values below is the total less the
  // size of this list, which a repeat in here would spoil.
  const QStringList vorher = texte({"Zaun", "öl", "ÄRGER", "Straße"});

  const struct {
    const char* name;
    const Quellen* quellen;
    QStringList in_der_liste;
    bool sortiert;
    bool quellen_ordnen;
  } faelle[] = {
      {"every byte, in file order", &jedes_byte, {}, false, false},
      {"every byte, sorted", &jedes_byte, {}, true, true},
      {"many sources, in file order", &viele, {}, false, false},
      {"many sources, sorted", &viele, {}, true, true},
      {"the same keys in every source, sorted", &gleiche, {}, true, true},
      {"the same keys in every source, in file order", &gleiche, {}, false, false},
      {"many sources beside values of the list, sorted", &viele, vorher, true, true},
      {"many sources beside values of the list, in file order", &viele, vorher, false, false},
      {"sources without their order into a sorted list", &viele, {}, true, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<Bytewerte> quellen;
    // The values already in the list come first, so their spelling outranks that of the sources.
    QStringList alle_texte = f.in_der_liste;
    for (const auto& werte : *f.quellen) {
      quellen.emplace_back(f.quellen_ordnen);
      for (const QByteArray& w : werte) {
        // The length is passed along because one of the values is a zero byte, where a C string
        // would end.
        quellen.back().aufnehmen(std::string_view(w.constData(), size_t(w.size())));
        alle_texte << cp1252::decode(w);
      }
      quellen.back().abschliessen();
    }
    std::vector<const Bytewerte*> teile;
    // Pointers are taken only once quellen has stopped growing, since a reallocation would leave
    // them dangling.
    for (const Bytewerte& q : quellen) teile.push_back(&q);

    Auswahlliste liste;
    liste.alle_aufnehmen(f.in_der_liste, f.sortiert);
    int aenderungen = 0;
    // Connected after the list has its first values, so only the merge is counted. It may arrive
    // as an insertion or as a reset, but it has to be a single signal.
    QObject::connect(&liste, &QAbstractItemModel::rowsInserted, [&] { ++aenderungen; });
    QObject::connect(&liste, &QAbstractItemModel::modelReset, [&] { ++aenderungen; });
    const QStringList erwartet = erwartete_liste(alle_texte, f.sortiert);
    EXPECT_EQ(liste.aufnehmen(teile, f.sortiert), erwartet.size() - f.in_der_liste.size());
    EXPECT_EQ(aenderungen, 1);
    ASSERT_EQ(liste.size(), erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i)
      ASSERT_EQ(liste.werte()[i], erwartet[i]) << "Stelle " << i << " von " << erwartet.size();
    for (const QString& t : alle_texte) {
      if (t.isEmpty() || t == QLatin1String(" ")) continue;
      ASSERT_TRUE(liste.enthaelt(t)) << t.toStdString();
      ASSERT_FALSE(liste.aufnehmen(t.toCaseFolded()));
    }
  }
}

// The key folds every character as Qt does, alone and inside a text.
TEST(PickList, KeyFoldsEveryCharacterAsQt) {
  // The 32-bit counter can reach 0x10000 and end the loop; a 16-bit one would wrap to 0.
  // Surrogates are left out because they are no characters by themselves.
  for (char32_t c = 1; c < 0x10000; ++c) {
    if (QChar::isSurrogate(c)) continue;
    const QString zeichen = QString(QChar(char16_t(c)));
    for (const QString& text : QStringList{zeichen, QStringLiteral("Ab") + zeichen + QStringLiteral("Ö")}) {
      if (Auswahlschluessel(text) != text.toCaseFolded()) ADD_FAILURE() << "U+" << std::hex << unsigned(c);
    }
  }
  // This character lies beyond the range of the loop and takes two QChars, so it covers folding
  // across a surrogate pair.
  EXPECT_EQ(Auswahlschluessel(QStringLiteral("\U0001D400")), QStringLiteral("\U0001D400").toCaseFolded());
}

// A batch reaches a view in one step; a sort that moves nothing is not
// signalled at all.
TEST(PickList, BatchIsOneChangeOfTheModel) {
  Auswahlliste liste;
  int eingefuegt = 0, zurueckgesetzt = 0;
  QObject::connect(&liste, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int erste, int letzte) {
    eingefuegt += 1;
    EXPECT_EQ(letzte - erste + 1, 3);
  });
  QObject::connect(&liste, &QAbstractItemModel::modelReset, [&] { ++zurueckgesetzt; });

  // Three of the five enter: "zaun" repeats a key and the single blank is refused. The unsorted
  // batch is appended and announced as one range of rows.
  EXPECT_EQ(liste.alle_aufnehmen(texte({"Zaun", "zaun", "Abwasser", " ", "Müll"})), 3);
  EXPECT_EQ(eingefuegt, 1);
  EXPECT_EQ(zurueckgesetzt, 0);
  EXPECT_EQ(zeile(liste.werte()), zeile(texte({"Zaun", "Abwasser", "Müll"})));

  liste.sortieren();
  EXPECT_EQ(zurueckgesetzt, 1);
  liste.sortieren();
  EXPECT_EQ(zurueckgesetzt, 1);
  // In a sorted batch the new rows need not be neighbours: "Abfall" becomes row 0 and "Ofen" row
  // 3. The change is announced as a reset, so the insertion count stays at 1.
  EXPECT_EQ(liste.alle_aufnehmen(texte({"Ofen", "Abfall", "ofen"}), true), 2);
  EXPECT_EQ(zurueckgesetzt, 2);
  EXPECT_EQ(eingefuegt, 1);
  EXPECT_EQ(zeile(liste.werte()), zeile(texte({"Abfall", "Abwasser", "Müll", "Ofen", "Zaun"})));
  EXPECT_TRUE(liste.enthaelt(QStringLiteral("OFEN")));
  EXPECT_EQ(liste.alle_aufnehmen(texte({"ABFALL"})), 0);

  Auswahlliste kopie;
  kopie.setSortiert(true);
  Auswahlliste quelle;
  quelle.alle_aufnehmen(texte({"b", "a"}));
  // Taking over another list keeps the sorting of this one: "b", "a" arrive as "a", "b", and a
  // later "Ä" still goes between them.
  kopie.uebernehmen(quelle);
  EXPECT_EQ(zeile(kopie.werte()), zeile(texte({"a", "b"})));
  EXPECT_TRUE(kopie.enthaelt(QStringLiteral("B")));
  EXPECT_FALSE(kopie.aufnehmen(QStringLiteral("A")));
  EXPECT_TRUE(kopie.aufnehmen(QStringLiteral("Ä")));
  EXPECT_EQ(zeile(kopie.werte()), zeile(texte({"a", "Ä", "b"})));
}

TEST(PickList, EmptyingForgetsTheValues) {
  Auswahlliste liste;
  liste.aufnehmen(QStringLiteral("Miete"));
  // The keys have to go with the values, otherwise "miete" would be refused below as a repeat of
  // "Miete".
  liste.leeren();
  EXPECT_EQ(liste.rowCount(), 0);
  EXPECT_TRUE(liste.aufnehmen(QStringLiteral("miete")));
}

}  // namespace
