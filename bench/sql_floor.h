#pragma once

#include "server/payroll_server.h"

#include <deque>

namespace vortil::bench {

/// The statements that a run sent to the server, with their values.
class StatementLog {
public:
    bool recording = false;

    void add(const QString& text, std::span<const Param> params);
    /// The seconds that they take straight on the database driver: in one transaction, each text prepared once, and
    /// every row read.
    double replay(const suite::DatabaseSource& source) const;

private:
    std::vector<suite::PositionalText> texts_;
    std::unordered_map<QString, quint32> textIndex_;
    std::deque<quint32> statements_;
    std::deque<Value> values_;
};

/// The real server, which also tells a log what it is sent.
class LoggingServer : public suite::PayrollServer {
public:
    LoggingServer(const suite::DatabaseSource& source, StatementLog& log) : PayrollServer(source), log_(log) {}

    ResultSet fetch(const QString& provider, const QString& text, std::span<const Param> params) override {
        // The company record is the server's own query, and has no text here.
        if (log_.recording && !text.isEmpty())
            log_.add(text, params);
        return PayrollServer::fetch(provider, text, params);
    }

private:
    StatementLog& log_;
};

} // namespace vortil::bench
