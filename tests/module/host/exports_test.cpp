/*
 * Tests the payslip module as a host uses it: a shared library that is loaded, called through its
 * exports and unloaded again. Some tests call the exports directly, while others go through
 * `frame`, which holds the form and may close while the module is busy. After an unload the form
 * must be gone, the library unmapped and the application's handlers the host's again. The last
 * test only splits load arguments.
 */
#include "core/files.h"
#include "core/paths.h"
#include "core/wide_text.h"
#include "host/CNmVelto.h"
#include "host/load_arguments.h"
#include "shell/login_context.h"
#include "support/module_fixture.h"
#include "ui/application.h"

#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <malloc.h>

#define EXPORT(name) library.entry<decltype(name)>(#name)

namespace vortil::test {
namespace {

// The kernel's list of mappings shows whether the library has really left the process, not just
// been closed once.
bool isMapped() {
    return readFile("/proc/self/maps").contains("CNmVelto.vrtx");
}

/// Of the C library's heap. Under AddressSanitizer, which has its own and adds an exit handler to it at every load,
/// this stands still, and LeakSanitizer does the looking.
qint64 bytesInUse() {
    // Large blocks are mapped one by one and are missing from `uordblks`, so `hblkhd` adds them.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

} // namespace

using Exports = ModuleTest;

TEST_F(Exports, AreExactlyTwelve) {
    const QString symbols = runProgram("nm", {"-D", "--defined-only", "-j", hostFile(suite::kPayslipModule)}).output;
    EXPECT_THAT(symbols.split('\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("CambiarAltura", "CambiarTamano", "CambiarTamanoW", "VMvLoadDll",
                                              "VMvLoadDllW", "VMvUnLoadDll", "getServerGuidNet", "getServerGuidNetW",
                                              "getServerNameNet", "getServerNameNetW", "getServerPublicT",
                                              "getServerPublicTW"));
}

TEST_F(Exports, AnswerOutsideALoadAndResizeTheFormInsideOne) {
    const SharedLibrary library(hostFile(suite::kPayslipModule));
    const char16_t* lent = nullptr;
    const char16_t* returned = EXPORT(getServerNameNetW)(&lent);
    EXPECT_EQ(returned, lent);
    EXPECT_EQ(fromWide(lent), "VNmVeltoBD.VNmVelto");
    EXPECT_THAT(takeWide(EXPORT(getServerPublicT)()).toStdString(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(takeWide(EXPORT(getServerGuidNet)()), fromWide(EXPORT(getServerGuidNetW)(&lent)));
    // With nothing loaded, these two have no form to work on and must simply return.
    EXPORT(CambiarTamano)(600, 800);
    EXPORT(VMvUnLoadDll)();

    // The export returns a window id, which Qt turns back into the widget. The QPointer becomes
    // null once that widget is deleted.
    const QPointer window = QWidget::find(
        EXPORT(VMvLoadDll)(nullptr, u"DCOM", u"mark", nullptr, u"ADMIN", nullptr, u"1A", nullptr, nullptr));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    QWidget container;
    container.show();
    (new QVBoxLayout(&container))->addWidget(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }));
    // Height comes first: 600 less 18 gives 582, and 800 less 2 gives 798. The failed call after
    // it must not apply its valid 300.
    EXPORT(CambiarTamanoW)(u"600", u"800");
    EXPECT_THROW(EXPORT(CambiarTamanoW)(u"300", u"ancho"), ConvertError);
    EXPECT_EQ(window->maximumSize(), QSize(798, 582));
    // 18 less 18 leaves 0, which lifts the height limit and keeps the width's.
    EXPORT(CambiarAltura)(18);
    EXPECT_EQ(window->maximumSize(), QSize(798, QWIDGETSIZE_MAX));

    EXPORT(VMvUnLoadDll)();
    EXPORT(VMvUnLoadDll)();
    EXPECT_FALSE(window);
    EXPECT_EQ(server.calls.count("ActualizarSalidas"), 1);
}

TEST_F(Exports, TheHostEmbedsTheFormAndGetsItsHandlersBack) {
    QStringList hostErrors;
    application().OnException = [&](QObject*, const std::exception* error) { hostErrors << describe(error); };
    const auto raise = [] { application().run(qApp, [] { throw Error("del anfitrión"); }); };

    load();
    frame.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(form().window(), &frame);
    EXPECT_EQ(form().size(), QSize(998, 682));
    EXPECT_EQ(find<QWidget>(form(), "PnlOkCancel").x(), (998 - 424) / 2);
    EXPECT_EQ(server.calls.count("ProgramLogin"), 1);
    raise();
    // While the module is loaded, its own handler shows the error; `hostErrors` gets only the one
    // raised after the unload.
    EXPECT_THAT(messages(), ElementsAre("del anfitrión"));

    frame.unload();
    EXPECT_FALSE(isMapped());
    raise();
    EXPECT_THAT(hostErrors, ElementsAre("del anfitrión"));
    EXPECT_FALSE(application().OnHint);
    // The handler refers to the local `hostErrors`, so it must not outlive the test.
    application().OnException = nullptr;
}

TEST_F(Exports, TheHostMayUnloadWhateverTheModuleIsDoing) {
    for (int id = 1; id <= 4; ++id)
        payroll.addContract(id, "Mora", {{1, 100}});
    const auto unload = [&](QDialog&) {
        frame.close();
        EXPECT_EQ(frame.findChild<QWidget*>("FrmNmVelto"), nullptr);
        application().processMessages(); // the host's own code is not interrupted
    };
    const auto unloadAtSecond = [&](const QString& provider) {
        // `seen` starts at 0 for each arrangement. The timer fires when events are next processed,
        // so the frame closes then and not inside the server's call.
        server.before = [&, provider, seen = 0](const QString& call) mutable {
            if (call == provider && ++seen == 2)
                QTimer::singleShot(0, &frame, [&] { frame.close(); });
        };
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"BitBtn1", [&] { unloadAtSecond("DtsPTemporal"); }},
        {"BitBtnPrelimin", [&] { QTimer::singleShot(0, &frame, [&] { frame.close(); }); }},
        {"BitBtnPrelimin", [&] { dialogs.expect("FrmPreliminar", unload); }},
        {"BitBtnPrelimin",
         [&] {
             dialogs.expect("FrmPreliminar", [](QDialog& preview) { clerk::press(preview, "ActGuardar"); });
             dialogs.expect("DlgArchivo", unload);
         }},
        {"NotasVortil", [&] { dialogs.expect("FrmNotas", unload); }},
        {"DBQbe1", [&] { dialogs.expect("FrmQbe", unload); }},
        {"VPField1",
         [&] {
             click(form(), "BtnParametros");
             dialogs.expect("Captura", unload);
         }},
    };
    for (const auto& [button, arrange] : moments) {
        SCOPED_TRACE(button);
        loadAndSelect();
        const QPointer watched = &form();
        arrange();
        click(form(), button);
        // Dropped, so that this moment's counter does not close the frame in the next one.
        server.before = nullptr;
        // The library can be unmapped only after the calls still running in it have returned, so
        // this waits.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watched && !isMapped(); }));
    }

    // Here the unload comes while `load` is still running, from the dialog that it shows.
    dialogs.expect("", [&](QDialog&) { frame.unload(); });
    load("NADIE");
    EXPECT_THAT(messages(), SizeIs(1));
    EXPECT_TRUE(QTest::qWaitFor([] { return !isMapped(); }));
}

TEST_F(Exports, AHundredLoadsGrowNeitherMemoryNorOpenFiles) {
    payroll.addContract(1, "Mora", {{1, 100}});
    // Qt's cache of drawn controls forgets its keys only every half minute, which would hide a leak of ours.
    QPixmapCache::setCacheLimit(0);
    const auto cycles = [&](int count) {
        for (int cycle = 0; cycle < count; ++cycle) {
            loadAndSelect();
            dialogs.expect("FrmPreliminar", &QDialog::reject);
            click(form(), "BitBtnPrelimin");
            frame.unload();
            // The recorded calls would otherwise count as growth.
            server = {};
            // No event loop runs between the cycles, so deferred deletions are forced.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Qt starts its drawing threads as the machine's load demands, and each holds a descriptor. This ends them.
        QThreadPool::globalInstance()->waitForDone();
        return std::pair(bytesInUse(), QDir("/proc/self/fd").count());
    };
    // Ten loads fill the caches first, so that the hundred after them show only lasting growth.
    const auto [bytesBefore, filesBefore] = cycles(10);
    const auto [bytesAfter, filesAfter] = cycles(100);
    EXPECT_EQ(filesAfter, filesBefore);
    // One load takes megabytes; Qt's own caches move by a few kilobytes.
    EXPECT_LT(bytesAfter - bytesBefore, 100'000);
}

TEST(LoadArguments, TheConditionIsReducedToItsFirstAndClause) {
    struct Case {
        const char* text;
        const char* clause;
        QStringList others;
    };
    // The text is split at blanks, and quotes keep blanks inside one piece. The first piece that
    // begins with "and", in either case, is the clause, and a later one such as ANDES is dropped.
    // A leading blank gives an empty piece, and an unclosed quote runs to the end.
    for (const Case& each : {Case{"X and Y", "and", {"X", "Y"}},
                             {R"("AND a = 1" z ANDES)", "AND a = 1", {"z"}},
                             {" a  b", "", {"", "a", "b"}},
                             {R"(x "and open)", "and open", {"x"}},
                             {"\"", "", {""}},
                             {R"(ab"cd" e)", "", {"b", "d", "e"}}}) {
        // Only the first two of the parts between semicolons are kept.
        velto::storeLoadArguments({.condition = each.text, .versionAndDate = "2.1;01/02/2025;extra"});
        EXPECT_EQ(velto::gStCondicion, each.clause);
        EXPECT_EQ(velto::gSlCondiciones, each.others);
    }
    EXPECT_EQ(velto::gStVersion + '|' + velto::gStFecha, "2.1|01/02/2025");
}

} // namespace vortil::test
