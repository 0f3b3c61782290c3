#pragma once

#include "core/errors.h"
#include "core/value.h"

#include <QStringList>
#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.left(300).toStdString() << '"';
}
QT_END_NAMESPACE

namespace vortil {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.kind() == Value::Kind::List ? "list" : value.toText().toStdString());
}

inline void PrintTo(DateTime value, std::ostream* out) {
    *out << value.toIso().toStdString();
}

} // namespace vortil

namespace vortil::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

MATCHER_P(Has, part, "") {
    return arg.contains(QString(part));
}

/// The message of what `job` raises; empty when it does not.
inline QString errorOf(const std::function<void()>& job) {
    try {
        job();
        return {};
    } catch (const std::exception& error) {
        return messageOf(error);
    }
}

inline DateTime day(int year, int month, int dayOfMonth) {
    return DateTime::encode(year, month, dayOfMonth);
}

/// Texts that must never be taken for SQL, a pattern, an expression or markup.
inline QStringList hostileTexts() {
    return {"x' or '1'='1",      "\"; drop table nm_contr; --",
            "%s %1 %n",          ":codempr ? $1",
            "[DATE] <b>x</b>",   "a\\' order by 1",
            "\t\r\n\x01\x7f",    "😀 漢字",
            QString(10'000, 'W')};
}

} // namespace vortil::test
