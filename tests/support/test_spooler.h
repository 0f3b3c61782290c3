#pragma once

#include "support/pdf.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vortil::test {

/// A throwaway CUPS on a private socket, which is this process's while it lives. Its printers hold A4 paper and are
/// paused, so their jobs stay: "oficina" is the default, and "cerrada" refuses every job.
class TestSpooler {
public:
    TestSpooler();
    ~TestSpooler();
    Q_DISABLE_COPY_MOVE(TestSpooler)

    /// Every job that was ever begun, finished or not.
    static int jobCount();
    // Jobs are counted from 1.
    static QString attribute(int job, const char* name);
    Pdf document(int job) const;

private:
    QTemporaryDir folder_;
    QProcess daemon_;
};

} // namespace vortil::test
