/*
 * Runs a private CUPS daemon in a temporary folder and reads back the jobs sent to it. The
 * constructor writes the settings, starts cupsd, waits for its socket and then points this
 * process's CUPS calls at it; the destructor turns them away again before it stops the daemon.
 * jobCount and attribute ask the daemon, while document opens the spooled file itself.
 */
#include "support/test_spooler.h"

#include "core/errors.h"
#include "core/files.h"

#include <QTest>

#include <cups/cups.h>

#include <array>

namespace vortil::test {
namespace {

// The filter "-" passes PDF through unconverted. The printable area leaves 18 points on each side:
// for A4, 595 - 18 = 577 and 842 - 18 = 824.
constexpr const char* kDriver = R"(*PPD-Adobe: "4.3"
*LanguageEncoding: ISOLatin1
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*PageSize Letter: ""
*CloseUI: *PageSize
*ImageableArea A4: "18 18 577 824"
*ImageableArea Letter: "18 18 594 774"
*PaperDimension A4: "595 842"
*PaperDimension Letter: "612 792"
)";

/// The folder stands in for "@".
constexpr std::pair<const char*, const char*> kFiles[] = {
    {"cups-files.conf", "ServerRoot @\nStateDir @\nCacheDir @/cache\nRequestRoot @/spool\nTempDir @/spool/tmp\n"
                        "ErrorLog @/log\nAccessLog @/log\nPageLog @/log\nPrintcap @/printcap\n"},
    {"cupsd.conf",
     "Listen @/socket\nBrowsing No\n<Policy default>\nJobPrivateValues none\n<Limit All>\n</Limit>\n</Policy>\n"},
    {"printers.conf", "<DefaultPrinter oficina>\nState Stopped\nAccepting Yes\n</DefaultPrinter>\n"
                      "<Printer cerrada>\nState Stopped\nAccepting No\n</Printer>\n"},
    {"pdf.types", "application/pdf string(0,%PDF)\n"},
    {"ppd/oficina.ppd", kDriver},
    {"ppd/cerrada.ppd", kDriver},
};

} // namespace

TestSpooler::TestSpooler() {
    for (const char* inner : {"ppd", "cache", "spool/tmp"})
        QDir(folder_.path()).mkpath(inner);
    for (const auto& [name, text] : kFiles)
        writeAtomically(folder_.filePath(name), QByteArray(text).replace('@', QFile::encodeName(folder_.path())));
    // With -f cupsd stays in the foreground as our child, so the destructor's kill reaches the
    // daemon itself.
    daemon_.start("/usr/sbin/cupsd",
                  {"-f", "-c", folder_.filePath("cupsd.conf"), "-s", folder_.filePath("cups-files.conf")});

    const QString socket = folder_.filePath("socket");
    // A started process may not be listening yet, hence the wait of up to a minute for its socket.
    if (!daemon_.waitForStarted() || !QTest::qWaitFor([&] { return QFile::exists(socket); }, 60'000))
        throw Error("CUPS did not start: " + daemon_.readAllStandardError());
    cupsSetServer(QFile::encodeName(socket).constData());
}

TestSpooler::~TestSpooler() {
    cupsSetServer(nullptr);
    daemon_.kill();
    // The daemon must be gone before folder_ is removed, or it could still be writing there.
    daemon_.waitForFinished();
}

int TestSpooler::jobCount() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs(&jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

QString TestSpooler::attribute(int job, const char* name) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    // cupsDoRequest frees the request, so only the answer is deleted below.
    ipp_t* answer = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::array<char, 256> text{};
    ippAttributeString(ippFindAttribute(answer, name, IPP_TAG_ZERO), text.data(), text.size());
    ippDelete(answer);
    return text.data();
}

// Job 7 is read from spool/d00007-001, its first document.
Pdf TestSpooler::document(int job) const {
    return Pdf(folder_.filePath(QString::asprintf("spool/d%05d-001", job)));
}

} // namespace vortil::test
