/*
 * Drives the watcher's window over small record files written into the fixture's data folder. The
 * scan tests go through Lauf, whose timer clicks buttons while Waechter_starten is still running,
 * and then compare the return value, the recorded items and the state of the window. The remaining
 * tests build a Tanzeigen directly and call a single step: reading the style, applying options,
 * playing the sound or starting the other program. Anzeige, Optionen and Stilname are globals
 * shared with the code under test, so the fixture resets them around each test.
 */
#include "watcher/widgets/anzeigefenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <limits>

#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/termine.h"
#include "tests/support/dialog_test.h"
#include "watcher/widgets/farbwahl.h"

namespace {

using namespace waechter;

// Fixed, so that no result depends on the clock. The day is a Monday, which kTitel spells out.
const QDate kHeute(2027, 3, 15);

// Sets only the three fields these tests need. The result is the bytes of one record, so a file
// with several bookings is made by joining results with +.
QByteArray Buchung(QStringView wohnung, QStringView termin) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, wohnung);
  s.setText(Objektsatz::Termindatum, termin);
  s.setInt32(Objektsatz::Termin_ueberwacht, 1);
  return s.bytes();
}

// Unlike a booking, an appointment gets no watch flag here: its date alone makes it due.
QByteArray Termin(QStringView name, QStringView datum) {
  TerminSatz s;
  s.setText(TerminSatz::Name, name);
  s.setText(TerminSatz::Datum, datum);
  return s.bytes();
}

class TanzeigenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Globals outlive a test; without this, options or a style name from the previous one would
    // leak in.
    Optionen.clear();
    Stilname.clear();
  }
  void TearDown() override {
    // A run with only bookings leaves its window alive, so it has to be removed here. After the
    // other runs the pointer may already be null, and deleting null does nothing.
    delete Anzeige.data();
    styles::apply(QStringLiteral("Windows"));
    DialogTest::TearDown();
  }

  // Runs the watcher; at each wait `aktion` acts on the window, after the
  // first value shown was recorded.
  bool Lauf(const std::function<void(Tanzeigen*)>& aktion) {
    QTimer t;
    t.setInterval(5);
    // The timer can fire only while Waechter_starten processes events, so the clicks arrive from
    // inside that call, on the same thread.
    QObject::connect(&t, &QTimer::timeout, [&] {
      if (!Anzeige || !Anzeige->scanLaeuft) return;
      // Panel text and title together identify an item. While they equal the last entry the tick
      // is dropped, so `aktion` runs once per item and not every 5 ms. Neighbouring items
      // therefore need different names, as W1 and W2 have; a second W1 would never be acted on.
      if (gezeigt_.isEmpty() || gezeigt_.last() != Anzeige->Panel3->text() + Anzeige->windowTitle())
        gezeigt_ << Anzeige->Panel3->text() + Anzeige->windowTitle();
      else
        return;
      aktion(Anzeige);
    });
    t.start();
    // True means the window stays open after the scan. The tests get false when nothing is due,
    // when an appointment was shown, and after Button3 or a close during the scan.
    return Waechter_starten(kHeute);
  }
  QStringList gezeigt_;
};

// The second half of every entry in gezeigt_: the item W1 is recorded as "W1Heute ist Montag der
// 15.03.2027", with both spaces before the date.
const QString kTitel = QStringLiteral("Heute ist Montag der  15.03.2027");

TEST_F(TanzeigenTest, NothingDueShowsNoWindow) {
  writeFile("Haus.kvd", Buchung(u"W", u"01.01.2027"));
  EXPECT_FALSE(Lauf([](Tanzeigen*) {}));
  EXPECT_TRUE(Anzeige.isNull());
  // A null Anzeige could also mean a window that was created and deleted again; the counter rules
  // that out.
  EXPECT_EQ(Fenster_erzeugt, 0);
}

// A file that could not be read is named: in a message when nothing else is
// due, otherwise on the window under the bands.
TEST_F(TanzeigenTest, FilesThatCannotBeReadAreNamed) {
  // A directory under the file's name exists but cannot be read as a file, which needs no change
  // of permissions.
  QDir(dir_.path()).mkdir(QStringLiteral("Termin.trm"));
  writeFile("Haus.kvd", Buchung(u"W", u"01.01.2027"));
  EXPECT_FALSE(Lauf([](Tanzeigen*) {}));
  EXPECT_TRUE(Anzeige.isNull());
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("nicht lesen:\n\nTermin.trm\n")))
      << answerer_.shown[0].text.toStdString();

  // Emptied so that the check below speaks for the second run alone. The directory is still in
  // place; only the booking is now due.
  answerer_.shown.clear();
  writeFile("Haus.kvd", Buchung(u"W1", u"15.03.2027"));
  EXPECT_TRUE(Lauf([](Tanzeigen* f) { QTest::mouseClick(f->Button1, Qt::LeftButton); }));
  ASSERT_FALSE(Anzeige.isNull());
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_TRUE(Anzeige->Label7->isVisible());
  EXPECT_EQ(Anzeige->Label7->text(), QStringLiteral("Nicht lesbar: Termin.trm"));
  EXPECT_EQ(Anzeige->Panel3->text(), QStringLiteral("W1"));
}

TEST_F(TanzeigenTest, OnlyBookingsLeaveTheWindowOpen) {
  writeFile("Haus.kvd", Buchung(u"W1", u"15.03.2027") + Buchung(u"W2", u"15.03.2027"));
  EXPECT_TRUE(Lauf([](Tanzeigen* f) { QTest::mouseClick(f->Button1, Qt::LeftButton); }));
  // Two records of one file appear in file order, one click on Button1 for each.
  EXPECT_EQ(gezeigt_, (QStringList{"W1" + kTitel, "W2" + kTitel}));
  ASSERT_FALSE(Anzeige.isNull());
  EXPECT_TRUE(Anzeige->isVisible());
  EXPECT_EQ(Anzeige->Panel3->text(), QStringLiteral("W2"));
  EXPECT_EQ(Anzeige->Label3->text(), QStringLiteral("Wohnung"));
  EXPECT_EQ(Termin_angezeigt, 0);
  EXPECT_FALSE(Anzeige->Label7->isVisible());
}

TEST_F(TanzeigenTest, AnAppointmentEndsTheRunAfterTheLastItem) {
  writeFile("Haus.kvd", Buchung(u"W1", u"15.03.2027"));
  writeFile("Termin.trm", Termin(u"Meier", u"15.03.2027") + Termin(u"Schulz", u"15.03.2027"));
  EXPECT_FALSE(Lauf([](Tanzeigen* f) { QTest::mouseClick(f->Button1, Qt::LeftButton); }));
  // Bookings come before appointments, whichever file was written last.
  EXPECT_EQ(gezeigt_, (QStringList{"W1" + kTitel, "Meier" + kTitel, "Schulz" + kTitel}));
  EXPECT_TRUE(Anzeige.isNull() || !Anzeige->isVisible());
  // Two appointments were shown and the value is still 1: it is a flag, not a count.
  EXPECT_EQ(Termin_angezeigt, 1);
}

TEST_F(TanzeigenTest, BeendenStopsInTheMiddleOfTheScan) {
  writeFile("Haus.kvd", Buchung(u"W1", u"15.03.2027") + Buchung(u"W2", u"15.03.2027"));
  EXPECT_FALSE(Lauf([](Tanzeigen* f) { QTest::mouseClick(f->Button3, Qt::LeftButton); }));
  // W2 is due as well but never appears, as Button3 ends the scan at the first item.
  EXPECT_EQ(gezeigt_, QStringList{"W1" + kTitel});
}

TEST_F(TanzeigenTest, TheCloseBoxDuringTheScanEndsTheProgramAfterIt) {
  writeFile("Haus.kvd", Buchung(u"W1", u"15.03.2027") + Buchung(u"W2", u"15.03.2027"));
  // Closing does not cut the scan short: Button1 still leads on to W2. The close shows only in the
  // result, false where two bookings alone would give true.
  EXPECT_FALSE(Lauf([](Tanzeigen* f) {
    f->close();
    QTest::mouseClick(f->Button1, Qt::LeftButton);
  }));
  EXPECT_EQ(gezeigt_, (QStringList{"W1" + kTitel, "W2" + kTitel}));
}

TEST_F(TanzeigenTest, StoredStyleOrWindows) {
  // Taken from the list instead of written out, so the case holds for whatever styles are offered.
  const QString bekannt = styles::names().value(1);
  struct Fall {
    const char* name;
    // No value means no file at all, which differs from a file of zero bytes.
    std::optional<QByteArray> inhalt;
    QString stil;
  } const faelle[] = {
      {"missing file", std::nullopt, "Windows"},
      {"empty file", QByteArray(), "Windows"},
      {"a known style", bekannt.toLatin1(), bekannt},
      {"a known style with a line end", bekannt.toLatin1() + "\r\nRest", bekannt},
      {"an unknown name", QByteArray("Kein Stil"), "Windows"},
      // Read up to a bound: a first line longer than any name is none.
      {"a huge first line", QByteArray(300000, 'A') + "\r\n" + bekannt.toLatin1(), "Windows"},
      {"a known style before a huge rest", bekannt.toLatin1() + "\r\n" + QByteArray(300000, 'A'), bekannt},
  };
  // One window serves all cases, so Stilname still holds the previous result. The unknown name
  // follows a known style and passes only if style_lesen actively goes back to Windows.
  Tanzeigen f;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QFile::remove(path("Styledat1.txt"));
    if (fall.inhalt) writeFile("Styledat1.txt", *fall.inhalt);
    f.style_lesen();
    EXPECT_EQ(Stilname, fall.stil);
  }
}

TEST_F(TanzeigenTest, SetUpTakesSizesFontAndOwnColours) {
  Optionen.setInt32(Optionssatz::Eigene_Farben, 1);
  Grundwerte_setzen(Optionen);
  writeFile("Domivo.opt", Optionen.bytes());
  // Cleared after writing, so the values checked below can come only from Domivo.opt.
  Optionen.clear();
  Tanzeigen f;
  f.Daten_setzen();
  // The default heading size 18 plus five points; Label2 shows the same size without the addition.
  EXPECT_EQ(f.Label1->font().pointSize(), 23);
  EXPECT_EQ(f.Label2->font().pointSize(), 18);
  EXPECT_EQ(f.Panel10->font().pointSize(), 10);
  EXPECT_EQ(f.Label6->font().family(), QStringLiteral("Book Antiqua"));
  EXPECT_EQ(f.Label1->palette().color(QPalette::WindowText), QColor(0x1E, 0x3D, 0x53));
  EXPECT_EQ(f.Label4->palette().color(QPalette::WindowText), QColor(0x24, 0x49, 0x64));
  EXPECT_EQ(f.Panel5->palette().color(QPalette::WindowText), QColor(0x5C, 0x6B, 0x89));
}

// A damaged size is cut to the settings dialog's largest (200 points)
// before the heading's five points are added.
TEST_F(TanzeigenTest, ExtremeSizesAreCutBeforeTheSum) {
  const struct {
    // The upper cut comes before the sum, as the largest qint32 plus 5 would overflow. Negative
    // values are not raised to 0 first: -1 gives a heading of -1 + 5 = 4, while the smallest
    // qint32 stays below zero after the sum and counts as 0.
    qint32 gespeichert;
    int kopf, zeile;
  } faelle[] = {
      {std::numeric_limits<qint32>::max(), 205, 200},
      {std::numeric_limits<qint32>::min(), 0, 0},
      {-1, 4, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    Optionssatz satz;
    satz.setInt32(Optionssatz::Groesse_Ueberschrift, f.gespeichert);
    satz.setInt32(Optionssatz::Groesse_Termine, f.gespeichert);
    writeFile("Domivo.opt", satz.bytes());
    Tanzeigen fenster;
    fenster.Daten_setzen();
    // A 0 in the table means that no size is applied and the label keeps the application's
    // default.
    const int standard = QApplication::font().pointSize();
    EXPECT_EQ(fenster.Label1->font().pointSize(), f.kopf > 0 ? f.kopf : standard);
    EXPECT_EQ(fenster.Label2->font().pointSize(), f.zeile > 0 ? f.zeile : standard);
    EXPECT_EQ(fenster.Panel3->font().pointSize(), f.zeile > 0 ? f.zeile : standard);
  }
}

TEST_F(TanzeigenTest, AFreshDomivoRecordKeepsUsableFontsAndColours) {
  // All sizes read as 0. The heading still gets 0 + 5 = 5 points, while the rows must keep a
  // usable size of their own.
  writeFile("Domivo.opt", QByteArray(1076, '\0'));
  Tanzeigen f;
  const QColor vorher = f.Label3->palette().color(QPalette::WindowText);
  f.Daten_setzen();
  EXPECT_EQ(f.Label1->font().pointSize(), 5);
  EXPECT_GT(f.Label3->font().pointSize(), 0);
  EXPECT_EQ(f.Label3->palette().color(QPalette::WindowText), vorher);
}

// A short silent WAV file.
QByteArray Wavdatei() {
  // 1600 bytes of 16-bit mono at 8000 samples per second last 0.1 s.
  const QByteArray daten(1600, '\0');
  QByteArray kopf;
  // Appends the lowest byte first, as WAV requires: zahl(16000, 4) gives 80 3E 00 00.
  const auto zahl = [&kopf](quint32 wert, int bytes) {
    for (int i = 0; i < bytes; ++i) kopf.append(char(wert >> (8 * i) & 0xFF));
  };
  kopf += "RIFF";
  // The RIFF length counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
  // data header, then the samples, 1636 in all.
  zahl(36 + daten.size(), 4);
  kopf += "WAVEfmt ";
  // Format chunk of 16 bytes: PCM, one channel, 8000 samples per second, 16000 bytes per second
  // (8000 * 2), 2 bytes per sample frame, 16 bits.
  zahl(16, 4), zahl(1, 2), zahl(1, 2), zahl(8000, 4), zahl(16000, 4), zahl(2, 2), zahl(16, 2);
  kopf += "data";
  zahl(daten.size(), 4);
  return kopf + daten;
}

TEST_F(TanzeigenTest, TheSoundIsLoadedOnlyWhenThereIsOneToPlay) {
  Tanzeigen f;
  f.hupen();
  // Looked up by object name and checked by class name, so this test needs no multimedia header.
  EXPECT_EQ(f.findChild<QObject*>(QStringLiteral("klang")), nullptr);

  writeFile("termin.wav", Wavdatei());
  f.hupen();
  QObject* klang = f.findChild<QObject*>(QStringLiteral("klang"));
  ASSERT_NE(klang, nullptr);
  EXPECT_STREQ(klang->metaObject()->className(), "QSoundEffect");
  EXPECT_EQ(klang->property("source").toUrl(), QUrl::fromLocalFile(path("termin.wav")));
  f.hupen();  // the same sound plays again
  EXPECT_EQ(f.findChildren<QObject*>(QStringLiteral("klang")).size(), 1);
}

TEST_F(TanzeigenTest, ChangeProgramStartsOnlyWhenItCanRun) {
  Tanzeigen f;
  // No Tessvik.exe exists yet, so this click gives the first message and the one after writeFile
  // the second.
  f.Button2Click();
  writeFile("Tessvik.exe", "kein Programm");  // exists, not executable
  f.Button2Click();
  ASSERT_EQ(answerer_.shown.size(), 2);
  EXPECT_EQ(answerer_.shown[0].text, QStringLiteral("Datei wurde nicht gefunden."));
  EXPECT_EQ(
      answerer_.shown[1].text,
      QStringLiteral("Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei."));
}

}  // namespace
