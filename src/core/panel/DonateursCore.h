#pragma once
// The donors list "don.Q1" and its ticker, without a window.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "app/Colours.h"
#include "platform/Services.h"

class QIODevice;

namespace panel {

inline const QString FichierDonateurs = QStringLiteral("don.Q1");
// A list of some fifty names is some 2 kB.
constexpr qsizetype MaxDonorsBytes = 1024 * 1024;
// The list as a download: any text within that size.
platform::FileKind donorsListKind();

// The entries of a donors list, in file order. complete is false when a
// tagged line without its "<" ended the reading, or the file could not be read.
struct DonorsList {
    QStringList entries;
    bool complete = true;
};

// The entry of one line. A tagged line (one holding ">") gives the text
// between the ">" found from character 15 (or character 1) and the next "<"
// found two characters further on, trimmed and marked "$"; false when no such
// "<" stands. A plain line gives its text from character 7, without "/n",
// trimmed.
bool donorEntry(const QString& line, QString& entry);

// Reads the list line by line (Windows-1252; CR LF, LF or CR line ends).
DonorsList readDonors(QIODevice& file);
DonorsList readDonors(const QByteArray& bytes);

// Whether the local list must be downloaded again: missing, or modified half
// a day ago or more.
bool donorsListStale(bool exists, const QDateTime& modified, const QDateTime& now);

// One step of the ticker at position, a whole number; the step after it.
struct TickerStep {
    QString caption;
    colours::Bgr colour = 0;
    int next = 0;
};
TickerStep tickerStep(const QStringList& entries, int position);

// Server addresses, built from UrlServeur (ending in "/").
QString donorsAddress(const QString& UrlServeur);
QString donationAddress(const QString& UrlServeur);
// The contact page, its subject the season's title and the program's version.
QString contactAddress(const QString& UrlServeur, const QString& titreSaison, int major, int minor);

}  // namespace panel
