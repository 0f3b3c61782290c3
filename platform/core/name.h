#pragma once

#include <QString>

#include <string>

namespace vortil {

/// The name of a field, a parameter or a report object, as a key that ignores letter case.
class Name {
public:
    Name(const char* name) : Name(std::string(name)) {}
    Name(const QString& name) : Name(name.toStdString()) {}
    Name(std::string name) : key_(std::move(name)) {
        for (char& letter : key_) {
            if (letter >= 'A' && letter <= 'Z')
                letter = static_cast<char>(letter - 'A' + 'a');
        }
    }

    const std::string& key() const { return key_; }
    QString text() const { return QString::fromStdString(key_); }
    bool operator==(const Name&) const = default;

private:
    std::string key_;
};

} // namespace vortil
