#include "report/saved_pages.h"

#include "core/errors.h"
#include "core/files.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace vortil::report {
namespace {

constexpr QByteArrayView kSignature("VortiL pages 1\n");
constexpr qsizetype kDigestSize = 32;
constexpr double kLongest = 5000;

struct Damaged {};

void require(bool sound) {
    if (!sound)
        throw Damaged();
}

QByteArray digestOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

/// The members that the file holds of each structure, in their order. Writer and Reader both go by these.
template <class Archive, class Part>
void transfer(Archive& archive, Part& part) {
    using Type = std::remove_const_t<Part>;
    if constexpr (std::is_same_v<Type, Frame>)
        archive(part.sides, part.width);
    else if constexpr (std::is_same_v<Type, Memo>)
        archive(part.box, part.text, part.font.family, part.font.size, part.font.bold, part.align, part.valign,
                part.fit, part.frame, part.fill, part.color, part.leftGap, part.rightGap);
    else if constexpr (std::is_same_v<Type, BandLayout::Item>)
        archive(part.memo, part.varies, part.hasPageNumber);
    else if constexpr (std::is_same_v<Type, BandLayout::Image>)
        archive(part.box, part.image);
    else if constexpr (std::is_same_v<Type, BandLayout>)
        archive(part.kind, part.size, part.frame, part.items, part.images, part.outlineItem);
    else if constexpr (std::is_same_v<Type, Block::Change>)
        archive(part.item, part.textEnd, part.color, part.leftGap);
    else if constexpr (std::is_same_v<Type, Block>)
        archive(part.layout, part.changes, part.texts);
    else if constexpr (std::is_same_v<Type, PageSetup>)
        archive(part.paper, part.margins);
    else
        archive(part.title, part.subject, part.recordCount, part.layouts, part.blocks);
}

struct Writer {
    QDataStream stream;

    template <class... Parts>
    void operator()(const Parts&... parts) {
        (write(parts), ...);
    }

    template <class Part>
    void write(const Part& part) {
        if constexpr (std::is_aggregate_v<Part>)
            transfer(*this, part);
        else
            stream << part;
    }

    template <class Part>
    void write(const std::vector<Part>& parts) {
        stream << static_cast<quint32>(parts.size());
        for (const Part& part : parts)
            write(part);
    }
};

/// Trusts nothing: a right checksum only shows that the file is as somebody wrote it.
struct Reader {
    QDataStream stream;

    template <class... Parts>
    void operator()(Parts&... parts) {
        (read(parts), ...);
    }

    template <class Part>
    void read(Part& part) {
        if constexpr (std::is_aggregate_v<Part>) {
            transfer(*this, part);
        } else {
            stream >> part;
            require(stream.status() == QDataStream::Ok && isSound(part));
        }
    }

    template <class Part>
    void read(std::vector<Part>& parts) {
        quint32 count = 0;
        read(count);
        while (parts.size() < count)
            read(parts.emplace_back());
    }

    static bool isSound(const auto&) { return true; }
    static bool isSound(double length) { return length >= 0 && length <= kLongest; }
    static bool isSound(float length) { return isSound(double{length}); }
    static bool isSound(const QSizeF& size) { return isSound(size.width()) && isSound(size.height()); }
    static bool isSound(const QRectF& box) { return isSound(box.x()) && isSound(box.y()) && isSound(box.size()); }
    static bool isSound(const QImage& image) { return image.format() == QImage::Format_RGB32; }
    static bool isSound(const QMarginsF& margins) {
        return isSound(QRectF(margins.left(), margins.top(), margins.right(), margins.bottom()));
    }
};

void checkReferences(const Document::Content& content) {
    for (const BandLayout& layout : content.layouts) {
        require(layout.outlineItem < std::ssize(layout.items) && layout.size.height() >= 1);
        for (const BandLayout::Item& item : layout.items)
            require(item.memo.font.size >= 1);
    }
    for (const Block& block : content.blocks) {
        require(block.layout < content.layouts.size());
        quint32 textStart = 0;
        for (const Block::Change& change : block.changes) {
            require(change.item < content.layouts[block.layout].items.size());
            require(change.textEnd >= textStart && change.textEnd <= block.texts.size());
            textStart = change.textEnd;
        }
    }
}

Document decode(QByteArrayView bytes) {
    require(bytes.size() >= kDigestSize);
    const QByteArrayView body = bytes.chopped(kDigestSize);
    require(digestOf(body) == bytes.last(kDigestSize));

    Reader reader{QDataStream(QByteArray::fromRawData(body.data(), body.size()))};
    reader.stream.setVersion(QDataStream::Qt_6_0);
    PageSetup setup;
    Document::Content content;
    reader(setup, content);
    require(reader.stream.atEnd() && setup.paper.width() >= 1 && setup.paper.height() >= 1);
    checkReferences(content);
    return {std::move(content), setup};
}

} // namespace

void savePages(const Document& document, const QString& path) {
    QByteArray body;
    Writer writer{QDataStream(&body, QIODevice::WriteOnly)};
    writer.stream.setVersion(QDataStream::Qt_6_0);
    writer(document.pageSetup(), document.content());
    writeAtomically(path, [&](QIODevice& file) {
        file.write(kSignature.toByteArray());
        file.write(body);
        file.write(digestOf(body));
    });
}

Document loadPages(const QString& path) {
    const QByteArray bytes = readFile(path);
    if (!bytes.startsWith(kSignature))
        throw Error(QString("El archivo %1 no es un reporte guardado de VortiL.").arg(path));
    try {
        return decode(QByteArrayView(bytes).sliced(kSignature.size()));
    } catch (const Damaged&) {
        throw Error(QString("El archivo %1 está dañado.").arg(path));
    }
}

} // namespace vortil::report
