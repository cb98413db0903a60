/*
 * Reads a donors list into ticker entries, decides when the local copy is too old, and builds the
 * server addresses. readDonors splits the bytes into lines and has donorEntry extract the text; a
 * tagged line's entry gets a closing "$". tickerStep later reads that mark for the colour and
 * removes it from the caption, so both functions must agree on it.
 */
#include "panel/DonateursCore.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>
#include <QUrl>

#include "app/Constants.h"

namespace panel {

namespace {

constexpr colours::Bgr DonorColour = 0xC0;       // dark red: an entry marked "$"
constexpr colours::Bgr ListedColour = 0xC00000;  // blue
constexpr qint64 HalfDayMs = 12 * 3600 * 1000;

// Only the spaces go, as the list's own trimming does.
QString trimSpaces(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b);
}

}  // namespace

bool donorEntry(const QString& line, QString& entry) {
    if (!line.contains(u'>')) {
        // The first six characters are dropped, so a shorter line gives an empty entry. The "/n"
        // removed is a slash and an n, not a line break.
        entry = trimSpaces(line.mid(6).remove(QStringLiteral("/n")));
        return true;
    }
    // Positions from 0 here: character 15 is index 14.
    const qsizetype close = line.indexOf(u'>', 14);
    // With ">" at index 15, s is 16 and the search for "<" starts at 18, so a "<" at 16 or 17 is
    // passed over. A line whose ">" stands only before index 14 is read from its start.
    const qsizetype s = close < 0 ? 0 : close + 1;
    const qsizetype e = line.indexOf(u'<', s + 2);
    if (e < 0) return false;
    entry = trimSpaces(line.mid(s, e - s)) + u'$';
    return true;
}

DonorsList readDonors(QIODevice& file) {
    DonorsList list;
    QStringDecoder decoder("windows-1252");
    const QByteArray bytes = file.readAll();
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const QByteArray raw = bytes.mid(begin, end - begin);
        // Windows-1252 uses one byte per character, so cutting the lines before decoding is
        // harmless. Latin-1 steps in where Qt has no such decoder; the two differ only in bytes
        // 0x80 to 0x9F.
        const QString line = decoder.isValid() ? decoder.decode(raw) : QString::fromLatin1(raw);
        QString entry;
        if (!donorEntry(line, entry)) {
            // The entries read so far are kept, and the lines after this one are not read.
            list.complete = false;
            return list;
        }
        list.entries << entry;
        const bool crlf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        // CR LF counts as one line end; otherwise it would add an empty entry. On a last line
        // without a line end, begin passes the size and the loop stops.
        begin = end + (crlf ? 2 : 1);
    }
    return list;
}

DonorsList readDonors(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readDonors(buffer);
}

platform::FileKind donorsListKind() { return {MaxDonorsBytes, {}}; }

bool donorsListStale(bool exists, const QDateTime& modified, const QDateTime& now) {
    // Exactly 12 hours is stale. A modification time in the future gives a negative difference and
    // counts as fresh.
    return !exists || modified.msecsTo(now) >= HalfDayMs;
}

TickerStep tickerStep(const QStringList& entries, int position) {
    TickerStep step;
    // A position outside the list gives an empty caption instead of a failed access.
    const QString entry =
        position >= 0 && position < entries.size() ? entries[position] : QString();
    step.colour = entry.contains(u'$') ? DonorColour : ListedColour;
    step.caption = QString(entry).remove(u'$');
    // A position left past the end by a shorter list starts again at the top.
    step.next = position + 1 >= entries.size() ? 0 : position + 1;
    return step;
}

QString donorsAddress(const QString& UrlServeur) {
    return UrlServeur + app::DossierWeb + u'/' + FichierDonateurs;
}

QString donationAddress(const QString& UrlServeur) {
    return UrlServeur + app::DossierWeb + QStringLiteral("/donation.php");
}

QString contactAddress(const QString& UrlServeur, const QString& titreSaison, int major,
                       int minor) {
    const QString subject = titreSaison + QStringLiteral(" Version ") + QString::number(major) +
                            u'.' + QString::number(minor);
    // The title may hold spaces and accents, so the subject is percent-encoded: "X Version 2.5"
    // becomes "X%20Version%202.5".
    return UrlServeur + QStringLiteral("contacter.php?sub=") +
           QString::fromLatin1(QUrl::toPercentEncoding(subject));
}

}  // namespace panel
