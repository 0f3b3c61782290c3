#include "clerk/headless.h"

#include <QApplication>
#include <gtest/gtest.h>

/// Fontconfig keeps its patterns behind offsets, where LeakSanitizer can't see that they are still in use.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}

/// GCC 12's sanitizers guess the bounds of a loaded library's thread-local block, and the leak check crashes on the
/// rare address that fools them.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("LC_ALL", "C.UTF-8");
    // No printer, whatever this machine has.
    qputenv("CUPS_SERVER", "/nonexistent");
    const vortil::clerk::Headless headless;
    const QApplication qt(argc, argv);
    QApplication::setStyle("Fusion");
    return RUN_ALL_TESTS();
}
