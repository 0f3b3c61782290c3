/*
 * Keeps an ini file in memory as raw lines, so that an edit touches only the lines it needs.
 * Reading and writing a key both go through find(), which parses the lines anew on each call.
 * Changes reach the disk only with save().
 */
#include "core/ini_file.h"

#include "core/files.h"

#include <QBuffer>
#include <QFileInfo>

namespace vortil {
namespace {

QString textOf(const QByteArray& line) {
    return QString::fromUtf8(line).remove(QChar::ByteOrderMark).trimmed();
}

bool sameName(const QString& written, const QString& name) {
    return written.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    QBuffer content;
    content.setData(QFileInfo::exists(path_) ? readFile(path_) : QByteArray());
    content.open(QIODevice::ReadOnly);
    while (!content.atEnd())
        lines_ << content.readLine();
    // Only a file whose line ends are all a bare "\n" gets that for new lines; an empty or mixed
    // one keeps "\r\n".
    if (content.data().contains('\n') && !content.data().contains("\r\n"))
        lineEnd_ = "\n";
}

IniFile::Position IniFile::find(const QString& section, const QString& key) const {
    Position position;
    bool inside = false;
    for (qsizetype at = 0; at < lines_.size() && position.key < 0; ++at) {
        const QString line = textOf(lines_[at]);
        const bool heading = line.startsWith('[');
        if (heading)
            inside = sameName(line.mid(1).section(']', 0, 0), section);
        if (!inside || line.startsWith(';') || !(heading || line.contains('=')))
            continue;
        // Blank lines and comments do not count, so a new key lands right after the section's last
        // entry, ahead of any blank line before the next heading.
        position.lastOfSection = at;
        if (sameName(line.section('=', 0, 0), key))
            position.key = at;
    }
    return position;
}

QString IniFile::value(const QString& section, const QString& key) const {
    const qsizetype at = find(section, key).key;
    // Only the first '=' separates: "a=b=c" has the value "b=c".
    const QString text = at < 0 ? QString() : textOf(lines_[at]).section('=', 1).trimmed();
    return text.size() > 1 && text.startsWith('"') && text.endsWith('"') ? text.mid(1, text.size() - 2) : text;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    const Position position = find(section, key);
    const QString line = key + '=' + value;
    if (position.key >= 0) {
        lines_[position.key] = line.toUtf8() + lineEnd_;
    } else if (position.lastOfSection >= 0) {
        insertLine(position.lastOfSection + 1, line);
    } else {
        insertLine(lines_.size(), '[' + section + ']');
        insertLine(lines_.size(), line);
    }
}

void IniFile::insertLine(qsizetype at, const QString& line) {
    // The last line of a file may lack its end; without this, "x=1" and a new "y=2" would merge
    // into one line.
    if (at > 0 && !lines_[at - 1].endsWith('\n'))
        lines_[at - 1] += lineEnd_;
    lines_.insert(at, line.toUtf8() + lineEnd_);
}

void IniFile::save() const {
    writeAtomically(path_, lines_.join());
}

} // namespace vortil
