#pragma once

#include "server/database.h"
#include "support/checks.h"

#include <QTemporaryDir>

namespace vortil::test {

using Engine = suite::DatabaseSource::Engine;

/// One entry of a contract's pay.
struct Entry {
    int code = 1;
    Value amount;
    Value quantity;
    Value days;
    const char* date = "2025-09-15";
    const char* type = "N";
    const char* table = "nm_preno";
};

/// A fresh database with the catalogues of companies 1 and 2 and no contracts; see test_payroll.cpp for its rows.
class TestPayroll {
public:
    explicit TestPayroll(Engine engine);

    /// As the menu's --database takes it.
    const QString& sourceText() const { return sourceText_; }
    suite::DatabaseSource source() const { return suite::DatabaseSource::parse(sourceText_); }
    /// A file in a folder that goes with this object.
    QString file(const QString& name) const { return folder_.filePath(name); }

    void sql(const QString& statement, const ValueList& values = {}) { database_->execute(statement, values); }

    /// Runs the statement, unless it is made to wait for a lock.
    bool writesAtOnce(const QString& statement);
    /// Whether another connection has a transaction open on the entries.
    bool isBeingRead();

    /// Adds "Ana `surname`" with the contract "C1", paid by bank transfer, and sets the columns given as "a = 1, b =
    /// 2".
    void addContract(double id, const QString& surname, const std::vector<Entry>& entries, const QString& columns = {},
                     int company = 1);

private:
    QTemporaryDir folder_;
    QString sourceText_;
    std::unique_ptr<suite::Database> database_;
};

/// Instantiates a fixture's TEST_Ps for both databases.
#define ON_BOTH_DATABASES(Fixture)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(On, Fixture, testing::Values(Engine::SQLite, Engine::PostgreSQL),                         \
                             [](const auto& each) { return each.param == Engine::SQLite ? "SQLite" : "PostgreSQL"; })

} // namespace vortil::test
