#include "server/database_source.h"

#include "core/errors.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

namespace vortil::suite {
namespace {

[[noreturn]] void refuseUrl() {
    throw Error("La dirección de la base de datos no es válida. Su forma es postgresql://usuario@servidor:puerto/base");
}

void readOption(DatabaseSource& source, const QString& key, QString value) {
    if (key == "password")
        source.password = value;
    else if (key == "host")
        source.host = value;
    else if (QRegularExpression("^[a-z_]+$").match(key).hasMatch() && !value.contains(';'))
        source.options << key + "='" + value.replace('\\', "\\\\").replace('\'', "\\'") + '\'';
    else
        refuseUrl();
}

} // namespace

DatabaseSource DatabaseSource::parse(const QString& text) {
    // Whatever looks like an attempt at a server's address is not taken for a path, which messages would repeat.
    if (!text.contains(QRegularExpression(R"(://|^postgres(ql)?:|password\s*=|:[^/]*@)")))
        return {.name = QFileInfo(text).absoluteFilePath()};

    const QUrl url(text);
    // An "@" or "=" in the path comes from a misplaced password, which would show up as the database's name.
    if (!url.isValid() || (url.scheme() != "postgresql" && url.scheme() != "postgres") || url.hasFragment() ||
        url.path().contains(QRegularExpression("[@=]")) || url.query().section('=', 0, 0).contains('@'))
        refuseUrl();

    DatabaseSource source{.engine = Engine::PostgreSQL,
                          .name = url.path().mid(1),
                          .host = url.host(),
                          .port = url.port(),
                          .user = url.userName(),
                          .password = url.password()};
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        readOption(source, key, value);
    return source;
}

QString DatabaseSource::displayName() const {
    return engine == Engine::SQLite ? QFileInfo(name).fileName() : name;
}

QString DatabaseSource::displayServer() const {
    return host.isEmpty() || host.startsWith('/') ? "local" : host;
}

} // namespace vortil::suite
