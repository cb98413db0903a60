#pragma once
// Makes every write to a file fail while it is alive, as a full disk would:
// the process's file-size limit is set to zero, with SIGXFSZ ignored so that a
// write past it fails (EFBIG) instead of ending the process. A read-only
// folder would not do: the tests run as root in CI, and root writes there.
// Pipes and terminals are not files, so the test's own output still gets out.

#include <QtGlobal>

namespace testing {

class FailingWrites {
  public:
    FailingWrites();
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // False where the system has no such limit: the test cannot be made.
    bool active() const { return active_; }

  private:
    bool active_ = false;
#ifdef Q_OS_UNIX
    unsigned long long oldLimit_ = 0;
    void (*oldHandler_)(int) = nullptr;
#endif
};

}  // namespace testing
