#pragma once

#include <QString>

#include <stdexcept>

namespace vortil {

/// A failure with a Spanish message for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A dataset, the application server or its database failed.
class DatabaseError : public Error {
public:
    using Error::Error;
};

/// A dataset moved or changed under a walk, so that nothing gathered from it can be trusted.
class DataChangedError : public Error {
public:
    using Error::Error;
};

/// A value is not of the type that was asked for.
class ConvertError : public Error {
public:
    using Error::Error;
};

/// The system has no more of something other than memory: disk space, file handles.
class OutOfResourcesError : public Error {
public:
    using Error::Error;
};

QString messageOf(const std::exception& error);
/// The same for whatever was thrown; null stands for what is no std::exception.
QString describe(const std::exception* error);

/// `text` in quotes for a message, shortened when it is long.
QString quoted(QStringView text);

} // namespace vortil
