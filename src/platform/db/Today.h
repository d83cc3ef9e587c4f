#pragma once
// Today's date as the program reads it (a credit that falls due today, the relative dates of a grid's filter
// list): the machine's date, unless a test has fixed it, so that a test run across midnight reads one date
// throughout.
#include <QDate>

namespace db {

QDate today();

// Fixes today's date while it lives.
class FixedToday {
public:
    explicit FixedToday(QDate day);
    ~FixedToday();
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;

private:
    QDate previous_;
};

} // namespace db
