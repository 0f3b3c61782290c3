#pragma once

#include "data/field.h"

#include <QObject>

#include <functional>
#include <span>

namespace vortil {

enum class Match {
    Exact,
    Leading, ///< a text matches by its beginning, in any letter case
};

struct Ordering {
    QString field;
    bool descending = false;
};

/// Records held in memory, with a cursor. Failures raise; the events run inside the operation that causes them, and
/// their errors reach its caller.
class DataSet : public QObject {
    Q_OBJECT

public:
    /// A position, valid until records are added or removed.
    enum class Bookmark : int {};

    DataSet(const QString& name, QObject* parent);

    /// Gives the dataset exactly these fields for good. Without them, its fields are the columns of each result.
    void defineFields(std::span<const FieldDef> definitions);
    std::span<Field> fields() { return fields_; }
    std::span<const Field> fields() const { return fields_; }
    Field* findField(const Name& name);
    Field& field(const Name& name);

    bool isOpen() const { return state_ != State::Closed; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    void close();

    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    /// The current record, counted from 0.
    int recordIndex() const { return cursor_; }
    /// Any record's value, without moving the cursor.
    const Value& valueAt(int record, int fieldIndex) const;

    /// True after next() on the last record, which stays current, and for no records.
    bool eof() const { return eof_ || rows_.empty(); }
    void first() { moveTo(0); }
    void last() { moveTo(recordCount() - 1); }
    void prior() { moveTo(cursor_ - 1); }
    void next();
    /// Moves to the nearest record that exists. AfterScroll runs even when that is the current one.
    void moveTo(int record);
    Bookmark bookmark() const { return Bookmark{cursor_}; }
    void gotoBookmark(Bookmark bookmark) { moveTo(static_cast<int>(bookmark)); }

    /// Moves to the first record whose fields, a list such as "a;b", hold these values. Stays where none does.
    bool locate(std::string_view fieldNames, const ValueList& values, Match match = Match::Exact);

    /// Orders the records, and moves to the first. Null is the least value, and texts go as in Spanish, whatever the
    /// locale. Ties go by the fields from the first on, so the result never depends on the order in which they came.
    void sortBy(std::span<const Ordering> orderings);

    // Changes stay in memory. Moving the cursor posts them.
    void edit();
    void insert();
    void post();
    void cancel();
    void remove();

    /// Runs `wait`, which lets events through in the middle of a walk. Raises DataChangedError if one of them moved the
    /// cursor or changed the records.
    void holdStill(const std::function<void()>& wait) const;

    /// While an object of this class lives, the dataset's controls do not follow it.
    class Detached {
    public:
        explicit Detached(DataSet& dataSet);
        ~Detached();
        Q_DISABLE_COPY_MOVE(Detached)

    private:
        DataSet& dataSet_;
    };

    std::function<void()> AfterOpen;
    std::function<void()> AfterScroll;

Q_SIGNALS:
    /// Opened, closed, or records were added or removed.
    void recordsReset();
    /// The cursor moved, or the current record's values changed.
    void recordChanged();

protected:
    bool hasDefinedFields() const { return definedFields_; }
    void addResultField(const QString& name, FieldType type);
    /// Opens the dataset on these records, each with one value per field.
    void openWith(std::vector<ValueList> rows);
    /// The indices of the fields in a list such as "a; b".
    std::vector<int> fieldIndices(std::string_view fieldNames);
    /// The fields that keep posted records in ascending order.
    void setOrder(std::vector<int> fields) { order_ = std::move(fields); }

private:
    friend class Field;
    enum class State { Closed, Browse, Edit, Insert };

    const Value& currentValue(int fieldIndex) const;
    void setCurrentValue(int fieldIndex, Value value);
    void requireOpen() const;
    void requireRecord() const;
    void requireEditing() const;
    /// Tells the controls, now or when they are attached again.
    void notify(bool reset);

    std::vector<Field> fields_;
    bool definedFields_ = false;
    std::vector<ValueList> rows_;
    ValueList editBuffer_;
    std::vector<int> order_;
    State state_ = State::Closed;
    int cursor_ = 0;
    bool eof_ = false;
    int detached_ = 0;
    bool resetPending_ = false;
    quint64 changes_ = 0;
};

} // namespace vortil
