#pragma once
// Scanning through SANE in place of the receipt dialogs' TWAIN kit: the
// sources with their product names, and one scan of a source with its
// default settings. A scan takes seconds, so it runs off the GUI thread and
// its picture comes back on the GUI thread. Every SANE call of the process
// goes through one lock, with SANE started and ended around each use, so
// changed configuration files take effect at the next call. (libsane reads
// SANE_CONFIG_DIR itself only once per process.)
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

struct Scannerquelle {
  QString name;     // SANE device name ("test:0"); a scan is started with it
  QString produkt;  // what the source list shows: vendor and model
};

// The sources SANE finds now; empty when SANE cannot be started or knows
// no scanner. Blocks while the backends look for devices.
QList<Scannerquelle> Scannerquellen();

class Scanner : public QObject {
  Q_OBJECT
 public:
  explicit Scanner(QObject* parent = nullptr);
  // Stops a running scan and waits a few seconds at most for it and a
  // running search to end; what still runs then ends later by itself and
  // sends nothing.
  ~Scanner() override;

  // Looks for the sources off the GUI thread; Quellen_gefunden follows.
  void Quellen_suchen();
  // Starts one scan of the source `name`; false (and nothing starts) while
  // a scan runs or when the name is empty. Fertig follows.
  bool Scannen(const QString& name);
  bool Laeuft() const;
  // Blocks until a running search or scan has ended and its signal was sent,
  // for a minute at most; false when one still runs then (its signal follows).
  bool Warten();

 Q_SIGNALS:
  void Quellen_gefunden(const QList<Scannerquelle>& quellen);
  // The scanned picture, or a null image and a German text saying why
  // nothing arrived (an empty text when the user cancelled).
  void Fertig(const QImage& bild, const QString& fehler);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
