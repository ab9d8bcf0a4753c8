/*
 * Tests the news window and its downloads against a small web server that runs in the test itself.
 * Server and window share one thread, so the server can answer only while the download runs an
 * event loop. Two tests put the server's addresses straight into the window; the exit test writes
 * them to Adressen.ini and goes through Programm_beenden. The server's request counter then shows
 * whether anything was fetched at all.
 */
#include "shell/widgets/herunterladen.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/core/dates.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "shell/core/programmende.h"
#include "shell/widgets/nachrichten.h"
#include "tests/support/dialog_test.h"

namespace {

// A web server on 127.0.0.1: each path answers with its status and body;
// "/still" takes the request and never answers.
class Testserver : public QTcpServer {
 public:
  struct Antwort {
    int status = 200;
    QByteArray body;
  };
  // Keyed by the path with its leading slash. A path that is not entered answers 404.
  QMap<QByteArray, Antwort> Seiten;
  // Counts requests whose header arrived completely, those for "/still" included.
  int Anfragen = 0;

  Testserver() {
    connect(this, &QTcpServer::newConnection, this, [this] {
      // Takes every waiting connection, since several may be pending when the signal is handled.
      while (QTcpSocket* s = nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          // A request may arrive in pieces, so the bytes are collected per connection until the
          // blank line that ends the header.
          puffer_[s] += s->readAll();
          if (!puffer_[s].contains("\r\n\r\n")) return;
          ++Anfragen;
          // The request line "GET /n1 HTTP/1.1" split at blanks has the path at index 1. value()
          // gives an empty path instead of failing if there is none.
          const QByteArray pfad = puffer_[s].split(' ').value(1);
          // The connection stays open without an answer, so only the client's own time limit can
          // end the wait.
          if (pfad == "/still") return;
          const Antwort a = Seiten.value(pfad, {404, "fehlt"});
          s->write("HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: " +
                   QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body);
          // Closes only after the written bytes have gone out, so the answer is not cut short.
          s->disconnectFromHost();
        });
      }
    });
  }
  // Valid only after listen(), because serverPort() is 0 before that.
  QUrl url(const char* pfad) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QString::fromLatin1(pfad)));
  }

 private:
  QMap<QTcpSocket*, QByteArray> puffer_;
};

// A picture of one colour, made in memory. JPEG is lossy, so the tests compare its size and not
// its pixels.
QByteArray jpeg(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Qt::darkCyan);
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  bild.save(&b, "JPEG");
  return b.data();
}

class NewsDownloadTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // No port is given, so the system picks a free one and test runs side by side do not collide.
    ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
    // The texts are form-encoded: "+" is a blank, %3A a colon, %2C a comma and %0D%0A a line
    // break. In the second text %C3%BC is the UTF-8 form of "ü".
    server_.Seiten["/n1"] = {200, "Programmversionen%3A+Domivo+4.03%0D%0AMahnwart+2%2C1"};
    server_.Seiten["/n2"] = {200, "Neu%3A+Gr%C3%BC%C3%9Fe+aus+der+Redaktion"};
    server_.Seiten["/bild"] = {200, jpeg(120, 80)};
    // Arrives whole and with status 200, but is no picture, so the failure has to come from
    // decoding it.
    server_.Seiten["/kaputt"] = {200, QByteArray(3000, 'x')};
    server_.Seiten["/fehler"] = {500, "Serverfehler"};
    // 71680 bytes, which must be more than the download accepts for a text.
    server_.Seiten["/gross"] = {200, QByteArray(70 * 1024, 'g')};
  }
  void adressen(const QByteArray& zeilen) { writeFile(QStringLiteral("Adressen.ini"), zeilen); }
  QByteArray adresse(const char* name, const char* pfad) const {
    return QByteArray(name) + "=" + server_.url(pfad).toString().toUtf8() + "\n";
  }

  Testserver server_;
};

TEST_F(NewsDownloadTest, TextsAndPictureArriveWhole) {
  TWebs fenster;
  fenster.Adressen.Nachricht1 = server_.url("/n1");
  fenster.Adressen.Nachricht2 = server_.url("/n2");
  fenster.Adressen.Nachrichtenbild = server_.url("/bild");
  // Needed for the visibility checks: a child of a hidden window never counts as visible.
  fenster.show();
  EXPECT_TRUE(fenster.ladeNachrichten());
  EXPECT_EQ(fenster.Memo1->toPlainText(), QStringLiteral("Programmversionen: Domivo 4.03\nMahnwart 2,1"));
  EXPECT_TRUE(fenster.ladeNachrichten2());
  EXPECT_EQ(fenster.Memo2->toPlainText(), QStringLiteral("Neu: Grüße aus der Redaktion"));
  EXPECT_TRUE(fenster.Memo2->isVisible());
  EXPECT_FALSE(fenster.Memo1->isVisible());
  EXPECT_TRUE(fenster.ladeNachrichten3());
  EXPECT_EQ(fenster.Image1->pixmap().size(), QSize(120, 80));
}

// What does not arrive whole leaves the window as it was.
TEST_F(NewsDownloadTest, AFailedDownloadChangesNothing) {
  const struct {
    const char* fall;
    const char* pfad;
    bool bild;
  } faelle[] = {
      {"error status", "/fehler", false},  {"missing page", "/nichts", false}, {"too big a text", "/gross", false},
      {"broken picture", "/kaputt", true}, {"text as picture", "/n1", true},   {"never answers", "/still", false},
  };
  // One window serves all cases, so "vorher" has to survive every failed text and the picture has
  // to stay empty throughout.
  TWebs fenster;
  fenster.Adressen.Zeitlimit_ms = 1000;
  fenster.Memo1->setPlainText(QStringLiteral("vorher"));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QElapsedTimer uhr;
    uhr.start();
    if (f.bild) {
      fenster.Adressen.Nachrichtenbild = server_.url(f.pfad);
      EXPECT_FALSE(fenster.ladeNachrichten3());
      EXPECT_TRUE(fenster.Image1->pixmap().isNull());
    } else {
      fenster.Adressen.Nachricht1 = server_.url(f.pfad);
      EXPECT_FALSE(fenster.ladeNachrichten());
      EXPECT_EQ(fenster.Memo1->toPlainText(), QStringLiteral("vorher"));
    }
    // Three times the limit set above, which leaves room for a slow machine but still catches a
    // wait without end.
    EXPECT_LT(uhr.elapsed(), 3000);
  }
  // A port where nobody listens.
  QTcpServer frei;
  ASSERT_TRUE(frei.listen(QHostAddress::LocalHost));
  const quint16 port = frei.serverPort();
  frei.close();
  EXPECT_FALSE(Herunterladen(QUrl(QStringLiteral("http://127.0.0.1:%1/n1").arg(port)), 1000, 1000).ok);
}

// "Beenden" on a news day: the window opens with the second text and the
// picture; with an address that never answers the exit ends within its
// limit, with the automatic backup and the version record; without
// addresses nothing is fetched at all.
TEST_F(NewsDownloadTest, TheExitShowsTheNewsAndNeverWaitsLongerThanItsLimit) {
  Datenhaltung_Initialisieren(dir_.path());
  opt_lesen();
  TWebs fenster;
  const QDate heute(2026, 12, 15);
  // Puts the same starting point before each exit, whatever the previous one left: a news date one
  // day before heute, the automatic backup switched on, and no version file, so that finding one
  // later proves it was written anew. The backup itself is replaced by a flag.
  const auto beenden = [&](bool* gesichert) {
    Optionen.setText(Optionssatz::Nachrichtendatum, QStringLiteral("14.12.2026"));
    Optionen.setInt32(Optionssatz::Automatische_Sicherung, 1);
    QFile::remove(Datenordner + QStringLiteral("Version.ver"));
    Programm_beenden(heute, {[&] { fenster.Nachrichten_zeigen(); }, [&] { *gesichert = true; }});
  };

  adressen(adresse("Nachricht1", "/n1") + adresse("Nachricht2", "/n2") + adresse("Nachrichtenbild", "/bild"));
  bool gezeigt = false;
  // Registered before the exit starts, because the exit waits until the window is closed.
  Im_Dialog(fenster, [&] {
    gezeigt = true;
    EXPECT_TRUE(fenster.Memo2->isVisible());
    EXPECT_TRUE(fenster.Image1->isVisible());
    EXPECT_FALSE(fenster.Image1->pixmap().isNull());
    fenster.close();
  });
  bool gesichert = false;
  beenden(&gesichert);
  EXPECT_TRUE(gezeigt);
  EXPECT_TRUE(gesichert);
  // Two texts and one picture, each fetched once.
  EXPECT_EQ(server_.Anfragen, 3);

  // Here the limit comes from the file, not from the window's member as in the test above.
  adressen(adresse("Nachricht1", "/still") + "Zeitlimit=1\n");
  gesichert = false;
  QElapsedTimer uhr;
  uhr.start();
  beenden(&gesichert);
  EXPECT_LT(uhr.elapsed(), 3000);
  EXPECT_TRUE(gesichert);
  EXPECT_TRUE(QFile::exists(Datenordner + QStringLiteral("Version.ver")));
  // No dialog steps are waiting for this exit, so the window must not open when the text fails to
  // arrive.
  EXPECT_FALSE(fenster.isVisible());

  QFile::remove(Datenordner + QStringLiteral("Adressen.ini"));
  // The unanswered request was counted too, so the comparison starts from the present number and
  // not from 3.
  const int vorher = server_.Anfragen;
  gesichert = false;
  beenden(&gesichert);
  EXPECT_EQ(server_.Anfragen, vorher);
  EXPECT_TRUE(gesichert);
}

}  // namespace
