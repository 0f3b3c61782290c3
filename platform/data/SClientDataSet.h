#pragma once

#include "data/SDCOMConnection.h"
#include "data/dataset.h"

#include <QPointer>
#include <QStringList>

namespace vortil {

/// A dataset whose records a provider of the application server fetches, all at once, when it opens.
class SClientDataSet : public DataSet {
    Q_OBJECT

public:
    SClientDataSet(const QString& name, QString provider, QObject* parent);

    void setRemoteServer(SDCOMConnection* connection) { connection_ = connection; }

    /// The text that is sent: the SQL lines, each ended by a carriage return and a line feed.
    const QString& commandText() const { return text_; }
    /// The parameters become the `:name`s of the new lines, in the order of their first appearance. One that was
    /// there before keeps its type and value.
    void setSql(const QStringList& lines);

    /// Sets a parameter's type, and adds the parameter when the text has none of that name.
    void declareParam(const Name& name, FieldType type);
    std::span<Param> params() { return params_; }
    Param& param(const Name& name);

    /// Does nothing when the dataset is open. After a failure it is closed.
    void open();

private:
    Param* findParam(const Name& name);
    void fitToFields(ResultSet& result);

    QString provider_;
    QPointer<SDCOMConnection> connection_;
    QString text_;
    std::vector<Param> params_;
};

} // namespace vortil
