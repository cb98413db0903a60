#include "platform/Profile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#else
#include <QDateTime>
#endif

namespace platform {

namespace {

// ---------------------------------------------------------------------------
// Windows-1252. Our own table rather than the ICU converter: it maps every byte
// (the five unassigned ones to the C1 controls, as Windows does), so a file we
// rewrite keeps its other lines byte for byte, and it is there on every build
// of Qt, also those made without ICU.

constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decode1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = QChar((b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

// Characters the code page lacks become "?", as the conversion to ANSI does.
QByteArray encode1252(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char b = '?';
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == u) {
                b = char(0x80 + k);
                break;
            }
        }
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one "?" for the pair
        out.append(b);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Names compared without regard to case: hash and equality agree code point by
// code point with QString::compare(Qt::CaseInsensitive).

struct CiHash {
    size_t operator()(const QString& s) const noexcept {
        std::uint64_t h = 1469598103934665603ull;
        const qsizetype n = s.size();
        const QChar* p = s.constData();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = p[i].unicode();
            if (c < 0x80) {
                if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
            } else {
                if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate()) {
                    c = QChar::surrogateToUcs4(p[i], p[i + 1]);
                    ++i;
                }
                c = QChar::toCaseFolded(c);
            }
            h ^= c;
            h *= 1099511628211ull;
        }
        return size_t(h);
    }
};

struct CiEqual {
    bool operator()(const QString& a, const QString& b) const noexcept {
        return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
    }
};

using KeyMap = std::unordered_map<QString, QString, CiHash, CiEqual>;
using SectionMap = std::unordered_map<QString, KeyMap, CiHash, CiEqual>;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// The caller's names, without allocating when there is nothing to trim.
QString trimmedName(const QString& s) {
    if (s.isEmpty() || (!isBlank(s.front()) && !isBlank(s.back()))) return s;
    return trimBlanks(s).toString();
}

// "[name]" gives name; anything else gives a null view.
QStringView sectionHeader(QStringView line) {
    if (line.isEmpty() || line.front() != u'[') return {};
    qsizetype close = line.indexOf(u']');
    if (close < 0) close = line.size();
    QStringView name = trimBlanks(line.mid(1, close - 1));
    return name.isNull() ? QStringView(u"") : name;
}

// One pair of quotes around a value is dropped, as the profile routines do.
QStringView stripQuotes(QStringView v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

template <typename F>
void forEachLine(QStringView text, F&& f) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && text[i] != u'\n' && text[i] != u'\r') ++i;
        qsizetype next = i;
        if (next < n) next += (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        f(text.mid(start, i - start), text.mid(i, next - i));
        start = next;
    }
}

SectionMap parse(const QByteArray& bytes) {
    const QString text = decode1252(bytes);
    SectionMap sections;
    KeyMap* current = nullptr;
    forEachLine(text, [&](QStringView raw, QStringView) {
        const QStringView line = trimBlanks(raw);
        const QStringView header = sectionHeader(line);
        if (!header.isNull()) {
            current = &sections[header.toString()];
            return;
        }
        if (!current) return;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) return;
        // The first of two entries with one name is the one read.
        current->try_emplace(trimBlanks(line.left(eq)).toString(),
                             stripQuotes(trimBlanks(line.mid(eq + 1))).toString());
    });
    return sections;
}

// ---------------------------------------------------------------------------
// The parsed files, each checked against the file's identity at every read.
//
// A change within the file system's timestamp granularity can leave size and
// times as they were, so an entry whose times are not clearly older than the
// moment it was read is not trusted on its identity alone: until it settles,
// every read compares the file's bytes with the cached ones.

// Times with a fraction of a second come from a clock ticking at least every
// 16 ms; whole seconds may be the 1 s or 2 s stamps of older file systems.
std::int64_t settleNs(std::int64_t mtimeNs) {
    return mtimeNs % 1'000'000'000 != 0 ? 50'000'000 : 2'000'000'000;
}

struct FileId {
    std::uint64_t dev = 0, ino = 0;
    std::int64_t size = -1, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileId& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs &&
               ctimeNs == o.ctimeNs;
    }
};

struct Entry {
    QByteArray nativePath;
    FileId id;
    bool loaded = false;
    bool settled = false;
    QByteArray raw;
    SectionMap sections;
};

#ifdef Q_OS_UNIX
std::int64_t toNs(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

FileId idOf(const struct stat& st) {
    FileId id;
    id.dev = std::uint64_t(st.st_dev);
    id.ino = std::uint64_t(st.st_ino);
    id.size = std::int64_t(st.st_size);
    id.mtimeNs = toNs(st.st_mtim);
    id.ctimeNs = toNs(st.st_ctim);
    return id;
}

std::int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return toNs(t);
}

bool statFile(const Entry& e, FileId& id) {
    struct stat st {};
    if (::stat(e.nativePath.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id = idOf(st);
    return true;
}

// The bytes, then the identity of what was read.
bool readFile(const Entry& e, QByteArray& bytes, FileId& id) {
    const int fd = ::open(e.nativePath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        bytes.resize(qsizetype(st.st_size));
        qsizetype got = 0;
        for (;;) {
            if (got == bytes.size()) bytes.resize(got + 4096);  // grown meanwhile
            const ssize_t r = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                ok = false;
                break;
            }
            if (r == 0) break;
            got += r;
        }
        bytes.resize(got);
        ok = ok && ::fstat(fd, &st) == 0;
        if (ok) id = idOf(st);
    }
    ::close(fd);
    return ok;
}
#else
std::int64_t nowNs() { return QDateTime::currentMSecsSinceEpoch() * 1'000'000; }

bool statFile(const Entry& e, FileId& id) {
    const QFileInfo fi(QFile::decodeName(e.nativePath));
    if (!fi.exists() || !fi.isFile()) return false;
    id.size = fi.size();
    id.mtimeNs = fi.lastModified().toMSecsSinceEpoch() * 1'000'000;
    id.ctimeNs = fi.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
    return true;
}

bool readFile(const Entry& e, QByteArray& bytes, FileId& id) {
    QFile f(QFile::decodeName(e.nativePath));
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    f.close();
    return statFile(e, id);
}
#endif

std::mutex cacheMutex;
std::unordered_map<QString, Entry> cache;
std::atomic<bool> failWrites{false};

// The parsed file, up to date; nullptr when it cannot be read.
const Entry* current(const QString& file) {
    auto it = cache.find(file);
    if (it == cache.end()) {
        if (cache.size() >= 32) cache.clear();  // a handful of files in practice
        it = cache.emplace(file, Entry{}).first;
        it->second.nativePath = QFile::encodeName(file);
    }
    Entry& e = it->second;
    FileId id;
    if (!statFile(e, id)) {
        cache.erase(it);
        return nullptr;
    }
    if (e.loaded && e.settled && id == e.id) return &e;

    const std::int64_t before = nowNs();
    QByteArray bytes;
    if (!readFile(e, bytes, id)) {
        cache.erase(it);
        return nullptr;
    }
    if (!e.loaded || bytes != e.raw) {
        e.sections = parse(bytes);
        e.raw = std::move(bytes);
        e.loaded = true;
    }
    e.id = id;
    const std::int64_t settle = before - settleNs(id.mtimeNs);
    e.settled = id.mtimeNs < settle && id.ctimeNs < settle;
    return &e;
}

// Line breaks would cut an entry in two; they become blanks.
QString oneLine(QString s) {
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

struct Line {
    QString text;
    QString eol;
};

}  // namespace

int getPrivateProfileString(const QString& section, const QString& key, const QString& def,
                            QString& out, int size, const QString& file) {
    QString value;
    bool found = false;
    {
        const QString sec = trimmedName(section);
        const QString k = trimmedName(key);
        std::lock_guard<std::mutex> lock(cacheMutex);
        if (const Entry* e = current(file)) {
            const auto s = e->sections.find(sec);
            if (s != e->sections.end()) {
                const auto v = s->second.find(k);
                if (v != s->second.end()) {
                    value = v->second;
                    found = true;
                }
            }
        }
    }
    if (!found) {
        // The default loses its trailing blanks.
        qsizetype n = def.size();
        while (n > 0 && isBlank(def[n - 1])) --n;
        value = def.left(n);
    }
    if (size <= 0) {
        out.clear();
        return 0;
    }
    if (value.size() > size - 1) value.truncate(size - 1);
    out = value;
    return int(out.size());
}

bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file) {
    const QString sec = trimBlanks(oneLine(section)).toString();
    const QString k = trimBlanks(oneLine(key)).toString();
    const QString v = oneLine(value);

    std::lock_guard<std::mutex> lock(cacheMutex);
    cache.erase(file);

    QByteArray old;
    if (QFileInfo::exists(file)) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return false;  // never overwrite what we cannot read
        old = f.readAll();
        if (f.error() != QFileDevice::NoError) return false;
    }

    std::vector<Line> lines;
    QString eol;
    forEachLine(decode1252(old), [&](QStringView text, QStringView end) {
        lines.push_back({text.toString(), end.toString()});
        if (eol.isEmpty() && !end.isEmpty()) eol = end.toString();
    });
    if (eol.isEmpty()) eol = QStringLiteral("\r\n");

    const auto sameName = [](QStringView a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    qsizetype secLine = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView h = sectionHeader(trimBlanks(lines[i].text));
        if (!h.isNull() && sameName(h, sec)) {
            secLine = qsizetype(i);
            break;
        }
    }

    if (secLine < 0) {
        if (!lines.empty() && lines.back().eol.isEmpty()) lines.back().eol = eol;
        const QString end = lines.empty() ? eol : lines.back().eol;
        lines.push_back({u'[' + sec + u']', end});
        lines.push_back({k + u'=' + v, end});
    } else {
        size_t end = size_t(secLine) + 1;
        size_t lastUsed = size_t(secLine);
        bool replaced = false;
        for (; end < lines.size(); ++end) {
            const QStringView line = trimBlanks(lines[end].text);
            if (!sectionHeader(line).isNull()) break;
            if (line.isEmpty()) continue;
            lastUsed = end;
            const qsizetype eq = line.indexOf(u'=');
            if (eq >= 0) {
                const QStringView name = trimBlanks(line.left(eq));
                if (sameName(name, k)) {
                    lines[end].text = name.toString() + u'=' + v;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            // The new line ends as the one before it.
            if (lines[lastUsed].eol.isEmpty()) lines[lastUsed].eol = eol;
            const QString end = lines[lastUsed].eol;
            lines.insert(lines.begin() + qsizetype(lastUsed) + 1, Line{k + u'=' + v, end});
        }
    }

    QString text;
    qsizetype total = 0;
    for (const Line& l : lines) total += l.text.size() + l.eol.size();
    text.reserve(total);
    for (const Line& l : lines) {
        text += l.text;
        text += l.eol;
    }
    const QByteArray bytes = encode1252(text);

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(bytes) != bytes.size() || failWrites.load()) out.cancelWriting();
    return out.commit();
}

namespace testing {
void setFailWrites(bool fail) { failWrites.store(fail); }
}  // namespace testing

}  // namespace platform
