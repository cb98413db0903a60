#pragma once
// The download of an address into a file over Qt Network: plain HTTP, the
// file replaced only once the answer has arrived whole.

#include "platform/Services.h"

namespace platform {

class HttpDownloader : public Downloader {
  public:
    bool download(const QString& address, const QString& path, const FileKind& kind) override;

    // A transfer that brings nothing for this long is given up (tests shorten it).
    void setStallTimeout(int ms) { stallTimeoutMs_ = ms; }

  private:
    int stallTimeoutMs_ = 60000;
};

}  // namespace platform
