/*
 * Starts the menu with one report module in it. main reads the options, opens the display and
 * calls runMenu, which works out the launch, leaves the session mark, loads the module into a
 * frame and runs the event loop. An exception on that way is printed to standard error and becomes
 * a failing exit code.
 */
#include "core/errors.h"
#include "core/paths.h"
#include "menu/module_frame.h"
#include "server/payroll_server.h"
#include "ui/application.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

using namespace vortil;
using namespace vortil::suite;

namespace {

struct Options {
    QString database;
    QString user;
};

/// Read before the display is opened, so that --help and a wrong option need none.
Options readOptions(int argc, char** argv) {
    // Lives only for this function: Qt allows one application object at a time, and main creates
    // the real one afterwards.
    const QCoreApplication qt(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("The menu of the Vortil HR suite, with the payslip report in it.");
    parser.addHelpOption();
    const QCommandLineOption database("database", "An SQLite file or a postgresql:// URL (default: the sample).",
                                      "SOURCE", hostFile("payroll.sqlite"));
    const QCommandLineOption user("user", "The user's code (default: ADMIN).", "CODE", "ADMIN");
    parser.addOptions({database, user});
    // Ends the process itself on --help or an unknown option.
    parser.process(qt);
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);
    return {parser.value(database), parser.value(user)};
}

int runMenu(const Options& options) {
    const DatabaseSource source = DatabaseSource::parse(options.database);
    // Declared before the frame, so it still exists while the frame's destructor unloads the
    // module.
    const PayrollService service(source);
    const Launch launch = Launch::forUser(source, options.user);

    ModuleFrame frame;
    // The module asks for this when it refuses the user, before the event loop has started.
    QObject::connect(
        &application(), &Application::terminateRequested, &frame, [] { QApplication::exit(EXIT_FAILURE); },
        Qt::QueuedConnection);
    // Must come before the load, so that the mark is in place when the module starts; the same
    // mark also goes along as a load argument.
    leaveHandOff(launch.sessionMark);
    frame.load(kPayslipModule, launch);
    frame.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    const QApplication qt(argc, argv);
    QApplication::setStyle("Fusion");
    try {
        return runMenu(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
