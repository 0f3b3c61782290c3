#include "core/comma_text.h"

#include <algorithm>

namespace vortil {
namespace {

bool separates(QChar character) {
    return character == ',' || character <= ' ';
}

QStringView withoutLeadingBlanks(QStringView text) {
    while (!text.isEmpty() && text[0] <= ' ')
        text = text.mid(1);
    return text;
}

QString takeItem(QStringView& text) {
    if (!text.startsWith('"')) {
        const qsizetype length = std::ranges::find_if(text, separates) - text.begin();
        return std::exchange(text, text.mid(length)).left(length).toString();
    }
    QString item;
    qsizetype at = 1;
    for (; at < text.size(); ++at) {
        if (text[at] == '"' && !text.mid(++at).startsWith('"'))
            break;
        item += text[at];
    }
    text = text.mid(at);
    return item;
}

} // namespace

QString toCommaText(const QStringList& items) {
    QStringList written;
    for (QString item : items) {
        const bool plain = !item.isEmpty() && !item.contains('"') && std::ranges::none_of(item, separates);
        written << (plain ? item : '"' + item.replace("\"", "\"\"") + '"');
    }
    return written.join(',');
}

QStringList fromCommaText(QStringView text) {
    QStringList items;
    text = withoutLeadingBlanks(text);
    while (!text.isEmpty()) {
        items << takeItem(text);
        text = withoutLeadingBlanks(text);
        if (text.startsWith(',')) {
            text = withoutLeadingBlanks(text.mid(1));
            if (text.isEmpty())
                items << QString();
        }
    }
    return items;
}

} // namespace vortil
