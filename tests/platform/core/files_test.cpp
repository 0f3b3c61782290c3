/*
 * Checks on real files that a failed write leaves the old content and that an INI file keeps its
 * untouched bytes, and that a host name without an address falls back to loopback.
 */
#include "core/files.h"
#include "core/ini_file.h"
#include "core/machine.h"
#include "support/checks.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace vortil::test {

TEST(AtomicFile, AFullDiskLeavesTheEarlierFileAndNoOther) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.txt");
    writeAtomically(path, "earlier");
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The guard copies the limit before it is lowered. SIGXFSZ must be ignored, or the kernel
        // would end the process instead of letting the write fail.
        const auto restore = qScopeGuard([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
        std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        // One that fails in the last buffer, and one that fails long before.
        for (const int size : {200, 200'000})
            EXPECT_THROW(writeAtomically(path, QByteArray(size, 'x')), Error);
    }
    EXPECT_EQ(readFile(path), "earlier");
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("a.txt"));
}

TEST(IniFile, ChangesItsKeysAndNoOtherByte) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.ini");
    // The \xf1 is not valid UTF-8 and must survive as a byte. The commented j does not count as a
    // key, so j is added after k, and the last line gets the line end it lacked before [Nueva]
    // follows.
    writeAtomically(path, "; a\xf1o\n[Otra]\nk=1\n[grilla]\nK = old\n;j=2\n\n[Fin]\nz = \"a b\"");
    IniFile ini(path);
    ini.setValue("GRILLA", "k", "new");
    ini.setValue("GRILLA", "j", "3");
    ini.setValue("Nueva", "n", "4");
    ini.save();
    EXPECT_EQ(readFile(path),
              "; a\xf1o\n[Otra]\nk=1\n[grilla]\nk=new\nj=3\n;j=2\n\n[Fin]\nz = \"a b\"\n[Nueva]\nn=4\n");
    EXPECT_EQ(ini.value("fin", "Z"), "a b");
}

TEST(Machine, ANameThatDoesNotResolveHasTheLoopbackAddress) {
    EXPECT_THAT(addressesOf("no..such..name"), ElementsAre("127.0.0.1"));
}

} // namespace vortil::test
