#pragma once

#include <QStringList>

namespace vortil::suite {

/// Where a payroll is.
struct DatabaseSource {
    enum class Engine { SQLite, PostgreSQL };

    /// The path of an SQLite file, or `postgresql://[user[:password]@][host][:port]/database[?option=value&…]`.
    /// An error never repeats a URL, which may hold a password.
    static DatabaseSource parse(const QString& text);

    Engine engine = Engine::SQLite;
    /// The file's path, or the database's name.
    QString name;
    QString host;
    int port = -1;
    QString user;
    QString password;
    QStringList options;

    /// What may be shown of it.
    QString displayName() const;
    QString displayServer() const;
};

} // namespace vortil::suite
