#include "platform/Profile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringView>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/CodePage.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>

#include <cstdlib>
#include <cstring>
#include <unordered_set>
#ifdef CHAMPIONNAT_HAVE_URING
#include <liburing.h>
#include <poll.h>
#endif
#endif
#else
#include <QDateTime>
#endif

namespace platform {

namespace {

// ---------------------------------------------------------------------------
// Names compared without regard to case, as QString::compare(Qt::CaseInsensitive)
// does, code point by code point: the tables hold names case-folded, and a
// name is folded before a lookup unless folding would leave it as it is (the
// results file's keys are digits).

bool needsFolding(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z')) return true;
    return false;
}

// The folded name; name itself, without a copy, when it is folded already.
const QString& folded(const QString& name, QString& store) {
    if (!needsFolding(name)) return name;
    store = name.toCaseFolded();
    return store;
}

using KeyMap = QHash<QString, QString>;
using SectionMap = QHash<QString, KeyMap>;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// The caller's names, without a copy when there is nothing to trim.
const QString& trimmedName(const QString& s, QString& store) {
    if (s.isEmpty() || (!isBlank(s.front()) && !isBlank(s.back()))) return s;
    store = trimBlanks(s).toString();
    return store;
}

// The same text, decided inline when it is the very string of the last call
// (the usual case of a read), through QString's comparison otherwise.
bool sameText(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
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
    const QString text = fromWindows1252(bytes);
    SectionMap sections;
    KeyMap* current = nullptr;
    forEachLine(text, [&](QStringView raw, QStringView) {
        const QStringView line = trimBlanks(raw);
        const QStringView header = sectionHeader(line);
        if (!header.isNull()) {
            current = &sections[header.toString().toCaseFolded()];
            return;
        }
        if (!current) return;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) return;
        // The first of two entries with one name is the one read.
        const QString name = trimBlanks(line.left(eq)).toString().toCaseFolded();
        if (!current->contains(name))
            current->insert(name, stripQuotes(trimBlanks(line.mid(eq + 1))).toString());
    });
    return sections;
}

// ---------------------------------------------------------------------------
// The parsed files. A read must see the last write, also one made by another
// program a moment before it. Where the kernel reports changes (inotify on
// Linux), it queues its report inside the writer's own call, so a read only has
// to ask whether a report is waiting. Elsewhere, and for files whose changes
// could go unreported, every read checks the file's identity.
//
// A change within the file system's timestamp granularity can leave size and
// times as they were, so an identity-checked entry whose times are not clearly
// older than the moment it was read is not trusted on its identity alone:
// until it settles, every read compares the file's bytes with the cached ones.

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
    bool watched = false;  // kept current by change reports, not by its identity
    bool absent = false;   // watched, and no regular file there
    QByteArray raw;
    SectionMap sections;

    void setSections(SectionMap parsed) {
        sections = std::move(parsed);
        memoSet = false;
    }

    // The keys of a section, nullptr for none; reads ask for one section
    // again and again, so the last answer is kept.
    const KeyMap* keysOf(const QString& section) {
        if (!memoSet || !sameText(section, memoName)) {
            QString store;
            const auto it = sections.constFind(folded(section, store));
            memoKeys = it == sections.cend() ? nullptr : &it.value();
            memoName = section;
            memoSet = true;
        }
        return memoKeys;
    }

  private:
    bool memoSet = false;
    QString memoName;
    const KeyMap* memoKeys = nullptr;
};

// How reading a file went. Missing: no regular file we may read there; Link:
// the name is a symbolic link and links were not to be followed.
enum class Opened { Ok, Missing, Link, Failed };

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
Opened readFile(const QByteArray& path, bool noFollow, QByteArray& bytes, FileId& id) {
    // Non-blocking: a pipe put in the file's place must not hang the reader.
    const int fd =
        ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (noFollow ? O_NOFOLLOW : 0));
    if (fd < 0) {
        if (noFollow && errno == ELOOP) return Opened::Link;
        return errno == ENOENT || errno == ENOTDIR || errno == EACCES ? Opened::Missing
                                                                      : Opened::Failed;
    }
    struct stat st {};
    Opened result = Opened::Ok;
    if (::fstat(fd, &st) != 0) {
        result = Opened::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = Opened::Missing;
    } else {
        bytes.resize(qsizetype(st.st_size));
        qsizetype got = 0;
        for (;;) {
            if (got == bytes.size()) bytes.resize(got + 4096);  // grown meanwhile
            const ssize_t r = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                result = Opened::Failed;
                break;
            }
            if (r == 0) break;
            got += r;
        }
        bytes.resize(got);
        if (result == Opened::Ok && ::fstat(fd, &st) != 0) result = Opened::Failed;
        if (result == Opened::Ok) id = idOf(st);
    }
    ::close(fd);
    return result;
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

Opened readFile(const QByteArray& path, bool, QByteArray& bytes, FileId& id) {
    QFile f(QFile::decodeName(path));
    if (!f.open(QIODevice::ReadOnly)) return Opened::Missing;
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return Opened::Failed;
    f.close();
    Entry e;
    e.nativePath = path;
    return statFile(e, id) ? Opened::Ok : Opened::Failed;
}
#endif

std::atomic<bool> reportsByCall{false};  // for tests: the bell is not listened to

#ifdef Q_OS_LINUX
// What a cached file's own watch reports: its content or attributes changed,
// whichever name it was written through.
constexpr std::uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;
// A folder on the way to a cached file matters only if it is renamed or removed.
constexpr std::uint32_t kPathEvents = IN_DELETE_SELF | IN_MOVE_SELF;
// The folder holding a cached file: any change of its entries, or of itself.
constexpr std::uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_TO |
                                        IN_MOVED_FROM | IN_CREATE | IN_DELETE | kPathEvents;

// File systems whose every change goes through this kernel. On a network or
// user-space file system a change made elsewhere would go unreported.
bool reportsEveryChange(__fsword_t type) {
    switch (type) {
        case EXT4_SUPER_MAGIC:  // also ext2 and ext3
        case BTRFS_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
        case REISERFS_SUPER_MAGIC:
        case NILFS_SUPER_MAGIC:
        case MSDOS_SUPER_MAGIC:
        case EXFAT_SUPER_MAGIC:
        case OVERLAYFS_SUPER_MAGIC:  // containers; changes made through the mount
            return true;
        default:
            return false;
    }
}

#ifdef CHAMPIONNAT_HAVE_URING
// Asking the inotify descriptor whether a report waits costs a system call,
// which is most of a read's cost. A poll of that descriptor through io_uring
// answers from memory instead: the writer's call queues the completion for
// this thread, and the kernel posts it before the thread next returns to user
// space. Whatever tells this thread that a write is done (a wait, a pipe, a
// signal) passes through the kernel after that, so the read that follows sees
// the completion. It must be the thread that armed the poll, as each thread
// has its own reader.
class Bell {
  public:
    Bell() = default;
    Bell(const Bell&) = delete;
    Bell& operator=(const Bell&) = delete;
    ~Bell() { stop(); }

    // False where io_uring is missing or forbidden: the caller asks the system.
    bool start(int fd) {
        // No deferred completions: they would wait for our next io_uring call.
        if (io_uring_queue_init(8, &ring_, 0) != 0) return false;
        on_ = true;
        if (!arm(fd)) stop();
        return on_;
    }

    bool on() const { return on_; }

    // Nothing was posted since the last drain.
    bool quiet() const {
        return io_uring_cq_ready(&ring_) == 0 && !io_uring_cq_has_overflow(&ring_);
    }

    // Takes what was posted, before the reports themselves are read, so that a
    // report arriving meanwhile rings again. A poll that ended is armed anew.
    void drain(int fd) {
        bool armed = true;
        io_uring_cqe* cqe = nullptr;
        while (io_uring_peek_cqe(&ring_, &cqe) == 0) {  // also brings in what overflowed
            if (!(cqe->flags & IORING_CQE_F_MORE)) armed = false;
            io_uring_cqe_seen(&ring_, cqe);
        }
        if (!armed && !arm(fd)) stop();
    }

  private:
    bool arm(int fd) {
        io_uring_sqe* sqe = io_uring_get_sqe(&ring_);
        if (!sqe) return false;
        io_uring_prep_poll_multishot(sqe, fd, POLLIN);
        return io_uring_submit(&ring_) == 1;
    }

    void stop() {
        if (on_) io_uring_queue_exit(&ring_);
        on_ = false;
    }

    io_uring ring_{};
    bool on_ = false;
};
#endif

// One inotify instance for all cached files. Any report about a watch we keep
// drops every cache: changes are rare, and the next read reloads what it needs.
class Notifier {
  public:
    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;
    ~Notifier() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool available() {
        if (fd_ == kUntried) {
            fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
#ifdef CHAMPIONNAT_HAVE_URING
            if (fd_ >= 0) bell_.start(fd_);
#endif
        }
        return fd_ >= 0;
    }

    // Whether anything may have changed since the last call; consumes the reports.
    bool changed() {
#ifdef CHAMPIONNAT_HAVE_URING
        if (bell_.on() && !reportsByCall.load(std::memory_order_relaxed)) {
            if (bell_.quiet()) return false;
            bell_.drain(fd_);
            return consume();
        }
#endif
        int n = 0;
        if (::ioctl(fd_, FIONREAD, &n) == 0 && n == 0) return false;
        return consume();
    }

    // Watches folder and every folder leading to it, so that whatever changes
    // what folder + "/" + name designates is reported. False where that cannot
    // be had: another file system, a symbolic link on the way, no more watches.
    bool watchFolder(const QByteArray& folder) {
        if (folders_.count(folder)) return true;
        struct statfs fs {};
        if (!canonical(folder) || ::statfs(folder.constData(), &fs) != 0 ||
            !reportsEveryChange(fs.f_type))
            return false;
        // The root cannot be renamed; the folders below it can.
        for (qsizetype slash = folder.indexOf('/', 1); slash > 0;
             slash = folder.indexOf('/', slash + 1)) {
            const QByteArray up = folder.left(slash);
            if (!dirs_.count(up) && !addDir(up, kPathEvents)) return false;
        }
        if (!addDir(folder, kFolderEvents)) return false;
        // Checked again now that the watches are in place: a link swapped in
        // before them would have gone unreported.
        if (!canonical(folder)) {
            forgetFolders();
            return false;
        }
        folders_.insert(folder);
        return true;
    }

    // The file's own watch, placed before the file is read; -1 with errno set.
    int watchFile(const QByteArray& path) {
        const int wd = ::inotify_add_watch(fd_, path.constData(), kFileEvents | IN_DONT_FOLLOW);
        if (wd >= 0) fileWds_.insert(wd);
        return wd;
    }

    // Called with the caches dropped: old files' watches are of no more use.
    void trimFileWatches() {
        if (fileWds_.size() <= 64) return;
        for (const int wd : fileWds_) ::inotify_rm_watch(fd_, wd);
        fileWds_.clear();
    }

  private:
    static constexpr int kUntried = -2;

    // Kept out of the check above, which runs at every read.
    Q_NEVER_INLINE bool consume() {
        bool any = false, lost = false;
        alignas(inotify_event) char buf[8192];
        for (int batch = 0; batch < 64; ++batch) {
            const ssize_t r = ::read(fd_, buf, sizeof buf);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) {
                if (r < 0 && errno != EAGAIN) any = lost = true;  // cannot tell: assume the worst
                break;
            }
            for (const char* p = buf; p < buf + r;) {
                inotify_event ev;
                std::memcpy(&ev, p, sizeof ev);
                p += sizeof ev + ev.len;
                if (ev.mask & IN_Q_OVERFLOW) {
                    // Reports were lost, maybe that a folder was moved.
                    any = lost = true;
                } else if (dirWds_.count(ev.wd)) {
                    any = true;
                    if (ev.mask & (kPathEvents | IN_IGNORED | IN_UNMOUNT)) lost = true;
                } else if (fileWds_.count(ev.wd)) {
                    any = true;
                    if (ev.mask & IN_IGNORED) fileWds_.erase(ev.wd);
                }
                // Anything else is about a watch we already gave up.
            }
        }
        if (lost) forgetFolders();
        return any;
    }

    static bool canonical(const QByteArray& folder) {
        char* real = ::realpath(folder.constData(), nullptr);
        const bool same = real && folder == real;
        std::free(real);
        return same;
    }

    bool addDir(const QByteArray& dir, std::uint32_t mask) {
        const int wd = ::inotify_add_watch(fd_, dir.constData(), mask | IN_ONLYDIR | IN_MASK_ADD);
        if (wd < 0) return false;
        dirs_[dir] = wd;
        dirWds_.insert(wd);
        return true;
    }

    void forgetFolders() {
        for (const int wd : dirWds_) ::inotify_rm_watch(fd_, wd);
        dirWds_.clear();
        dirs_.clear();
        folders_.clear();
    }

#ifdef CHAMPIONNAT_HAVE_URING
    Bell bell_;
#endif
    int fd_ = kUntried;
    std::unordered_map<QByteArray, int> dirs_;  // watched folders by path
    std::unordered_set<QByteArray> folders_;    // those watched for their entries too
    std::unordered_set<int> dirWds_, fileWds_;
};
#endif

// What each thread reads through: its own parsed copies and change reports,
// so that reads take no lock and a thread's reports reach that thread.
// Writes by any thread of the program count in writeCount, which every read
// looks at (a plain load) before trusting its copies.
std::atomic<std::uint64_t> writeCount{0};
std::atomic<bool> failWrites{false};
std::atomic<bool> statOnly{false};
std::mutex writeMutex;  // one read-modify-write of a file at a time

struct Reader {
    std::unordered_map<QString, Entry> cache;
    Entry* lastEntry = nullptr;  // the entry of the last read, or nullptr
    QString lastFile;
    std::uint64_t seenWrites = 0;
#ifdef Q_OS_LINUX
    Notifier notifier;
#endif

    void forget(std::unordered_map<QString, Entry>::iterator it) {
        if (&it->second == lastEntry) lastEntry = nullptr;
        cache.erase(it);
    }

    void dropCaches() {
        lastEntry = nullptr;
        cache.clear();
#ifdef Q_OS_LINUX
        notifier.trimFileWatches();
#endif
    }

#ifdef Q_OS_LINUX
    // Loads e under change reports: false when its changes could go unreported.
    bool loadWatched(Entry& e) {
        const QByteArray& path = e.nativePath;
        const qsizetype slash = path.lastIndexOf('/');
        if (!path.startsWith('/')) return false;  // relative to a folder that may change
        const QByteArray name = path.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..") return false;
        if (!notifier.watchFolder(slash == 0 ? QByteArray("/") : path.left(slash))) return false;
        e.absent = true;
        if (notifier.watchFile(path) >= 0) {
            QByteArray bytes;
            FileId id;
            switch (readFile(path, true, bytes, id)) {
                case Opened::Ok:
                    e.setSections(parse(bytes));
                    e.absent = false;
                    break;
                case Opened::Missing:
                    break;
                case Opened::Link:  // its target's folder is not watched
                case Opened::Failed:
                    return false;
            }
        } else if (errno != ENOENT) {
            return false;
        }
        e.loaded = e.watched = true;
        return true;
    }
#endif

    // The parsed file, up to date; nullptr when it cannot be read.
    Entry* current(const QString& file);
};

Reader& reader() {
    thread_local Reader r;
    return r;
}

Entry* Reader::current(const QString& file) {
    const std::uint64_t writes = writeCount.load(std::memory_order_acquire);
    if (writes != seenWrites) {
        seenWrites = writes;
        dropCaches();
    }
    const bool stat = statOnly.load(std::memory_order_relaxed);
#ifdef Q_OS_LINUX
    const bool notify = !stat && notifier.available();
    if (notify && notifier.changed()) dropCaches();
#endif
    // Reads come key after key from one file: its entry is at hand.
    if (lastEntry && lastEntry->loaded && lastEntry->watched && sameText(file, lastFile))
        return lastEntry->absent ? nullptr : lastEntry;
    auto it = cache.find(file);
    if (it == cache.end()) {
        if (cache.size() >= 32) dropCaches();  // a handful of files in practice
        it = cache.emplace(file, Entry{}).first;
        it->second.nativePath = QFile::encodeName(file);
    }
    Entry& e = it->second;
    lastEntry = &e;
    lastFile = file;
    if (e.loaded && e.watched) return e.absent ? nullptr : &e;
#ifdef Q_OS_LINUX
    if (notify && !e.loaded && loadWatched(e)) return e.absent ? nullptr : &e;
#endif

    FileId id;
    if (!statFile(e, id)) {
        forget(it);
        return nullptr;
    }
    if (e.loaded && e.settled && id == e.id) return &e;

    const std::int64_t before = nowNs();
    QByteArray bytes;
    if (readFile(e.nativePath, false, bytes, id) != Opened::Ok) {
        forget(it);
        return nullptr;
    }
    if (!e.loaded || bytes != e.raw) {
        e.setSections(parse(bytes));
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
        QString secStore, keyStore;
        const QString& sec = trimmedName(section, secStore);
        const QString& k = trimmedName(key, keyStore);
        if (Entry* e = reader().current(file)) {
            if (const KeyMap* keys = e->keysOf(sec)) {
                QString store;
                const auto v = keys->constFind(folded(k, store));
                if (v != keys->cend()) {
                    value = v.value();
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
    out = std::move(value);
    return int(out.size());
}

bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file) {
    const QString sec = trimBlanks(oneLine(section)).toString();
    const QString k = trimBlanks(oneLine(key)).toString();
    const QString v = oneLine(value);

    std::lock_guard<std::mutex> lock(writeMutex);
    // Whatever happens below, no thread trusts its copy of the file any more.
    struct Counted {
        ~Counted() { writeCount.fetch_add(1, std::memory_order_release); }
    } counted;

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
    const QByteArray bytes = toWindows1252(text);

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(bytes) != bytes.size() || failWrites.load()) out.cancelWriting();
    return out.commit();
}

namespace testing {
void setFailWrites(bool fail) { failWrites.store(fail); }

void setStatOnly(bool on) {
    statOnly.store(on);
    writeCount.fetch_add(1);  // every thread drops its copies
}

void setReportsByCall(bool on) { reportsByCall.store(on); }

bool isWatched(const QString& file) {
    const Reader& r = reader();
    const auto it = r.cache.find(file);
    return it != r.cache.end() && it->second.loaded && it->second.watched;
}
}  // namespace testing

}  // namespace platform
