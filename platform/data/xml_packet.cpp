/*
 * Serialises an open dataset into one XML document held in memory. The data fields are picked
 * once, and that one list drives both the field definitions and the attributes of each row, so the
 * two parts always agree. Values become text by their own kind, while the declared type comes from
 * the field.
 */
#include "data/xml_packet.h"

#include "core/errors.h"

#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace vortil {
namespace {

const char* typeName(FieldType type) {
    switch (type) {
    case FieldType::SmallInt: return "i2";
    case FieldType::Integer: return "i4";
    case FieldType::Float: return "r8";
    case FieldType::Date: return "date";
    case FieldType::DateTime: return "dateTime";
    case FieldType::Blob: return "bin.hex";
    default: return "string";
    }
}

/// The same on every machine, whatever its format settings.
QString packetText(const Value& value) {
    // XML 1.0 has no way to write these characters, not even escaped, so each becomes a blank: a,
    // U+0001, b turns into "a b". Tab, line feed and carriage return are allowed and stay.
    static const QRegularExpression kNotInXml(R"([\x00-\x08\x0B\x0C\x0E-\x1F\x{FFFE}\x{FFFF}])");
    switch (value.kind()) {
    // The fewest digits that read back as the same number, with no exponent: 0.1 stays "0.1".
    case Value::Kind::Real: return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case Value::Kind::Date: return value.toDateTime().toIso().remove('-').replace(' ', 'T');
    case Value::Kind::Blob: return QString::fromLatin1(value.toBlob().toBase64());
    default: return value.toText().replace(kNotInXml, " ");
    }
}

void writeField(QXmlStreamWriter& xml, const Field& field) {
    xml.writeEmptyElement("FIELD");
    xml.writeAttribute("attrname", field.name());
    xml.writeAttribute("fieldtype", typeName(field.type()));
    if (field.isRequired())
        xml.writeAttribute("required", "true");
    // Fixed text is declared as "string" like other texts, so only this attribute tells them
    // apart.
    if (field.type() == FieldType::FixedText)
        xml.writeAttribute("SUBTYPE", "FixedChar");
    if (field.size() > 0)
        xml.writeAttribute("WIDTH", QString::number(field.size()));
}

} // namespace

QByteArray toXmlPacket(const DataSet& dataSet) {
    if (!dataSet.isOpen())
        throw DatabaseError(dataSet.objectName() + ": la consulta está cerrada.");
    std::vector<const Field*> fields;
    for (const Field& field : dataSet.fields()) {
        if (field.kind() == FieldKind::Data)
            fields.push_back(&field);
    }

    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.writeStartDocument("1.0", true);
    xml.writeStartElement("DATAPACKET");
    xml.writeAttribute("Version", "2.0");
    xml.writeStartElement("METADATA");
    xml.writeStartElement("FIELDS");
    for (const Field* field : fields)
        writeField(xml, *field);
    xml.writeEndElement();
    xml.writeEmptyElement("PARAMS");
    xml.writeEndElement();

    xml.writeStartElement("ROWDATA");
    for (int record = 0; record < dataSet.recordCount(); ++record) {
        // The writer still accepts attributes after writeEmptyElement, until the next element
        // begins. The loop below relies on that.
        xml.writeEmptyElement("ROW");
        for (const Field* field : fields) {
            // An empty text that is not null still gets its attribute, so a reader can tell the
            // two apart.
            if (const Value& value = dataSet.valueAt(record, field->index()); !value.isNull())
                xml.writeAttribute(field->name(), packetText(value));
        }
    }
    // Also closes ROWDATA and DATAPACKET, which are still open here.
    xml.writeEndDocument();
    // The writer keeps its error state, so one check at the end covers the whole packet.
    if (xml.hasError())
        throw Error("Los datos contienen caracteres que XML no admite.");
    return packet;
}

} // namespace vortil
