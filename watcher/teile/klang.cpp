// Mahnwart's sound, a library of its own: Qt Multimedia and the audio
// libraries behind it are loaded only when a sound plays.
#include <QSoundEffect>
#include <QUrl>

// Plays `datei` with `klang`, a sound this part created before, or with a new
// one under `eltern`; returns the sound.
extern "C" Q_DECL_EXPORT QObject* Klang_spielen(QObject* klang, QObject* eltern, const QString& datei) {
  auto* effekt = qobject_cast<QSoundEffect*>(klang);
  if (!effekt) {
    effekt = new QSoundEffect(eltern);
    effekt->setObjectName(QStringLiteral("klang"));
  }
  effekt->setSource(QUrl::fromLocalFile(datei));
  effekt->play();
  return effekt;
}
