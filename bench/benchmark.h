#pragma once

#include "server/database_source.h"

#include <QDir>
#include <QJsonObject>

namespace vortil::bench {

struct Scenario {
    suite::DatabaseSource source;
    QString user;
    /// Each is NAME=VALUE.
    QStringList settings;
    QDir out;
};

/// Works the module as a clerk would, writes `payslips.pdf` and `levels.pdf`, and returns the figures. Raises with
/// the full text of any message that the module shows.
QJsonObject runBenchmark(const Scenario& scenario);

} // namespace vortil::bench
