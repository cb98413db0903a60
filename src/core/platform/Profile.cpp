#include "platform/Profile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Files.h"

#if defined(Q_OS_UNIX) && !defined(CHAMPIONNAT_PROFILE_QT_ONLY)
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
// Names compared as QString::compare(Qt::CaseInsensitive) compares them, code
// point by code point after case folding. Folding keeps each character in its
// plane, so names that compare equal have their surrogates in the same places:
// the hash folds every other unit and counts surrogates alike.

// Names are mostly written in one case: an exact match is decided first.
bool sameName(QStringView a, QStringView b) {
    return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

struct NameHash {
    size_t operator()(QStringView s) const noexcept {
        size_t h = size_t(s.size());
        for (const QChar c : s) {
            char16_t u = c.unicode();
            if (u < 0x80)
                u = (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
            else
                u = c.isSurrogate() ? 0 : char16_t(QChar::toCaseFolded(char32_t(u)));
            h = h * 31 + u;
        }
        return h;
    }
};

struct SameName {
    bool operator()(QStringView a, QStringView b) const { return sameName(a, b); }
};

// The entries of a section, by name: an open-addressed table of a power of
// two slots at most half full, each name hashed once. A section holds
// hundreds of entries, all read in a computation: one allocation per growth
// instead of one per entry, and a read probes slots side by side.
class Keys {
  public:
    bool empty() const { return count_ == 0; }

    // The first entry of a name is the one read: a later one is ignored.
    void add(QStringView name, QString value) {
        if (2 * (count_ + 1) > slots_.size()) grow();
        const size_t h = NameHash{}(name);
        Slot* s = probe(name, h);
        if (s->used) return;
        *s = Slot{name, h, true, std::move(value)};
        ++count_;
    }

    const QString* find(QStringView name) const {
        if (count_ == 0) return nullptr;
        const Slot* s = const_cast<Keys*>(this)->probe(name, NameHash{}(name));
        return s->used ? &s->value : nullptr;
    }

  private:
    struct Slot {
        QStringView name;
        size_t hash = 0;
        bool used = false;
        QString value;
    };

    // The slot of name, or the free one where it would go.
    Slot* probe(QStringView name, size_t h) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = (h * 0x9E3779B97F4A7C15ull) >> shift_;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (!s.used || (s.hash == h && sameName(s.name, name))) return &s;
        }
    }

    void grow() {
        const size_t size = std::max<size_t>(16, 2 * slots_.size());
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
        shift_ = 64;
        for (size_t n = size; n > 1; n >>= 1) --shift_;
        for (Slot& o : old)
            if (o.used) *probe(o.name, o.hash) = std::move(o);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
    int shift_ = 64;
};

// Names are views into the file's text, decoded once and kept with them.
using Sections = std::unordered_map<QStringView, Keys, NameHash, SameName>;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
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

// The text of a file. Windows-1252 is ASCII below 0x80, as most files are
// throughout: those are widened at once.
QString decode(const QByteArray& bytes) {
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : fromWindows1252(bytes);
}

// text must outlive the result, whose names are views into it.
Sections parse(const QString& text) {
    Sections sections;
    Keys* current = nullptr;
    forEachLine(text, [&](QStringView raw, QStringView) {
        const QStringView line = trimBlanks(raw);
        const QStringView header = sectionHeader(line);
        if (!header.isNull()) {
            // Only the first section of a name is searched, as writes update it.
            const auto [it, first] = sections.try_emplace(header);
            current = first ? &it->second : nullptr;
            return;
        }
        if (!current) return;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) return;
        // The first of two entries with one name is the one read.
        current->add(trimBlanks(line.left(eq)),
                     stripQuotes(trimBlanks(line.mid(eq + 1))).toString());
    });
    return sections;
}

// ---------------------------------------------------------------------------
// The parsed copies, one per file. A read must see every write finished
// before it, by this program or another, so a copy is checked against the
// file's identity (size, times, file id) before it is used: at every read
// outside a computation, once per file inside one (ProfileReadScope).
//
// A change within the file system's time stamp granularity can leave size and
// times as they were, so a copy whose file's times are not clearly older than
// the moment it was read is not trusted on its identity alone: until they
// are, each check compares the file's bytes with the copy's.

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

#if defined(Q_OS_UNIX) && !defined(CHAMPIONNAT_PROFILE_QT_ONLY)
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

bool statFile(const QByteArray& path, FileId& id) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id = idOf(st);
    return true;
}

// The bytes, then the identity of what was read; false when there is no
// regular file to read there.
bool readFile(const QByteArray& path, QByteArray& bytes, FileId& id) {
    // Non-blocking: a pipe put in the file's place must not hang the reader.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
            if (r <= 0) {
                ok = r == 0;
                break;
            }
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

bool statFile(const QByteArray& path, FileId& id) {
    const QFileInfo fi(QFile::decodeName(path));
    if (!fi.exists() || !fi.isFile()) return false;
    id.size = fi.size();
    id.mtimeNs = fi.lastModified().toMSecsSinceEpoch() * 1'000'000;
    id.ctimeNs = fi.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
    return true;
}

bool readFile(const QByteArray& path, QByteArray& bytes, FileId& id) {
    QFile f(QFile::decodeName(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    f.close();
    return statFile(path, id);
}
#endif

struct Copy {
    QString path;
    QByteArray nativePath;
    bool exists = false;   // a regular file was read there
    bool settled = false;  // its times are old enough to be trusted
    FileId id;
    std::uint64_t checkedIn = 0;  // the epoch of its last check
    QByteArray raw;
    QString text;  // raw decoded: the names of sections point into it
    Sections sections;
    // The section read last: key after key is read from one section.
    QString lastSection;
    const Keys* lastKeys = nullptr;
};

// The keys of a section of a file's copy, nullptr for a missing section.
const Keys* keysOf(Copy& c, const QString& section) {
    if (c.lastSection.isNull() || c.lastSection != section) {
        const auto s = c.sections.find(trimBlanks(section));
        c.lastKeys = s == c.sections.end() ? nullptr : &s->second;
        c.lastSection = section;
    }
    return c.lastKeys;
}

struct Copies {
    std::vector<Copy> files;  // a handful in practice: looked through in turn
    size_t last = 0;          // the one read last
    int scopes = 0;           // ProfileReadScopes open
    // Inside a scope, a copy checked in this epoch is used as it is. Opening
    // the outermost scope starts a new epoch, and so does every write.
    std::uint64_t epoch = 1;
};

Copies& copies() {
    static Copies c;
    return c;
}

void check(Copy& c) {
    FileId id;
    if (c.exists && c.settled && statFile(c.nativePath, id) && id == c.id) return;
    const std::int64_t before = nowNs();
    QByteArray bytes;
    if (!readFile(c.nativePath, bytes, id)) {
        c.exists = false;
        c.raw.clear();
        c.sections.clear();
        c.text.clear();
        c.lastSection.clear();
        return;
    }
    if (!c.exists || bytes != c.raw) {
        c.sections.clear();
        c.text = decode(bytes);
        c.sections = parse(c.text);
        c.lastSection.clear();
        c.raw = std::move(bytes);
    }
    c.exists = true;
    c.id = id;
    const std::int64_t settle = before - settleNs(id.mtimeNs);
    c.settled = id.mtimeNs < settle && id.ctimeNs < settle;
}

// The parsed file, up to date; nullptr when it cannot be read.
Copy* current(const QString& file) {
    Copies& all = copies();
    // A caller reads key after key with one string: once found, the copy
    // shares it, so that the next reads know it without comparing it.
    const auto isFile = [&](Copy& c) {
        // Only a string that owns its characters keeps them while the copy
        // shares it; one over raw data is compared.
        if (file.data_ptr().isMutable() && c.path.constData() == file.constData() &&
            c.path.size() == file.size())
            return true;
        if (c.path != file) return false;
        c.path = file;
        return true;
    };
    // The file read last first: reads come in runs on one file.
    auto it = all.last < all.files.size() && isFile(all.files[all.last])
                  ? all.files.begin() + qsizetype(all.last)
                  : std::find_if(all.files.begin(), all.files.end(), isFile);
    if (it == all.files.end()) {
        if (all.files.size() >= 32) all.files.clear();
        it = all.files.emplace(all.files.end());
        it->path = file;
        it->nativePath = QFile::encodeName(file);
    }
    all.last = size_t(it - all.files.begin());
    Copy& c = *it;
    if (all.scopes == 0 || c.checkedIn != all.epoch) {
        check(c);
        c.checkedIn = all.epoch;
    }
    return c.exists ? &c : nullptr;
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

ProfileReadScope::ProfileReadScope() {
    Copies& all = copies();
    if (all.scopes++ == 0) ++all.epoch;
}

ProfileReadScope::~ProfileReadScope() { --copies().scopes; }

int getPrivateProfileString(const QString& section, const QString& key, const QString& def,
                            QString& out, int size, const QString& file) {
    if (size <= 0) {
        out.clear();
        return 0;
    }
    const QString* found = nullptr;
    if (Copy* c = current(file)) {
        // A missing or empty section answers every key at once.
        const Keys* keys = keysOf(*c, section);
        if (keys && !keys->empty()) found = keys->find(trimBlanks(key));
    }
    if (found) {
        out = *found;
    } else if (def.isEmpty() || !isBlank(def.back())) {
        out = def;
    } else {
        // The default loses its trailing blanks.
        qsizetype n = def.size();
        while (n > 0 && isBlank(def[n - 1])) --n;
        out = def.left(n);
    }
    if (out.size() > size - 1) out.truncate(size - 1);
    return int(out.size());
}

namespace {

// Sets key=value in the lines of a file, as writePrivateProfileString does.
void setEntry(std::vector<Line>& lines, const QString& eol, const ProfileEntry& entry) {
    const QString sec = trimBlanks(oneLine(entry.section)).toString();
    const QString k = trimBlanks(oneLine(entry.key)).toString();
    const QString v = oneLine(entry.value);

    qsizetype secLine = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView h = sectionHeader(trimBlanks(lines[i].text));
        if (!h.isNull() && sameName(h, sec)) {
            secLine = qsizetype(i);
            break;
        }
    }

    if (secLine < 0) {
        // A last line without its line break gets one: the section starts a line.
        if (!lines.empty() && lines.back().eol.isEmpty()) lines.back().eol = eol;
        const QString end = lines.empty() ? eol : lines.back().eol;
        lines.push_back({u'[' + sec + u']', end});
        lines.push_back({k + u'=' + v, end});
        return;
    }
    size_t end = size_t(secLine) + 1;
    size_t lastUsed = size_t(secLine);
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
                return;
            }
        }
    }
    // The new line ends as the one before it.
    if (lines[lastUsed].eol.isEmpty()) lines[lastUsed].eol = eol;
    const QString lineEnd = lines[lastUsed].eol;
    lines.insert(lines.begin() + qsizetype(lastUsed) + 1, Line{k + u'=' + v, lineEnd});
}

}  // namespace

bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file) {
    return writePrivateProfileStrings({{section, key, value}}, file);
}

bool writePrivateProfileStrings(const std::vector<ProfileEntry>& entries, const QString& file) {
    // Whatever happens below, the next read checks the file again, under
    // whichever name it is read.
    struct Recheck {
        ~Recheck() { ++copies().epoch; }
    } recheck;

    QByteArray old;
    if (QFileInfo::exists(file)) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return false;  // never overwrite what we cannot read
        old = f.readAll();
        if (f.error() != QFileDevice::NoError) return false;
    }

    std::vector<Line> lines;
    QString eol;
    forEachLine(fromWindows1252(old), [&](QStringView text, QStringView end) {
        lines.push_back({text.toString(), end.toString()});
        if (eol.isEmpty() && !end.isEmpty()) eol = end.toString();
    });
    if (eol.isEmpty()) eol = QStringLiteral("\r\n");
    for (const ProfileEntry& entry : entries) setEntry(lines, eol, entry);

    QString text;
    qsizetype total = 0;
    for (const Line& l : lines) total += l.text.size() + l.eol.size();
    text.reserve(total);
    for (const Line& l : lines) {
        text += l.text;
        text += l.eol;
    }
    return replaceFile(file, toWindows1252(text));
}

}  // namespace platform
