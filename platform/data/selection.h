#pragma once

#include "data/app_server.h"
#include "data/dataset.h"

#include <QStringList>

#include <optional>

namespace vortil {

enum class Comparison {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    StartsWith,
    Contains,
    IsEmpty,
    IsNotEmpty,
};

/// Texts compare in any letter case and without accents, and a date without a time stands for its whole day.
struct Criterion {
    QString field;
    Comparison comparison = Comparison::Equal;
    Value value;
};

/// The field by which a selection is restricted to a company.
inline constexpr const char* kCompanyField = "cod_empr";

/// What is added to a query's base text. All the conditions must hold.
struct Selection {
    std::vector<Criterion> criteria;
    /// Replaces the base text's own order line.
    std::vector<Ordering> orderings;
    std::optional<int> company;
    /// SQL written by the program, never by the user; it may begin with AND or WHERE.
    QString condition;
    bool upperCaseNames = false;
};

struct SelectionQuery {
    QStringList lines;
    std::vector<Param> params;
};

SelectionQuery buildSelection(const QString& baseText, const Selection& selection);

/// What the user typed, as a value of that field type. Raises ConvertError.
Value criterionValue(FieldType type, const QString& typed, const QString& datePattern);

} // namespace vortil
