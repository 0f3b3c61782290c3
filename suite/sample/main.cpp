/*
 * Creates a payroll database from the command line. It checks the options, then has createPayroll
 * set up the source and call back with the open database, where the sample is added unless --empty
 * was given. Errors go to standard error with a failing exit code.
 */
#include "core/errors.h"
#include "core/number_text.h"
#include "sample/sample_payroll.h"
#include "server/schema.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

using namespace vortil;
using namespace vortil::suite;

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Creates a payroll database, with the sample's data or empty.");
    parser.addHelpOption();
    parser.addPositionalArgument("SOURCE", "An SQLite file that does not exist yet, or a postgresql:// URL.");
    const QCommandLineOption contracts("contracts", "The sample's contracts in company 1 (default 40).", "N", "40");
    const QCommandLineOption empty("empty", "Only the tables and the user ADMIN, for a payroll of your own.");
    parser.addOptions({contracts, empty});
    parser.process(qt);
    // showHelp ends the process, so the code below can count on exactly one source.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    try {
        // Checked before the database is created, and even with --empty. Zero contracts are
        // allowed.
        const int count = toInteger(parser.value(contracts));
        if (count < 0)
            throw Error("El número de contratos no puede ser negativo.");
        createPayroll(DatabaseSource::parse(parser.positionalArguments().constFirst()), [&](Database& database) {
            if (!parser.isSet(empty))
                fillWithSample(database, count);
        });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
