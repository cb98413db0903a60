// The donors list reader on any bytes: one entry per line read, a tagged
// line's entry marked "$", and a ticker that walks the entries in order.

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "panel/DonateursCore.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Lines as the list is read: CR LF, LF or CR end a line; a last line needs none.
int countLines(const QByteArray& bytes) {
    int lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n') ++lines;
    }
    const char last = bytes.isEmpty() ? '\n' : bytes.back();
    return lines + (last == '\r' || last == '\n' ? 0 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const panel::DonorsList list = panel::readDonors(bytes);
    const int lines = countLines(bytes);
    if (list.complete)
        check(list.entries.size() == lines);
    else
        check(list.entries.size() < lines);

    for (const QString& entry : list.entries) {
        check(!entry.startsWith(u' '));
        check(!entry.contains(u'\r') && !entry.contains(u'\n'));
    }

    // Two rounds of the ticker: each entry in turn, then the first again.
    const int n = int(list.entries.size());
    int p = 0;
    for (int step = 0; step < 2 * n + 1 && step < 2000; ++step) {
        const panel::TickerStep t = panel::tickerStep(list.entries, p);
        const QString& entry = n ? list.entries[p] : QString();
        check(t.caption == QString(entry).remove(u'$'));
        check(t.colour == (entry.contains(u'$') ? 0xC0u : 0xC00000u));
        check(t.next == (p + 1 == n || n == 0 ? 0 : p + 1));
        p = t.next;
    }
    // A position past a shorter list shows nothing, then the first entry.
    const panel::TickerStep past = panel::tickerStep(list.entries, n + 3);
    check(past.caption.isEmpty() && past.next == 0);
    return 0;
}
