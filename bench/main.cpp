/*
 * Turns the command line into a Scenario, runs the benchmark and leaves the figures both in
 * figures.json and on standard output. The figures are written only after the whole run has
 * succeeded. An exception from the options, the payroll generator or the run ends in main's
 * handler, which prints it and returns a failure code.
 */
#include "benchmark.h"

#include "clerk/headless.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QProcess>

#include <iostream>

using namespace vortil;

namespace {

/// In a process of its own, whose memory is not the host's.
QString generatePayroll(const QDir& out, const QString& contracts) {
    QString path = out.absoluteFilePath("payroll.sqlite");
    QFile::remove(path);
    // Waits for the program to end. A program that cannot start or that crashes gives a negative
    // code, so the test against 0 covers those cases as well.
    if (QProcess::execute(hostFile("vortil-payroll"), {"--contracts", contracts, path}) != 0)
        throw Error("The payroll could not be generated.");
    return path;
}

bench::Scenario readScenario() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs both reports of the payslip module, exports them and prints the times.");
    parser.addHelpOption();
    const QCommandLineOption out("out", "Where the PDFs and figures.json go.", "DIR");
    const QCommandLineOption contracts("contracts", "Generate a payroll of N contracts (default 10000).", "N", "10000");
    const QCommandLineOption database("database", "Use this SQLite file or postgresql:// URL instead.", "SOURCE");
    const QCommandLineOption user("user", "The user's code (default ADMIN).", "CODE", "ADMIN");
    const QCommandLineOption set("set", "Set a control of the form; may be repeated.", "NAME=VALUE");
    parser.addOptions({out, contracts, database, user, set});
    // Handles --help and unknown options itself, by ending the process.
    parser.process(QCoreApplication::arguments());

    const QStringList settings = parser.values(set);
    // The contracts option has a default and so always has a value; only isSet tells whether it
    // was given beside a database. The filter keeps the settings that contain '=': for "A=1" and
    // "B" it keeps 1 of 2, and the usage is shown.
    if (parser.value(out).isEmpty() || (parser.isSet(contracts) && parser.isSet(database)) ||
        !parser.positionalArguments().isEmpty() || settings.filter("=").size() != settings.size())
        throw Error("Usage: --out DIR [--contracts N | --database SOURCE] [--user CODE] [--set NAME=VALUE]...");

    QDir folder(parser.value(out));
    // Makes the folder itself with its missing parents, and succeeds if it is already there.
    if (!folder.mkpath("."))
        throw Error("The folder " + folder.path() + " could not be made.");
    // What an earlier run left must not pass for the result of one that fails.
    for (const char* result : {"payslips.pdf", "levels.pdf", "figures.json"})
        folder.remove(result);
    const QString source =
        parser.isSet(database) ? parser.value(database) : generatePayroll(folder, parser.value(contracts));
    return {suite::DatabaseSource::parse(source), parser.value(user), settings, folder};
}

} // namespace

int main(int argc, char** argv) {
    const clerk::Headless headless;
    const QApplication qt(argc, argv);
    try {
        const bench::Scenario scenario = readScenario();
        const QByteArray figures = QJsonDocument(bench::runBenchmark(scenario)).toJson();
        writeAtomically(scenario.out.filePath("figures.json"), figures);
        std::cout << figures.constData();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
