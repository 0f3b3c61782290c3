#pragma once

#include <QByteArrayList>
#include <QString>

namespace vortil {

/// An ini file that other programs of the suite share. Unlike QSettings, it keeps every line that it does not change,
/// comments included. Section and key names ignore letter case.
class IniFile {
public:
    /// A file that does not exist reads as empty.
    explicit IniFile(QString path);

    /// Empty when there is no such key.
    QString value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    void save() const;

private:
    /// Line numbers, -1 for none.
    struct Position {
        qsizetype key = -1;
        qsizetype lastOfSection = -1;
    };

    Position find(const QString& section, const QString& key) const;
    void insertLine(qsizetype at, const QString& line);

    QString path_;
    QByteArrayList lines_; ///< each with its own line end
    QByteArray lineEnd_ = "\r\n";
};

} // namespace vortil
