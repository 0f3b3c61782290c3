#pragma once

#include "data/field.h"

#include <functional>
#include <memory>
#include <span>

namespace vortil {

struct Param {
    enum class Direction { Input, Output };

    Name name;
    Value value;
    FieldType type = FieldType::Unknown;
    Direction direction = Direction::Input;
};

struct Column {
    QString name;
    FieldType type = FieldType::Unknown;
};

/// Texts come without trailing blanks, whether or not the database pads them.
struct ResultSet {
    QList<Column> columns;
    std::vector<ValueList> rows;
};

/// One session with an application server. Every failure raises.
class AppServer {
public:
    virtual ~AppServer() = default;

    /// Calls a method by name. The method may write its answers into `arguments`.
    virtual Value call(const QString& method, ValueList& arguments) = 0;
    /// Has a provider run `text`, or its own query, with each `:name` bound to that parameter.
    virtual ResultSet fetch(const QString& provider, const QString& text, std::span<const Param> params) = 0;
};

/// While it lives, connections find a server under this program id. The newest registration of an id holds.
class ServerRegistration {
public:
    using Factory = std::function<std::unique_ptr<AppServer>()>;

    ServerRegistration(QString programId, Factory factory);
    ~ServerRegistration();
    Q_DISABLE_COPY_MOVE(ServerRegistration)

    /// A new session with the server of that program id.
    static std::unique_ptr<AppServer> start(const QString& programId);

private:
    QString programId_;
    Factory factory_;
};

} // namespace vortil
