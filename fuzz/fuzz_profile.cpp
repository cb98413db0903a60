// The profile routines on any file: after a write, the value written reads
// back (under any case of its names), and every other key of the file reads
// as before.
//
// Input: the section, the key and the value of the write on the first three
// lines, then the file's bytes. Names keep letters, digits, "_", "." and "-"
// (and inner spaces); values keep printable characters but quotes, so that
// what is written is what must come back.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/Profile.h"

namespace {

constexpr int BufferSize = 1024;

void check(bool ok) {
    if (!ok) std::abort();
}

bool nameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-' || c == ' ';
}

QString nameFrom(const QByteArray& raw) {
    QByteArray kept;
    for (char c : raw)
        if (nameChar(c)) kept += c;
    return QString::fromLatin1(kept.trimmed());
}

QString valueFrom(const QByteArray& raw) {
    QByteArray kept;
    for (char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 0x20 && u < 0x7F && c != '"' && c != '\'') || u >= 0xA0) kept += c;
    }
    return QString::fromLatin1(kept.trimmed().left(BufferSize - 1));
}

QString read(const QString& section, const QString& key, const QString& file) {
    QString out;
    platform::getPrivateProfileString(section, key, QStringLiteral("\x01missing"), out, BufferSize,
                                      file);
    return out;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The section and key names the file holds that a probe can name exactly.
QList<std::pair<QString, QString>> namesIn(const QByteArray& content) {
    QList<std::pair<QString, QString>> names;
    QString section;
    bool usable = false;
    for (const QByteArray& raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QByteArray inner = line.mid(1, close < 0 ? -1 : close - 1);
            section = nameFrom(inner);
            usable = !section.isEmpty() && section.toLatin1() == inner.trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!usable || eq <= 0) continue;
        const QString key = nameFrom(line.left(eq));
        if (!key.isEmpty() && key.toLatin1() == line.left(eq).trimmed() && names.size() < 16)
            names.append({section, key});
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static qint64 round = 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    QList<QByteArray> head = input.split('\n');
    if (head.size() < 4) return 0;
    const QString section = nameFrom(head[0]);
    const QString key = nameFrom(head[1]);
    const QString value = valueFrom(head[2]);
    if (section.isEmpty() || key.isEmpty()) return 0;
    const QByteArray content = input.mid(head[0].size() + head[1].size() + head[2].size() + 3);

    const QString file = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile f(file);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(f.write(content) == content.size());
    }
    // A new modification time each round, so that a copy of the last round's
    // file is never taken for this one.
    {
        QFile f(file);
        check(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000 + ++round),
                      QFileDevice::FileModificationTime);
    }

    QList<std::pair<QString, QString>> probes = namesIn(content);
    QList<QString> before;
    for (const auto& [s, k] : probes) before << read(s, k, file);

    check(platform::writePrivateProfileString(section, key, value, file));

    check(read(section, key, file) == value);
    check(read(section.toUpper(), key.toLower(), file) == value);
    for (qsizetype i = 0; i < probes.size(); ++i) {
        const auto& [s, k] = probes[i];
        if (sameName(s, section) && sameName(k, key)) continue;
        check(read(s, k, file) == before[i]);
    }
    return 0;
}
