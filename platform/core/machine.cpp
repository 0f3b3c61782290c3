/*
 * Asks the system for the computer's name, the user's login name and a computer's IPv4 addresses.
 */
#include "core/machine.h"

#include <QScopeGuard>
#include <QSysInfo>

#include <arpa/inet.h>
#include <array>
#include <netdb.h>
#include <pwd.h>
#include <unistd.h>

namespace vortil {

QString computerName() {
    return QSysInfo::machineHostName();
}

QString loginName() {
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

QStringList addressesOf(const QString& computer) {
    // Naming one socket type keeps getaddrinfo() from listing an address once per type. AF_INET is
    // what makes the cast to sockaddr_in below valid.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(computer.toLocal8Bit().constData(), nullptr, &wanted, &found) != 0)
        return {"127.0.0.1"};
    // The entries belong to the list, so their addresses are copied into strings before it is
    // freed.
    const auto release = qScopeGuard([found] { freeaddrinfo(found); });

    QStringList addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        std::array<char, INET_ADDRSTRLEN> dotted{};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, dotted.data(),
                  dotted.size());
        addresses << QString::fromLatin1(dotted.data());
    }
    return addresses;
}

} // namespace vortil
