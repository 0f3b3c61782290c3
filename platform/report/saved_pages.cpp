/*
 * Saves prepared pages and rebuilds them from the file. On saving, toStored reduces each block to
 * the memos that differ from its layout, and Writer streams the page setup, the content, the
 * blocks and the indices of continuing blocks, in that order. On loading, decode checks the
 * digest, Reader takes the parts in the same order, and fromStored then rebuilds the blocks over
 * the loaded layouts. Both directions share transfer, so their member order can't drift apart. A
 * failed check throws Damaged, which loadPages turns into an Error for the user.
 */
#include "report/saved_pages.h"

#include "core/errors.h"
#include "core/files.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace vortil::report {
namespace {

constexpr QByteArrayView kSignature("VortiL pages 1\n");
constexpr qsizetype kDigestSize = 32;
// Upper bound for the doubles and floats that Reader takes from a file, including the parts of
// sizes, boxes and margins.
constexpr double kLongest = 5000;

// Carries no message, because the checks don't know the path; loadPages catches it and names the
// file.
struct Damaged {};

void require(bool sound) {
    if (!sound)
        throw Damaged();
}

QByteArray digestOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

/// A block as the file holds it: the memos in which it differs from its layout.
struct StoredBlock {
    // With the texts "Ana" and "12" the block's joined string is "Ana12" and the two ends are 3
    // and 5, so fromStored cuts out 0 to 3 and then 3 to 5.
    struct Change {
        quint32 item = 0;
        quint32 textEnd = 0; ///< its text runs from the previous change's end to here
        QRgb color = kBlack;
        float leftGap = 0;
    };

    quint32 layout = 0;
    std::vector<Change> changes;
    QString texts;
};

StoredBlock toStored(const Document& document, int block) {
    StoredBlock stored{document.content().blocks[block].layout()};
    const std::vector<MemoState> states = document.memoStates(block);
    for (quint32 item = 0; item < states.size(); ++item) {
        const MemoState& state = states[item];
        // A memo that still equals its layout's takes no room in the file. fromStored gets it back
        // by starting from the layout's own states.
        if (state == MemoState::of(document.layoutOf(block).items[item].memo))
            continue;
        stored.texts += state.text;
        // The end is taken after the text was appended, so it already counts this change. An empty
        // text just repeats the previous end.
        stored.changes.push_back({item, static_cast<quint32>(stored.texts.size()), state.color, state.leftGap});
    }
    return stored;
}

Block fromStored(const StoredBlock& stored, std::span<BandLayout> layouts) {
    require(stored.layout < layouts.size());
    std::vector<MemoState> states = layouts[stored.layout].states();
    quint32 textStart = 0;
    for (const StoredBlock::Change& change : stored.changes) {
        // The ends must not run backwards or past the joined string, or the length below would be
        // negative or the cut would fall outside the text.
        require(change.item < states.size() && change.textEnd >= textStart && change.textEnd <= stored.texts.size());
        states[change.item] = {stored.texts.mid(textStart, change.textEnd - textStart), change.color, change.leftGap};
        textStart = change.textEnd;
    }
    return {layouts, stored.layout, states};
}

/// The members that the file holds of each structure, in their order. Writer and Reader both go by these.
template <class Archive, class Part>
void transfer(Archive& archive, Part& part) {
    using Type = std::remove_const_t<Part>;
    // These lists are the file format: adding, dropping or reordering a member makes existing
    // files unreadable unless decode learns to tell them apart. The last branch serves
    // Document::Content, and an aggregate without a branch of its own lands there too.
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
    else if constexpr (std::is_same_v<Type, StoredBlock::Change>)
        archive(part.item, part.textEnd, part.color, part.leftGap);
    else if constexpr (std::is_same_v<Type, StoredBlock>)
        archive(part.layout, part.changes, part.texts);
    else if constexpr (std::is_same_v<Type, PageSetup>)
        archive(part.paper, part.margins);
    else
        archive(part.title, part.subject, part.recordCount, part.layouts); // the blocks follow
}

struct Writer {
    QDataStream stream;

    template <class... Parts>
    void operator()(const Parts&... parts) {
        (write(parts), ...);
    }

    template <class Part>
    void write(const Part& part) {
        // Plain structures are taken apart by transfer, which calls back into this archive for
        // each member. Classes with constructors, such as QString or QRectF, have their own stream
        // operators.
        if constexpr (std::is_aggregate_v<Part>)
            transfer(*this, part);
        else
            stream << part;
    }

    template <class Part>
    void write(const std::vector<Part>& parts) {
        // The count is fixed at 32 bits because Reader reads a quint32, whatever the width of
        // size_t.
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
            // Checked after each single value, so a stream that ends early stops the loading at
            // the first value that is missing.
            require(stream.status() == QDataStream::Ok && isSound(part));
        }
    }

    template <class Part>
    void read(std::vector<Part>& parts) {
        quint32 count = 0;
        read(count);
        // Grows one element at a time instead of reserving `count`: a false count of billions then
        // fails at the end of the data, before it can claim the memory.
        while (parts.size() < count)
            read(parts.emplace_back());
    }

    static bool isSound(const auto&) { return true; }
    // NaN fails both comparisons and is refused along with negative and infinite lengths.
    static bool isSound(double length) { return length >= 0 && length <= kLongest; }
    // Without this overload a float would match the generic one exactly and skip the range check.
    static bool isSound(float length) { return isSound(double{length}); }
    static bool isSound(const QSizeF& size) { return isSound(size.width()) && isSound(size.height()); }
    static bool isSound(const QRectF& box) { return isSound(box.x()) && isSound(box.y()) && isSound(box.size()); }
    // A null image reports an invalid format, so it is refused here too.
    static bool isSound(const QImage& image) { return image.format() == QImage::Format_RGB32; }
    static bool isSound(const QMarginsF& margins) {
        // The rectangle only carries the four margins, so that each of them gets the same range
        // check.
        return isSound(QRectF(margins.left(), margins.top(), margins.right(), margins.bottom()));
    }
};

void checkLayouts(const Document::Content& content) {
    for (const BandLayout& layout : content.layouts) {
        require(layout.outlineItem < std::ssize(layout.items) && layout.size.height() >= 1);
        for (const BandLayout::Item& item : layout.items)
            require(item.memo.font.size >= 1);
    }
}

Document decode(QByteArrayView bytes) {
    // chopped() and last() below need at least this many bytes.
    require(bytes.size() >= kDigestSize);
    const QByteArrayView body = bytes.chopped(kDigestSize);
    require(digestOf(body) == bytes.last(kDigestSize));

    // The raw data isn't copied: the stream reads straight from the caller's bytes, which
    // loadPages keeps until decode returns.
    Reader reader{QDataStream(QByteArray::fromRawData(body.data(), body.size()))};
    // Pins the encoding of the Qt types whatever Qt the program runs on. It must stay the same as
    // in savePages.
    reader.stream.setVersion(QDataStream::Qt_6_0);
    PageSetup setup;
    Document::Content content;
    std::vector<StoredBlock> blocks;
    reader(setup, content, blocks);
    std::vector<quint32> continuations;
    if (!reader.stream.atEnd()) // the first files ended here
        reader(continuations);
    // Bytes left over after the last part mean that the file doesn't follow this format, even if
    // its digest is right.
    require(reader.stream.atEnd() && setup.paper.width() >= 1 && setup.paper.height() >= 1);
    checkLayouts(content);
    for (const StoredBlock& block : blocks)
        content.blocks.push_back(fromStored(block, content.layouts));
    for (const quint32 block : continuations) {
        require(block < content.blocks.size());
        content.blocks[block].setContinues();
    }
    return {std::move(content), setup};
}

} // namespace

void savePages(const Document& document, const QString& path) {
    QByteArray body;
    Writer writer{QDataStream(&body, QIODevice::WriteOnly)};
    writer.stream.setVersion(QDataStream::Qt_6_0);
    // The count and the blocks that follow it are written by hand, but in the form of a vector,
    // since Reader reads them as one. Each block is thus converted and written in turn.
    const auto blockCount = static_cast<quint32>(document.content().blocks.size());
    writer(document.pageSetup(), document.content(), blockCount);
    std::vector<quint32> continuations;
    for (quint32 block = 0; block < blockCount; ++block) {
        writer(toStored(document, static_cast<int>(block)));
        if (document.content().blocks[block].continues())
            continuations.push_back(block);
    }
    writer(continuations);
    writeAtomically(path, [&](QIODevice& file) {
        // The digest covers the body alone, and loadPages cuts the signature off before it calls
        // decode.
        file.write(kSignature.toByteArray());
        file.write(body);
        file.write(digestOf(body));
    });
}

Document loadPages(const QString& path) {
    const QByteArray bytes = readFile(path);
    // Comes before the digest check, so that a file of another kind is reported as foreign and not
    // as damaged.
    if (!bytes.startsWith(kSignature))
        throw Error(QString("El archivo %1 no es un reporte guardado de VortiL.").arg(path));
    try {
        return decode(QByteArrayView(bytes).sliced(kSignature.size()));
    } catch (const Damaged&) {
        throw Error(QString("El archivo %1 está dañado.").arg(path));
    }
}

} // namespace vortil::report
