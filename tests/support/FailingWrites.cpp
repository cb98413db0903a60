/*
 * The constructor lowers the soft file-size limit to zero and the destructor puts limit and signal
 * handler back, so the effect lasts as long as the object; without Unix both do nothing and
 * active_ stays false.
 */
#include "support/FailingWrites.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace testing {

#ifdef Q_OS_UNIX
FailingWrites::FailingWrites() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
    oldLimit_ = limit.rlim_cur;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 0;  // the hard limit stays, so the old one can be restored
    active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!active_) std::signal(SIGXFSZ, oldHandler_);
}

FailingWrites::~FailingWrites() {
    if (!active_) return;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(oldLimit_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Only after the limit is back: under a zero limit the old handler could let a write end the
    // process.
    std::signal(SIGXFSZ, oldHandler_);
}
#else
FailingWrites::FailingWrites() = default;
FailingWrites::~FailingWrites() = default;
#endif

}  // namespace testing
