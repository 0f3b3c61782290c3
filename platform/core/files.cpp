#include "core/files.h"

#include "core/errors.h"

#include <QFile>
#include <QSaveFile>

namespace vortil {
namespace {

/// A disk that fills up takes part of a write first, and QSaveFile does not count that as a failure.
class WholeWriteFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char* data, qint64 size) override {
        for (qint64 done = 0; done < size;) {
            const qint64 written = QSaveFile::writeData(data + done, size - done);
            if (written < 0)
                return written;
            done += written;
        }
        return size;
    }
};

[[noreturn]] void failToWrite(const QSaveFile& file) {
    const QString message = QString("No se pudo escribir el archivo %1: %2").arg(file.fileName(), file.errorString());
    if (file.error() == QFileDevice::ResourceError)
        throw OutOfResourcesError(message);
    throw Error(message);
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw Error(QString("No se pudo leer el archivo %1: %2").arg(path, file.errorString()));
    return content;
}

QString withSuffix(const QString& path, const QString& suffix) {
    return path.endsWith('.' + suffix, Qt::CaseInsensitive) ? path : path + '.' + suffix;
}

void writeAtomically(const QString& path, const std::function<void(QIODevice&)>& write) {
    WholeWriteFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failToWrite(file);
    write(file);
    // commit() does not notice when the last buffer fails to reach the disk; flush() does.
    if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit())
        failToWrite(file);
}

void writeAtomically(const QString& path, const QByteArray& content) {
    writeAtomically(path, [&](QIODevice& file) { file.write(content); });
}

} // namespace vortil
